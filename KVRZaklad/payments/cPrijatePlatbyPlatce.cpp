// cPrijatePlatby: the payer of a payment found by its variable symbol.
#include "KVRZaklad/payments/cPrijatePlatby.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/passports/cSymbolJednotky.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

using PredpisPtr = cPrijatePlatby::PredpisPtr;
using Platce = cPrijatePlatby::Platce;

// The first value of the first row, Null when none.
QVariant PlatcePrvni(jet::Database& database, const QString& sql, const QVariantList& values)
{
    auto rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows->next() ? rows->value(0) : QVariant();
}

int PlatcePrvniID(jet::Database& database, const QString& sql, const QVariantList& values)
{
    return vb::Nz(PlatcePrvni(database, sql, values), 0).toInt();
}

// The first column of every row.
QList<QVariant> PlatceSloupec(jet::Database& database, const QString& sql, const QVariantList& values)
{
    auto rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QList<QVariant> sloupec;
    while (rows->next())
        sloupec << rows->value(0);
    return sloupec;
}

// "?, ?, ?" for the IDs, which go after them in the values.
QString PlatceSeznam(const QList<int>& ID, QVariantList& Hodnoty)
{
    for (const int id : ID)
        Hodnoty << id;
    return QStringList(ID.size(), QStringLiteral("?")).join(QStringLiteral(", "));
}

// The periods a notice names of one payer's prescriptions.
constexpr int kPlatceObdobi = 6;

// A prescription that names its payer; a month of an empty unit names none.
bool PlatcePojmenovan(const cPredpisyItem& Predpis)
{
    return Predpis.Najemnik() != 0 && !Predpis.Nazev().isEmpty();
}

QString PlatceObdobi(const QString& Obdobi)
{
    return Obdobi.size() == 6 ? Obdobi.right(2) + u'/' + Obdobi.left(4) : Obdobi;
}

QString PlatceCastka(vb::Currency Castka)
{
    return vb::Format(QVariant::fromValue(Castka), QStringLiteral("Standard")) + QStringLiteral(" Kč");
}

QString PlatceDatum(const QDate& Datum)
{
    return vb::Format(Datum, QStringLiteral("Short Date"));
}

// One tenancy of a unit.
struct PlatceNajem {
    int Pasport = 0;
    int Najemnik = 0;
    QDate Od;
};

// The payer proposed among the prescriptions still owed (0: none) and the unit it was found by:
// as its tenant, or the next one, on the payment's date (PodleJednotky), or the unit alone.
struct PlatceVolba {
    int Najemnik = 0;
    int Pasport = 0;
    bool PodleJednotky = false;
};

// The flats and spaces that carry the symbol.
QList<int> PlatceNesouci(jet::Database& database, const QString& VS)
{
    return cSymbolJednotky::Nositele(database, VS);
}

// The units that carry the symbol, then the others its prescriptions name.
QList<int> PlatceJednotky(const QList<PredpisPtr>& Dluzne, const QList<int>& Nesouci)
{
    QList<int> jednotky = Nesouci;
    for (const PredpisPtr& predpis : Dluzne)
        if (predpis->Pasport() != 0 && !jednotky.contains(predpis->Pasport()))
            jednotky << predpis->Pasport();
    return jednotky;
}

// The persons whose own symbol it is.
QList<int> PlatceDrzitele(jet::Database& database, const QString& VS)
{
    QList<int> drzitele;
    for (const QVariant& id :
         PlatceSloupec(database, QStringLiteral("SELECT ID FROM Najemnici WHERE VariabilniSymbol = ? ORDER BY ID;"), {VS}))
        drzitele << id.toInt();
    return drzitele;
}

