// The CiSoft stage of the sample's peers: the postal-order program joined, and the Zelor link
// that the passport-code export needs, to a stand-in Zelor database beside the sample when the
// Zelor stage has set none.
#include "KVR/session/cPropertyFields.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDir>
#include <QFileInfo>

namespace samplegen {

namespace {

bool CiSoftFail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The Zelor database of the stand-ins, written once.
bool CiSoftZelor(const QString& folder, QString* path, QString* error)
{
    *path = QDir(folder).filePath(QStringLiteral("Zelor.mdb"));
    if (QFileInfo::exists(*path))
        return true;
    jet::Error jetError;
    if (kvrfixtures::WriteZelorDatabase(*path, &jetError))
        return true;
    return CiSoftFail(error, QStringLiteral("Nelze vytvořit databázi Zelor %1: %2").arg(*path, jetError.description));
}

} // namespace

bool PripojCiSoft(const QString& agendaPath, const QString& folder, QString* error)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(agendaPath))
        return CiSoftFail(error, QStringLiteral("Nelze otevřít %1.").arg(agendaPath));
    cPropertyFields vlastnosti;
    bool ok = vlastnosti.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true);
    if (ok) {
        vlastnosti.setValue(QStringLiteral("CiSoftJoin"), 1);
        if (vb::CStr(vb::Nz(vlastnosti.Value(QStringLiteral("ZELOR")), QString())).isEmpty()) {
            QString zelor;
            ok = CiSoftZelor(folder, &zelor, error);
            if (ok)
                vlastnosti.setValue(QStringLiteral("ZELOR"), zelor);
        }
        ok = ok && vlastnosti.UpdateInTable();
    }
    dao->CloseDatabase();
    if (!ok && error && error->isEmpty())
        *error = QStringLiteral("Nelze uložit nastavení CiSoft.");
    return ok;
}

} // namespace samplegen
