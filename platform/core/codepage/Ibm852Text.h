#pragma once
// Czech text in IBM 852 (a DOS program's export) read as windows-1250 comes garbled, and nothing
// in its bytes says so but their places: the bytes of 852's á, é, í, ž and ů stand for
// no-break space, ‚, ˇ, § and … in windows-1250, which no windows-1250 text puts inside or at the
// end of a word.
#include <QByteArrayView>

namespace codepage {

class Ibm852Text {
public:
    // Counts over a text given in parts (a long file block by block).
    void add(QByteArrayView bytes);
    // True when the bytes seen are Czech in IBM 852 rather than windows-1250: a letter of 852 in a
    // word's place that windows-1250 holds no letter for, and more such letters than the other way round.
    bool likely() const;
    // The same for a text at once.
    static bool likely(QByteArrayView bytes);

private:
    int marks_ = 0;       // the bytes of á é í ž ů where only a letter can stand
    int only852_ = 0;     // bytes that are letters in IBM 852 only
    int only1250_ = 0;    // bytes that are letters in windows-1250 only
    uchar before_[2] = {' ', ' '};   // the two bytes before the part now added
};

} // namespace codepage
