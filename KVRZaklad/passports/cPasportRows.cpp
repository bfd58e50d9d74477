/*
 * Writes rows through DAO and turns failed calls into raised errors, so that a body run by
 * InTransaction can simply call one step after another. A writer opens a table with OpenForAdding,
 * stores rows with Add, and may then change the new row with Edit, because Add leaves the
 * recordset standing on it. The first error leaves the body and rolls the transaction back.
 */
#include "KVRZaklad/passports/cPasportRows.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include "KVRZaklad/passports/QuietTrap.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

namespace cPasportRows {

namespace {


// An error without a number still has to raise, so it gets a general one, and a missing
// description is replaced by a text naming the column or step.
[[noreturn]] void Raise(const jet::Error& error, const QString& what)
{
    throw vb::VbError(error.number ? error.number : vb::err::InvalidProcedureCall,
                      error.description.isEmpty() ? QStringLiteral("Záznam nelze zapsat: %1").arg(what)
                                                  : error.description);
}

void Check(const jet::Recordset& rs, bool ok, const QString& what)
{
    if (!ok)
        Raise(rs.lastError(), what);
}

// A refused row is given up; the error is that of the refusal.
[[noreturn]] void GiveUp(jet::Recordset& rs, const QString& what)
{
    // Copied before the cancel, which could otherwise replace the recordset's last error.
    const jet::Error error = rs.lastError();
    rs.CancelUpdate();
    Raise(error, what);
}

} // namespace

std::shared_ptr<jet::Recordset> OpenForAdding(cDAODBServices& DAODB, const QString& Table)
{
    auto rs = DAODB.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE ID=0;").arg(Table), cDAODBServices::dbOpenDynaset);
    Require(rs != nullptr, DAODB);
    return rs;
}

// Columns and Values run in parallel: the value at position i goes into the column at position i,
// so Values must be at least as long.
int Add(jet::Recordset& rs, const QStringList& Columns, const QVariantList& Values)
{
    Check(rs, rs.AddNew(), QStringLiteral("AddNew"));
    for (int i = 0; i < Columns.size(); ++i) {
        if (!rs.setValue(Columns.at(i), Values.at(i)))
            GiveUp(rs, Columns.at(i));
    }
    if (!rs.Update())
        GiveUp(rs, QStringLiteral("Update"));
    // After Update, DAO does not stand on the new row; without this move the ID would not be read
    // from it.
    Check(rs, rs.setBookmark(rs.LastModified()), QStringLiteral("Bookmark"));
    return vb::CLng(rs.value(QStringLiteral("ID")));
}

void Edit(jet::Recordset& rs, const QString& Column, const QVariant& Value)
{
    Check(rs, rs.Edit(), Column);
    Check(rs, rs.setValue(Column, Value), Column);
    Check(rs, rs.Update(), Column);
}

bool InTransaction(const std::shared_ptr<cDAODBServices>& DAODB, const QString& Where,
                   const std::function<void()>& Body)
{
    // A database nothing has used yet is opened first: a transaction needs it open.
    if (!DAODB || !(DAODB->Database() || DAODB->OpenDatabase()) || !DAODB->BeginTrans()) {
        modMain::Log().WriteLog(QStringLiteral("KVRZaklad.%1: transakci nelze zahájit").arg(Where), false, 0);
        return false;
    }
    // The commit runs inside the trap, so a refused commit is rolled back just like an error
    // raised by the body.
    const bool done = QuietTrap(Where, [&] {
        Body();
        if (!DAODB->CommitTrans(false))
            throw vb::VbError(DAODB->CallError().number, DAODB->CallError().description);
    });
    if (!done)
        DAODB->RollBack();
    return done;
}

void Require(bool ok, cDAODBServices& DAODB)
{
    if (ok)
        return;
    // Reads the last error of the service object, so this has to follow the failed call directly,
    // before another call changes it.
    const int number = DAODB.LastError();
    const QString description = DAODB.ErrorDescription();
    throw vb::VbError(number ? number : vb::err::InvalidProcedureCall,
                      description.isEmpty() ? QStringLiteral("Příkaz databáze se nezdařil.") : description);
}

int Number(const QVariant& Value)
{
    // The caller cannot tell a missing number from a stored 0.
    return vb::isNullOrEmpty(Value) ? 0 : vb::CLng(Value);
}

} // namespace cPasportRows
