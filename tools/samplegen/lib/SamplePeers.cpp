/*
 * Makes the folder for the peers' files and runs the linking stages in order, ending at the first
 * failure.
 */
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDir>
#include <QFileInfo>

namespace samplegen {

QString SlozkaPartneru(const QString& agendaPath)
{
    // An agenda named sample.v2.mdb gives sample.v2_partneri, since only the last extension is
    // cut.
    const QFileInfo info(agendaPath);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_partneri"));
}

bool PripojPartnery(const QString& agendaPath, QString* error)
{
    const QString folder = SlozkaPartneru(agendaPath);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Nelze vytvořit složku %1.").arg(folder);
        return false;
    }
    // Stages run left to right, so PripojZelorPlatby finds the Zelor stage already done.
    return PripojPohodu(agendaPath, folder, error) && PripojPohoduUhrady(agendaPath, folder, error)
        && PripojZelor(agendaPath, folder, error) && PripojDouble(agendaPath, folder, error)
        && PripojCiSoft(agendaPath, folder, error) && PripojZelorPlatby(agendaPath, folder, error);
}

} // namespace samplegen
