/*
 * Writes the person list into an xlsx workbook with libxlsxwriter and lends its opening and
 * closing steps to other list exports. Zapis opens the book, writes the header and the rows while
 * it tracks the longest text of each column, and passes those widths to UzavriSesit. The library
 * builds the file only when the book is closed and frees the book then, so book, sheet and formats
 * must not be used after that call.
 */
#include "KVRVystupy/outputs/cNajemniciTabulka.h"

#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

struct TabulkaSloupec {
    const char* Nadpis;
    const char* Pole;
};
const TabulkaSloupec kTabulkaSloupce[] = {
    {"Jméno", "Nazev"}, {"RČ / IČO", "RCICO"}, {"Ulice", "Ulice"}, {"Město", "Obec"}, {"SIPO", "SIPO"}};
// Must equal the number of entries above: it sizes the arrays in Zapis and marks the last column
// for the frame.
constexpr int kTabulkaPocet = 5;
constexpr lxw_color_t kTabulkaSeda = 0x969696;

lxw_format* TabulkaNadpis(lxw_workbook* book, bool last)
{
    // Each call makes a format of its own, so the left edge that Zapis adds for the first column
    // does not appear on the others.
    lxw_format* format = workbook_add_format(book);
    format_set_bold(format);
    format_set_align(format, LXW_ALIGN_CENTER);
    format_set_bg_color(format, kTabulkaSeda);
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_top(format, LXW_BORDER_MEDIUM);
    format_set_bottom(format, LXW_BORDER_MEDIUM);
    format_set_right(format, last ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
    return format;
}

} // namespace

QString cNajemniciTabulka::NovySoubor(const QString& Slozka, const QString& Zaklad)
{
    const QString stem =
        QStringLiteral("%1_%2").arg(Zaklad, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmm")));
    QString path = QDir(Slozka).filePath(stem + QStringLiteral(".xlsx"));
    // The bare name counts as the first, so the numbers start at 2: when Osoby_20261217_1905.xlsx
    // exists, Osoby_20261217_1905_2.xlsx is tried, then _3, until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(Slozka).filePath(QStringLiteral("%1_%2.xlsx").arg(stem).arg(n));
    return path;
}

bool cNajemniciTabulka::Zapis(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                              const std::function<void()>& Radek)
{
    lxw_workbook* book = NovySesit(Path, Chyba);
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Osoby");
    lxw_format* text = workbook_add_format(book);
    format_set_num_format(text, "@");
    int widths[kTabulkaPocet];
    int columns[kTabulkaPocet];
    for (int c = 0; c < kTabulkaPocet; ++c) {
        const QString caption = QString::fromUtf8(kTabulkaSloupce[c].Nadpis);
        lxw_format* header = TabulkaNadpis(book, c == kTabulkaPocet - 1);
        if (c == 0)
            format_set_left(header, LXW_BORDER_MEDIUM);
        worksheet_write_string(sheet, 0, lxw_col_t(c), kTabulkaSloupce[c].Nadpis, header);
        // Measured on the decoded text, because the width counts characters and not UTF-8 bytes:
        // "Jméno" has 5 characters but 6 bytes.
        widths[c] = int(caption.size());
        columns[c] = Rows.fieldIndex(QString::fromLatin1(kTabulkaSloupce[c].Pole));
    }
    const int count = Rows.viewCount();
    for (int row = 0; row < count; ++row) {
        for (int c = 0; c < kTabulkaPocet; ++c) {
            // A column the recordset lacks has a negative index and leaves its cells blank instead
            // of failing the export.
            const QVariant value = columns[c] < 0 ? QVariant() : Rows.value(row, columns[c]);
            if (vb::isNullOrEmpty(value)) {
                // The format goes to blank cells too; without one the library would skip the cell,
                // and a number typed there later would not be kept as text.
                worksheet_write_blank(sheet, lxw_row_t(row + 1), lxw_col_t(c), text);
                continue;
            }
            const QString cell = vb::CStr(value);
            widths[c] = std::max(widths[c], int(cell.size()));
            // Row 0 holds the header, so the data rows sit one lower. The UTF-8 buffer lives only
            // for this call, which is enough because the library copies the string.
            worksheet_write_string(sheet, lxw_row_t(row + 1), lxw_col_t(c), cell.toUtf8().constData(), text);
        }
        if (Radek)
            Radek();
    }
    return UzavriSesit(book, sheet, widths, kTabulkaPocet, Path, Chyba);
}

lxw_workbook* cNajemniciTabulka::NovySesit(const QString& Path, QString* Chyba)
{
    // The library takes an 8-bit path, so the name is converted to the encoding that native file
    // functions expect.
    const QByteArray path = QFile::encodeName(Path);
    lxw_workbook* book = workbook_new(path.constData());
    if (!book && Chyba)
        *Chyba = QStringLiteral("Soubor %1 nelze vytvořit.").arg(Path);
    return book;
}

bool cNajemniciTabulka::UzavriSesit(lxw_workbook* Book, lxw_worksheet* Sheet, const int* Sirky, int Pocet,
                                    const QString& Path, QString* Chyba)
{
    // Fitted to the longest text, as the sheet's own fitting would.
    for (int c = 0; c < Pocet; ++c)
        worksheet_set_column(Sheet, lxw_col_t(c), lxw_col_t(c), Sirky[c] + 2.0, nullptr);
    // Writes the file and frees the book whether or not that succeeds, so a full disk or a locked
    // file shows here and the call must not be repeated on the same book.
    const lxw_error error = workbook_close(Book);
    if (error != LXW_NO_ERROR) {
        if (Chyba)
            *Chyba = QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Path, QString::fromUtf8(lxw_strerror(error)));
        return false;
    }
    return true;
}
