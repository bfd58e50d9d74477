/*
 * Builds a new system database from the tables of an old one and encodes its plain passwords on
 * the way. Convert checks that the needed tables are there and that the target is free, then has
 * build fill a scratch file, which it publishes at the end. Within one transaction build copies
 * the rows, encodes the passwords, runs the start-up checks and counts the results. A failure at
 * any of these points returns before the file is published.
 */
#include "KVRdata/conversion/cSystemDatabaseConversion.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/ScratchFile.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/mdb/TableImport.h"
#include "platform/core/mdb/TableSource.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

bool refuse(int number, const QString& text, jet::Error* error)
{
    if (error)
        *error = jet::Error{number, text};
    return false;
}

qint64 countOf(jet::Database& db, const QString& table)
{
    auto q = db.queryNative(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    return q && q->next() ? q->value(0).toLongLong() : 0;
}

} // namespace

// Both functions must be set: hashPasswords calls them without a test, and calling an empty
// std::function throws.
cSystemDatabaseConversion::cSystemDatabaseConversion(Encode encode, IsPlain isPlain)
    : m_Encode(std::move(encode)), m_IsPlain(std::move(isPlain))
{
}

bool cSystemDatabaseConversion::Convert(jet::TableSource& source, const QString& target, jet::Error* error)
{
    // Reset first, so a refused run doesn't show the counts of the one before.
    m_Users = m_DataFiles = 0;
    const QList<jet::SourceTable> tables = source.tables();
    if (tables.isEmpty() && source.lastError())
        return refuse(jet::err::Corrupt, source.lastError().description, error);
    const QStringList needed = kvrdata::SystemDatabaseTables();
    // Each needed table must be found, whatever the case of its name; further tables in the source
    // do no harm and are copied too.
    const bool system = std::all_of(needed.begin(), needed.end(), [&](const QString& name) {
        return std::any_of(tables.begin(), tables.end(),
                           [&](const jet::SourceTable& t) { return t.name.compare(name, Qt::CaseInsensitive) == 0; });
    });
    if (!system)
        return refuse(jet::err::NotADatabase, QStringLiteral("Soubor není systémovou databází programu KVR."), error);
    if (QFileInfo::exists(target))
        return refuse(jet::err::FileExists, QStringLiteral("Soubor %1 již existuje.").arg(target), error);
    kvrdata::ScratchFile scratch(target);
    if (!scratch.create(error) || !build(source, scratch.fileName(), error))
        return false;
    return scratch.publish(false, error);
}

bool cSystemDatabaseConversion::build(jet::TableSource& source, const QString& file, jet::Error* error)
{
    // The schema code makes the file under its own name; the scratch name is only held for it.
    QFile::remove(file);
    if (!kvrdata::CreateSystemDatabase(file, error))
        return false;
    jet::Error openError;
    const auto engine = jet::Database::open(file, &openError);
    // The engine may be null here, so its own error is read only when opening left none.
    if (!engine || !kvrdata::ScratchFile::unsynced(*engine) || !engine->beginTrans())
        return refuse(openError ? openError.number : engine->lastError().number,
                      openError ? openError.description : engine->lastError().description, error);
    jet::TableImport import(*engine);
    const auto importFailed = [&] { return refuse(import.lastError().number, import.lastError().description, error); };
    if (!import.setAside())
        return importFailed();
    for (const jet::SourceTable& table : source.tables()) {
        // No counters are passed, as the two totals this class reports are counted in the finished
        // tables below.
        if (!import.copy(source, table, nullptr, nullptr))
            return importFailed();
    }
    if (!import.restore())
        return importFailed();
    const auto db = std::make_shared<cDAODBServices>();
    // Encoding waits until all rows are in and comes before the commit, so a failure here ends the
    // run with nothing published.
    if (!db->Init(file) || !hashPasswords(*db))
        return refuse(jet::err::InvalidOperation, QStringLiteral("Hesla uživatelů nelze převést."), error);
    // What the program adds to a system database at every start (GUIDs of the SIPO codes...).
    cAgendaVerze check;
    check.setDAODataDB(db);
    check.ProverVerziSystemoveDatabaze();
    check.setDAODataDB(nullptr);
    db->CloseDatabase();
    m_Users = int(countOf(*engine, QStringLiteral("Uzivatele")));
    m_DataFiles = int(countOf(*engine, QStringLiteral("SeznamKVR")));
    return engine->commitTrans() || refuse(engine->lastError().number, engine->lastError().description, error);
}

bool cSystemDatabaseConversion::hashPasswords(cDAODBServices& db)
{
    // Users without a password are left out by the query and keep their null.
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID, [Password] FROM Uzivatele WHERE [Password] Is Not Null;"), 2);
    if (!rs)
        return false;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QString stored = rs->value(1).toString();
        // Values already in stored form are skipped, since encoding them a second time would make
        // them useless for a login.
        if (stored.isEmpty() || !m_IsPlain(stored))
            continue;
        // Edit opens the current row for change and Update writes it; the first row that fails
        // ends the whole conversion.
        if (!rs->Edit() || !rs->setValue(1, m_Encode(stored)) || !rs->Update())
            return false;
    }
    rs->Close();
    return true;
}
