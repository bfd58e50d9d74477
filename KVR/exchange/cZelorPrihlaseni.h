#pragma once
// The sign-in block "Zabezpečení" of the dialogs that write into Zelor: the Zelor user who
// performs the export and his password. The users come from Zelor's system database, found once
// per data file (ZELOR_SYSTEM); only their IDs and names are read. The typed password is checked
// against the file by the user's ID before each export and never kept. The block also holds its
// dialog's membership of the agenda's Zelor connector from its creation to its end.
#include <QGroupBox>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class cAgenda;
class cUser;
class cZelorUsers;

class cZelorPrihlaseni : public QGroupBox {
    Q_OBJECT
public:
    // DialogName: the member name at the connector and the class in error sources.
    cZelorPrihlaseni(cAgenda& Agenda, const QString& DialogName, QWidget* parent = nullptr);
    ~cZelorPrihlaseni() override;
    // The logged-in user: the Zelor system file's path chosen here is a shared setting of the
    // data file, stored only under his "Systémová nastavení" (else used for this window alone).
    void setUzivatel(cUser* value)
    {
        m_Uzivatel = value;
        m_UzivatelZnam = true;
    }

    // Reads the users into the list; asks for the system database first when the data file
    // has none stored (the path chosen is stored at once). Failures are logged and shown.
    void LoadUserList();
    // Loads the list when the data file knows its system database (at the dialog's load).
    void LoadIfKnown();
    // Checks that a user is chosen and the password is his; says what is wrong and puts the
    // focus there. True when the export may go on.
    bool Zkontroluj();

    // The chosen user's ID (0 when none is chosen).
    qint32 UserID() const;
    // The Zelor accounting database: the connector's base path as text.
    QString ZelorSource() const;

    QComboBox* cboUsers() const { return m_cboUsers; }
    QLineEdit* txtPassword() const { return m_txtPassword; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString BrowseSystemDB();
    QString SystemDB() const;
    QString Source(const char* Procedure) const;

    cAgenda& m_Agenda;
    QString m_DialogName;
    std::unique_ptr<cZelorUsers> m_Users;
    QComboBox* m_cboUsers = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    cUser* m_Uzivatel = nullptr;
    bool m_UzivatelZnam = false;
};
