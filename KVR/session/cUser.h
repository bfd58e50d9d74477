#pragma once
// One user of the system database (table Uzivatele) with the user's settings store over table
// Parametry, which holds the rights: long values, -1 granted, 0 not.
#include "KVR/session/cPropertyFields.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cDAODBServices;
namespace jet {
class Recordset;
}

class cUser {
public:
    cUser() = default;
    ~cUser();
    cUser(const cUser&) = delete;
    cUser& operator=(const cUser&) = delete;

    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    QString FullName() const { return m_FullName; }
    QString UserName() const { return m_UserName; }
    // The stored form, never the typed password.
    QString Password() const { return m_Password; }
    QString Telefon() const { return m_Telefon; }
    int ID() const { return m_ID; }
    int Right(const QString& strOblast);
    void setRight(const QString& strOblast, int value);
    bool AutoUpdate();
    void setAutoUpdate(bool value);
    bool IsSupervisor();

    // Reads the user by full name or user name (a text) or by ID (a number).
    bool Login(const QVariant& varUser, bool blReadProperties);
    void Logout();
    bool LoadProperties();
    bool SaveProperties();
    bool UpdateFullName(const QString& strNewName);
    bool UpdateUserName(const QString& strNewName);
    bool UpdatePassword(const QString& strNewPassword);
    bool UpdateTelefon(const QString& sNewValue);
    // The typed password against the form stored now, not the one read at the login: another
    // window or station may have changed it since.
    bool PasswordMatches(const QString& typed);
    // The stored form as the table holds it now (the one known before when it cannot be read);
    // Password() follows it.
    QString StoredPassword();

    // A command test, on the right as the system database holds it now (another station may
    // have withdrawn it since the login): the right is not 0, or this is user 1. False for a user
    // removed meanwhile (Removed() then tells it).
    bool Allows(const QString& strOblast);
    // The user's row was gone at the last test of a right.
    bool Removed() const { return m_Removed; }

private:
    cPropertyFields& Properties();
    bool ensureTelefon();
    std::shared_ptr<jet::Recordset> usersOf(const QVariant& varUser);
    std::optional<QString> readPassword();
    // Whether the user's row is still in the register (true when it cannot be read).
    bool stillStored();
    bool updateColumn(const char* procedure, const QString& column, const QString& value);

    std::shared_ptr<cDAODBServices> m_DAODB;
    QString m_FullName;
    QString m_UserName;
    QString m_Password;
    QString m_Telefon;
    int m_ID = 0;
    bool m_Removed = false;
    std::unique_ptr<cPropertyFields> m_Properties;
};
