/*
 * Runs the login from the typed name and password to a finished cUser. cmdOK_Click looks up the
 * user, verifies the password, checks the right to run the application, has a plain or empty
 * stored password replaced and only then fills m_LogedUser. A wrong name or password goes to
 * failedAttempt, which counts down and blocks OK for a time or ends the dialog. Every rejection
 * clears the user, so the opener can tell success by a non-null LogedUser.
 */
#include "KVR/datafiles/frmLogin.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/helpers/CenteredPlacement.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/cLoginDelay.h"
#include "KVR/session/cUser.h"
#include "KVR/storage/modSecurity.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Name of the registry value that carries the last successful user name over to the next start.
const QString LastUserName = QStringLiteral("LastUserName");

} // namespace

frmLogin::frmLogin(std::shared_ptr<cDAODBServices> systemDb, QWidget* parent)
    : QDialog(parent)
    , m_SystemDb(std::move(systemDb))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Kaveron - Přihlášení do systému"));
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Jméno:"), txtUserName);
    form->addRow(QStringLiteral("&Heslo:"), txtPassword);
    // Why OK is grey for a while after a failed attempt.
    lblCekani = new QLabel(QStringLiteral("Po chybném přihlášení je „OK“ chvíli nedostupné."), this);
    lblCekani->setObjectName(QStringLiteral("lblCekani"));
    lblCekani->setWordWrap(true);
    lblCekani->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblCekani);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("OK"), "cmdOK", "cmdCancel");
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    setMinimumWidth(360);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    // Both boxes report their focus events to eventFilter, which selects their text.
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
    txtUserName->setText(vb::CStr(modAPI::GetRegSetting(modAPI::ConfigKey, LastUserName, QString())));
}

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Its owner, the main window, is not shown yet: the screen is what it is centred on.
    if (!event->spontaneous())
        PlaceCentred(*this);
    // With a remembered name filled in, only the password is left to type.
    if (!txtUserName->text().isEmpty())
        txtPassword->setFocus();
}

// Selects the whole text when a filled box gets the focus. The selection waits for the next turn
// of the event loop, because a mouse press that gave the focus would place the cursor afterwards
// and undo it. The event itself is passed on.
bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->text().isEmpty())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

// An unknown name and a wrong password are told alike, so the dialog does not tell which
// names exist; each failure in a row makes the next attempt wait longer.
void frmLogin::failedAttempt()
{
    // Starting from 10, the first failure leaves 9 and goes on below with After(1); the tenth
    // leaves 0 and ends the dialog without a message.
    if (--m_Attempts <= 0) {
        reject();
        return;
    }
    prompt::msgBox(QStringLiteral("Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"), prompt::Buttons::Ok,
                   prompt::Icon::Exclamation, QStringLiteral("Identifikace"));
    txtPassword->setFocus();
    txtPassword->selectAll();
    const auto wait = cLoginDelay::After(kAttempts - m_Attempts);
    if (wait.count() <= 0)
        return;
    cmdOK->setEnabled(false);
    lblCekani->setVisible(true);
    // The button is the context object of the timer, so the callback is dropped if the dialog is
    // destroyed during the wait.
    QTimer::singleShot(wait, cmdOK, [this] {
        cmdOK->setEnabled(true);
        lblCekani->setVisible(false);
    });
}

// Runs after the password was verified. A stored value that is not plain needs nothing. A plain
// one is replaced using the text just typed, and an empty one using a new password from the
// dialog.
bool frmLogin::replacePlainPassword(cUser& user)
{
    if (!modSecurity::IsPlainPassword(user.Password()))
        return true;
    QString password = txtPassword->text();
    if (user.Password().isEmpty()) {
        frmDefineUsersPassword dialog(this);
        dialog.setOldPassword(QString());
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return false;
        password = dialog.NewPassword();
    }
    // A failed write is reported but does not stop the login; the stored value is tested again at
    // the next one.
    if (!user.UpdatePassword(password))
        prompt::msgBox(QStringLiteral("Změna hesla nebyla úspěšná !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Změna hesla"));
    return true;
}

void frmLogin::cmdOK_Click()
{
    if (!cmdOK->isEnabled())
        return;   // still waiting after a failure
    // The user is kept only once every check has passed.
    auto user = std::make_shared<cUser>();
    user->setDAODB(m_SystemDb);
    // An unknown name also goes through a password check, PasswordVerifyNone, and a mismatch ends
    // in the same failedAttempt as a wrong password.
    const bool known = user->Login(txtUserName->text(), true);
    const bool matches = known ? modSecurity::PasswordVerify(txtPassword->text(), user->Password())
                               : modSecurity::PasswordVerifyNone(txtPassword->text());
    if (!matches) {
        failedAttempt();
        return;
    }
    // Only -1 counts as granted. A missing right costs no attempt and leaves the dialog open for
    // another user.
    if (user->Right(QStringLiteral("Aplikace")) != -1) {
        prompt::msgBox(QStringLiteral("Nemáte oprávnění spouštět tuto aplikaci !"), prompt::Buttons::Ok,
                       prompt::Icon::Critical, QStringLiteral("Zabezpečení"));
        return;
    }
    if (!replacePlainPassword(*user))
        return;
    // The name is remembered only after every check has passed, so a mistyped one is not offered
    // at the next start.
    modAPI::SaveRegValue(modAPI::ConfigKey, LastUserName, txtUserName->text(), modAPI::REG_SZ);
    m_LogedUser = user;
    accept();
}

void frmLogin::reject()
{
    // Cleared before the base class ends the dialog, so the opener finds no user when exec
    // returns.
    ClearUser();
    QDialog::reject();
}