// Of Pasporty in their order, each unit rented on the day by a tenant Plati accepts, with his
// tenancy then (the one valid on the day).
QList<PlatceNajem> PlatceNajmyKeDni(jet::Database& database, const QList<int>& Pasporty, const QDate& Datum,
                                    const std::function<bool(const PlatceNajem&)>& Plati)
{
    if (Pasporty.isEmpty())
        return {};
    QVariantList hodnoty;
    const QString seznam = PlatceSeznam(Pasporty, hodnoty);
    hodnoty << Datum;
    auto rows = database.query(QStringLiteral("SELECT Pasport, Najemnik, PlatiOd, PlatiDo FROM Najemce WHERE Pasport IN (%1) "
                                              "AND PlatiOd <= ? ORDER BY PlatiOd, ID;")
                                   .arg(seznam),
                               jet::Dialect::Ado, hodnoty);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QHash<int, QList<std::pair<PlatceNajem, QDate>>> najmy;   // each tenancy with its end
    while (rows->next()) {
        const int pasport = rows->value(0).toInt();
        const QVariant konec = rows->value(3);
        najmy[pasport].append({{pasport, vb::Nz(rows->value(1), 0).toInt(), rows->value(2).toDate()},
                               vb::isNullOrEmpty(konec) ? QDate() : konec.toDate()});
    }
    QList<PlatceNajem> pronajate;
    for (const int pasport : Pasporty) {
        const auto najmyJednotky = najmy.value(pasport);
        const auto* platny = PlatnostZaznamu::PlatnyKeDni(najmyJednotky, Datum, [](const auto& najem) {
            return PlatnostZaznamu::Dny{najem.first.Od, najem.second};
        });
        if (platny && platny->first.Najemnik != 0 && Plati(platny->first))
            pronajate << platny->first;
    }
    return pronajate;
}

// The first of them; none when none is.
PlatceNajem PlatceNajemKeDni(jet::Database& database, const QList<int>& Pasporty, const QDate& Datum,
                             const std::function<bool(const PlatceNajem&)>& Plati)
{
    return PlatceNajmyKeDni(database, Pasporty, Datum, Plati).value(0);
}

// Of Pasporty, the tenancy that begins soonest after the day; none when none does.
PlatceNajem PlatceNajemPo(jet::Database& database, const QList<int>& Pasporty, const QDate& Datum)
{
    QVariantList hodnoty;
    const QString seznam = PlatceSeznam(Pasporty, hodnoty);
    hodnoty << Datum;
    auto rows = database.query(QStringLiteral("SELECT Pasport, Najemnik, PlatiOd FROM Najemce WHERE Pasport IN (%1) AND PlatiOd > ? "
                                              "ORDER BY PlatiOd, ID;")
                                   .arg(seznam),
                               jet::Dialect::Ado, hodnoty);
    EntityCheck::Require(rows != nullptr, database.lastError());
    if (!rows->next())
        return {};
    return {rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toDate()};
}

// Those of Najemnici who rent any unit on the day, in their order.
QList<int> PlatceNajimajiKeDni(jet::Database& database, const QList<int>& Najemnici, const QDate& Datum)
{
    if (Najemnici.isEmpty())
        return {};
    QVariantList hodnoty;
    const QString seznam = PlatceSeznam(Najemnici, hodnoty);
    hodnoty << Datum << Datum;
    QSet<int> najimaji;
    for (const QVariant& id : PlatceSloupec(database,
                                            QStringLiteral("SELECT Najemnik FROM Najemce WHERE Najemnik IN (%1) AND PlatiOd <= ? AND "
                                                           "(PlatiDo Is Null Or PlatiDo >= ?);")
                                                .arg(seznam),
                                            hodnoty))
        najimaji.insert(id.toInt());
    QList<int> poradi;
    for (const int najemnik : Najemnici)
        if (najimaji.contains(najemnik))
            poradi << najemnik;
    return poradi;
}

// The payer chosen among the prescriptions still owed, with the building and unit of the oldest
// of them that are theirs, else of the unit it was found by; the other payers' as Predchozi
// when it was found by the unit. False when the choice leaves the lookup to go on.
bool PlatceZPredpisu(jet::Database& database, const QList<PredpisPtr>& Dluzne, const PlatceVolba& Volba, Platce& Platce)
{
    PredpisPtr prvni;
    for (const auto& predpis : Dluzne) {
        if (PlatcePojmenovan(*predpis) && predpis->Najemnik() == Volba.Najemnik) {
            if (!prvni)
                prvni = predpis;
        } else if (Volba.PodleJednotky && PlatcePojmenovan(*predpis)) {
            Platce.Predchozi << predpis;
        }
    }
    if (prvni) {
        Platce.DumID = prvni->DumID();
        Platce.Pasport = prvni->Pasport();
        Platce.NajemnikID = prvni->Najemnik();
        Platce.Nazev = prvni->Nazev();
        return true;
    }
    if (Volba.Pasport == 0)
        return false;
    // The unit's own tenant, or nobody, but never whoever carried its symbol before.
    const auto jednotky = std::find_if(Dluzne.cbegin(), Dluzne.cend(),
                                       [&](const PredpisPtr& p) { return p->Pasport() == Volba.Pasport; });
    Platce.DumID = jednotky != Dluzne.cend()
        ? (*jednotky)->DumID()
        : PlatcePrvniID(database, QStringLiteral("SELECT DumID FROM sqlPasporFullPath WHERE ID = ?;"), {Volba.Pasport});
    Platce.Pasport = Volba.Pasport;
    Platce.NajemnikID = Volba.Najemnik;
    return true;
}

