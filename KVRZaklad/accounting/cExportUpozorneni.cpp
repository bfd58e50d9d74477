/*
 * Turns counts and sums read from the data file into Czech notices for the clerk; it changes no
 * data and shows nothing itself. ZnovuPredpisy and ZnovuPlatby differ in their statement and nouns
 * and share UpozorneniZnovu, while BezUctu groups the items that lack an account. Each of the
 * three returns an empty text when there is nothing to tell, and Otazka relies on that to leave
 * the notice out. Failed reads are raised through EntityCheck, so an empty answer means that the
 * read succeeded.
 */
#include "KVRZaklad/accounting/cExportUpozorneni.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

namespace {

QString UpozorneniObdobi(const QString& obdobi)
{
    return reports::ReportFormat::periodText(obdobi);
}

// A Null amount counts as 0, which covers a Sum over rows that hold no amount.
QString UpozorneniKc(const QVariant& castka)
{
    return vb::Format(QVariant::fromValue(vb::CCur(vb::Nz(castka, 0))), QStringLiteral("Standard")) + QStringLiteral(" Kč");
}

// What a statement counts and sums, in the forms of its count.
struct UpozorneniDoklady {
    // Co opens the sentence; the three forms after it go with 1, with 2 to 4 and with 5 or more,
    // as in 1 platba, 3 platby, 30 plateb.
    QString Co;          // "Platby SIPO"
    QString Jeden, DvaAzCtyri, Pet;
};

// "<what> období 12/2026 už exportované do účetnictví: 30 plateb, celkem …" for the count and
// sum of the statement's one row; empty for a count of 0.
QString UpozorneniZnovu(jet::Database& data, const QString& sql, const QString& obdobi, const UpozorneniDoklady& co)
{
    auto rows = data.query(sql, jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, data.lastError());
    // A Count without GROUP BY yields one row even when nothing matches, with 0 and a Null sum.
    // The count therefore decides whether there is a notice, not the presence of a row.
    const bool found = rows->next();
    EntityCheck::RequireRead(*rows);
    const int pocet = found ? vb::Nz(rows->value(0), 0).toInt() : 0;
    if (pocet == 0)
        return QString();
    // The four texts go into one arg call, which fills the places in a single pass, so a percent
    // sign inside one of them is not taken for a further place.
    return QStringLiteral("%1 období %2 už exportované do účetnictví: %3, celkem %4. Bez volby „Pouze nové“ budou "
                          "zaúčtovány podruhé.")
        .arg(co.Co, UpozorneniObdobi(obdobi), CeskyPocet::Pocet(pocet, co.Jeden, co.DvaAzCtyri, co.Pet),
             UpozorneniKc(rows->value(1)));
}

} // namespace

QString cExportUpozorneni::ZnovuPredpisy(jet::Database& Data, const QString& Obdobi)
{
    return UpozorneniZnovu(Data,
                           QStringLiteral("SELECT Count(*), Sum(Celkem) FROM Predpisy WHERE Obdobi = ? AND TypPredpisu = 1 AND "
                                          "Export = True;"),
                           Obdobi,
                           {QStringLiteral("Předpisy nájemného"), QStringLiteral("předpis"), QStringLiteral("předpisy"),
                            QStringLiteral("předpisů")});
}

QString cExportUpozorneni::ZnovuPlatby(jet::Database& Data, const QString& Obdobi)
{
    return UpozorneniZnovu(Data,
                           QStringLiteral("SELECT Count(*), Sum(Castka) FROM PrijatePlatby WHERE Obdobi = ? AND ImportSIPO = True "
                                          "AND ExportZelor = True;"),
                           Obdobi,
                           {QStringLiteral("Platby SIPO"), QStringLiteral("platba"), QStringLiteral("platby"),
                            QStringLiteral("plateb")});
}

// Lists the items in groups of the same text, each with its count and sum, so an item repeated in
// 40 prescriptions takes one line. Kam changes the wording alone: the column tested is UcetZelor
// for all three targets.
QString cExportUpozorneni::BezUctu(jet::Database& Data, const QString& Obdobi, bool OnlyNew, Ucetnictvi Kam)
{
    // The prescriptions the exports take: rent of the period with a payer, the new ones only
    // when asked so.
    auto rows = Data.query(QStringLiteral("SELECT PredpisyPolozky.Popis, Count(*), Sum(PredpisyPolozky.Castka) FROM Predpisy "
                                          "INNER JOIN PredpisyPolozky ON PredpisyPolozky.Predpis = Predpisy.ID WHERE "
                                          "Predpisy.Obdobi = ? AND Predpisy.TypPredpisu = 1 AND Nz(Predpisy.Najemnik, 0) <> 0 AND "
                                          "PredpisyPolozky.UcetZelor Is Null%1 GROUP BY PredpisyPolozky.Popis "
                                          "ORDER BY PredpisyPolozky.Popis;")
                               .arg(OnlyNew ? QStringLiteral(" AND Predpisy.Export = False") : QString()),
                           jet::Dialect::Ado, {Obdobi});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    // Keeps the message short enough to read. With 13 different texts the first ten are listed in
    // the order of the query and the last line tells of 3 more; that number counts texts, not
    // single items.
    constexpr int vypsat = 10;
    QStringList radky;
    int dalsich = 0;
    while (rows->next()) {
        // Items without a text form one group of their own, which needs a name to show in the
        // list.
        const QString popis = rows->value(0).isNull() ? QStringLiteral("(bez názvu)") : vb::CStr(rows->value(0));
        if (radky.size() < vypsat)
            radky << QStringLiteral("  %1: %2×, %3").arg(popis).arg(vb::Nz(rows->value(1), 0).toInt()).arg(UpozorneniKc(rows->value(2)));
        else
            ++dalsich;
    }
    // The loop ends the same way after the last row and after an error. Without this check before
    // the empty test, a failed read would pass for a period where no account is missing.
    EntityCheck::RequireRead(*rows);
    if (radky.isEmpty())
        return QString();
    if (dalsich > 0)
        radky << QStringLiteral("  a %1 dalších").arg(dalsich);
    // Tells what the posting will hold: 000000 is the account that cPredpisyExport puts in place
    // of a Null one.
    const QString kam = Kam == Ucetnictvi::Double ? QStringLiteral("s prázdným účtem Dal") : QStringLiteral("na účet 000000");
    const QString pole = Kam == Ucetnictvi::Zelor    ? QStringLiteral("„Účet Zelor:“")
                         : Kam == Ucetnictvi::Pohoda ? QStringLiteral("„Účet Pohoda“")
                                                     : QStringLiteral("„Účet DOUBLE:“");
    return QStringLiteral("Tyto položky předpisů období %1 nemají účet a do účetnictví půjdou %2:\n")
               .arg(UpozorneniObdobi(Obdobi), kam)
           + radky.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nÚčet doplňte u položek v nájemném jednotek (pole %1); předpisy už vytvořené jej dostanou "
                            "až při novém vytvoření.")
                 .arg(pole);
}

// The question goes last, after a blank line, so the clerk reads the notices before answering.
// When all notices are empty the result is the bare question.
QString cExportUpozorneni::Otazka(const QString& Otazka, const QStringList& Upozorneni)
{
    QStringList casti;
    for (const QString& upozorneni : Upozorneni)
        if (!upozorneni.isEmpty())
            casti << upozorneni;
    casti << Otazka;
    return casti.join(QStringLiteral("\n\n"));
}
