/*
 * Reads Zelor's user table for two purposes: LoadData builds the list of users, and CheckPassword
 * compares a typed text with one stored password without touching that list. Both start with
 * ReadUsers, which checks the file, the table and the columns before it runs the query, then
 * convert values through Read and confirm with RequireReadToTheEnd that fetching did not stop on
 * an error. Failures other than a missing file go through Refuse, which gives them one wording.
 */
#include "KVRZaklad/accounting/cZelorUsers.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTable = QStringLiteral("Uzivatele");

// The one refusal of a file that is not Zelor's user file, or is damaged: by name, with why;
// the number stays the engine's. It never carries a value of the table.
[[noreturn]] void Refuse(const QString& file, int number, const QString& reason)
{
    throw vb::VbError(number, QStringLiteral("Soubor %1 není systémovou databází programu ZELOR: %2.")
                                  .arg(QDir::toNativeSeparators(file), reason));
}

QString OpeningReason(const jet::Error& error)
{
    return error.number == jet::err::Corrupt ? QStringLiteral("soubor je poškozen")
                                             : QStringLiteral("nelze jej otevřít jako databázi");
}

// The user table of the file with the columns asked for, read by `sql`.
std::unique_ptr<jet::Statement> ReadUsers(const QString& file, const QStringList& columns, const QString& sql,
                                          const QVariantList& parameters = {})
{
    // isFile also turns away a folder, which a plain test of existence would let through.
    if (!QFileInfo(file).isFile())
        throw vb::VbError(jet::err::FileNotFound, jet::messages::notFound(file));
    jet::Error error;
    const auto db = jet::Database::open(file, &error);
    if (!db)
        Refuse(file, error.number, OpeningReason(error));
    if (!db->tableDefs().contains(kTable))
        Refuse(file, jet::err::TableNotFound, QStringLiteral("chybí v něm tabulka uživatelů %1").arg(kTable));
    // Checked before the query, so that a missing column is named in the refusal instead of
    // surfacing as a query that failed.
    const QStringList present = db->schema().columns(kTable);
    for (const QString& column : columns)
        if (!present.contains(column, Qt::CaseInsensitive))
            Refuse(file, jet::err::FieldNotFound, QStringLiteral("tabulka %1 nemá sloupec %2").arg(kTable, column));
    auto rows = db->query(sql, jet::Dialect::Ado, parameters);
    if (!rows)
        Refuse(file, db->lastError().number, QStringLiteral("tabulku %1 nelze přečíst (soubor je poškozen)").arg(kTable));
    return rows;
}

// A value of the row converted as the column needs it; a value it cannot be refuses the file.
template <class Convert>
auto Read(const QString& file, const jet::Statement& rows, int column, const QString& what, Convert convert)
{
    // The conversion's own error text is dropped and only its number kept; the message says what
    // is missing through the caller's wording.
    try {
        return convert(rows.value(column));
    } catch (const vb::VbError& error) {
        Refuse(file, error.number(), QStringLiteral("v tabulce %1 je uživatel bez %2").arg(kTable, what));
    }
}

qint32 Number(const QVariant& value)
{
    return vb::CLng(value);
}

QString Text(const QVariant& value)
{
    return vb::CStr(value);
}

void RequireReadToTheEnd(const QString& file, const jet::Statement& rows)
{
    // next() returns false at the end of the rows and on a failed read alike; without this check a
    // damaged table would pass for a shorter one.
    if (rows.error().number != 0)
        Refuse(file, rows.error().number, QStringLiteral("tabulku %1 nelze dočíst (soubor je poškozen)").arg(kTable));
}

} // namespace

QString cZelorUsers::UserKey(qint32 ID)
{
    // The prefix keeps a key apart from a position, since Item takes either: 7 means the seventh
    // user, ID7 the user whose ID is 7.
    return QStringLiteral("ID") + QString::number(ID);
}

void cZelorUsers::LoadData(const QString& SystemDatabase)
{
    const auto rows = ReadUsers(SystemDatabase, {QStringLiteral("ID"), QStringLiteral("Jmeno")},
                                QStringLiteral("SELECT ID, Jmeno FROM Uzivatele ORDER BY Jmeno;"));
    KeyedCollection<cZelorUser> users;
    while (rows->next()) {
        auto user = std::make_shared<cZelorUser>();
        user->setID(Read(SystemDatabase, *rows, 0, QStringLiteral("číselného ID"), Number));
        user->setJmeno(Read(SystemDatabase, *rows, 1, QStringLiteral("jména"), Text));
        // Tested before Add so that a repeated ID is refused as a fault of the file: two rows with
        // ID 7 both give the key ID7, and the second ends the load.
        if (users.Contains(UserKey(user->ID())))
            Refuse(SystemDatabase, vb::err::KeyAlreadyAssociated,
                   QStringLiteral("v tabulce %1 mají dva uživatelé stejné ID").arg(kTable));
        users.Add(user, UserKey(user->ID()));
    }
    RequireReadToTheEnd(SystemDatabase, *rows);
    m_Users = std::move(users);
}

bool cZelorUsers::CheckPassword(const QString& SystemDatabase, qint32 ID, const QString& Typed)
{
    // ID is required although only Password is selected, because the WHERE clause needs it; the
    // password is therefore column 0 of the row.
    const auto rows = ReadUsers(SystemDatabase, {QStringLiteral("ID"), QStringLiteral("Password")},
                                QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = ?;"), {QVariant(ID)});
    cZelorUser user;
    const bool known = rows->next();
    // Must precede the answer, or a failed read would look like a user who is not in the table.
    RequireReadToTheEnd(SystemDatabase, *rows);
    if (known)
        user.setPassword(Read(SystemDatabase, *rows, 0, QStringLiteral("hesla"), Text));
    // Without known, a user not found would keep the empty default password, and an empty typed
    // text would match it.
    return known && user.CheckPassword(Typed);
}
