/*
 * Runs the dialog that lists the users and shows the rights of the selected one as check boxes.
 * Selecting a row loads that user from the system database into m_LoadedUser, and saving writes
 * the boxes back through the same object in a transaction. The enabled state of the Save button
 * doubles as the mark of unsaved changes, which is asked before the selection moves, a user is
 * added or the Close button ends the dialog. m_Filling mutes the list handlers while the code
 * itself changes the lists. Removing rights or users is rolled back when the register check finds
 * no administrator left.
 */
#include "KVR/datafiles/frmDefineUsers.h"

#include "KVR/datafiles/frmDefineUsersNew.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/session/cUser.h"
#include "KVR/session/cUserRegister.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>

namespace {

const QString TitleRemove = QStringLiteral("Odstranění uživatele");
const QString TitleSecurity = QStringLiteral("Zabezpečení");

QString noAdministratorLeft()
{
    return QStringLiteral("Změna nebyla uložena: v systému by nezůstal žádný uživatel, který se může přihlásit "
                          "a definovat uživatele !");
}

// The two letters in front matter: NactiUzivatele cuts exactly two characters off to get the
// number back, so "ID42" gives 42.
QString keyOf(int id)
{
    return QStringLiteral("ID%1").arg(id);
}

// No item gives an empty key, which never equals a key made by keyOf.
QString itemKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

frmDefineUsers::frmDefineUsers(std::shared_ptr<cDAODBServices> systemDb, std::shared_ptr<cUser> currentUser,
                               QWidget* parent)
    : QDialog(parent)
    , m_SystemDb(std::move(systemDb))
    , m_CurrentUser(std::move(currentUser))
{
    setObjectName(cmd::frmDefineUsers);
    setWindowTitle(QStringLiteral("Evidence uživatelů"));
    lvwUsers = new QTreeWidget(this);
    lvwUsers->setObjectName(QStringLiteral("lvwUsers"));
    lvwUsers->setHeaderLabels({QStringLiteral("Plné jméno"), QStringLiteral("Zkratka")});
    lvwUsers->setRootIsDecorated(false);
    lvwUsers->setToolTip(QStringLiteral("Seznam uživatelů v evidenci"));
    lvwUsers->setContextMenuPolicy(Qt::CustomContextMenu);
    lvwUsers->header()->resizeSection(0, 200);
    lvwRights = new QListWidget(this);
    lvwRights->setObjectName(QStringLiteral("lvwRights"));
    lvwRights->setContextMenuPolicy(Qt::CustomContextMenu);
    const QStringList areas = kvrdata::SystemRightAreas();
    for (int i = 0; i < areas.size(); ++i) {
        auto* item = new QListWidgetItem(kvrdata::SystemRightCaption(areas[i]), lvwRights);
        // Kept for the rights stored with it; nothing asks it yet.
        if (areas[i] == u"PredpisyUpdate") {
            item->setText(item->text() + QStringLiteral("\n(zatím je nevyžaduje žádný příkaz)"));
            item->setToolTip(QStringLiteral("Oprávnění se ukládá, ale program podle něj zatím nic nepovoluje ani nezakazuje."));
        }
        // The area name travels with the item, because the visible text is a caption that may
        // carry an added note. Loading and saving both find the right by this data, never by the
        // text.
        item->setData(Qt::UserRole, areas[i]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    cmdNewUser = new QPushButton(QStringLiteral("&Nový uživatel"), this);
    cmdNewUser->setObjectName(QStringLiteral("cmdNewUser"));
    cmdNewUser->setToolTip(QStringLiteral("Přidání nového uživatele"));
    cmdSave = new QPushButton(QStringLiteral("&Uložit"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Uložení změn nastavení uživatelských práv"));
    cmdClose = new QPushButton(QStringLiteral("Zavří&t"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    mnuUsers = new QMenu(QStringLiteral("Uživatelé"), this);
    mnuUsersNew = mnuUsers->addAction(QStringLiteral("Nový ..."), this, &frmDefineUsers::NewUser);
    mnuUsersNew->setObjectName(QStringLiteral("mnuUsersNew"));
    mnuUsers->addSeparator();
    mnuUsersRemove = mnuUsers->addAction(QStringLiteral("Odstranit"), this, &frmDefineUsers::RemoveUser);
    mnuUsersRemove->setObjectName(QStringLiteral("mnuUsersRemove"));
    mnuUsers->addSeparator();
    mnuUsersPassword = mnuUsers->addAction(QStringLiteral("Změnit heslo ..."), this, &frmDefineUsers::ChangePassword);
    mnuUsersPassword->setObjectName(QStringLiteral("mnuUsersPassword"));
    mnuRight = new QMenu(QStringLiteral("Práva"), this);
    mnuRightSave = mnuRight->addAction(QStringLiteral("Uložit"), this, [this] { SaveRights(); });
    mnuRightSave->setObjectName(QStringLiteral("mnuRightSave"));
    mnuRightSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The action is added to the dialog itself as well, so that Ctrl+S works without the popup
    // menu being open.
    addAction(mnuRightSave);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Uživatelé v evidenci:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Povolené operace:"), this), 0, 1);
    layout->addWidget(lvwUsers, 1, 0);
    layout->addWidget(lvwRights, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNewUser);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // The width fits the longest caption: the column's size hint, the frame on both sides and 8
    // pixels to spare.
    lvwRights->setMinimumWidth(lvwRights->sizeHintForColumn(0) + 2 * lvwRights->frameWidth() + 8);
    layout->setColumnStretch(0, 1);
    resize(minimumSizeHint().width() + 220, 340);

    connect(cmdNewUser, &QPushButton::clicked, this, &frmDefineUsers::NewUser);
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveRights(); });
    connect(cmdClose, &QPushButton::clicked, this, &frmDefineUsers::cmdClose_Click);
    connect(lvwUsers, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { lvwUsers_ItemClick(item); });
    connect(lvwUsers, &QWidget::customContextMenuRequested, this, &frmDefineUsers::lvwUsers_Menu);
    connect(lvwRights, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuRight->popup(lvwRights->viewport()->mapToGlobal(at)); });
    // Connected only after the items are built, since setting their text, data and check state
    // would emit itemChanged too.
    connect(lvwRights, &QListWidget::itemChanged, this, &frmDefineUsers::lvwRights_Changed);
    setSaveEnabled(false);
    // Comes last: it selects the first user, and the handler connected above then loads that
    // user's rights into the finished check list.
    loadUsers();
}

frmDefineUsers::~frmDefineUsers() = default;

// Button and menu action change together, so the Ctrl+S shortcut is available exactly when the
// button is. Other methods read only the button to learn whether there is something to save.
void frmDefineUsers::setSaveEnabled(bool enabled)
{
    cmdSave->setEnabled(enabled);
    mnuRightSave->setEnabled(enabled);
}

// Constructing the item with the tree as its parent appends it at the end and gives the tree
// ownership. The key in the first column's user data is what links the row to the user's ID.
QTreeWidgetItem* frmDefineUsers::addItem(int id, const QString& fullName, const QString& userName)
{
    auto* item = new QTreeWidgetItem(lvwUsers, {fullName, userName});
    item->setData(0, Qt::UserRole, keyOf(id));
    return item;
}

void frmDefineUsers::loadUsers()
{
    // User 1 is listed only when the logged-in user is user 1; for anyone else, or with no current
    // user, the query leaves that row out.
    const bool developer = m_CurrentUser && m_CurrentUser->ID() == 1;
    const auto rs = m_SystemDb->OpenRecordset(developer ? QStringLiteral("SELECT * FROM Uzivatele ORDER BY Jmeno;")
                                                        : QStringLiteral("SELECT * FROM Uzivatele WHERE ((ID)<>1) ORDER BY Jmeno;"),
                                              int(jet::RecordsetTypeEnum::Snapshot));
    m_Filling = true;
    // A recordset that could not be opened is treated like an empty one: no rows are added and the
    // rights list is disabled below.
    for (; rs && !rs->isEOF(); rs->MoveNext())
        addItem(vb::CLng(rs->value(QStringLiteral("ID"))), vb::CStr(vb::Nz(rs->value(QStringLiteral("Jmeno")), QString())),
                vb::CStr(vb::Nz(rs->value(QStringLiteral("User")), QString())));
    m_Filling = false;
    if (lvwUsers->topLevelItemCount() == 0) {
        lvwRights->setEnabled(false);
        return;
    }
    // Has to follow the clearing of m_Filling, otherwise the selection handler would return at
    // once and no rights would be loaded.
    lvwUsers->setCurrentItem(lvwUsers->topLevelItem(0));
}

void frmDefineUsers::NactiUzivatele(const QString& key)
{
    std::optional<cBusyCursor> busy(std::in_place);
    // Dropped before the attempt, so that a failed load leaves no user behind whom a later save,
    // removal or password change could still reach.
    m_LoadedUser.reset();
    auto user = std::make_shared<cUser>();
    user->setDAODB(m_SystemDb);
    if (!user->Login(key.mid(2).toInt(), true)) {
        // The busy cursor sits in an optional so that it can be ended before the message box waits
        // for an answer.
        busy.reset();
        lvwRights->setEnabled(false);
        prompt::msgBox(QStringLiteral("Nelze načíst nastavení práv zvoleného uživatele !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    m_LoadedUser = user;
    // Each setCheckState may emit itemChanged; without the flag, merely showing a user would
    // enable Save.
    m_Filling = true;
    for (int i = 0; i < lvwRights->count(); ++i) {
        QListWidgetItem* item = lvwRights->item(i);
        item->setCheckState(user->Right(item->data(Qt::UserRole).toString()) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    m_Filling = false;
    lvwRights->setEnabled(true);
}

void frmDefineUsers::lvwUsers_ItemClick(QTreeWidgetItem* item)
{
    // The item is null when the selection is cleared, as RemoveUser does at its end.
    if (m_Filling || !item)
        return;
    // The user is already loaded, and reading him again would overwrite ticks that are not saved
    // yet.
    if (m_LoadedUser && itemKey(item) == keyOf(m_LoadedUser->ID()))
        return;
    // The previous user's changes must be offered for saving here, while m_LoadedUser and the
    // check boxes still belong to him. The load below replaces both.
    if (cmdSave->isEnabled())
        SaveRights();
    NactiUzivatele(itemKey(item));
}

void frmDefineUsers::lvwUsers_Menu(const QPoint& at)
{
    const bool onItem = lvwUsers->itemAt(at) != nullptr;
    // A right click first makes the row under the pointer current, which loads its user, because
    // Remove and Change password work on the current row and on m_LoadedUser. Over empty space
    // only adding a user stays enabled.
    if (onItem)
        lvwUsers->setCurrentItem(lvwUsers->itemAt(at));
    mnuUsersRemove->setEnabled(onItem);
    mnuUsersPassword->setEnabled(onItem);
    mnuUsers->popup(lvwUsers->viewport()->mapToGlobal(at));
}

void frmDefineUsers::lvwRights_Changed(QListWidgetItem*)
{
    if (!m_Filling)
        setSaveEnabled(true);
}

// Writes all boxes of the loaded user inside one transaction: -1 for a ticked right, 0 for the
// others. The administrator check runs after the save and before the commit, so it judges the
// state that the commit would make permanent. m_LoadedUser must be set by the caller.
frmDefineUsers::Stored frmDefineUsers::storeRights()
{
    if (!m_SystemDb->BeginTrans())
        return Stored::Failed;
    for (int i = 0; i < lvwRights->count(); ++i) {
        const QListWidgetItem* item = lvwRights->item(i);
        m_LoadedUser->setRight(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked ? -1 : 0);
    }
    // Another station may have changed the others' rights meanwhile: the stored rows decide.
    Stored refused = Stored::Done;
    if (!m_LoadedUser->SaveProperties())
        refused = Stored::Failed;
    else if (!cUserRegister::KeepsAnAdministrator(*m_SystemDb))
        refused = Stored::NoAdministrator;
    if (refused != Stored::Done) {
        m_SystemDb->RollBack();
        // The rollback restores only the database. The object still holds the refused rights, so
        // it is read again, and selfRefusal can go on comparing the boxes with what is stored.
        m_LoadedUser->LoadProperties();
        return refused;
    }
    return m_SystemDb->CommitTrans(false) ? Stored::Done : Stored::Failed;
}

// Returns the message that forbids the save, or an empty string when it may go on. It must run
// before storeRights, which overwrites the rights compared here.
QString frmDefineUsers::selfRefusal() const
{
    if (!m_CurrentUser || m_CurrentUser->ID() != m_LoadedUser->ID())
        return {};
    for (int i = 0; i < lvwRights->count(); ++i) {
        const QListWidgetItem* item = lvwRights->item(i);
        const QString area = item->data(Qt::UserRole).toString();
        // Only taking away a right he now holds is refused. If his DefineUser is -1 and the box is
        // unticked, the message is returned; if it was 0 already, the unticked box changes nothing
        // and passes.
        if ((area == u"Aplikace" || area == u"DefineUser") && item->checkState() != Qt::Checked
            && m_LoadedUser->Right(area) != 0)
            return QStringLiteral("Sám sobě nemůžete odebrat oprávnění „%1“ !\r\nOdebrat vám je může jen jiný uživatel "
                                  "s oprávněním „Definice uživatelů“.")
                .arg(kvrdata::SystemRightCaption(area));
    }
    return {};
}

// Returns true only after the rights were committed. After a "no", a refusal or a failure the Save
// button keeps its state and the ticks stay as they were set.
bool frmDefineUsers::SaveRights()
{
    if (prompt::msgBox(QStringLiteral("Uložit změny v nastavení přístupových práv ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Uložení nastavení"))
        != prompt::Answer::Yes)
        return false;
    // Both selfRefusal and storeRights use m_LoadedUser without a test of their own, so this check
    // has to precede them.
    if (!m_LoadedUser) {
        datafiles::LogError(QStringLiteral("KVR.frmDefineUsers.cmdSave_Click"), 91,
                            QStringLiteral("Object variable or With block variable not set"));
        return false;
    }
    if (const QString refusal = selfRefusal(); !refusal.isEmpty()) {
        prompt::msgBox(refusal, prompt::Buttons::Ok, prompt::Icon::Exclamation, TitleSecurity);
        return false;
    }
    // The lambda limits the busy cursor to the database work; it is gone before any of the
    // messages below appears.
    const Stored stored = [this] {
        const cBusyCursor busy;
        return storeRights();
    }();
    if (stored == Stored::NoAdministrator) {
        prompt::msgBox(noAdministratorLeft(), prompt::Buttons::Ok, prompt::Icon::Exclamation, TitleSecurity);
        return false;
    }
    if (stored != Stored::Done) {
        prompt::msgBox(QStringLiteral("Nastavení přístupových práv nebylo uloženo !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return false;
    }
    // The logged-in user's session object is separate from the one loaded here, so when he edits
    // himself the new rights are copied over and the session does not keep the old ones.
    if (m_CurrentUser && m_CurrentUser->ID() == m_LoadedUser->ID()) {
        for (const QString& area : kvrdata::SystemRightAreas())
            m_CurrentUser->setRight(area, m_LoadedUser->Right(area));
    }
    // Focus moves first, because disabling a focused button would let Qt pass the focus on to
    // another widget by itself.
    cmdClose->setFocus();
    setSaveEnabled(false);
    return true;
}

// Changes are offered for saving while m_LoadedUser still exists, then the dialog closes whatever
// the answer was.
void frmDefineUsers::cmdClose_Click()
{
    if (cmdSave->isEnabled())
        SaveRights();
    m_LoadedUser.reset();
    accept();
}

void frmDefineUsers::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same way as the Close button, since QDialog's own handling would reject the
    // dialog without the question about unsaved changes.
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDefineUsers::closeEvent(QCloseEvent* event)
{
    m_LoadedUser.reset();
    QDialog::closeEvent(event);
}

int frmDefineUsers::newUserId()
{
    for (;;) {
        // The lower bound is included and the upper one is not, so IDs run from 2 to 2147483646:
        // user 1 is never drawn and the value fits a signed int.
        const int id = int(QRandomGenerator::system()->bounded(2u, 0x7FFFFFFFu));
        const auto rs = m_SystemDb->OpenRecordset(QStringLiteral("SELECT ID FROM Uzivatele WHERE ID = ?"),
                                                  int(jet::RecordsetTypeEnum::Snapshot), {id});
        // A failed query returns 0, which the caller takes as "no ID". A number already in use
        // leads to another draw.
        if (!rs)
            return 0;
        if (rs->isEOF())
            return id;
    }
}

void frmDefineUsers::PridejUzivatele(const frmDefineUsersNew& dialog)
{
    // Every other user counts, user 1 too, though he is not named.
    if (const QString clash = cUserRegister::NameClash(*m_SystemDb, dialog.FullName(), dialog.UserName());
        !clash.isEmpty()) {
        prompt::msgBox(QStringLiteral("Duplicita záznamů !\r\nV registru uživatelů již existuje uživatel s tímto jménem !\r\n"
                                      "Jméno „%1“ již užívá jiný uživatel jako plné nebo zkrácené jméno.\r\n"
                                      "Vytvoření nového uživatele nebylo úspěšné z důvodu existence duplicitních hodnot. "
                                      "Zvolte jiné jméno pro nově zakládaného uživatele a vytvořte ho znovu.")
                           .arg(clash),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, TitleSecurity);
        return;
    }
    std::optional<cBusyCursor> busy(std::in_place);
    const int id = newUserId();
    // The chain stops at the first step that fails, and the commit is reached only when both
    // inserts succeeded. The second insert copies the names and types of user 1's parameters with
    // the value 0, so the newcomer has the same set of rights with none granted: a DefineUser of
    // -1 there becomes 0 here.
    const bool added = id != 0 && m_SystemDb->BeginTrans()
        && m_SystemDb->Execute(QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (?, ?, ?, ?)"),
                               {id, dialog.FullName(), dialog.UserName(), modSecurity::PasswordEncode(dialog.Password())})
        && m_SystemDb->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                              "SELECT ? AS V1, ValueName, ValueType, 0 AS V2 FROM Parametry WHERE UserID = 1"),
                               {id})
        && m_SystemDb->CommitTrans(false);
    busy.reset();
    if (!added) {
        // No transaction is open when the ID could not be drawn or BeginTrans failed, so the
        // rollback is made conditional.
        if (m_SystemDb->TransWork())
            m_SystemDb->RollBack();
        datafiles::LogError(QStringLiteral("KVR.frmDefineUsers.PridejUzivatele"), m_SystemDb->LastError(),
                            m_SystemDb->ErrorDescription());
        return;
    }
    // Done after the commit, because selecting the row makes the handler load the new user from
    // the database. The row stands at the end of the list, outside the order by name, until the
    // dialog is opened again.
    QTreeWidgetItem* item = addItem(id, dialog.FullName(), dialog.UserName());
    lvwUsers->setCurrentItem(item);
}

void frmDefineUsers::NewUser()
{
    // Pending changes of the shown user come first: adding a user selects his row and replaces
    // m_LoadedUser.
    if (cmdSave->isEnabled())
        SaveRights();
    frmDefineUsersNew dialog(this);
    dialog.exec();
    if (dialog.CloseStyle() == 1)
        PridejUzivatele(dialog);
}

// The user and his parameters go together or not at all. The administrator check follows both
// deletes inside the transaction, so it sees the register without him and can still be answered by
// a rollback.
frmDefineUsers::Stored frmDefineUsers::removeFromDatabase(int id)
{
    if (!m_SystemDb->BeginTrans())
        return Stored::Failed;
    if (!m_SystemDb->Execute(QStringLiteral("DELETE * FROM Uzivatele WHERE ((ID)=?)"), {id})
        || !m_SystemDb->Execute(QStringLiteral("DELETE * FROM Parametry WHERE ((UserID)=?)"), {id})) {
        m_SystemDb->RollBack();
        return Stored::Failed;
    }
    if (!cUserRegister::KeepsAnAdministrator(*m_SystemDb)) {
        m_SystemDb->RollBack();
        return Stored::NoAdministrator;
    }
    return m_SystemDb->CommitTrans(false) ? Stored::Done : Stored::Failed;
}

void frmDefineUsers::RemoveUser()
{
    QTreeWidgetItem* item = lvwUsers->currentItem();
    // The row is taken from the tree but the ID to delete from m_LoadedUser, so both are needed;
    // the selection handler keeps them on the same user.
    if (!item || !m_LoadedUser)
        return;
    if (m_CurrentUser && itemKey(item) == keyOf(m_CurrentUser->ID())) {
        prompt::msgBox(QStringLiteral("Aktuálně přihlášeného uživatele nelze odstranit !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, TitleRemove);
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuálně vybraného uživatele ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, TitleRemove, 2)
        != prompt::Answer::Yes)
        return;
    if (const Stored removed = removeFromDatabase(m_LoadedUser->ID()); removed != Stored::Done) {
        prompt::msgBox(removed == Stored::NoAdministrator ? noAdministratorLeft() : QStringLiteral("Uživatel nebyl odstraněn !"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, TitleRemove);
        return;
    }
    m_LoadedUser.reset();
    // Deleting the current row makes the tree choose another one, and without the flag the handler
    // would load that user at once.
    m_Filling = true;
    delete item;
    m_Filling = false;
    if (lvwUsers->topLevelItemCount() == 0)
        lvwRights->setEnabled(false);
    // With no current row, a click on any remaining one counts as a change and loads its user. Had
    // the tree's own choice stayed current, clicking it would emit nothing.
    lvwUsers->setCurrentItem(nullptr);
    prompt::msgBox(QStringLiteral("Uživatel byl odstraněn !"), prompt::Buttons::Ok, prompt::Icon::Information, TitleRemove);
}

// Works on the loaded user and writes at once through UpdatePassword, independent of the Save
// button. The dialog gets 0 as the current user's ID when nobody is logged in, and only a
// CloseStyle of 1 leads to the update.
void frmDefineUsers::ChangePassword()
{
    if (!m_LoadedUser)
        return;
    frmDefineUsersPassword dialog(this);
    dialog.setOldPassword(m_LoadedUser->Password());
    dialog.setCurrentUserID(m_CurrentUser ? m_CurrentUser->ID() : 0);
    dialog.exec();
    if (dialog.CloseStyle() == 1 && !m_LoadedUser->UpdatePassword(dialog.NewPassword()))
        prompt::msgBox(QStringLiteral("Změna hesla nebyla úspěšná !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Změna hesla"));
}
