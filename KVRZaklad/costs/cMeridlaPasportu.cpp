/*
 * Reads the meters of a list of passports, groups them by passport and fetches their readings with
 * a single query.
 */
#include "KVRZaklad/costs/cMeridlaPasportu.h"

#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"

#include <QStringList>

cMeridlaPasportu::cMeridlaPasportu(const std::shared_ptr<cConnection>& Connection, const QList<int>& Pasporty, int Urceni)
{
    m_Meridla.setConnection(Connection);
    m_Nacteno = m_Meridla.LoadPasporty(Pasporty, Urceni);
    // Stops before the readings query because an empty IN list is not valid SQL; Nacteno still
    // tells a failed read from an empty result.
    if (!m_Nacteno || m_Meridla.Count() == 0)
        return;
    m_PodlePasportu = m_Meridla.PodlePasportu();
    QList<int> meridla;
    QStringList ids;
    for (const auto& item : m_Meridla.Items()) {
        meridla << item->ID();
        ids << QString::number(item->ID());
    }
    // In the order of one meter's own read: initial readings first, then by date.
    m_Hodnoty = std::make_unique<cEntityPreload>(
        Connection, cMeridlaHodnotyItem::Shape(),
        QStringLiteral("SELECT * FROM MeridlaHodnoty WHERE ((Meridlo) IN (%1)) ORDER BY Meridlo, PrvniHodnota, Odecet, ID;")
            .arg(ids.join(QStringLiteral(", "))),
        meridla);
}

// Defined here because unique_ptr needs the complete cEntityPreload to delete it, and the header
// only declares it.
cMeridlaPasportu::~cMeridlaPasportu() = default;
