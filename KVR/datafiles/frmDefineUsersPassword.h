#pragma once
// "Změna hesla": the old password is verified against the stored form, the new one typed twice.
// Without a stored password (a user's first login) only the new one is asked.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class cUser;

class frmDefineUsersPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmDefineUsersPassword(QWidget* parent = nullptr);

    // 1 after OK accepted the entries, 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    // The stored form of the user's present password; empty asks for a first password.
    void setOldPassword(const QString& value);
    // The logged-in user: the development team's user 1 may go on without the old password.
    void setCurrentUserID(int value) { m_CurrentUserID = value; }
    QString NewPassword() const;
    // The logged-in user changes his own password, giving the present one; true when changed.
    static bool ChangeOwn(cUser& user, QWidget* parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    bool oldPasswordAccepted();
    void warn(const QString& text, const QString& title, QLineEdit* focus);

    QLabel* m_lblFirst;
    QLabel* m_lblPassOld;
    QLineEdit* txtPassOld;
    QLineEdit* txtPassNew;
    QLineEdit* txtPassConfirm;
    QPushButton* cmdOK;
    QPushButton* cmdStorno;
    QString m_OldPassword;
    bool m_FirstPassword = false;
    int m_CurrentUserID = 0;
    int m_CloseStyle = 2;
};