// Nobody rents the symbol's units on the day: the tenant whose tenancy begins next, where it
// begins within a month (a first rent paid ahead) or his month there of the payment's month or
// the next is prescribed (not one of an earlier tenancy of his there); else the unit alone for
// the clerk to decide, never the former tenant.
void PlatceVolneJednotky(jet::Database& database, const QList<PredpisPtr>& Dluzne, const QList<int>& Jednotky,
                         const QDate& Datum, Platce& Platce)
{
    const PlatceNajem dalsi = PlatceNajemPo(database, Jednotky, Datum);
    const bool navrzen = dalsi.Najemnik != 0
        && (dalsi.Od <= Datum.addMonths(1)
            || PlatcePrvniID(database,
                             QStringLiteral("SELECT TOP 1 ID FROM Predpisy WHERE Pasport = ? AND Najemnik = ? AND Obdobi >= ? "
                                            "AND (Obdobi = ? Or Obdobi = ?);"),
                             {dalsi.Pasport, dalsi.Najemnik, dalsi.Od.toString(QStringLiteral("yyyyMM")),
                              Datum.toString(QStringLiteral("yyyyMM")), Datum.addMonths(1).toString(QStringLiteral("yyyyMM"))})
                   != 0);
    PlatceZPredpisu(database, Dluzne, {navrzen ? dalsi.Najemnik : 0, dalsi.Najemnik != 0 ? dalsi.Pasport : Jednotky.front(), true},
                    Platce);
    Platce.Volna = true;
    Platce.Nastupce = dalsi.Najemnik;
    Platce.NastupceOd = dalsi.Od;
    if (dalsi.Najemnik != 0)
        Platce.NastupceNazev =
            PlatcePrvni(database, QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), {dalsi.Najemnik}).toString();
}

// The units carrying the symbol rented on the day, none of them proposed: each named with its tenant.
void PlatceSporne(jet::Database& database, const QList<PlatceNajem>& Najmy, Platce& Platce)
{
    for (const PlatceNajem& najem : Najmy)
        Platce.Sporne << QStringLiteral("%1 (%2)").arg(
            PlatcePrvni(database, QStringLiteral("SELECT Objekt FROM sqlPasporFullPath WHERE ID = ?;"), {najem.Pasport}).toString(),
            PlatcePrvni(database, QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), {najem.Najemnik}).toString());
}

// One tenant rents every unit carrying the symbol that is rented on the day: she pays, with the
// unit of the prescriptions of hers that the amount pays exactly, where they name one; else the
// units are named for the clerk to choose.
void PlatceJednotekNajemce(jet::Database& database, const QList<PredpisPtr>& Dluzne, const QList<PlatceNajem>& Najmy,
                           vb::Currency Castka, Platce& Platce)
{
    const int najemnik = Najmy.front().Najemnik;
    QList<int> jednotky;
    for (const PlatceNajem& najem : Najmy)
        jednotky << najem.Pasport;
    PredpisPtr hradi;
    bool jedna = true;
    for (const PredpisPtr& predpis : Dluzne) {
        if (predpis->Najemnik() != najemnik || !jednotky.contains(predpis->Pasport()) || predpis->KUhrade() != Castka)
            continue;
        jedna = jedna && (!hradi || hradi->Pasport() == predpis->Pasport());
        if (!hradi)
            hradi = predpis;
    }
    Platce.NajemnikID = najemnik;
    if (hradi && jedna && Castka > vb::Currency()) {
        Platce.DumID = hradi->DumID();
        Platce.Pasport = hradi->Pasport();
        Platce.Nazev = hradi->Nazev();
        return;
    }
    Platce.Nazev = PlatcePrvni(database, QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), {najemnik}).toString();
    for (const int pasport : std::as_const(jednotky))
        Platce.JednotkyPlatce
            << PlatcePrvni(database, QStringLiteral("SELECT Objekt FROM sqlPasporFullPath WHERE ID = ?;"), {pasport}).toString();
}

