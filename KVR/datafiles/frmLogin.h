#pragma once
// "Kaveron - Přihlášení do systému": finds the user by full name or user name, verifies the
// password, requires the Aplikace right and gives the opener the logged-in user. Ten failed
// attempts end it without a user, each after a longer wait. A stored plain password is replaced by its hash; a user
// without a password sets one before going on.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class cDAODBServices;
class cUser;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(std::shared_ptr<cDAODBServices> systemDb, QWidget* parent = nullptr);

    std::shared_ptr<cUser> LogedUser() const { return m_LogedUser; }
    void ClearUser() { m_LogedUser.reset(); }
    int Attempts() const { return m_Attempts; }
    // Storno, Esc and the window frame: no user.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    // False when the user broke off setting a first password.
    bool replacePlainPassword(cUser& user);
    void failedAttempt();

    std::shared_ptr<cDAODBServices> m_SystemDb;
    std::shared_ptr<cUser> m_LogedUser;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLabel* lblCekani;
    static constexpr int kAttempts = 10;
    int m_Attempts = kAttempts;
};
