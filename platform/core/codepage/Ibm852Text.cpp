/*
 * Counts, byte by byte, signs that a text is IBM 852 and not windows-1250. Two lookup tables,
 * built once from the code pages themselves, tell which byte is a word's letter in which page.
 * add() may be called for part after part; its counters and the last two bytes carry over, and
 * likely() can be asked at any point between.
 */
#include "platform/core/codepage/Ibm852Text.h"

#include "platform/core/codepage/CodePage.h"

#include <QString>

#include <array>

namespace codepage {

namespace {

struct Ibm852Letters {
    std::array<bool, 256> ibm852{};
    std::array<bool, 256> windows1250{};
};

// A letter of a word: the caron of windows-1250 (0xA1) is a modifier letter, which no word holds.
bool wordLetter(const CodePage& page, char byte)
{
    const QChar c = page.toUnicode(QByteArrayView(&byte, 1)).at(0);
    return c.isLetter() && c.category() != QChar::Letter_Modifier;
}

const Ibm852Letters& ibm852Letters()
{
    static const Ibm852Letters table = [] {
        Ibm852Letters t;
        const CodePage ibm = CodePage::ibm852();
        const CodePage win = CodePage::windows1250();
        for (int b = 0; b < 256; ++b) {
            t.ibm852[b] = wordLetter(ibm, char(b));
            t.windows1250[b] = wordLetter(win, char(b));
        }
        return t;
    }();
    return table;
}

// á, é, í, ž, ů of IBM 852.
constexpr uchar kIbm852A = 0xA0, kIbm852E = 0x82, kIbm852I = 0xA1, kIbm852Z = 0xA7, kIbm852U = 0x85;

} // namespace

void Ibm852Text::add(QByteArrayView bytes)
{
    const Ibm852Letters& t = ibm852Letters();
    const auto at = [&](qsizetype i) -> uchar {
        return i >= 0 ? uchar(bytes[i]) : before_[i + 2];
    };
    // Indexes -1 and -2 reach the bytes kept from the part before; an index past the end counts as
    // no letter.
    const auto letter = [&](qsizetype i) { return i < bytes.size() && t.ibm852[at(i)]; };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80)
            continue;
        // A byte that is a letter in both pages counts for neither: 0xE1 is ß in 852 and á in
        // windows-1250.
        only852_ += t.ibm852[b] && !t.windows1250[b];
        only1250_ += t.windows1250[b] && !t.ibm852[b];
        const bool after = letter(i - 1);
        const bool inside = after && letter(i + 1);
        // é and í end many Czech words; a no-break space may follow a one-letter word.
        if (((b == kIbm852E || b == kIbm852I) && after) || ((b == kIbm852Z || b == kIbm852U) && inside) || (b == kIbm852A && inside && letter(i - 2)))
            ++marks_;
    }
    if (bytes.size() >= 2) {
        before_[0] = uchar(bytes[bytes.size() - 2]);
        before_[1] = uchar(bytes[bytes.size() - 1]);
    } else if (bytes.size() == 1) {
        // A part of one byte shifts the pair; an empty part leaves it as it was.
        before_[0] = before_[1];
        before_[1] = uchar(bytes[0]);
    }
}

bool Ibm852Text::likely() const
{
    // A tie gives false, and so does a text without marks.
    return marks_ > 0 && only852_ > only1250_;
}

bool Ibm852Text::likely(QByteArrayView bytes)
{
    Ibm852Text text;
    text.add(bytes);
    return text.likely();
}

} // namespace codepage
