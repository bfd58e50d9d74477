/*
 * Builds a new system database under a temporary name next to its target, and recognises an
 * existing one by the tables it holds. CreateSystemDatabase runs the statement list and then the
 * rights of user 1 in one transaction, allows empty texts after the commit, lets go of the
 * database and only then renames the file into place. The right areas serve twice, as the rows
 * written for user 1 and as the list whose positions pick the captions.
 */
#include "KVRdata/schema/SystemDatabase.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/jet/TableDefs.h"

#include <QFile>
#include <QFileInfo>

namespace kvrdata {

namespace {

// Run from top to bottom by build(): a table has to stand before its indexes, and the closing
// INSERT needs Uzivatele from the first statement. User and Password are reserved words in Jet
// SQL, hence the brackets.
const char* const statements[] = {
    "CREATE TABLE Uzivatele ([Poradi] COUNTER NOT NULL, [ID] LONG NOT NULL, [Jmeno] TEXT(50), "
    "[User] TEXT(20), [Password] TEXT(255), [Telefon] TEXT(30));",
    "CREATE INDEX PrimaryKey ON Uzivatele (Poradi) WITH PRIMARY;",
    "CREATE UNIQUE INDEX ID ON Uzivatele (ID);",
    "CREATE TABLE Parametry ([ID] COUNTER NOT NULL, [UserID] LONG NOT NULL, [ValueName] TEXT(50) NOT NULL, "
    "[ValueType] LONG NOT NULL, [ValueLong] LONG, [ValueDouble] DOUBLE, [ValueCurrency] CURRENCY, "
    "[ValueDate] DATETIME, [ValueString] MEMO);",
    "CREATE INDEX PrimaryKey ON Parametry (ID) WITH PRIMARY;",
    "CREATE INDEX UserValue ON Parametry (UserID, ValueName);",
    "CREATE TABLE SeznamKVR ([ID] COUNTER NOT NULL, [Nazev] TEXT(100), [Location] TEXT(255), "
    "[LastUse] DATETIME, [Note] TEXT(255));",
    "CREATE INDEX PrimaryKey ON SeznamKVR (ID) WITH PRIMARY;",
    "CREATE TABLE SIPOKody ([ID] COUNTER NOT NULL, [RowGUID] TEXT(32), [Kod] TEXT(10), [Nazev] TEXT(50), "
    "[Use] BIT);",
    "CREATE INDEX PrimaryKey ON SIPOKody (ID) WITH PRIMARY;",
    "CREATE TABLE OkresniMesta ([ID] COUNTER NOT NULL, [Kod] TEXT(10), [Okres] TEXT(50));",
    "CREATE INDEX PrimaryKey ON OkresniMesta (ID) WITH PRIMARY;",
    "CREATE TABLE DodaciPosty ([ID] COUNTER NOT NULL, [Nazev] TEXT(50));",
    "CREATE INDEX PrimaryKey ON DodaciPosty (ID) WITH PRIMARY;",
    "CREATE TABLE ObceCR ([ID] COUNTER NOT NULL, [NazevObce] TEXT(50), [PSC] TEXT(6), [Posta] LONG, "
    "[Okres] LONG);",
    "CREATE INDEX PrimaryKey ON ObceCR (ID) WITH PRIMARY;",
    "CREATE INDEX NazevObce ON ObceCR (NazevObce);",
    "CREATE TABLE KatUrady ([ID] COUNTER NOT NULL, [Nazev] TEXT(50), [Ulice] TEXT(50), [Mesto] TEXT(50), "
    "[PSC] TEXT(6), [Telefon] TEXT(30), [Fax] TEXT(50), [Kraj] LONG);",
    "CREATE INDEX PrimaryKey ON KatUrady (ID) WITH PRIMARY;",
    // User 1, the development team's user, without a password: its first login sets one.
    "INSERT INTO Uzivatele (ID, Jmeno, [User]) VALUES (1, 'Správce systému', 'spravce');",
};

// Lets a caller store the cause and leave in one return statement. With a null `error` the cause
// is dropped and only the false remains.
bool fail(jet::Error* error, const jet::Error& cause)
{
    if (error)
        *error = cause;
    return false;
}

// Columns that may hold an empty text (an empty phone, a setting's empty text).
const std::pair<const char*, const char*> zeroLengthColumns[] = {
    {"Uzivatele", "Telefon"}, {"Uzivatele", "Password"}, {"Parametry", "ValueString"}, {"SeznamKVR", "Note"},
};

// A table or column that is not found counts as a failure and is not skipped, so zeroLengthColumns
// has to follow any renaming in the statements above.
bool allowZeroLength(jet::Database& db)
{
    for (const auto& [table, column] : zeroLengthColumns) {
        const auto def = db.tableDefs().Item(QLatin1String(table));
        const auto field = def ? def->Fields().Item(QLatin1String(column)) : nullptr;
        if (!field || !field->setAllowZeroLength(true))
            return false;
    }
    return true;
}

bool build(jet::Database& db)
{
    for (const char* statement : statements) {
        // The sources are UTF-8 and the last statement holds Czech letters; reading it as Latin-1
        // would garble the name of user 1.
        if (!db.execute(QString::fromUtf8(statement)))
            return false;
    }
    // One row an area, all for UserID 1, with ValueLong -1, which is Jet's True. A new area in
    // SystemRightAreas() is thus granted to user 1 in every database made afterwards.
    for (const QString& area : SystemRightAreas()) {
        if (!db.execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                       "VALUES (1, ?, 3, -1);"),
                        {area}, jet::Dialect::Dao))
            return false;
    }
    return true;
}

} // namespace