// A prescription of the month's run from the rent; a closing's result, a penalty or one the
// clerk made (the run gives no document number) is none.
bool PlatceMesicNajmu(const cPredpisyItem& Predpis)
{
    return Predpis.TypPredpisu() == 1 && Predpis.Doklad().isEmpty();
}

// What a former tenant owes under the symbol that Castka is exactly: his balance there with his
// credits, the total of his prescriptions the card's notice names, or one of them that is no
// month of the rent; empty when none.
QString PlatceDluhByvaleho(jet::Database& database, const QList<PredpisPtr>& Predchozi, const QString& VS, int Najemnik,
                           vb::Currency Castka)
{
    vb::Currency dluh;
    QString jeden;
    for (const PredpisPtr& predpis : Predchozi) {
        if (predpis->Najemnik() != Najemnik)
            continue;
        dluh += predpis->KUhrade();
        if (jeden.isEmpty() && predpis->KUhrade() == Castka && !PlatceMesicNajmu(*predpis))
            jeden = QStringLiteral("předpis %1").arg(PlatceObdobi(predpis->Obdobi()));
    }
    vb::Currency zustatek;
    for (const QVariant& kuhrade : PlatceSloupec(
             database, QStringLiteral("SELECT KUhrade FROM Predpisy WHERE VS = ? AND Najemnik = ? AND KUhrade <> 0;"), {VS, Najemnik}))
        zustatek += kuhrade.value<vb::Currency>();
    if (zustatek == Castka || dluh == Castka)
        return QStringLiteral("celý dluh");
    return jeden;
}

// The month of the unit's rent record for the period; none without a record then.
std::optional<vb::Currency> PlatceNajemneMesice(const std::shared_ptr<cConnection>& Connection, int Pasport, const QString& Obdobi)
{
    auto pasport = std::make_shared<cPasport>();
    pasport->setConnection(Connection);
    if (!pasport->LoadData(Pasport, false))
        return std::nullopt;
    std::shared_ptr<PasportUnitRecord> jednotka;
    if (pasport->PasportType() == kvrTypPasportuByt)
        jednotka = pasport->PasportBytu();
    else if (pasport->PasportType() == kvrTypPasportuProstor)
        jednotka = pasport->PasportProstor();
    if (!jednotka)
        return std::nullopt;
    QString chyba;
    const auto predpis = jednotka->VytvorPredpis(Obdobi, nullptr, &chyba);
    return predpis && chyba.isEmpty() ? std::optional<vb::Currency>(predpis->Celkem()) : std::nullopt;
}

// True when Castka is one of the monthly amounts of the payer proposed: his unit's rent of the
// payment's month, the next or the first of his tenancy, or any of his prescriptions under the
// symbol, paid or not.
bool PlatceMesicniCastka(jet::Database& database, const std::shared_ptr<cConnection>& Connection, const QString& VS,
                         const QDate& Datum, const Platce& Platce, vb::Currency Castka)
{
    auto rows = database.query(QStringLiteral("SELECT Celkem, KUhrade FROM Predpisy WHERE VS = ? AND Najemnik = ?;"), jet::Dialect::Ado,
                               {VS, Platce.NajemnikID});
    EntityCheck::Require(rows != nullptr, database.lastError());
    while (rows->next())
        if (vb::CCur(rows->value(0)) == Castka || vb::CCur(rows->value(1)) == Castka)
            return true;
    rows.reset();
    if (Platce.Pasport == 0 || !Datum.isValid())
        return false;
    QStringList obdobi{Datum.toString(QStringLiteral("yyyyMM")), Datum.addMonths(1).toString(QStringLiteral("yyyyMM"))};
    if (Platce.NastupceOd.isValid() && Platce.NajemnikID == Platce.Nastupce)
        obdobi << Platce.NastupceOd.toString(QStringLiteral("yyyyMM"));
    obdobi.removeDuplicates();
    return std::any_of(obdobi.cbegin(), obdobi.cend(),
                       [&](const QString& o) { return PlatceNajemneMesice(Connection, Platce.Pasport, o) == Castka; });
}

