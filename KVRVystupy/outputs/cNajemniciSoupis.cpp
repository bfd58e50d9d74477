/*
 * Lays out the person list as fixed-width text. Text looks up the column positions once, starts
 * with the title and rule from Hlavicka, adds one Radek per row of the view and closes with the
 * same rule.
 */
#include "KVRVystupy/outputs/cNajemniciSoupis.h"

#include "KVRZaklad/core/cUtils.h"
#include "platform/core/jet/recordset/Recordset.h"

namespace {

const QString kSoupisKonec = QStringLiteral("\r\n");

QString SoupisCara()
{
    return QString(cNajemniciSoupis::Sirka, u'-') + kSoupisKonec;
}

} // namespace

QString cNajemniciSoupis::Hlavicka(bool Filtered, const QString& Datum)
{
    const cUtils utils;
    const QString title = Filtered ? QStringLiteral("Soupis osob dle výběru") : QStringLiteral("Soupis osob");
    // The date ends at character 91 whatever the title: "Soupis osob" has 11 characters, which
    // leaves a field of 80 for the date.
    return title + utils.AlignRight(Datum, 91 - title.size()) + kSoupisKonec + SoupisCara();
}

QString cNajemniciSoupis::Radek(const QVariant& Nazev, const QVariant& RCICO, const QVariant& UliceFull,
                                const QVariant& PSC, const QVariant& Obec)
{
    const cUtils utils;
    // The widths and the two spaces add up to Sirka: 25 + 1 + 12 + 25 + 1 + 7 + 25 = 96. A changed
    // width needs a changed Sirka, or the rules no longer match the rows.
    return utils.AlignLeft(Nazev, 25) + u' ' + utils.AlignLeft(RCICO, 12) + utils.AlignLeft(UliceFull, 25) + u' ' +
        utils.AlignLeft(PSC, 7) + utils.AlignLeft(Obec, 25);
}

QString cNajemniciSoupis::Text(const jet::Recordset& Rows, bool Filtered, const QString& Datum)
{
    const int nazev = Rows.fieldIndex(QStringLiteral("Nazev"));
    const int rcico = Rows.fieldIndex(QStringLiteral("RCICO"));
    const int ulice = Rows.fieldIndex(QStringLiteral("UliceFull"));
    const int psc = Rows.fieldIndex(QStringLiteral("PSC"));
    const int obec = Rows.fieldIndex(QStringLiteral("Obec"));
    QString text = Hlavicka(Filtered, Datum);
    const int count = Rows.viewCount();
    // Room for the rows and the closing rule, each Sirka characters plus CR LF.
    text.reserve(text.size() + (count + 1) * (Sirka + 2));
    for (int row = 0; row < count; ++row)
        text += Radek(Rows.value(row, nazev), Rows.value(row, rcico), Rows.value(row, ulice), Rows.value(row, psc),
                      Rows.value(row, obec)) +
            kSoupisKonec;
    return text + SoupisCara();
}
