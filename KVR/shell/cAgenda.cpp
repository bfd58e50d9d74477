/*
 * Holds one open data file and what depends on it: the database, a second connection and the
 * parameter fields, the last two made on first request. setDAODataDB keeps a database only after
 * it opens, contains the parameter table and passes VersionChecker; otherwise the agenda ends up
 * closed. Close releases the file and runs in the destructor, before a new database is taken and
 * in Reopen.
 */
#include "KVR/shell/cAgenda.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/shell/cAgendaTools.h"
#include "KVR/shell/modStartup.h"
#include "KVRZaklad/core/accounting/cAccountingLink.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/vb/VbVariant.h"

#include <QFileInfo>

namespace {

const QString kRevize = QStringLiteral("Revize");
const QString kParametryKVR = QStringLiteral("ParametryKVR");

} // namespace

cAgenda::cAgenda() = default;

cAgenda::~cAgenda()
{
    Close();
}

// A null database just closes the agenda and counts as success. The old file is closed before the
// new one is tried, so a failed switch does not bring it back.
bool cAgenda::setDAODataDB(std::shared_ptr<cDAODBServices> db)
{
    Close();
    if (!db)
        return true;
    if (!QFileInfo(db->DatabaseName()).isFile() || !db->OpenDatabase()) {
        datafiles::LogError(QStringLiteral("KVR.cAgenda.DAODataDB(PropertySet)"), db->LastError(),
                            QStringLiteral("Soubor nelze otevřít: ") + db->DatabaseName(), true);
        return false;
    }
    jet::TableDefs* tables = db->TableDefs();
    if (!tables || !tables->contains(kParametryKVR)) {
        datafiles::LogError(QStringLiteral("KVR.cAgenda.DAODataDB(PropertySet)"), 3343,
                            QStringLiteral("Soubor není datovým souborem programu: ") + db->DatabaseName(), true);
        // The database is not yet a member here, so Close would not reach it.
        db->CloseDatabase();
        return false;
    }
    // VersionChecker works through m_DAODataDB, so the member is set before the check and dropped
    // again when it fails.
    m_DAODataDB = std::move(db);
    if (!VersionChecker()) {
        Close();
        return false;
    }
    return true;
}

// Opens a new database object on the same path, copied before Close drops the old one. When Init
// or the opening fails, the agenda stays closed.
bool cAgenda::Reopen()
{
    if (!m_DAODataDB)
        return false;
    auto db = std::make_shared<cDAODBServices>();
    const QString path = m_DAODataDB->DatabaseName();
    Close();
    return db->Init(path) && setDAODataDB(db);
}

void cAgenda::Close()
{
    // The tools object is kept and only loses its database, so references returned by Tools() stay
    // valid; the next Tools() call passes the current database in.
    if (m_Tools)
        m_Tools->setDAODataDB(nullptr);
    m_DataProperties.reset();
    if (m_DataDBConnection)
        m_DataDBConnection->CloseConnection();
    m_DataDBConnection.reset();
    if (m_DAODataDB)
        m_DAODataDB->CloseDatabase();
    m_DAODataDB.reset();
}

// A connection that fails to open is not kept, so the next call tries again.
std::shared_ptr<cConnection> cAgenda::DataDBConnection()
{
    if (!m_DAODataDB)
        return nullptr;
    if (!m_DataDBConnection) {
        auto connection = std::make_shared<cConnection>();
        if (!connection->setFileName(m_DAODataDB->DatabaseName())) {
            datafiles::LogError(QStringLiteral("KVR.cAgenda.DataDBConnection(PropertyGet)"), 3024,
                                QStringLiteral("Spojení nelze otevřít: ") + m_DAODataDB->DatabaseName(), true);
            return nullptr;
        }
        m_DataDBConnection = std::move(connection);
    }
    return m_DataDBConnection;
}

QString cAgenda::DataDBName() const
{
    return m_DAODataDB ? m_DAODataDB->DatabaseName() : QString();
}

cPropertyFields* cAgenda::DataProperties()
{
    if (!m_DAODataDB)
        return nullptr;
    if (!m_DataProperties) {
        m_DataProperties = std::make_unique<cPropertyFields>();
        m_DataProperties->Init(kParametryKVR, 0, m_DAODataDB, cPropertyFields::TableShared, true);
    }
    return m_DataProperties.get();
}

// Does not create the fields itself: the name is empty until DataProperties has made them, which
// VersionChecker does during opening.
QString cAgenda::NazevKVR() const
{
    if (!m_DataProperties)
        return {};
    const QVariant value = m_DataProperties->Value(QStringLiteral("NazevKVR"));
    return vb::isNull(value) ? QString() : value.toString();
}

cAgendaTools& cAgenda::Tools()
{
    if (!m_Tools)
        m_Tools = std::make_unique<cAgendaTools>(this);
    m_Tools->setDAODataDB(m_DAODataDB);
    return *m_Tools;
}

bool cAgenda::storeRevision(int revision)
{
    DataProperties()->setValue(kRevize, QVariant(qint32(revision)));
    if (const auto field = m_DataProperties->Item(kRevize))
        field->setValueTyp(cPropertyField::vbLong);
    return m_DataProperties->UpdateInTable();
}

// Brings the file to the current revision. A revision that cannot be read stops the opening:
// an upgrade from the start over a newer file would damage it.
bool cAgenda::VersionChecker()
{
    const QString source = QStringLiteral("KVR.cAgenda.VersionChecker");
    const std::optional<QVariant> stored = DataProperties()->ReadValue(kRevize);
    if (!stored) {
        datafiles::LogError(source, 3049, QStringLiteral("Revizi datového souboru nelze přečíst."), true);
        return false;
    }
    // A null revision becomes -1: 0 is written to the file first, yet the upgrade still starts
    // from -1.
    int revision = vb::isNull(*stored) ? -1 : stored->toInt();
    if (revision == -1 && !storeRevision(0)) {
        datafiles::LogError(source, 3027, QStringLiteral("Revizi datového souboru nelze zapsat."), true);
        return false;
    }
    cAgendaVerze upgrade;
    upgrade.setYearBegin(modStartup::YearBegin());
    upgrade.setDAODataDB(m_DAODataDB);
    upgrade.setMAX_YEAR(qint16(cAccountingLink::LastSourceYear()));
    upgrade.setRevize(revision);
    upgrade.ProverVerziDatabaze();
    revision = upgrade.Revize();
    upgrade.setDAODataDB(nullptr);
    // The file is read again and written only if it differs: when it holds 0 and the upgrade
    // reports 5, 5 is stored.
    const std::optional<QVariant> after = m_DataProperties->ReadValue(kRevize);
    const int held = (!after || vb::isNull(*after)) ? -1 : after->toInt();
    if (held != revision && !storeRevision(revision)) {
        datafiles::LogError(source, 3027, QStringLiteral("Revizi datového souboru nelze zapsat."), true);
        return false;
    }
    m_Revize = revision;
    // A file still below CurrentRevision is refused, and setDAODataDB then closes it; a higher
    // revision is accepted.
    return revision >= cAgendaVerze::CurrentRevision;
}
