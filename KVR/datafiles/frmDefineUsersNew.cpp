/*
 * Collects the data for one new user and hands them out only through getters; nothing here writes
 * to a database. The constructor builds the form, and the confirm button runs the checks in
 * cmdOk_Click one after another, each failure going through warn and leaving the dialog open. The
 * opener runs the dialog, tests CloseStyle for 1 and then reads the names and the password.
 */
#include "KVR/datafiles/frmDefineUsersNew.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/session/cUserRegister.h"
#include "platform/core/prompt/Prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* textBox(QWidget* parent, const char* name, bool password = false)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    if (password)
        box->setEchoMode(QLineEdit::Password);
    return box;
}

} // namespace

frmDefineUsersNew::frmDefineUsersNew(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDefineUsersNew"));
    setWindowTitle(QStringLiteral("Nový uživatel"));
    auto* user = new QGroupBox(QStringLiteral("Uživatel"), this);
    txtFullName = textBox(user, "txtFullName");
    // Typing stops at 50 characters here and at 20 in the user name box, so cmdOk_Click needs no
    // check for overlong names.
    txtFullName->setMaxLength(50);
    txtUserName = textBox(user, "txtUserName");
    txtUserName->setMaxLength(20);
    auto* userForm = new QFormLayout(user);
    userForm->addRow(QStringLiteral("Plné jméno:"), txtFullName);
    userForm->addRow(QStringLiteral("Zkrácené jméno:"), txtUserName);
    auto* password = new QGroupBox(QStringLiteral("Heslo"), this);
    txtPassword = textBox(password, "txtPassword", true);
    txtConfirm = textBox(password, "txtConfirm", true);
    auto* passwordForm = new QFormLayout(password);
    passwordForm->addRow(QStringLiteral("Přístupové heslo:"), txtPassword);
    passwordForm->addRow(QStringLiteral("Ověření hesla:"), txtConfirm);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(user);
    layout->addWidget(password);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("Přidat"), "cmdOk", "cmdStorno");
    setMinimumWidth(380);
    connect(buttons.ok, &QPushButton::clicked, this, &frmDefineUsersNew::cmdOk_Click);
}

QString frmDefineUsersNew::FullName() const
{
    // The opener gets the result of cUserRegister::Jmeno, not the raw text of the box.
    return cUserRegister::Jmeno(txtFullName->text());
}

QString frmDefineUsersNew::UserName() const
{
    return cUserRegister::Jmeno(txtUserName->text());
}

QString frmDefineUsersNew::Password() const
{
    return txtPassword->text();
}

void frmDefineUsersNew::warn(const QString& text, QLineEdit* focus)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Nový uživatel"));
    focus->setFocus();
}

// The checks run in the order of the boxes and stop at the first failure, so the user sees one
// message at a time.
void frmDefineUsersNew::cmdOk_Click()
{
    if (txtFullName->text().isEmpty())
        return warn(QStringLiteral("Musí být uvedeno plné jméno nového uživatele !"), txtFullName);
    if (txtUserName->text().isEmpty())
        return warn(QStringLiteral("Musí být uvedeno zkrácené jméno nového uživatele !"), txtUserName);
    // "ab" has size 2 and is refused; "abc" passes.
    if (txtPassword->text().size() < 3)
        return warn(QStringLiteral("Heslo musí mít minimálně 3 znaky !"), txtPassword);
    if (txtConfirm->text() != txtPassword->text()) {
        // With masked text nobody can see which of the two entries was mistyped, so both are
        // emptied and typing starts again at the first.
        txtPassword->clear();
        txtConfirm->clear();
        return warn(QStringLiteral("Zadaná hesla se neshodují ! Zadejte heslo a potvrzení znovu !"), txtPassword);
    }
    // Set before accept, because the opener reads CloseStyle once the dialog has ended; the other
    // ways out leave the initial 2.
    m_CloseStyle = 1;
    accept();
}
