/*
 * Asks for a new password, after the present one has been checked against its stored form, and
 * leaves the writing to the caller or to ChangeOwn. The opener calls setOldPassword before showing
 * the dialog; an empty value switches it to first-password mode, in which the old password is
 * neither shown nor checked. cmdOK_Click then validates the entries and sets the close style that
 * tells the opener whether NewPassword may be used.
 */
#include "KVR/datafiles/frmDefineUsersPassword.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/helpers/CenteredPlacement.h"
#include "KVR/session/cUser.h"
#include "KVR/storage/modSecurity.h"
#include "platform/core/prompt/Prompt.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The limit is also spelled out in the texts of m_lblFirst and of the warning in cmdOK_Click, so a
// change here has to be made there as well.
constexpr int kMinLength = 3;

QLineEdit* passwordBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    return box;
}

} // namespace

frmDefineUsersPassword::frmDefineUsersPassword(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDefineUsersPassword"));
    setWindowTitle(QStringLiteral("Změna hesla"));
    txtPassOld = passwordBox(this, "txtPassOld");
    txtPassNew = passwordBox(this, "txtPassNew");
    txtPassConfirm = passwordBox(this, "txtPassConfirm");
    auto* form = new QFormLayout;
    m_lblPassOld = new QLabel(QStringLiteral("Původní heslo:"), this);
    form->addRow(m_lblPassOld, txtPassOld);
    form->addRow(QStringLiteral("Nové heslo:"), txtPassNew);
    form->addRow(QStringLiteral("Potvrzení hesla:"), txtPassConfirm);
    m_lblFirst = new QLabel(QStringLiteral("Uživatel zatím nemá heslo. Zadejte nové heslo (nejméně 3 znaky)."), this);
    m_lblFirst->setWordWrap(true);
    // Hidden until setOldPassword finds that there is no stored password.
    m_lblFirst->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblFirst);
    layout->addLayout(form);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("OK"), "cmdOK", "cmdStorno");
    cmdOK = buttons.ok;
    cmdStorno = buttons.cancel;
    connect(cmdOK, &QPushButton::clicked, this, &frmDefineUsersPassword::cmdOK_Click);
    setMinimumWidth(340);
}

// Switches between the two modes: a stored value shows the row for the old password, an empty one
// replaces that row with the explanatory label. The value is kept as it is, since PasswordVerify
// compares the typed text with it.
void frmDefineUsersPassword::setOldPassword(const QString& value)
{
    m_OldPassword = value;
    m_FirstPassword = value.isEmpty();
    m_lblPassOld->setVisible(!m_FirstPassword);
    txtPassOld->setVisible(!m_FirstPassword);
    m_lblFirst->setVisible(m_FirstPassword);
    if (m_FirstPassword)
        setWindowTitle(QStringLiteral("Nové heslo"));
}

// Runs the whole change for one user. The current user ID is not set here and stays 0, so a wrong
// old password is refused. False covers both a cancelled dialog and a failed write; only the
// failed write shows a message.
bool frmDefineUsersPassword::ChangeOwn(cUser& user, QWidget* parent)
{
    frmDefineUsersPassword dialog(parent);
    dialog.setOldPassword(user.StoredPassword());
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return false;
    if (user.UpdatePassword(dialog.NewPassword())) {
        prompt::msgBox(QStringLiteral("Heslo bylo změněno."), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Změna hesla"));
        return true;
    }
    prompt::msgBox(QStringLiteral("Změna hesla nebyla úspěšná !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                   QStringLiteral("Změna hesla"));
    return false;
}

QString frmDefineUsersPassword::NewPassword() const
{
    return txtPassNew->text();
}

void frmDefineUsersPassword::warn(const QString& text, const QString& title, QLineEdit* focus)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
    focus->setFocus();
    focus->selectAll();
}

bool frmDefineUsersPassword::oldPasswordAccepted()
{
    // The first-password test comes first, so an empty stored form does not reach PasswordVerify.
    if (m_FirstPassword || modSecurity::PasswordVerify(txtPassOld->text(), m_OldPassword))
        return true;
    prompt::msgBox(QStringLiteral("Původní heslo je chybné ! Zadejte správné heslo !"), prompt::Buttons::Ok,
                   prompt::Icon::Exclamation, QStringLiteral("Změna hesla"));
    if (m_CurrentUserID != 1) {
        txtPassOld->setFocus();
        txtPassOld->selectAll();
        return false;
    }
    prompt::msgBox(QStringLiteral("! Vývojový tým může změnit heslo bez znalosti původního !"), prompt::Buttons::Ok,
                   prompt::Icon::Exclamation, QStringLiteral("Vývojový tým"));
    return true;
}

// The old password is checked before the new one is looked at. Each refusal returns with the
// dialog still open, and the close style stays 2.
void frmDefineUsersPassword::cmdOK_Click()
{
    if (!oldPasswordAccepted())
        return;
    if (txtPassNew->text().size() < kMinLength) {
        warn(QStringLiteral("Nové heslo musí mít alespoň 3 znaky !"), QStringLiteral("Změna hesla"), txtPassNew);
        return;
    }
    if (txtPassConfirm->text() != txtPassNew->text()) {
        // Both entries go, since masked text does not show which one was wrong; the focus returns
        // to the first.
        txtPassNew->clear();
        txtPassConfirm->clear();
        warn(QStringLiteral("Potvrzení nového hesla je chybné ! Zadejte nové heslo znovu !"), QStringLiteral("Změna hesla"),
             txtPassNew);
        return;
    }
    // Set before the dialog ends, because the opener reads CloseStyle as soon as exec returns.
    m_CloseStyle = 1;
    hide();
    done(QDialog::Accepted);
}

void frmDefineUsersPassword::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

void frmDefineUsersPassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example after the window was
    // minimised. Centring then would undo a position the user had chosen.
    if (!event->spontaneous())
        PlaceCentred(*this);
}
