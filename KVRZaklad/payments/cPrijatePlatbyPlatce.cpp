// cPrijatePlatby: the payer of a payment found by its variable symbol.
#include "KVRZaklad/payments/cPrijatePlatby.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>

#include <algorithm>

namespace {

// The first value of the first row, 0 when none.
int PlatcePrvniID(jet::Database& database, const QString& sql, const QVariantList& values)
{
    auto rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows->next() ? vb::Nz(rows->value(0), 0).toInt() : 0;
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

// The payer chosen among the prescriptions still owed, with the building and unit of the oldest
// of them that are theirs, else of the unit it was found by; the other payers' as Predchozi
// when it is the unit's tenant. False when the choice leaves the lookup to go on.
bool PlatceZPredpisu(const QList<cPrijatePlatby::PredpisPtr>& Dluzne, const cPrijatePlatby::Volba& Volba,
                     cPrijatePlatby::Platce& Platce)
{
    cPrijatePlatby::PredpisPtr prvni;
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
                                       [&](const cPrijatePlatby::PredpisPtr& p) { return p->Pasport() == Volba.Pasport; });
    Platce.DumID = (*jednotky)->DumID();
    Platce.Pasport = Volba.Pasport;
    Platce.NajemnikID = Volba.Najemnik;
    return true;
}

} // namespace

std::pair<int, int> cPrijatePlatby::NajemceKeDni(const QList<int>& Pasporty, const QDate& Datum) const
{
    if (Pasporty.isEmpty() || !Datum.isValid())
        return {0, 0};
    // Each unit's latest tenancy on the day, all units in one query.
    QHash<int, int> najemci;
    modMain::Trap(Where(QStringLiteral("NajemceKeDni")), false, [&] {
        QVariantList hodnoty;
        for (const int pasport : Pasporty)
            hodnoty << pasport;
        hodnoty << Datum << Datum;
        jet::Database& database = BulkDatabase::Of(Connection());
        auto rows = database.query(QStringLiteral("SELECT Pasport, Najemnik FROM Najemce WHERE Pasport IN (%1) AND PlatiOd <= ? "
                                                  "AND (PlatiDo Is Null Or PlatiDo >= ?) ORDER BY PlatiOd DESC;")
                                       .arg(QStringList(Pasporty.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                   jet::Dialect::Ado, hodnoty);
        EntityCheck::Require(rows != nullptr, database.lastError());
        while (rows->next())
            if (const int pasport = rows->value(0).toInt(); !najemci.contains(pasport))
                najemci.insert(pasport, vb::Nz(rows->value(1), 0).toInt());
        return true;
    });
    for (const int pasport : Pasporty)
        if (const int najemnik = najemci.value(pasport))
            return {pasport, najemnik};
    return {0, 0};
}

cPrijatePlatby::Volba cPrijatePlatby::VyberPlatce(const QList<PredpisPtr>& Predpisy, const QDate& Datum) const
{
    QList<int> platci;
    QList<int> jednotky;
    bool prazdna = false;
    for (const PredpisPtr& predpis : Predpisy) {
        if (PlatcePojmenovan(*predpis) && !platci.contains(predpis->Najemnik()))
            platci << predpis->Najemnik();
        prazdna = prazdna || !PlatcePojmenovan(*predpis);
        if (predpis->Pasport() != 0 && !jednotky.contains(predpis->Pasport()))
            jednotky << predpis->Pasport();
    }
    Volba volba;
    if (platci.size() == 1 && !prazdna) {
        volba.Najemnik = platci.front();
        return volba;
    }
    // Several payers, or months without one: whoever rents the unit on the payment's date.
    if (const auto [jednotka, najemce] = NajemceKeDni(jednotky, Datum); najemce != 0)
        return {najemce, jednotka, true};
    if (!platci.isEmpty())
        volba.Najemnik = platci.front();
    else
        volba.Pasport = jednotky.value(0);
    return volba;
}

cPrijatePlatby::Platce cPrijatePlatby::VyhledejPlatce(cPredpisy& Predpisy, const QString& VS, const QDate& Datum) const
{
    Platce platce;
    if (VS.isEmpty())
        return platce;
    if (!Predpisy.Connection())
        Predpisy.setConnection(Connection());
    if (Predpisy.NactiDluzne(VS, 0, 0) && Predpisy.Count() > 0) {
        QList<PredpisPtr> dluzne;
        for (const auto& item : Predpisy)
            dluzne << cPredpisy::Typed(item);
        if (PlatceZPredpisu(dluzne, VyberPlatce(dluzne, Datum), platce))
            return platce;
    }
    modMain::Trap(Where(QStringLiteral("VyhledejPlatce")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        platce.NajemnikID =
            PlatcePrvniID(database, QStringLiteral("SELECT ID FROM Najemnici WHERE VariabilniSymbol = ? ORDER BY ID;"), {VS});
        if (platce.NajemnikID != 0)
            return true;
        const int byt = PlatcePrvniID(database,
                                      QStringLiteral("SELECT Pasporty.ID FROM Pasporty INNER JOIN PasportyByty ON "
                                                     "Pasporty.PasportSource = PasportyByty.ID WHERE Pasporty.PasportType = 2 "
                                                     "AND PasportyByty.VariabilniSymbol = ? ORDER BY Pasporty.ID;"),
                                      {VS});
        if (byt == 0)
            return true;
        platce.NajemnikID =
            Datum.isValid()
                ? PlatcePrvniID(database,
                                QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ? AND PlatiOd <= ? "
                                               "ORDER BY PlatiOd DESC;"),
                                {byt, Datum})
                : PlatcePrvniID(database, QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ?;"), {byt});
        return true;
    });
    return platce;
}

QString cPrijatePlatby::UpozorneniPredchozi(const QString& VS, const Platce& Platce)
{
    if (Platce.Predchozi.isEmpty())
        return QString();
    // Payer by payer, in the order of their oldest prescription.
    QList<int> platci;
    QHash<int, QList<PredpisPtr>> podle;
    vb::Currency celkem;
    for (const PredpisPtr& predpis : Platce.Predchozi) {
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
    return QStringLiteral("Navržen je nájemník jednotky ke dni platby. Pod var. symbolem %1 dluží i %2%3 celkem %4; "
                          "uhradí se, jen když je vyberete na záložce Nájemné.")
        .arg(VS, platci.size() == 1 ? QString() : QStringLiteral("jiní nájemníci: "),
             casti.join(QStringLiteral("; ")) + (platci.size() == 1 ? QStringLiteral(",") : QStringLiteral(";")),
             PlatceCastka(celkem));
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
