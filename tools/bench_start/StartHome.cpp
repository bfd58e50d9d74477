/*
 * Builds the home folder for a measured start and keeps it usable between runs. Prepare copies the
 * agenda, points KVR_HOME at the new home, installs the program files, writes the settings and
 * finally sets the user's password. Each step relies on the earlier ones, and the first failure
 * ends it with a message.
 */
#include "tools/bench_start/StartHome.h"

#include "KVR/app/cProgramFolderInstall.h"
#include "KVR/session/cUser.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QDir>
#include <QFile>

const QString& StartHome::UserName()
{
    static const QString name = QStringLiteral("spravce");
    return name;
}

const QString& StartHome::Password()
{
    static const QString password = QStringLiteral("Heslo správce");
    return password;
}

// Changes the environment of this process, so the registry and home calls that follow work on this
// object's folder.
void StartHome::use() const
{
    qputenv("KVR_HOME", QFile::encodeName(m_Home));
}

// `problem` is written without a check and must not be null.
bool StartHome::Prepare(const QString& folder, const QString& agenda, QString* problem)
{
    m_Home = QDir(folder).filePath(QStringLiteral("home"));
    m_Agenda = QDir(folder).filePath(QStringLiteral("Velka.mdb"));
    // QFile::copy refuses to overwrite, so a copy left from an earlier call has to go first.
    QFile::remove(m_Agenda);
    if (!QDir().mkpath(m_Home) || !QFile::copy(agenda, m_Agenda)
        || !QFile::setPermissions(m_Agenda, QFile::ReadOwner | QFile::WriteOwner)) {
        *problem = QStringLiteral("%1 cannot be copied into %2").arg(agenda, folder);
        return false;
    }
    use();
    if (!cProgramFolderInstall::Install()) {
        *problem = QStringLiteral("the program folder %1 cannot be installed").arg(m_Home);
        return false;
    }
    registry::Store& store = registry::Store::instance();
    const QString key = registry::configKey();
    const bool stored = store.setString(key, QStringLiteral("SystemDB"), home::programFile(QStringLiteral("KVR.MDB")))
                        && store.setString(key, QStringLiteral("LastKVRData"), m_Agenda)
                        && store.setString(key, QStringLiteral("LastUserName"), UserName())
                        && store.setDword(key, QStringLiteral("NotWelcomeStartup"), 1);
    if (!stored) {
        *problem = QStringLiteral("the settings of %1 cannot be written").arg(m_Home);
        return false;
    }
    return setPassword(problem);
}

// Needs the installed KVR.MDB, so it runs last. The steps short-circuit, and a failure in any one
// gives the same message.
bool StartHome::setPassword(QString* problem) const
{
    auto db = std::make_shared<cDAODBServices>();
    cUser user;
    user.setDAODB(db);
    if (!db->Init(home::programFile(QStringLiteral("KVR.MDB"))) || !db->OpenDatabase() || !user.Login(1, true)
        || !user.UpdatePassword(Password())) {
        *problem = QStringLiteral("the password of user 1 cannot be set in %1").arg(m_Home);
        return false;
    }
    return true;
}

void StartHome::ResetRunCount() const
{
    use();
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("RunCount"), 0);
}
