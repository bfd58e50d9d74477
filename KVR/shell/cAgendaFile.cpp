/*
 * Keeps the open data file in m_DB, where null means closed. setDAODataDB drops the previous file,
 * checks the new one and runs upgrade(), whose failure closes it again. The stored revision and
 * the agenda's name are both rows of ParametryKVR, read through parameter().
 */
#include "KVR/shell/cAgendaFile.h"

#include "KVR/shell/modUtils.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QFileInfo>

cAgendaFile::~cAgendaFile()
{
    Close();
}

bool cAgendaFile::setDAODataDB(std::shared_ptr<cDAODBServices> db)
{
    // Runs before the checks, so a null or refused file still ends the previous one and the agenda
    // is left closed.
    Close();
    if (!db || !QFileInfo::exists(db->DatabaseName()) || !db->OpenDatabase())
        return false;
    jet::TableDefs* tables = db->TableDefs();
    if (!tables || !tables->contains(QStringLiteral("ParametryKVR")) || !tables->contains(QStringLiteral("Pasporty")))
        return false;
    // Must be set before upgrade(), which reads and writes the file through m_DB.
    m_DB = std::move(db);
    if (!upgrade()) {
        Close();
        return false;
    }
    return true;
}

bool cAgendaFile::upgrade()
{
    const QVariant stored = parameter(QStringLiteral("Revize"), QStringLiteral("ValueLong"));
    // A missing row counts as revision 0; stored stays Null, which later selects INSERT instead of
    // UPDATE.
    const int revision = stored.isNull() ? 0 : stored.toInt();
    if (revision >= cAgendaVerze::CurrentRevision)
        return true;
    cAgendaVerze checker;
    const int year = registry::Store::instance().getLong(registry::configKey(), QStringLiteral("YearBegin"), 1999);
    // Kept within 1995 to 2003: a stored 1990 gives 1995, 2010 gives 2003.
    checker.setYearBegin(qBound(1995, year, 2003));
    checker.setRevize(revision);
    checker.setDAODataDB(m_DB);
    checker.ProverVerziDatabaze();
    checker.setDAODataDB(nullptr);
    const QString sql = stored.isNull()
        ? QStringLiteral("INSERT INTO ParametryKVR (ValueName, ValueType, ValueLong) VALUES ('Revize', 3, %1)")
        : QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'");
    // Written even when the upgrade stopped short, so the next opening starts from the revision
    // reached.
    m_DB->Execute(sql.arg(checker.Revize()));
    return checker.Revize() >= cAgendaVerze::CurrentRevision;
}

void cAgendaFile::Close()
{
    if (m_DB)
        m_DB->CloseDatabase();
    m_DB.reset();
}

QString cAgendaFile::DataDBName() const
{
    return m_DB ? m_DB->DatabaseName() : QString();
}

QString cAgendaFile::NazevKVR() const
{
    return parameter(QStringLiteral("NazevKVR"), QStringLiteral("ValueString")).toString();
}

QVariant cAgendaFile::parameter(const QString& name, const QString& column) const
{
    if (!m_DB)
        return QVariant();
    auto rs = m_DB->OpenRecordset(QStringLiteral("SELECT * FROM ParametryKVR WHERE ValueName = '%1'").arg(name), 4);
    if (!rs || rs->isEOF())
        return QVariant();
    QVariant value = rs->fields()[column].Value();
    rs->Close();
    return value;
}
