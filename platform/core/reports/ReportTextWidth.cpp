#include "platform/core/reports/ReportTextWidth.h"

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
    // A letter with a diacritic is as wide as its base letter.
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    if (!base.isEmpty() && base.at(0).unicode() >= 0x20 && base.at(0).unicode() < 0x7F)
        return table[base.at(0).unicode() - 0x20];
    return 667;
}

} // namespace

double ReportTextWidth::of(const QString& text, double fontSize, bool bold)
{
    int units = 0;
    for (const QChar c : text)
        units += advance(c, bold);
    return units / 1000.0 * fontSize * 0.3528;
}

QStringList ReportTextWidth::lines(const QString& text, double width, double fontSize, bool bold)
{
    QStringList result;
    for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
        QString line;
        for (QString word : paragraph.split(u' ')) {
            const QString joined = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || of(joined, fontSize, bold) <= width) {
                line = joined;
            } else {
                result << line;
                line = word;
            }
            // A word wider than the column goes on in the next line.
            while (line.size() > 1 && of(line, fontSize, bold) > width) {
                int fits = 1;
                while (fits < line.size() && of(line.left(fits + 1), fontSize, bold) <= width)
                    ++fits;
                result << line.left(fits);
                line = line.mid(fits);
            }
        }
        result << line;
    }
    return result;
}

} // namespace reports
