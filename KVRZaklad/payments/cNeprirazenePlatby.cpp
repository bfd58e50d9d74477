#include "KVRZaklad/payments/cNeprirazenePlatby.h"

#include "KVRZaklad/core/CeskyPocet.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>

bool cNeprirazenePlatby::Nacti(const std::shared_ptr<cConnection>& Connection, const QDate& Do)
{
    m_Platci.clear();
    cADODBRecordset rs;
    const bool read = modMain::Trap(QStringLiteral("KVRZaklad.cNeprirazenePlatby.Nacti"), false, [&] {
        const QString datum = Do.isValid() ? QStringLiteral(" AND ((p.Datum)<=%1)").arg(jet::dateLiteral(Do)) : QString();
        EntityRows::Open(rs, Connection,
                         QStringLiteral("SELECT p.NajemnikID, Count(p.ID) AS Pocet, Sum(p.Castka) AS Castka, "
                                        "First(n.Nazev) AS Nazev FROM PrijatePlatby AS p LEFT JOIN sqlNajemnici AS n "
                                        "ON p.NajemnikID = n.ID WHERE ((Nz(p.PasportID, 0)=0) AND (Nz(p.NajemnikID, 0)<>0)%1"
                                        " AND (p.ID Not In (SELECT PredpisyPlatby.Platba FROM PredpisyPlatby)))"
                                        " GROUP BY p.NajemnikID ORDER BY First(n.Nazev), p.NajemnikID;")
                             .arg(datum),
                         adoOpenForwardOnly, adoLockReadOnly);
        while (!rs.isEOF()) {
            Platce platce;
            platce.Najemnik = EntityRows::Long(rs, QStringLiteral("NajemnikID"));
            platce.Nazev = EntityRows::Text(rs, QStringLiteral("Nazev"));
            platce.Pocet = EntityRows::Long(rs, QStringLiteral("Pocet"));
            platce.Castka = vb::CCur(vb::Nz(EntityRows::ColumnValue(rs, QStringLiteral("Castka")), 0));
            m_Platci.append(platce);
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    return read;
}

bool cNeprirazenePlatby::Obsahuje(int Najemnik) const
{
    return std::any_of(m_Platci.begin(), m_Platci.end(), [&](const Platce& p) { return p.Najemnik == Najemnik; });
}

QList<cNeprirazenePlatby::Platce> cNeprirazenePlatby::Vyber(const QSet<int>& Najemnici) const
{
    QList<Platce> out;
    for (const Platce& p : m_Platci)
        if (Najemnici.contains(p.Najemnik))
            out.append(p);
    return out;
}

QString cNeprirazenePlatby::PocetPlateb(int Pocet)
{
    return CeskyPocet::Pocet(Pocet, QStringLiteral("platba"), QStringLiteral("platby"), QStringLiteral("plateb"));
}

QString cNeprirazenePlatby::Seznam(const QList<Platce>& Platci)
{
    QStringList parts;
    for (const Platce& p : Platci)
        parts << QStringLiteral("%1: %2 %3 Kč")
                     .arg(p.Nazev.isEmpty() ? QStringLiteral("plátce č. %1").arg(p.Najemnik) : p.Nazev, PocetPlateb(p.Pocet),
                          vb::Format(QVariant::fromValue(p.Castka), QStringLiteral("Standard")));
    return parts.join(QStringLiteral("; "));
}

QString cNeprirazenePlatby::Upozorneni(const QList<Platce>& Platci, const QString& Kde)
{
    if (Platci.isEmpty())
        return QString();
    return QStringLiteral("Platby s plátcem, ale bez jednotky nejsou %1 započteny (přiřaďte je v seznamu plateb): %2.")
        .arg(Kde, Seznam(Platci));
}

QString cNeprirazenePlatby::VPrehledu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok) const
{
    if (m_Platci.isEmpty())
        return QString();
    return Upozorneni(Vyber(cPredpisySestavy::PlatciKUhrade(Connection, Obdobi, Rok)), QStringLiteral("v přehledu"));
}
