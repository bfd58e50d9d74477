/*
 * Lets a clerk choose a Zelor user and checks the password typed for that user before an export.
 * The list is filled by LoadIfKnown when the path of the system database is stored, or by
 * LoadUserList when the empty list gets the focus, which may ask for the file. Zkontroluj then has
 * the password compared through the chosen user's ID. The owning dialog is a member of the Zelor
 * connector for as long as this block lives, so the agenda must outlive the block.
 */
#include "KVR/exchange/cZelorPrihlaseni.h"

#include "KVR/session/cAgendaTools.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cFieldKeys.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/accounting/cZelorUsers.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kZelorSystemProperty = QStringLiteral("ZELOR_SYSTEM");
const QString kZelorPrihlaseniTitle = QStringLiteral("Export");

} // namespace

cZelorPrihlaseni::cZelorPrihlaseni(cAgenda& Agenda, const QString& DialogName, QWidget* parent)
    : QGroupBox(QStringLiteral("Zabezpečení"), parent), m_Agenda(Agenda), m_DialogName(DialogName)
{
    setObjectName(QStringLiteral("fraZabezpeceni"));
    m_cboUsers = new QComboBox(this);
    m_cboUsers->setObjectName(QStringLiteral("cboUsers"));
    m_cboUsers->setEditable(false);
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Uživatel:"), this), 0, 0);
    grid->addWidget(m_cboUsers, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Heslo:"), this), 1, 0);
    grid->addWidget(m_txtPassword, 1, 1);
    grid->setColumnStretch(1, 1);
    cFieldKeys::Install(m_cboUsers, cFieldKeys::Mode::Text);
    cFieldKeys::Install(m_txtPassword, cFieldKeys::Mode::Text);
    m_cboUsers->installEventFilter(this);
    // The dialog reads its code lists through the connector's shared connection.
    m_Agenda.ZelorData().AddMember(m_DialogName);
}

cZelorPrihlaseni::~cZelorPrihlaseni()
{
    m_Agenda.ZelorData().RemoveMember(m_DialogName);
}

QString cZelorPrihlaseni::Source(const char* Procedure) const
{
    return QStringLiteral("KVR.") + m_DialogName + QLatin1Char('.') + QLatin1String(Procedure);
}

QString cZelorPrihlaseni::SystemDB() const
{
    return m_Agenda.Nastaveni(kZelorSystemProperty).toString();
}

QString cZelorPrihlaseni::ZelorSource() const
{
    // A Null source is returned as an empty text, so callers need only one test for a missing
    // path.
    const QVariant source = m_Agenda.ZelorData().Source(0);
    return source.isNull() ? QString() : source.toString();
}

QString cZelorPrihlaseni::BrowseSystemDB()
{
    // Starts in the clerk's home folder: the peer's own folder is a Windows path.
    prompt::FileDialog dialog{QStringLiteral("Systémová databáze ZELOR"), QDir::homePath(),
                              QStringLiteral("zelordta.mdb"),
                              QStringLiteral("Databáze MS Access (*.mdb);;Všechny soubory (*.*)")};
    return prompt::service().openFileName(dialog);
}

void cZelorPrihlaseni::LoadIfKnown()
{
    if (!SystemDB().isEmpty())
        LoadUserList();
}

void cZelorPrihlaseni::LoadUserList()
{
    QString path = SystemDB();
    if (path.isEmpty()) {
        path = BrowseSystemDB();
        // Cancelling the file choice ends here, before the list is touched.
        if (path.isEmpty()) {
            prompt::msgBox(QStringLiteral("Nelze vytvořit seznam uživatelů systému ZELOR !"), prompt::Buttons::Ok,
                           prompt::Icon::Exclamation, kZelorPrihlaseniTitle);
            return;
        }
        // Without a property store the path is not saved, but the list below is still read from
        // it.
        cPropertyFields* properties = m_Agenda.DataProperties();
        if (properties && (!m_UzivatelZnam || cAgendaTools::MayUse(m_Uzivatel, QStringLiteral("System")))) {
            properties->setValue(kZelorSystemProperty, path);
            properties->UpdateInTable();
        }
    }
    const cBusyCursor busy;
    if (!m_Users)
        m_Users = std::make_unique<cZelorUsers>();
    datafiles::Trap(Source("LoadUserList"), false, [&] {
        // The file is read before the box is cleared, so a read that fails with an error leaves
        // the users listed so far.
        m_Users->LoadData(path);
        m_cboUsers->clear();
        // Each item carries the user's ID as its data, so UserID does not depend on the row: with
        // IDs 4 and 9, choosing the second row gives 9, not 1.
        for (const auto& user : *m_Users)
            m_cboUsers->addItem(user->Jmeno(), user->ID());
        return true;
    }, true);
}

qint32 cZelorPrihlaseni::UserID() const
{
    return m_cboUsers->currentIndex() < 0 ? 0 : m_cboUsers->currentData().toInt();
}

bool cZelorPrihlaseni::Zkontroluj()
{
    // Qt selects the first item added to an empty box, so a missing selection usually means that
    // no users were loaded.
    if (m_cboUsers->currentIndex() < 0) {
        prompt::msgBox(QStringLiteral("Musí být zvolen uživatel, který export provádí !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, kZelorPrihlaseniTitle);
        m_cboUsers->setFocus();
        return false;
    }
    // A false result can mean a wrong password or a check that broke off. This flag is set only
    // after CheckPassword has returned, so an error in reading the file does not also bring up the
    // message about a wrong password.
    bool read = false;
    const bool matches = datafiles::Trap(Source("cmdExport_Click"), false, [&] {
        const bool same = cZelorUsers::CheckPassword(SystemDB(), UserID(), m_txtPassword->text());
        read = true;
        return same;
    }, true);
    if (!read)
        return false;
    if (!matches) {
        prompt::msgBox(QStringLiteral("Zadané heslo je chybné !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Export - zabezpečení"));
        m_txtPassword->setFocus();
        return false;
    }
    return true;
}

bool cZelorPrihlaseni::eventFilter(QObject* watched, QEvent* event)
{
    // Once the list has users, further focus changes read nothing. The event still goes on to the
    // base class, so the box takes the focus as usual.
    if (watched == m_cboUsers && event->type() == QEvent::FocusIn && m_cboUsers->count() == 0)
        LoadUserList();
    return QGroupBox::eventFilter(watched, event);
}
