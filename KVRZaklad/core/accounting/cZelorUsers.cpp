/*
 * Loads table Uzivatele of a system database into a collection of cZelorUser objects, read in the
 * order of Jmeno. The new collection replaces the loaded one only after the whole table is read,
 * so a load that raises leaves the earlier users in place.
 */
#include "KVRZaklad/core/accounting/cZelorUsers.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"

namespace {

// Raises the given error, or ObjectNotSet when the data access layer reported none, so a failed
// open always ends in an error.
[[noreturn]] void RaiseFrom(const jet::Error& error)
{
    if (error)
        throw vb::VbError(error.number, error.description);
    throw vb::VbError(vb::err::ObjectNotSet);
}

std::shared_ptr<cZelorUser> UserOf(const cFields& fields)
{
    auto user = std::make_shared<cZelorUser>();
    user->setID(vb::CLng(fields.Item(QStringLiteral("ID")).Value()));
    user->setJmeno(vb::CStr(fields.Item(QStringLiteral("Jmeno")).Value()));
    user->setUser(vb::CStr(fields.Item(QStringLiteral("User")).Value()));
    user->setPassword(vb::CStr(fields.Item(QStringLiteral("Password")).Value()));
    return user;
}

} // namespace

// ID 7 gives the key "ID7"; a lookup must use the same form as LoadData does.
QString cZelorUsers::UserKey(qint32 ID)
{
    return QStringLiteral("ID") + QString::number(ID);
}

void cZelorUsers::LoadData(const QString& SystemDatabase)
{
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(SystemDatabase);
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.setsDataMember(QStringLiteral("Uzivatele"));
    rs.OpenRecordset(QStringLiteral("SELECT * FROM Uzivatele ORDER BY Jmeno;"), adoOpenStatic, adoLockOptimistic);
    // The recordset's own error comes first; the connection's is used when the recordset has none.
    if (rs.State() != adoStateOpen)
        RaiseFrom(rs.CallError() ? rs.CallError() : connection->CallError());
    KeyedCollection<cZelorUser> users;
    for (; !rs.isEOF(); rs.MoveNext(true)) {
        auto user = UserOf(*rs.Fields());
        users.Add(user, UserKey(user->ID()));
    }
    rs.CloseMe();
    connection->CloseConnection();
    m_Users = std::move(users);
}
