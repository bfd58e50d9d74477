/*
 * Turns an old data file into a new one in two stages, a check of the source and a build under a
 * scratch name. Check confirms the tables and the revision and remembers both; Convert takes them
 * over once, or runs Check itself. The build makes the schema of the old revision, copies the
 * rows, runs the upgrade steps and commits, and only then does Convert publish the file. The
 * report fills up along the way, and failures go through refuse, which sets the error and gives
 * false.
 */
#include "KVRdata/conversion/cDataFileConversion.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/ScratchFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/mdb/TableImport.h"
#include "platform/core/mdb/TableSource.h"

#include <QFileInfo>
#include <QDir>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Tables that tell a data file of this system, and its system database.
const QStringList kDataFileTables{QStringLiteral("ParametryKVR"), QStringLiteral("Pasporty")};
// Looked for only when the data file's tables are missing, to give the clerk a more exact reason
// for the refusal.
const QStringList kSystemTables{QStringLiteral("Uzivatele"), QStringLiteral("SeznamKVR")};
const QString kNeniDatovySoubor = QStringLiteral("Soubor není datovým souborem programu Kaveron.");

// Names are compared without regard to case. A missing table gives -1, which callers must rule out
// before they use it as an index.
int indexOf(const QList<jet::SourceTable>& tables, const QString& name)
{
    for (int i = 0; i < tables.size(); ++i)
        if (tables[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool hasAll(const QList<jet::SourceTable>& tables, const QStringList& names)
{
    return std::all_of(names.begin(), names.end(), [&](const QString& n) { return indexOf(tables, n) >= 0; });
}

int columnOf(const jet::SourceTable& table, const QString& name)
{
    for (int i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Stores the revision reached as the program does when it opens a file.
bool storeRevision(cDAODBServices& db, int revision)
{
    if (!db.Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = ?, ValueType = 3 WHERE ValueName = 'Revize';"),
                    QVariantList{revision}))
        return false;
    // An UPDATE that matches no row still succeeds, so the count shows whether the setting exists;
    // if it doesn't, it is inserted below.
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize';"), 4);
    if (rs && !rs->isEOF() && rs->value(0).toInt() > 0)
        return true;
    return db.Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, ?);"),
                      QVariantList{revision});
}

} // namespace

QString cDataFileConversion::Report::Text() const
{
    QStringList lines;
    lines << QStringLiteral("Revize datového souboru: %1 → %2").arg(revisionBefore).arg(revisionAfter);
    qint64 read = 0, written = 0;
    // Tables without rows get no line of their own, which keeps the text short; the totals run
    // over the whole list.
    for (const TableCount& t : tables) {
        read += t.read;
        written += t.written;
        if (t.read > 0)
            lines << QStringLiteral("%1: přečteno %2, zapsáno %3").arg(t.table).arg(t.read).arg(t.written);
    }
    lines << QStringLiteral("Celkem záznamů: přečteno %1, zapsáno %2").arg(read).arg(written);
    if (!added.isEmpty())
        lines << QStringLiteral("Převzato navíc ze starého souboru: %1").arg(added.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}

QString cDataFileConversion::TargetFor(const QString& oldFile)
{
    const QFileInfo info(oldFile);
    const QDir dir = info.absoluteDir();
    // The base name runs to the last dot: "Agenda.old.mdb" gives "Agenda.old" and the suffix
    // "mdb".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("mdb") : info.suffix();
    QString name = QStringLiteral("%1 (převedeno).%2").arg(base, suffix);
    // Counting starts at 2, so a second copy is named "Agenda (převedeno 2).mdb". The name is free
    // only at this moment, which is why Convert looks again before it builds.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1 (převedeno %2).%3").arg(base).arg(n).arg(suffix);
    return dir.filePath(name);
}

// The result is false in every case, so a caller can set the error and leave in one return
// statement. A null error pointer is allowed.
bool cDataFileConversion::refuse(int number, const QString& text, jet::Error* error)
{
    if (error)
        *error = jet::Error{number, text};
    return false;
}

bool cDataFileConversion::readRevision(jet::TableSource& source, const QList<jet::SourceTable>& tables, jet::Error* error)
{
    // The table must be in the list, otherwise the index would be -1; Check makes sure of that
    // before it calls this method.
    const jet::SourceTable& settings = tables.at(indexOf(tables, QStringLiteral("ParametryKVR")));
    const int name = columnOf(settings, QStringLiteral("ValueName"));
    const int value = columnOf(settings, QStringLiteral("ValueLong"));
    if (name < 0 || value < 0)
        return refuse(jet::err::NotADatabase, kNeniDatovySoubor, error);
    // A file that has never stored its revision is older than the first step.
    m_Report.revisionBefore = 0;
    // Returning false from the callback ends the reading once the revision is found. That early
    // stop must still count as a successful read, because a false result is reported as a damaged
    // file.
    const bool read = source.readRows(settings.name, [&](const QVariantList& row) {
        // A Revize row without a value is passed over like any other setting, so the revision
        // stays 0 unless a later row holds one.
        if (row.value(name).toString().compare(QStringLiteral("Revize"), Qt::CaseInsensitive) != 0 || !row.value(value).isValid())
            return true;
        m_Report.revisionBefore = row.value(value).toInt();
        return false;
    });
    if (!read)
        return refuse(jet::err::Corrupt, source.lastError().description, error);
    // A file already at the current revision is accepted and goes through the same build.
    if (m_Report.revisionBefore > cAgendaVerze::CurrentRevision)
        return refuse(jet::err::NotADatabase,
                      QStringLiteral("Datový soubor pochází z novější verze programu (revize %1, tento program zná revize do "
                                     "%2). Převeďte jej novější verzí programu.")
                          .arg(m_Report.revisionBefore)
                          .arg(cAgendaVerze::CurrentRevision),
                      error);
    if (m_Report.revisionBefore < 0)
        return refuse(jet::err::NotADatabase,
                      QStringLiteral("Datový soubor má neznámou revizi %1.").arg(m_Report.revisionBefore), error);
    return true;
}

bool cDataFileConversion::Check(jet::TableSource& source, jet::Error* error)
{
    // Cleared first, so that a failed check can't leave an earlier source or its tables for
    // Convert to take.
    m_Report = Report{};
    m_Checked = nullptr;
    m_CheckedTables.clear();
    const QList<jet::SourceTable> tables = source.tables();
    // An empty list is a read failure only when the source reports an error; otherwise it is
    // refused below as not being a data file.
    if (tables.isEmpty() && source.lastError())
        return refuse(jet::err::Corrupt, source.lastError().description, error);
    if (!hasAll(tables, kDataFileTables)) {
        if (hasAll(tables, kSystemTables))
            return refuse(jet::err::NotADatabase,
                          QStringLiteral("Soubor je systémovou databází předchozí verze programu, ne datovým souborem."),
                          error);
        return refuse(jet::err::NotADatabase, kNeniDatovySoubor, error);
    }
    if (!readRevision(source, tables, error))
        return false;
    // Set only after every test has passed. Convert just compares this address and never reads
    // through it.
    m_Checked = &source;
    m_CheckedTables = tables;
    return true;
}

bool cDataFileConversion::Convert(jet::TableSource& source, const QString& target, jet::Error* error)
{
    if (m_Checked != &source && !Check(source, error))
        return false;
    // Checked once per conversion: the next one checks its source again.
    m_Checked = nullptr;
    // Moves the remembered list out and leaves the member empty, so it serves a single conversion.
    const QList<jet::SourceTable> tables = std::exchange(m_CheckedTables, {});
    if (QFileInfo::exists(target))
        return refuse(jet::err::FileExists, QStringLiteral("Soubor %1 již existuje.").arg(target), error);
    kvrdata::ScratchFile scratch(target);
    if (!scratch.create(error) || !build(source, tables, scratch.fileName(), error))
        return false;
    // Publishing follows the commit at the end of build, so the target name never belongs to a
    // half-built file.
    return scratch.publish(false, error);
}

bool cDataFileConversion::build(jet::TableSource& source, const QList<jet::SourceTable>& tables, const QString& file,
                                jet::Error* error)
{
    std::optional<kvrdata::NewDataFile> built = kvrdata::BuildDataFile(file, m_Report.revisionBefore, error);
    if (!built)
        return false;
    // The whole new file is built in one transaction: held in memory it is written once, at the end.
    if (!built->engine->executeNative(QStringLiteral("PRAGMA cache_size = -262144")))
        return refuse(built->engine->lastError().number, built->engine->lastError().description, error);
    jet::TableImport import(*built->engine);
    const auto importFailed = [&] { return refuse(import.lastError().number, import.lastError().description, error); };
    // Relation rules are put aside until restore, because the tables arrive in the source's order
    // and a row may come before the row it refers to.
    if (!import.setAside())
        return importFailed();
    for (int i = 0; i < tables.size(); ++i) {
        const jet::SourceTable& table = tables[i];
        if (m_Progress) {
            // Reports zero rows first, so the table's name can be shown before its first rows are
            // copied.
            m_Progress(table.name, i, int(tables.size()), 0);
            import.setProgress([&](qint64 rows) { m_Progress(table.name, i, int(tables.size()), rows); });
        }
        TableCount count{table.name};
        if (!import.copy(source, table, &count.read, &count.written))
            return importFailed();
        // Added only after the copy succeeded; a table that failed half way is not in the report.
        m_Report.tables << count;
    }
    // The rules must be back before the upgrade steps run and the file is committed.
    if (!import.restore())
        return importFailed();
    m_Report.added = import.added();
    cAgendaVerze upgrade;
    upgrade.setDAODataDB(built->db);
    // The steps start from the revision that BuildDataFile reports for the schema it made, which
    // is the state they find in the new file.
    upgrade.setRevize(built->revision);
    upgrade.ProverVerziDatabaze();
    upgrade.setDAODataDB(nullptr);
    m_Report.revisionAfter = upgrade.Revize();
    // The upgrade call returns nothing that is used here, so a failed step shows only as a
    // revision that is too low. If it stopped at 14, the message names step 15 as the one that
    // failed.
    if (m_Report.revisionAfter < cAgendaVerze::CurrentRevision)
        return refuse(jet::err::InvalidOperation,
                      QStringLiteral("Datový soubor nelze převést: krok Revize_%1 se nezdařil (soubor došel jen k revizi %2 "
                                     "z %3).")
                          .arg(m_Report.revisionAfter + 1)
                          .arg(m_Report.revisionAfter)
                          .arg(cAgendaVerze::CurrentRevision),
                      error);
    // The copied setting still holds the old revision, so the one reached is written before the
    // commit.
    if (!storeRevision(*built->db, m_Report.revisionAfter))
        return refuse(built->db->LastError(), built->db->ErrorDescription(), error);
    built->db->CloseDatabase();
    // The commit comes last and covers schema, rows and upgrade together; if it fails, refuse
    // supplies the error and the false result.
    return built->engine->commitTrans() || refuse(built->engine->lastError().number, built->engine->lastError().description, error);
}