QStringList SystemRightAreas()
{
    return {QStringLiteral("Aplikace"), QStringLiteral("DefineUser"), QStringLiteral("Backup"),
            QStringLiteral("System"), QStringLiteral("DataTools"), QStringLiteral("DeletePasport"),
            QStringLiteral("PredpisyUpdate")};
}

QString SystemRightCaption(const QString& area)
{
    static const QStringList captions = {
        QStringLiteral("Základní oprávnění"), QStringLiteral("Definice uživatelů"), QStringLiteral("Zálohování"),
        QStringLiteral("Systémová nastavení"), QStringLiteral("Údržba databází"), QStringLiteral("Odstranění pasportů"),
        QStringLiteral("Povolit zpětnou aktualizaci předpisů při změně v pasportu")};
    // The position in SystemRightAreas() is the position in `captions`: Backup is at 2 and gives
    // "Zálohování". An area added or moved there needs the same change here. The comparison heeds
    // letter case, and an unknown area comes back as it was given.
    const qsizetype at = SystemRightAreas().indexOf(area);
    return at < 0 ? area : captions.at(at);
}

QStringList SystemDatabaseTables()
{
    // Fewer than the statements create: a file without the code books, such as ObceCR, still
    // passes for a system database.
    return {QStringLiteral("Uzivatele"), QStringLiteral("Parametry"), QStringLiteral("SeznamKVR")};
}

bool CreateSystemDatabase(const QString& path, jet::Error* error)
{
    if (QFileInfo::exists(path))
        return fail(error, {jet::err::FileExists, QStringLiteral("Soubor již existuje: ") + path});
    const QString building = path + QStringLiteral(".tmp");
    // Clears what an interrupted run may have left under the temporary name. The result is ignored
    // because normally there is nothing to remove.
    QFile::remove(building);
    jet::Error cause;
    bool built = false;
    {
        // The inner block ends the life of `db` before the file is renamed or removed below;
        // Windows refuses both while a file is held open.
        const auto db = jet::Database::create(building, &cause);
        if (db) {
            built = db->beginTrans() && build(*db) && db->commitTrans() && allowZeroLength(*db);
            if (!built) {
                // Taken before the rollback, which is itself a call on the database and could
                // replace the error. The depth is asked because a failure in allowZeroLength comes
                // after the commit, when no transaction is left to roll back.
                cause = db->lastError();
                if (db->transactionDepth() > 0)
                    db->rollbackTrans();
            }
        }
    }
    // QFile::rename does not overwrite, so a file that appeared at `path` since the check at the
    // top is kept and the call fails.
    if (built && !QFile::rename(building, path)) {
        built = false;
        cause = {jet::err::FileExists, QStringLiteral("Soubor nelze vytvořit: ") + path};
    }
    if (!built) {
        QFile::remove(building);
        return fail(error, cause);
    }
    return true;
}

bool IsSystemDatabase(const QString& path)
{
    // A missing path or a folder is answered here, without an attempt to open it.
    if (!QFileInfo(path).isFile())
        return false;
    const auto db = jet::Database::open(path);
    if (!db)
        return false;
    const QStringList tables = SystemDatabaseTables();
    return std::all_of(tables.begin(), tables.end(), [&](const QString& t) { return db->tableDefs().contains(t); });
}

} // namespace kvrdata
