/*
 * Reads the payments that no prescription link refers to, sums them by payer and words the Czech
 * notices about them. Nacti runs the two helpers in turn, one grouping the payments by payer ID
 * and one putting names to the IDs, and keeps the result in the object, with the payments of
 * nobody held apart. Vyber and VPrehledu only choose from what Nacti has loaded, so it must run
 * first. The static methods hold no state and turn the records handed to them into sentences.
 */
#include "KVRZaklad/payments/cNeprirazenePlatby.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

namespace {

using NeprirazeniPlatci = QMap<int, cNeprirazenePlatby::Platce>;

// The unlinked payments dated within the bounds, summed by payer. A payment without a payer is
// the payment of whoever rented its unit on its day; one of nobody is summed under 0.
NeprirazeniPlatci NeprirazeneSecti(const std::shared_ptr<cConnection>& connection, const QDate& od, const QDate& po)
{
    // Each bound is added only when its date is valid. A payment with a Null date meets no
    // comparison in SQL, so it is counted only when both bounds are left out.
    QString datum;
    if (po.isValid())
        datum += QStringLiteral(" AND (p.Datum<=%1)").arg(jet::dateLiteral(po));
    if (od.isValid())
        datum += QStringLiteral(" AND (p.Datum>=%1)").arg(jet::dateLiteral(od));
    cADODBRecordset rs;
    EntityRows::Open(rs, connection,
                     QStringLiteral("SELECT p.Castka, p.NajemnikID, p.PasportID, p.Datum FROM PrijatePlatby AS p"
                                    " WHERE (p.ID Not In (SELECT PredpisyPlatby.Platba FROM PredpisyPlatby))%1;")
                         .arg(datum),
                     adoOpenForwardOnly, adoLockReadOnly);
    cPrijatePlatby najmy;
    najmy.setConnection(connection);
    NeprirazeniPlatci podle;
    while (!rs.isEOF()) {
        int najemnik = EntityRows::Long(rs, QStringLiteral("NajemnikID"));
        // The payment's own payer wins; the unit is looked up only when there is none. With
        // neither of them the key stays 0.
        if (const int pasport = EntityRows::Long(rs, QStringLiteral("PasportID")); najemnik == 0 && pasport != 0)
            najemnik = najmy.NajemceKeDni({pasport}, vb::CDate(EntityRows::ColumnValue(rs, QStringLiteral("Datum"))).date()).second;
        // The map makes an empty record at a payer's first payment, and later ones add to the same
        // record.
        cNeprirazenePlatby::Platce& platce = podle[najemnik];
        platce.Najemnik = najemnik;
        ++platce.Pocet;
        // A Null amount adds 0 to the sum, yet the payment is still counted and listed.
        const vb::Currency castka = vb::CCur(vb::Nz(EntityRows::ColumnValue(rs, QStringLiteral("Castka")), 0));
        platce.Castka += castka;
        const auto den = vb::TryCDate(EntityRows::ColumnValue(rs, QStringLiteral("Datum")));
        platce.Platby.append({den ? den->date() : QDate(), castka});
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    // The query gives no order, so the payments are sorted here; those of one day keep the order
    // they were read in, and one with an invalid date comes first.
    for (cNeprirazenePlatby::Platce& platce : podle)
        std::stable_sort(platce.Platby.begin(), platce.Platby.end(),
                         [](const cNeprirazenePlatby::Platba& a, const cNeprirazenePlatby::Platba& b) { return a.Datum < b.Datum; });
    return podle;
}

// The payers named in the Czech order of the tenants' view; a payer it lacks goes first, unnamed.
QList<cNeprirazenePlatby::Platce> NeprirazeneJmena(const std::shared_ptr<cConnection>& connection, NeprirazeniPlatci podle)
{
    // An empty list would give "In ()", which the engine refuses as a syntax error.
    if (podle.isEmpty())
        return {};
    QStringList ids;
    for (const int id : podle.keys())
        ids << QString::number(id);
    cADODBRecordset rs;
    EntityRows::Open(rs, connection,
                     QStringLiteral("SELECT ID, Nazev FROM sqlNajemnici WHERE ID In (%1) ORDER BY Nazev, ID;").arg(ids.join(u',')),
                     adoOpenForwardOnly, adoLockReadOnly);
    QList<cNeprirazenePlatby::Platce> pojmenovani;
    while (!rs.isEOF()) {
        // Taking the payer out of the map means a second row with the same ID is passed over and
        // adds no duplicate.
        if (const int id = EntityRows::Long(rs, QStringLiteral("ID")); podle.contains(id)) {
            cNeprirazenePlatby::Platce platce = podle.take(id);
            platce.Nazev = EntityRows::Text(rs, QStringLiteral("Nazev"));
            pojmenovani.append(platce);
        }
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    // What is left in the map had no row in the view. With payers 3, 7 and 9, and the view giving
    // 9 and then 3, the result is 7, 9, 3.
    return podle.values() + pojmenovani;
}

} // namespace

// The upper bound comes before the lower one here, the reverse of NeprirazeneSecti. The members
// are emptied first and filled only after a complete read, so a failure leaves no payers, neither
// the previous ones nor half of the new.
bool cNeprirazenePlatby::Nacti(const std::shared_ptr<cConnection>& Connection, const QDate& Do, const QDate& Od)
{
    m_Platci.clear();
    m_BezPlatce = Platce();
    QList<Platce> platci;
    Platce nikoho;
    const bool read = modMain::Trap(QStringLiteral("KVRZaklad.cNeprirazenePlatby.Nacti"), false, [&] {
        NeprirazeniPlatci podle = NeprirazeneSecti(Connection, Od, Do);
        // Key 0 is taken out before the naming, or it would come back as an unnamed payer. Without
        // such payments this gives a default record whose Pocet is 0.
        nikoho = podle.take(0);
        platci = NeprirazeneJmena(Connection, podle);
        return true;
    });
    if (read) {
        m_Platci = platci;
        m_BezPlatce = nikoho;
    }
    return read;
}

bool cNeprirazenePlatby::Obsahuje(int Najemnik) const
{
    return std::any_of(m_Platci.begin(), m_Platci.end(), [&](const Platce& p) { return p.Najemnik == Najemnik; });
}

// The order is that of the loaded list. A 0 in the set finds nothing, because the payments of
// nobody are added by the flag alone.
QList<cNeprirazenePlatby::Platce> cNeprirazenePlatby::Vyber(const QSet<int>& Najemnici, bool BezPlatce) const
{
    QList<Platce> out;
    for (const Platce& p : m_Platci)
        if (Najemnici.contains(p.Najemnik))
            out.append(p);
    if (BezPlatce && m_BezPlatce.Pocet > 0)
        out.append(m_BezPlatce);
    return out;
}

QString cNeprirazenePlatby::PocetPlateb(int Pocet)
{
    return CeskyPocet::Pocet(Pocet, QStringLiteral("platba"), QStringLiteral("platby"), QStringLiteral("plateb"));
}

QString cNeprirazenePlatby::Seznam(const QList<Platce>& Platci)
{
    QStringList parts;
    // 0 is tested before the name, since the record of nobody has an empty name too; an unnamed
    // payer 12 reads "plátce č. 12". One arg call fills all three places at once, so a "%1" inside
    // a name stays as text.
    for (const Platce& p : Platci)
        parts << QStringLiteral("%1: %2 %3 Kč")
                     .arg(p.Najemnik == 0      ? QStringLiteral("bez plátce")
                          : p.Nazev.isEmpty() ? QStringLiteral("plátce č. %1").arg(p.Najemnik)
                                              : p.Nazev,
                          PocetPlateb(p.Pocet),
                          vb::Format(QVariant::fromValue(p.Castka), QStringLiteral("Standard")));
    return parts.join(QStringLiteral("; "));
}

QString cNeprirazenePlatby::Upozorneni(const QList<Platce>& Platci, const QString& Kde, const QString& Koho)
{
    if (Platci.isEmpty())
        return QString();
    if (!Koho.isEmpty())
        return QStringLiteral("Platby nepřiřazené k předpisům nejsou %1 započteny (přiřaďte je v seznamu plateb). "
                              "Uvedeny jsou jen platby %2: %3.")
            .arg(Kde, Koho, Seznam(Platci));
    return QStringLiteral("Platby nepřiřazené k předpisům nejsou %1 započteny (přiřaďte je v seznamu plateb): %2.")
        .arg(Kde, Seznam(Platci));
}

// Pocet is not tested, so the caller passes only a payer who has such payments.
QString cNeprirazenePlatby::VDopisu(const Platce& Platce, const QString& Kde)
{
    return QStringLiteral("Platby nepřiřazené k předpisům nejsou %1 započteny: %2 %3 Kč.")
        .arg(Kde, PocetPlateb(Platce.Pocet), vb::Format(QVariant::fromValue(Platce.Castka), QStringLiteral("Standard")));
}

QString cNeprirazenePlatby::VeVypisu(const Platce& Platce)
{
    QStringList platby;
    for (const Platba& p : Platce.Platby)
        platby << QStringLiteral("z %1 ve výši %2 Kč")
                      .arg(p.Datum.isValid() ? p.Datum.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("neuvedeného dne"),
                           vb::Format(QVariant::fromValue(p.Castka), QStringLiteral("Standard")));
    if (platby.isEmpty())
        return QString();
    if (platby.size() == 1)
        return QStringLiteral("Vaše platba %1 je zatím nepřiřazená k předpisu, výpis ji proto nezapočítává.").arg(platby.first());
    // Taken off in its own statement because it shortens the list joined below: three payments
    // read "A, B a C".
    const QString posledni = platby.takeLast();
    return QStringLiteral("Vaše platby %1 a %2 jsou zatím nepřiřazené k předpisu, výpis je proto nezapočítává.")
        .arg(platby.join(QStringLiteral(", ")), posledni);
}

QString cNeprirazenePlatby::Upozorneni(const std::shared_ptr<cConnection>& Connection, const QSet<int>& Najemnici,
                                       const QString& Kde, const QDate& Od, const QDate& Do, const QString& Koho)
{
    cNeprirazenePlatby platby;
    if (Najemnici.isEmpty() || !platby.Nacti(Connection, Do, Od))
        return QString();
    return Upozorneni(platby.Vyber(Najemnici, true), Kde, Koho);
}

// Works on the payments already loaded. The sums of the chosen payers are used as loaded, while
// those of nobody are summed anew for the period alone.
QString cNeprirazenePlatby::VPrehledu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok) const
{
    if (m_Platci.isEmpty())
        return QString();
    QList<Platce> platci = Vyber(cPredpisySestavy::PlatciKUhrade(Connection, Obdobi, Rok));
    // The payments of nobody dated in the period ("YYYYMM", or its year).
    Platce nikoho;
    const QString format = Rok ? QStringLiteral("yyyy") : QStringLiteral("yyyyMM");
    // The period is cut to the length of the format: for "202403" a payment of 15.3.2024 is
    // compared as "202403", or as "2024" with Rok.
    for (const Platba& platba : m_BezPlatce.Platby)
        if (platba.Datum.isValid() && platba.Datum.toString(format) == Obdobi.left(format.size())) {
            ++nikoho.Pocet;
            nikoho.Castka += platba.Castka;
            nikoho.Platby.append(platba);
        }
    if (nikoho.Pocet > 0)
        platci.append(nikoho);
    return Upozorneni(platci, QStringLiteral("v přehledu"),
                      QStringLiteral("plátců, kteří mají v přehledu co uhradit, a platby bez plátce z období přehledu"));
}
