/*
 * Answers two questions about the user register using SELECT queries alone, so neither check
 * changes data or keeps state between calls. When a query yields no recordset, both answer on the
 * cautious side: the name counts as taken, or no administrator is found.
 */
#include "KVR/session/cUserRegister.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QSet>

namespace {

constexpr int kSnapshot = 4;

} // namespace

QString cUserRegister::NameClash(cDAODBServices& db, const QString& fullName, const QString& userName, int exceptId)
{
    // Each name is tested against both columns, so a user name equal to another user's full name
    // clashes too.
    for (const QString& name : {userName, fullName}) {
        const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Uzivatele WHERE (Jmeno = ? OR [User] = ?) AND ID <> ?"),
                                         kSnapshot, {name, name, exceptId});
        // A register that cannot be read proves nothing: the name is taken as used.
        if (!rs || !rs->isEOF())
            return name;
    }
    return {};
}

bool cUserRegister::KeepsAnAdministrator(cDAODBServices& db)
{
    const auto users = db.OpenRecordset(QStringLiteral("SELECT ID FROM Uzivatele"), kSnapshot);
    const auto rights = db.OpenRecordset(QStringLiteral("SELECT UserID, ValueName, ValueLong FROM Parametry "
                                                        "WHERE ValueName = 'Aplikace' OR ValueName = 'DefineUser'"),
                                         kSnapshot);
    if (!users || !rights)
        return false;
    QSet<int> mayLogIn;
    // User 1 needs no DefineUser row, but still needs Aplikace.
    QSet<int> definesUsers = {1};
    for (; !rights->isEOF(); rights->MoveNext()) {
        const int id = vb::CLng(rights->value(QStringLiteral("UserID")));
        const QVariant value = rights->value(QStringLiteral("ValueLong"));
        const int right = vb::isNull(value) ? 0 : vb::CLng(value);
        if (vb::CStr(rights->value(QStringLiteral("ValueName"))).compare(u"Aplikace", Qt::CaseInsensitive) == 0) {
            // Aplikace must be exactly -1, while any nonzero DefineUser counts: a user with
            // Aplikace 1 and DefineUser 1 does not qualify.
            if (right == -1)
                mayLogIn.insert(id);
        } else if (right != 0) {
            definesUsers.insert(id);
        }
    }
    // Walking the users, not the rights, ignores rights rows whose user no longer exists.
    for (; !users->isEOF(); users->MoveNext()) {
        const int id = vb::CLng(users->value(QStringLiteral("ID")));
        if (mayLogIn.contains(id) && definesUsers.contains(id))
            return true;
    }
    return false;
}
