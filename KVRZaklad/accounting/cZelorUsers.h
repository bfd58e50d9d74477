#pragma once
// The users of Zelor, as the export dialogs read them from Zelor's system database to let the
// clerk sign in. Errors reach the caller: a file that is not Zelor's user file, or is damaged,
// raises one Czech refusal that names it and says why, with the engine's number.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/accounting/cZelorUser.h"

class cZelorUsers {
public:
    using const_iterator = KeyedCollection<cZelorUser>::const_iterator;

    void Add(std::shared_ptr<cZelorUser> Item, const QString& Key = QString()) { m_Users.Add(std::move(Item), Key); }
    int Count() const { return m_Users.Count(); }
    // A position from 1 or a key.
    std::shared_ptr<cZelorUser> Item(const QVariant& Index) const { return m_Users.Item(Index); }
    void Remove(const QVariant& Index) { m_Users.Remove(Index); }
    const_iterator begin() const { return m_Users.begin(); }
    const_iterator end() const { return m_Users.end(); }

    // The key of a user: "ID" and his ID.
    static QString UserKey(qint32 ID);
    // Reads the ID and name of every user of table Uzivatele of Zelor's system database,
    // ordered by name, each user under his key; passwords stay in the file. The list changes
    // only when the whole table was read; a failure raises its error, whose text never carries
    // a value of the table.
    void LoadData(const QString& SystemDatabase);
    // Whether Typed is the password of user ID, letter case aside (two empty texts match; a
    // user no longer in the table matches nothing). The password is read by the bound ID at
    // the call and dropped at once. A failed read raises its error, without any value of the
    // table in its text.
    static bool CheckPassword(const QString& SystemDatabase, qint32 ID, const QString& Typed);

private:
    KeyedCollection<cZelorUser> m_Users;
};
