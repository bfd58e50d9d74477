#include "KVRZaklad/accounting/cZelorUsers.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

namespace {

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
    return user;
}

} // namespace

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
    rs.OpenRecordset(QStringLiteral("SELECT ID, Jmeno FROM Uzivatele ORDER BY Jmeno;"), adoOpenStatic, adoLockOptimistic);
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

bool cZelorUsers::CheckPassword(const QString& SystemDatabase, qint32 ID, const QString& Typed)
{
    cDAODBServices db;
    db.Init(SystemDatabase);
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = ?"),
                                     cDAODBServices::dbOpenSnapshot, {QVariant(ID)});
    if (!rs) {
        jet::Error error = db.CallError();
        if (const int number = db.LastError())
            error = jet::Error{number, db.ErrorDescription()};
        db.CloseDatabase();
        RaiseFrom(error);
    }
    cZelorUser user;
    if (!rs->isEOF())
        user.setPassword(vb::CStr(rs->value(0)));
    const bool known = !rs->isEOF();
    rs->Close();
    db.CloseDatabase();
    return known && user.CheckPassword(Typed);
}
