#pragma once
// The code page of a single-byte file where windows-1250 is expected. A file saved by another
// program (a DOS program's IBM 852, ISO 8859-2 of Unix tools, Kamenický, Mac) has the same
// bytes in other meanings, and nothing in it says which but what they read as: Czech letters
// in the places of letters, or signs where no Czech text puts them. The three code pages are
// read side by side; windows-1250 stands unless it reads as no Czech and another reads as
// nothing else. A space or a dash of windows-1250 between words is no sign of anything.
#include "platform/core/codepage/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace codepage {

class CzechTextCodePage {
public:
    enum class Verdict {
        Windows1250,
        Ibm852,
        Iso88592,
        NotCzech,   // in none of the three, or ISO 8859-2 and windows-1250 both possible
    };

    // Counts over a text given in parts (a long file line by line).
    void add(QByteArrayView bytes);
    Verdict verdict() const;
    // The code page to read the text in; nullopt for NotCzech.
    std::optional<CodePage> codePage() const;
    static Verdict of(QByteArrayView bytes);

    // For NotCzech: the first line (from 1) that reads as no Czech in windows-1250 and the
    // characters that tell it, as windows-1250 shows them.
    qsizetype line() const;
    QString characters() const;
    // The same in a clerk's words: "na řádku 3 je ve slově „Tlakov‡“ znak „‡“, který český text
    // na tom místě nemá".
    QString where() const;

private:
    enum Page { Windows1250, Ibm852, Iso88592, Pages };
    // What one reading of the bytes holds.
    struct Reading {
        int strong = 0;    // signs where no Czech text has them
        int weak = 0;      // what is odd in a Czech text, but seen in one
        int foreign = 0;   // letters of other languages
        int czech = 0;     // Czech letters
        bool clean() const { return strong == 0 && weak == 0 && foreign == 0; }
    };
    struct Found {
        qsizetype line = 0;
        QString characters;
        qsizetype offset = -1;   // of the first character in its line's bytes
        QString word;            // the one it stands in, as windows-1250 shows it
        void note(qsizetype at, qsizetype byte, QChar c);
        void takeWord(qsizetype at, QByteArrayView lineBytes);
    };

    void step(uchar next);
    // One byte in one reading, with the bytes beside it.
    void read(int page, uchar b, uchar next, qsizetype offset);
    // What ISO 8859-2 and windows-1250 read for one byte.
    void compareIso(uchar b, uchar next, qsizetype offset);
    void endLine();
    void finish();
    // What line() and characters() tell of.
    Found reason() const;

    Reading readings_[Pages];
    // Signs one after another since a letter, in each reading: where the first stands.
    struct SignRun {
        qsizetype offset = -1;
        QChar first;
    };
    SignRun signRuns_[Pages];
    int isoSure_ = 0;        // ISO 8859-2's Czech letters in words, no letters of a name in windows-1250
    int isoAmbiguous_ = 0;   // ISO 8859-2's ž, windows-1250's Slovak ľ
    Found strong_;           // the first line with a sign windows-1250 cannot hold there
    Found ambiguous_;        // the first line with ľ that may be ž
    // The line's beginning, for the word a found character stands in.
    static constexpr qsizetype kLineKept = 4096;
    std::array<char, kLineKept> lineBytes_{};
    qsizetype lineLength_ = 0;
    QByteArrayView lineKept() const;
    uchar beforeBefore_ = '\n';
    uchar before_ = '\n';
    uchar current_ = '\n';
    bool started_ = false;
    qsizetype line_ = 1;
};

} // namespace codepage