// A payment under a unit's symbol is the tenant of the day's (or of the one proposed for a unit
// standing empty). A former tenant pays it only when Castka is exactly his debt there (his
// balance, the notice's total, or one of his prescriptions that is no month of the rent) and
// none of the monthly amounts of the one proposed; where it is both, the one proposed stays
// and the notice names the former tenant's debt.
void PlatceByvaly(jet::Database& database, const std::shared_ptr<cConnection>& Connection, const QList<PredpisPtr>& Dluzne,
                  const QString& VS, const QDate& Datum, vb::Currency Castka, Platce& Platce)
{
    if (Castka <= vb::Currency() || Platce.Predchozi.isEmpty())
        return;
    PredpisPtr byvaly;
    QString dluh;
    for (const PredpisPtr& predpis : std::as_const(Platce.Predchozi)) {
        if (byvaly && byvaly->Najemnik() == predpis->Najemnik())
            continue;
        const QString jeho = PlatceDluhByvaleho(database, Platce.Predchozi, VS, predpis->Najemnik(), Castka);
        if (jeho.isEmpty())
            continue;
        if (byvaly)
            return;   // two of them: the clerk decides
        byvaly = predpis;
        dluh = jeho;
    }
    if (!byvaly)
        return;
    if (Platce.NajemnikID != 0 && PlatceMesicniCastka(database, Connection, VS, Datum, Platce, Castka)) {
        Platce.ShodaByvaleho = QStringLiteral("%1 (%2)").arg(byvaly->Nazev(), dluh);
        return;
    }
    if (Platce.NajemnikID != 0)
        Platce.NajemceDne =
            PlatcePrvni(database, QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), {Platce.NajemnikID}).toString();
    Platce.Predchozi.clear();
    for (const PredpisPtr& predpis : Dluzne)
        if (PlatcePojmenovan(*predpis) && predpis->Najemnik() != byvaly->Najemnik())
            Platce.Predchozi << predpis;
    Platce.DumID = byvaly->DumID();
    Platce.Pasport = byvaly->Pasport();
    Platce.NajemnikID = byvaly->Najemnik();
    Platce.Nazev = byvaly->Nazev();
}

