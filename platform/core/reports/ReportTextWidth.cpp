#include "platform/core/reports/ReportTextWidth.h"

#include <array>

namespace reports {

namespace {

// Advance widths of the font in thousandths of an em, printable ASCII from the space on.
constexpr short kRegular[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0-9 :;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P-Z [\]^_
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `a-o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p-z {|}~
constexpr short kBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

int advance(QChar c, bool bold)
{
    const short* table = bold ? kBold : kRegular;
    char16_t u = c.unicode();
    if (u == 0x00A0 || u == 0x202F)
        u = u' ';
    if (u >= 0x20 && u < 0x7F)
        return table[u - 0x20];
    if (u == 0x2013)
        return 556;   // en dash
    // The caron of t, d and l stands beside the letter, making it wider.
    if (u == 0x0165)
        return bold ? 480 : 400;
    if (u == 0x010F)
        return bold ? 720 : 650;
    if (u == 0x013E)
        return bold ? 400 : 350;
    if (u == 0x2014 || u == 0x2026)
        return 1000;
    // A letter with a diacritic is as wide as its base letter; the Latin ones are looked up once.
    if (u >= 0xC0 && u < 0x180) {
        static const auto bases = [] {
            std::array<char16_t, 0x180 - 0xC0> found{};
            for (char16_t l = 0xC0; l < 0x180; ++l) {
                const QString base = QString(QChar(l)).normalized(QString::NormalizationForm_D);
                found[l - 0xC0] = base.isEmpty() ? 0 : base.at(0).unicode();
            }
            return found;
        }();
        const char16_t base = bases[u - 0xC0];
        return base >= 0x20 && base < 0x7F ? table[base - 0x20] : 667;
    }
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    if (!base.isEmpty() && base.at(0).unicode() >= 0x20 && base.at(0).unicode() < 0x7F)
        return table[base.at(0).unicode() - 0x20];
    return 667;
}

int units(const QString& text, bool bold)
{
    int sum = 0;
    for (const QChar c : text)
        sum += advance(c, bold);
    return sum;
}

double millimetres(int units, double fontSize)
{
    return units / 1000.0 * fontSize * 0.3528;
}

// A word that must not end a line in Czech: a one-letter preposition or conjunction, or a short
// abbreviation before its number ("byt č. 12", "v Praze").
bool bindsToNext(const QString& word)
{
    static const QString oneLetter = QStringLiteral("vkszouaiVKSZOUAI");
    return (word.size() == 1 && oneLetter.contains(word.front())) || (word.size() <= 3 && word.size() > 1 && word.endsWith(u'.'));
}

bool abbreviation(const QString& word)
{
    return word.size() > 1 && word.size() <= 3 && word.endsWith(u'.') && word.front().isLetter();
}

// The words of a paragraph, a binding word joined with the one after it, an abbreviation also
// with the one before it ("byt č. 12" stays whole).
QStringList wordsOf(const QString& paragraph)
{
    QStringList words;
    bool bind = false;
    for (const QString& word : paragraph.split(u' ')) {
        if ((bind || abbreviation(word)) && !words.isEmpty() && !word.isEmpty())
            words.last() += u' ' + word;
        else
            words << word;
        bind = bindsToNext(word);
    }
    return words;
}

} // namespace

double ReportTextWidth::of(const QString& text, double fontSize, bool bold)
{
    return millimetres(units(text, bold), fontSize);
}

// Words are added while the line's running width holds; a word wider than the column is broken
// where its letters stop fitting. A one-letter preposition or an abbreviation stays with the word after it.
QStringList ReportTextWidth::lines(const QString& text, double width, double fontSize, bool bold)
{
    QStringList result;
    const int space = advance(u' ', bold);
    for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
        QString line;
        int lineUnits = 0;
        for (const QString& word : wordsOf(paragraph)) {
            const int wordUnits = units(word, bold);
            if (line.isEmpty()) {
                line = word;
                lineUnits = wordUnits;
            } else if (millimetres(lineUnits + space + wordUnits, fontSize) <= width) {
                line += u' ' + word;
                lineUnits += space + wordUnits;
            } else {
                result << line;
                line = word;
                lineUnits = wordUnits;
            }
            while (line.size() > 1 && millimetres(lineUnits, fontSize) > width) {
                int fits = 1;
                int fitUnits = advance(line.at(0), bold);
                while (fits < line.size() && millimetres(fitUnits + advance(line.at(fits), bold), fontSize) <= width)
                    fitUnits += advance(line.at(fits++), bold);
                result << line.left(fits);
                line = line.mid(fits);
                lineUnits -= fitUnits;
            }
        }
        result << line;
    }
    return result;
}

} // namespace reports
