/*
 * Exports the prescription list to an xlsx workbook, driven by one table that gives each column
 * its caption, source field and kind. The kind decides the cell format in PredpisyBunka and the
 * text in PredpisyText. Zapis uses that text for the column width and to tell whether a cell is
 * blank, and writes it as it stands except for amounts, which go in as numbers. Opening, fitting
 * and closing the book are left to cNajemniciTabulka.
 */
#include "KVRVystupy/outputs/cPredpisyTabulka.h"

#include "KVRVystupy/outputs/cNajemniciTabulka.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>
#include <xlsxwriter.h>

namespace {

// Obecny keeps the sheet's default format, while the other kinds except Castka are forced to text,
// so a symbol such as 0012 keeps its zeros.
enum class PredpisyDruh { Obdobi, Obecny, Castka, Text, Export };

struct PredpisySloupec {
    const char* Nadpis;
    const char* Pole;
    PredpisyDruh Druh;
};

// The order here is the order on the sheet. PredpisyBunka and PredpisyNadpis also go by position,
// so an inserted or moved column affects the centring and the frame.
const PredpisySloupec kPredpisySloupce[] = {
    {"Období", "Obdobi", PredpisyDruh::Obdobi},   {"Nájemce", "Nazev", PredpisyDruh::Obecny},
    {"Částka", "Celkem", PredpisyDruh::Castka},   {"Úhrada", "JizUhrazeno", PredpisyDruh::Castka},
    {"K úhradě", "KUhrade", PredpisyDruh::Castka}, {"VS", "VS", PredpisyDruh::Text},
    {"Dům", "Dum", PredpisyDruh::Text},           {"Objekt", "Objekt", PredpisyDruh::Text},
    {"Typ", "Kod", PredpisyDruh::Text},           {"Export", "Export", PredpisyDruh::Export},
};
constexpr int kPredpisyPocet = 10;
constexpr lxw_color_t kPredpisySeda = 0x969696;   // red, green and blue 150 each
// The part before the semicolon is for positive amounts and zero, the part after it for negative
// ones. Both end in the width of a space, so the decimal points line up.
const char* const kPredpisyCislo = "#,##0.00_ ;-#,##0.00\\ ";

lxw_format* PredpisyNadpis(lxw_workbook* book, int column)
{
    lxw_format* format = workbook_add_format(book);
    format_set_bold(format);
    format_set_align(format, LXW_ALIGN_CENTER);
    format_set_bg_color(format, kPredpisySeda);
    format_set_pattern(format, LXW_PATTERN_SOLID);
    // One continuous line around the whole row.
    format_set_top(format, LXW_BORDER_THIN);
    format_set_bottom(format, LXW_BORDER_THIN);
    if (column == 0)
        format_set_left(format, LXW_BORDER_THIN);
    if (column == kPredpisyPocet - 1)
        format_set_right(format, LXW_BORDER_THIN);
    return format;
}

lxw_format* PredpisyBunka(lxw_workbook* book, int column)
{
    const PredpisyDruh druh = kPredpisySloupce[column].Druh;
    // A null format is the library's default cell format.
    if (druh == PredpisyDruh::Obecny)
        return nullptr;
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, druh == PredpisyDruh::Castka ? kPredpisyCislo : "@");
    // Positions 8 and 9 are Typ and Export, the last two of the ten columns.
    if (column >= 8)
        format_set_align(format, LXW_ALIGN_CENTER);
    return format;
}

// What a cell of the column shows; the amounts are written as numbers.
QString PredpisyText(PredpisyDruh druh, const QVariant& value)
{
    switch (druh) {
    case PredpisyDruh::Obdobi: {
        if (vb::isNullOrEmpty(value))
            return QString();
        // "####\ \/\ ##": the year, " / ", the month.
        const QString obdobi = vb::CStr(value);
        // Six characters are cut directly: 202603 gives "2026 / 03". A value of another length
        // goes through the general pattern below.
        if (obdobi.size() == 6)
            return obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2);
        return vb::Format(obdobi, QStringLiteral("####\\ \\/\\ ##"));
    }
    case PredpisyDruh::Export:
        // Null and empty count as not exported, so this column is filled in every row. They are
        // tested before CBool gets the value.
        return !vb::isNullOrEmpty(value) && vb::CBool(value) ? QStringLiteral("ano") : QStringLiteral("ne");
    // A missing amount stays empty and becomes a blank cell, not 0.00.
    case PredpisyDruh::Castka:
        // Only its width counts: the amount is written as a number.
        return vb::isNullOrEmpty(value) ? QString() : QString::number(vb::CCur(value).toDouble(), 'f', 2);
    default:
        return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
    }
}

} // namespace

bool cPredpisyTabulka::Zapis(const QString& Path, const jet::Recordset& Rows, QString* Chyba,
                             const std::function<void()>& Radek)
{
    lxw_workbook* book = cNajemniciTabulka::NovySesit(Path, Chyba);
    if (!book)
        return false;
    // A sheet name may have at most 31 characters; the library returns no sheet for a longer one.
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Archiv předpisů Kaveron");
    lxw_format* formats[kPredpisyPocet];
    int widths[kPredpisyPocet];
    int columns[kPredpisyPocet];
    for (int c = 0; c < kPredpisyPocet; ++c) {
        const PredpisySloupec& s = kPredpisySloupce[c];
        worksheet_write_string(sheet, 0, lxw_col_t(c), s.Nadpis, PredpisyNadpis(book, c));
        formats[c] = PredpisyBunka(book, c);
        widths[c] = int(QString::fromUtf8(s.Nadpis).size());
        columns[c] = Rows.fieldIndex(QString::fromLatin1(s.Pole));
    }
    const int count = Rows.viewCount();
    for (int row = 0; row < count; ++row) {
        const auto r = lxw_row_t(row + 1);
        for (int c = 0; c < kPredpisyPocet; ++c) {
            const PredpisyDruh druh = kPredpisySloupce[c].Druh;
            const QVariant value = columns[c] < 0 ? QVariant() : Rows.value(row, columns[c]);
            const QString cell = PredpisyText(druh, value);
            // Thousands are grouped on the sheet.
            const int grouped = druh == PredpisyDruh::Castka ? int(cell.size()) + int(cell.size() - 4) / 3 : int(cell.size());
            // The point and two decimals take three characters, and a separator comes with the
            // fourth whole digit, hence size minus 4. For "1234567.50" that is 10 + 6 / 3 = 12,
            // the length of 1,234,567.50. An empty amount gives -1, which the maximum ignores.
            widths[c] = std::max(widths[c], grouped);
            // Emptiness is judged by the text, so it must come before the amount branch, which
            // would otherwise convert a Null. In an Obecny column the format is null and the
            // library then writes no cell.
            if (cell.isEmpty())
                worksheet_write_blank(sheet, r, lxw_col_t(c), formats[c]);
            else if (druh == PredpisyDruh::Castka)
                worksheet_write_number(sheet, r, lxw_col_t(c), vb::CCur(value).toDouble(), formats[c]);
            else
                worksheet_write_string(sheet, r, lxw_col_t(c), cell.toUtf8().constData(), formats[c]);
        }
        // Called once per row, also for a row whose cells are blank.
        if (Radek)
            Radek();
    }
    return cNajemniciTabulka::UzavriSesit(book, sheet, widths, kPredpisyPocet, Path, Chyba);
}
