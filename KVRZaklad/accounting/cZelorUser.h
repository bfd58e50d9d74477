#pragma once
// One user of Zelor as its user table holds him. The password is kept in memory only, for
// the check of what the clerk types; it is never logged or shown.
#include <QString>

class cZelorUser {
public:
    QString Jmeno() const { return m_Jmeno; }
    void setJmeno(const QString& value) { m_Jmeno = value; }
    QString User() const { return m_User; }
    void setUser(const QString& value) { m_User = value; }
    QString Password() const { return m_Password; }
    void setPassword(const QString& value) { m_Password = value; }
    qint32 ID() const { return m_ID; }
    void setID(qint32 value) { m_ID = value; }
    bool DataAccess() const { return m_DataAccess; }
    void setDataAccess(bool value) { m_DataAccess = value; }

    // Whether the typed text is the user's password, letter case aside (two empty texts match).
    bool CheckPassword(const QString& typed) const;

private:
    QString m_Jmeno;
    QString m_User;
    QString m_Password;
    qint32 m_ID = 0;
    bool m_DataAccess = false;
};