// The persons other than the payer proposed who keep the symbol as their own (a former tenant's
// standing order may still pay under it), by name.
void PlatceDrzitelu(jet::Database& database, const QList<int>& Drzitele, Platce& Platce)
{
    if (Platce.NajemnikID == 0)
        return;
    for (const int drzitel : Drzitele)
        if (drzitel != Platce.NajemnikID)
            Platce.Drzitele
                << PlatcePrvni(database, QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?;"), {drzitel}).toString();
}

// Without the payment's date: the payer of the oldest prescription owed, else its unit alone;
// else the person who carries the symbol, else a tenant of its unit.
void PlatceBezData(jet::Database& database, const QList<PredpisPtr>& Dluzne, const QString& VS, const QList<int>& Jednotky,
                   Platce& Platce)
{
    const auto prvni = std::find_if(Dluzne.cbegin(), Dluzne.cend(), [](const PredpisPtr& p) { return PlatcePojmenovan(*p); });
    if (!Dluzne.isEmpty()
        && PlatceZPredpisu(database, Dluzne, {prvni != Dluzne.cend() ? (*prvni)->Najemnik() : 0, Jednotky.value(0), false}, Platce))
        return;
    Platce.NajemnikID = PlatceDrzitele(database, VS).value(0);
    if (Platce.NajemnikID == 0 && !Jednotky.isEmpty())
        Platce.NajemnikID = PlatcePrvniID(database, QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ?;"), {Jednotky.front()});
}

// "Pod var. symbolem … dluží i Veselá Anna: 3 předpisy (10/2026, 11/2026, 12/2026), celkem …;
// uhradí se, …", payer by payer in the order of their oldest prescription; "i" beside a payer
// proposed.
QString PlatceDluhy(const QString& VS, const QList<PredpisPtr>& Predchozi, bool Navrzen)
{
    QList<int> platci;
    QHash<int, QList<PredpisPtr>> podle;
    vb::Currency celkem;
    for (const PredpisPtr& predpis : Predchozi) {
        if (!podle.contains(predpis->Najemnik()))
            platci << predpis->Najemnik();
        podle[predpis->Najemnik()] << predpis;
        celkem += predpis->KUhrade();
    }
    QStringList casti;
    for (const int platce : std::as_const(platci)) {
        const QList<PredpisPtr>& predpisy = podle.value(platce);
        QStringList obdobi;
        vb::Currency dluh;
        for (const PredpisPtr& predpis : predpisy) {
            if (obdobi.size() < kPlatceObdobi)
                obdobi << PlatceObdobi(predpis->Obdobi());
            dluh += predpis->KUhrade();
        }
        if (predpisy.size() > kPlatceObdobi)
            obdobi << QStringLiteral("…");
        const QString pocet = CeskyPocet::Pocet(int(predpisy.size()), QStringLiteral("předpis"), QStringLiteral("předpisy"),
                                                QStringLiteral("předpisů"))
            + QStringLiteral(" (") + obdobi.join(QStringLiteral(", ")) + u')';
        casti << (platci.size() == 1 ? QStringLiteral("%1: %2").arg(predpisy.front()->Nazev(), pocet)
                                     : QStringLiteral("%1 %2 %3").arg(predpisy.front()->Nazev(), pocet, PlatceCastka(dluh)));
    }
    const QString kdo = platci.size() == 1 ? QString()
        : Navrzen                          ? QStringLiteral("jiní nájemníci: ")
                                           : QStringLiteral("nájemníci: ");
    // With a payer proposed, the list holds his own prescriptions once it is read again.
    const QString je = Predchozi.size() == 1 ? QStringLiteral("jej") : QStringLiteral("je");
    return QStringLiteral("Pod var. symbolem %1 dluží %2%3%4 celkem %5; uhradí se, jen když %6 na záložce Nájemné.")
        .arg(VS, Navrzen ? QStringLiteral("i ") : QString(), kdo,
             casti.join(QStringLiteral("; ")) + (platci.size() == 1 ? QStringLiteral(",") : QStringLiteral(";")),
             PlatceCastka(celkem), Navrzen ? QStringLiteral("změníte nájemníka a vyberete ") + je : je + QStringLiteral(" vyberete"));
}

} // namespace

cPrijatePlatby::Platce cPrijatePlatby::VyberPlatce(const QList<PredpisPtr>& Dluzne, const QString& VS, const QDate& Datum,
                                                   vb::Currency Castka) const
{
    Platce platce;
    const bool vybran = modMain::Trap(Where(QStringLiteral("VyberPlatce")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        const QList<int> nesouci = PlatceNesouci(database, VS);
        const QList<int> jednotky = PlatceJednotky(Dluzne, nesouci);
        if (!Datum.isValid()) {
            PlatceBezData(database, Dluzne, VS, jednotky, platce);
            return true;
        }
        // The tenant of a unit that carries the symbol pays, whoever else holds it as his own;
        // of two such units rented that day the clerk chooses.
        const QList<PlatceNajem> nesene = PlatceNajmyKeDni(database, nesouci, Datum, [](const PlatceNajem&) { return true; });
        if (nesene.size() > 1) {
            if (std::all_of(nesene.cbegin(), nesene.cend(), [&](const PlatceNajem& n) { return n.Najemnik == nesene.front().Najemnik; }))
                PlatceJednotekNajemce(database, Dluzne, nesene, Castka, platce);
            else
                PlatceSporne(database, nesene, platce);
            return true;
        }
        const QList<int> drzitele = PlatceDrzitele(database, VS);
        // A person's own symbol, which no unit carries, stays his after he left the unit of his
        // prescriptions: its next tenant is no payer of it unless he owes under it or holds it too.
        const bool osobni = nesouci.isEmpty() && !drzitele.isEmpty();
        const auto plati = [&](const PlatceNajem& n) {
            return !osobni || drzitele.contains(n.Najemnik)
                || std::any_of(Dluzne.cbegin(), Dluzne.cend(), [&](const PredpisPtr& p) { return p->Najemnik() == n.Najemnik; });
        };
        const PlatceNajem najem = !nesene.isEmpty() ? nesene.front() : PlatceNajemKeDni(database, jednotky, Datum, plati);
        if (!Dluzne.isEmpty()) {
            if (najem.Najemnik != 0) {
                PlatceZPredpisu(database, Dluzne, {najem.Najemnik, najem.Pasport, true}, platce);
                PlatceByvaly(database, Connection(), Dluzne, VS, Datum, Castka, platce);
            } else if (osobni)
                PlatceBezData(database, Dluzne, VS, jednotky, platce);
            else if (!jednotky.isEmpty()) {
                PlatceVolneJednotky(database, Dluzne, jednotky, Datum, platce);
                PlatceByvaly(database, Connection(), Dluzne, VS, Datum, Castka, platce);
            }
            PlatceDrzitelu(database, drzitele, platce);
            return true;
        }
        // Nothing owed: the unit's tenant, else its next one; a person's own symbol that no unit
        // carries is his, first while he rents.
        if (najem.Najemnik != 0)
            PlatceZPredpisu(database, {}, {najem.Najemnik, najem.Pasport, true}, platce);
        else if (!jednotky.isEmpty())
            PlatceVolneJednotky(database, {}, jednotky, Datum, platce);
        else if (!drzitele.isEmpty())
            platce.NajemnikID = PlatceNajimajiKeDni(database, drzitele, Datum).value(0, drzitele.front());
        PlatceDrzitelu(database, drzitele, platce);
        return true;
    });
    // Half a choice proposes nobody.
    return vybran ? platce : Platce();
}

QString cPrijatePlatby::SymbolPredpisu(const QString& VS, int Najemnik, int Pasport) const
{
    if (VS.isEmpty() || Najemnik == 0)
        return VS;
    bool bezSymbolu = false;
    modMain::Trap(Where(QStringLiteral("SymbolPredpisu")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        const QList<int> nesouci = PlatceNesouci(database, VS);
        bezSymbolu = (Pasport != 0 && nesouci.contains(Pasport))
            || (nesouci.isEmpty() && PlatceDrzitele(database, VS).contains(Najemnik));
        return true;
    });
    return bezSymbolu ? QString() : VS;
}

QList<cPrijatePlatby::PredpisPtr> cPrijatePlatby::DluznePlatce(cPredpisy& Predpisy, const QString& VS, int Najemnik, int Pasport) const
{
    if (!Predpisy.Connection())
        Predpisy.setConnection(Connection());
    QList<PredpisPtr> dluzne;
    const QString vs = SymbolPredpisu(VS, Najemnik, Pasport);
    if ((!vs.isEmpty() || Najemnik != 0 || Pasport != 0) && Predpisy.NactiDluzne(vs, Pasport, Najemnik))
        for (const auto& item : Predpisy)
            dluzne << cPredpisy::Typed(item);
    return dluzne;
}

std::pair<int, int> cPrijatePlatby::NajemceKeDni(const QList<int>& Pasporty, const QDate& Datum) const
{
    if (Pasporty.isEmpty() || !Datum.isValid())
        return {0, 0};
    PlatceNajem najem;
    modMain::Trap(Where(QStringLiteral("NajemceKeDni")), false, [&] {
        najem = PlatceNajemKeDni(BulkDatabase::Of(Connection()), Pasporty, Datum, [](const PlatceNajem&) { return true; });
        return true;
    });
    return {najem.Pasport, najem.Najemnik};
}

cPrijatePlatby::Platce cPrijatePlatby::VyhledejPlatce(cPredpisy& Predpisy, const QString& VS, const QDate& Datum,
                                                     vb::Currency Castka) const
{
    if (VS.isEmpty())
        return Platce();
    if (!Predpisy.Connection())
        Predpisy.setConnection(Connection());
    QList<PredpisPtr> dluzne;
    if (Predpisy.NactiDluzne(VS, 0, 0))
        for (const auto& item : Predpisy)
            dluzne << cPredpisy::Typed(item);
    return VyberPlatce(dluzne, VS, Datum, Castka);
}

QString cPrijatePlatby::UpozorneniPredchozi(const QString& VS, const Platce& Platce)
{
    if (!Platce.Sporne.isEmpty())
        return QStringLiteral("Var. symbol %1 nese více jednotek pronajatých ke dni platby: %2 a %3. Nájemník není navržen, "
                              "vyberte ho nebo předpis na záložce Nájemné.")
            .arg(VS, Platce.Sporne.mid(0, Platce.Sporne.size() - 1).join(QStringLiteral(", ")), Platce.Sporne.last());
    if (!Platce.JednotkyPlatce.isEmpty())
        return QStringLiteral("Var. symbol %1 nese více jednotek, které má ke dni platby v nájmu %2: %3 a %4. Jednotka není "
                              "navržena, vyberte předpis na záložce Nájemné.")
            .arg(VS, Platce.Nazev, Platce.JednotkyPlatce.mid(0, Platce.JednotkyPlatce.size() - 1).join(QStringLiteral(", ")),
                 Platce.JednotkyPlatce.last());
    const bool nastupce = Platce.Volna && Platce.Nastupce != 0;
    const bool navrzen = nastupce && Platce.NajemnikID == Platce.Nastupce;
    const QString drzitele = Platce.Drzitele.isEmpty()
        ? QString()
        : QStringLiteral("Var. symbol %1 má jako vlastní i %2; platí-li pod ním trvalým příkazem, změňte nájemníka.")
              .arg(VS, Platce.Drzitele.join(QStringLiteral(", ")));
    if (Platce.Predchozi.isEmpty() && !nastupce && Platce.NajemceDne.isEmpty())
        return drzitele;
    QStringList vety;
    const bool byvaly = Platce.NajemnikID != 0 && !Platce.Nazev.isEmpty() && Platce.NajemnikID != Platce.Nastupce;
    if (!Platce.NajemceDne.isEmpty())
        vety << QStringLiteral("Částka platby je právě to, co pod var. symbolem %1 dluží bývalý nájemník %2; navržen je on, "
                               "ne nájemník jednotky ke dni platby %3.")
                    .arg(VS, Platce.Nazev, Platce.NajemceDne);
    else if (Platce.Volna && byvaly)
        vety << QStringLiteral("Částka platby je právě to, co pod var. symbolem %1 dluží bývalý nájemník %2; navržen je on.")
                    .arg(VS, Platce.Nazev);
    else if (!Platce.Volna)
        vety << QStringLiteral("Navržen je nájemník jednotky ke dni platby.");
    else if (navrzen)
        vety << QStringLiteral("Jednotka je ke dni platby volná; navržen je nájemník, jehož nájem začíná %1.")
                    .arg(PlatceDatum(Platce.NastupceOd));
    else
        vety << QStringLiteral("Jednotka je ke dni platby volná, nájemník není navržen.");
    if (!Platce.ShodaByvaleho.isEmpty())
        vety << QStringLiteral("Částka platby je i dluh bývalého nájemníka %1; patří-li platba jemu, změňte nájemníka.")
                    .arg(Platce.ShodaByvaleho);
    if (!Platce.Predchozi.isEmpty())
        vety << PlatceDluhy(VS, Platce.Predchozi, Platce.NajemnikID != 0);
    if (nastupce && !navrzen)
        vety << QStringLiteral("Od %1 ji má v nájmu %2.").arg(PlatceDatum(Platce.NastupceOd), Platce.NastupceNazev);
    if (!drzitele.isEmpty())
        vety << drzitele;
    return vety.join(u' ');
}

QString cPrijatePlatby::PreplatkyText(const QList<PredpisPtr>& Preplatky)
{
    QStringList casti;
    for (const PredpisPtr& predpis : Preplatky) {
        QStringList cast{PlatceObdobi(predpis->Obdobi())};
        if (!predpis->Nazev().isEmpty())
            cast << predpis->Nazev();
        cast << PlatceCastka(predpis->KUhrade());
        casti << cast.join(u' ');
    }
    return casti.isEmpty() ? QString()
                           : QStringLiteral("Přeplatky a dobropisy, které platba nehradí: ") + casti.join(QStringLiteral("; "));
}

QString cPrijatePlatby::DokladPo(const QString& Doklad)
{
    int start = int(Doklad.size());
    while (start > 0 && Doklad.at(start - 1).isDigit() && Doklad.at(start - 1).unicode() < 128)
        --start;
    const QString cislice = Doklad.mid(start);
    if (cislice.isEmpty())
        return Doklad + u'1';
    // Digit by digit, so that a number longer than any integer still counts up.
    QString dalsi = cislice;
    int i = int(dalsi.size()) - 1;
    for (; i >= 0 && dalsi.at(i) == u'9'; --i)
        dalsi[i] = u'0';
    if (i >= 0)
        dalsi[i] = QChar(dalsi.at(i).unicode() + 1);
    else
        dalsi.prepend(u'1');
    return Doklad.left(start) + dalsi;
}

QString cPrijatePlatby::DalsiDoklad() const
{
    QString posledni;
    modMain::Trap(Where(QStringLiteral("DalsiDoklad")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        // The clerk's own series: the documents of imported payments ("SIPO013") are the peers'.
        auto rows = database.query(QStringLiteral("SELECT TOP 1 Doklad FROM PrijatePlatby WHERE Doklad Is Not Null AND "
                                                  "Nz(ImportSIPO, False) = False AND Nz(ImportZelor, False) = False "
                                                  "ORDER BY ID DESC;"),
                                   jet::Dialect::Ado, {});
        EntityCheck::Require(rows != nullptr, database.lastError());
        if (rows->next())
            posledni = vb::Nz(rows->value(0), QString()).toString().trimmed();
        return true;
    });
    return posledni.isEmpty() ? QStringLiteral("1") : DokladPo(posledni);
}
