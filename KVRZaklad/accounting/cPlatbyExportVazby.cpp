/*
 * Holds a picture in memory of what is due on a period's prescriptions and which payments are
 * linked, so that an export can decide on each payment without asking the file again. Nacti has to
 * run first; Dluzny, KUhrade, Pojme and Propojena then answer from memory. Uloz writes a tie to
 * the file and passes it to Zapocti, which keeps the picture in step for the payments that follow.
 * The remaining methods word the reasons for leaving a payment out.
 */
#include "KVRZaklad/accounting/cPlatbyExportVazby.h"

#include "KVRZaklad/core/cPredpisyPlatbyZapis.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

void cPlatbyExportVazby::Nacti(jet::Database& Data, const QString& Obdobi)
{
    // Emptied first, so that an object used again does not mix two periods. After a raised error
    // the picture may be partly filled and should not be used.
    m_KUhrade.clear();
    m_Propojene.clear();
    auto rows = Data.query(QStringLiteral("SELECT ID, KUhrade FROM Predpisy WHERE Obdobi = ?;"), jet::Dialect::Ado, {Obdobi});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    while (rows->next())
        m_KUhrade.insert(rows->value(0).toInt(), vb::CCur(vb::Nz(rows->value(1), 0)));
    EntityCheck::RequireRead(*rows);
    // A payment split among three prescriptions has three link rows; DISTINCT returns it once. The
    // period tested is the payment's own, not that of the prescription it is linked to.
    rows = Data.query(QStringLiteral("SELECT DISTINCT PredpisyPlatby.Platba FROM PredpisyPlatby INNER JOIN PrijatePlatby ON "
                                     "PredpisyPlatby.Platba = PrijatePlatby.ID WHERE PrijatePlatby.Obdobi = ?;"),
                      jet::Dialect::Ado, {Obdobi});
    EntityCheck::Require(rows != nullptr, Data.lastError());
    while (rows->next())
        m_Propojene.insert(rows->value(0).toInt());
    EntityCheck::RequireRead(*rows);
    m_Jednotky.Nacti(Data);
}

bool cPlatbyExportVazby::Dluzny(int Predpis) const
{
    // A prescription outside the period read has no entry and counts as zero, so it is not due;
    // neither is an overpaid one, whose amount is negative.
    return m_KUhrade.value(Predpis) > vb::Currency();
}

void cPlatbyExportVazby::Uloz(jet::Database& Data, int Platba, int Predpis, vb::Currency Castka)
{
    // The link has to be stored before AktualizujPredpis, which works out the amount due from the
    // links and would otherwise miss this payment.
    EntityCheck::Require(Data.execute(cPredpisyPlatbyZapis::InsertSQL(),
                                      cPredpisyPlatbyZapis::InsertValues(NewGuidString(false), Predpis, Platba, Castka),
                                      jet::Dialect::Ado),
                         Data.lastError());
    cPredpisyPlatbyZapis::AktualizujPredpis(Data, Predpis);
    // A failure ends the run, so what is held follows the file from here.
    Zapocti(Platba, Predpis, Castka);
}

void cPlatbyExportVazby::Zapocti(int Platba, int Predpis, vb::Currency Castka)
{
    // With 500 due, a payment of 300 leaves 200, so Pojme then turns down a later payment of 250
    // for the same prescription.
    m_KUhrade[Predpis] = m_KUhrade.value(Predpis) - Castka;
    m_Propojene.insert(Platba);
}

QString cPlatbyExportVazby::Rozdelena()
{
    return QStringLiteral("Platba je rozdělena na více předpisů nájemného a k jednomu předpisu ji zaúčtovat nelze. "
                          "Platba nebude exportována !");
}

QString cPlatbyExportVazby::Zmenena()
{
    return QStringLiteral("Předpisy plátce mezitím změnila jiná pracovní stanice. Platba nebude exportována, export opakujte !");
}

QString cPlatbyExportVazby::BezPredpisu(bool ZadnyPredpis, const QString& ObdobiText)
{
    // Both beginnings carry the period's place, so one arg call serves whichever is chosen; the
    // shared ending is added afterwards.
    return (ZadnyPredpis ? QStringLiteral("Plátce nemá za období %1 žádný předpis nájemného.")
                         : QStringLiteral("Předpisy nájemného plátce za období %1 jsou již uhrazeny, žádný nezbývá uhradit."))
               .arg(ObdobiText)
        + QStringLiteral(" Platba nebude exportována !");
}

QString cPlatbyExportVazby::Vyssi(vb::Currency Dluzno)
{
    return QStringLiteral("Platba je vyšší než dlužná částka předpisu nájemného (%1 Kč) a zaúčtovat ji celou k němu nelze. "
                          "Platba nebude exportována !")
        .arg(vb::Format(QVariant::fromValue(Dluzno), QStringLiteral("Standard")));
}

// A Null amount is shown as zero and a missing symbol as "bez VS", so the clerk gets a full line
// even for an incomplete payment.
QString cPlatbyExportVazby::Popis(const QVariant& Datum, const QVariant& Castka, const QString& VS)
{
    return QStringLiteral("Platba ze dne %1, %2 Kč, %3")
        .arg(vb::Format(Datum, QStringLiteral("Short Date")),
             vb::Format(QVariant::fromValue(vb::CCur(vb::Nz(Castka, 0))), QStringLiteral("Standard")),
             VS.isEmpty() ? QStringLiteral("bez VS") : QStringLiteral("VS ") + VS);
}
