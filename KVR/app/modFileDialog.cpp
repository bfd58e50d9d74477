/*
 * Finds the system database for the start: the stored path first, then the first-setting wizard,
 * which leads to the local file or to a file dialog. The helpers report a cancelled choice as an
 * empty path, which LocateSystemDB turns into false. Path and the stored setting change only when
 * a file was found.
 */
#include "KVR/app/modFileDialog.h"

#include "KVR/app/frmWelcomeWiz.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QFileInfo>

namespace modFileDialog {

namespace {

const QString SystemDB = QStringLiteral("SystemDB");
const QString SystemFile = QStringLiteral("KVR.MDB");

// Opens on the special choice of the system file itself; data files of either case next.
prompt::FileDialog SystemDatabaseDialog()
{
    return {QStringLiteral("Zadejte cestu k databázi"), home::programFolder(), SystemFile,
            QStringLiteral("Zvláštní výběr (%1) (%1);;Databáze Access (*.mdb) (*.mdb *.MDB);;Všechny soubory *.* (*)")
                .arg(SystemFile),
            QStringLiteral("MDB")};
}

// Asks for the file until a system database is chosen; empty when the user cancels.
QString askForSystemDatabase()
{
    for (;;) {
        const QString path = prompt::service().openFileName(SystemDatabaseDialog());
        if (path.isEmpty() || kvrdata::IsSystemDatabase(path))
            return path;
        // The system database of the Windows version is taken over into a new one.
        if (cPrevodDat::JeStaraVerze(path)) {
            // An empty result means that nothing was taken over; the loop then opens the dialog
            // again without the message below.
            const QString taken = cPrevodDat::PrevzitSystemovouDatabazi(path);
            if (!taken.isEmpty())
                return taken;
            continue;
        }
        prompt::msgBox(QStringLiteral("Zvolený soubor není systémovou databází programu Kaveron !\r\n%1").arg(path),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Databáze"));
    }
}

} // namespace

// An existing file counts as installed by its presence alone; LocateSystemDB tests its content
// afterwards.
bool InstallSystemDatabase()
{
    const QString path = home::programFile(SystemFile);
    if (QFileInfo::exists(path))
        return true;
    jet::Error error;
    if (kvrdata::CreateSystemDatabase(path, &error))
        return true;
    datafiles::LogError(QStringLiteral("KVR.modFileDialog.InstallSystemDatabase"), error.number, error.description, true);
    return false;
}

bool LocateSystemDB(QString& Path, QWidget* parent)
{
    const QString stored = vb::CStr(modAPI::GetRegSetting(modAPI::ConfigKey, SystemDB, QString()));
    // A stored path that is not reachable now, such as one on a disconnected network drive, leads
    // to the wizard like a missing setting.
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        Path = stored;
        return true;
    }
    frmWelcomeWiz wizard(parent);
    wizard.exec();
    if (wizard.CloseStyle() != 1)
        return false;
    QString found;
    const QString local = home::programFile(SystemFile);
    // The tests run from left to right, so KVR.MDB is created only for a stand-alone computer. If
    // creating it fails, or the file there is no system database, the user is asked as on a
    // workstation.
    if (wizard.LokalniStanice() && InstallSystemDatabase() && kvrdata::IsSystemDatabase(local))
        found = local;
    else
        found = askForSystemDatabase();
    if (found.isEmpty())
        return false;
    modAPI::SaveRegValue(modAPI::ConfigKey, SystemDB, found, modAPI::REG_SZ);
    Path = found;
    return true;
}

} // namespace modFileDialog
