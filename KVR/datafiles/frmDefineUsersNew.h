#pragma once
// "Nový uživatel": full name, user name and the password typed twice.
#include <QDialog>

class QLineEdit;

class frmDefineUsersNew : public QDialog {
    Q_OBJECT
public:
    explicit frmDefineUsersNew(QWidget* parent = nullptr);

    // 1 when "Přidat" accepted the entries, 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    QString FullName() const;
    QString UserName() const;
    QString Password() const;

private:
    void cmdOk_Click();
    void warn(const QString& text, QLineEdit* focus);

    QLineEdit* txtFullName;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirm;
    int m_CloseStyle = 2;
};
