/*
 * Shows the rent templates by name and lets the user add, edit, rename, copy and remove them. The
 * commands do not touch the list entries: they change a template and store it through m_Sablony,
 * whose events then insert, rename or drop the entry. Entries carry only the template's ID, and
 * Zvolena turns the selected one back into the template. SetControls derives the buttons from the
 * selection, and the local menu copies its state from the buttons.
 */
#include "KVR/rent/frmNajemneSablony.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/rent/cNajemnePolozkyList.h"
#include "KVR/rent/frmNajemneDefinice.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSablonyTitle = QStringLiteral("Šablony předpisů");
// The name column holds at most this many characters.
constexpr int kSablonyNazevMax = 100;

// The typed name (cut to what the column holds); empty when the prompt was cancelled.
QString SablonyNazev(const QString& Text, const QString& Title, const QString& Default)
{
    // Cancelling gives an empty name, so callers treat it just like an empty entry.
    return prompt::service().inputBox(Text, Title, Default).value_or(QString()).left(kSablonyNazevMax);
}

// A name made only of spaces counts as empty. The spaces are removed from a copy, so a name such
// as " A" passes and keeps its space.
bool SablonyPrazdny(const QString& Nazev)
{
    return QString(Nazev).remove(u' ').isEmpty();
}

} // namespace

frmNajemneSablony::frmNajemneSablony(IMainWindow& Main, cAgenda& Agenda) : QDialog(Main.Window()), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(cmd::frmNajemneSablony);
    setWindowTitle(kSablonyTitle);
    setWindowIcon(HouseIcon::Icon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QHBoxLayout(this);
    m_lstSkupiny = new QListWidget(this);
    m_lstSkupiny->setObjectName(QStringLiteral("lstSkupiny"));
    // Mouse events of an item view arrive at its viewport, so the filter for the right button has
    // to sit there and not on the list itself.
    m_lstSkupiny->viewport()->installEventFilter(this);
    layout->addWidget(m_lstSkupiny, 1);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_cmdAdd = button("cmdAdd", QStringLiteral("&Přidej"));
    m_cmdEdit = button("cmdEdit", QStringLiteral("&Upravit"));
    m_cmdRemove = button("cmdRemove", QStringLiteral("&Odstranit"));
    buttons->addStretch(1);
    QPushButton* cmdClose = button("cmdClose", QStringLiteral("Zavří&t"));
    layout->addLayout(buttons);
    resize(420, 300);

    m_mnuLocal = new QMenu(QStringLiteral("Local"), this);
    m_mnuLocal->setObjectName(QStringLiteral("mnuLocal"));
    // The object names are more than labels: eventFilter uses them to decide which button each
    // action follows.
    const auto action = [this](const char* name, const QString& text, auto slot) {
        QAction* a = m_mnuLocal->addAction(text, this, slot);
        a->setObjectName(QString::fromLatin1(name));
    };
    action("mnuAdd", QStringLiteral("Přidat ..."), [this] { cmdAdd_Click(); });
    m_mnuLocal->addSeparator();
    action("mnuEdit", QStringLiteral("Upravit ..."), [this] { cmdEdit_Click(); });
    action("mnuRename", QStringLiteral("Př&ejmenovat"), [this] { RenameItem(); });
    action("mnuCopy", QStringLiteral("Kopírovat"), [this] { CopyItem(); });
    m_mnuLocal->addSeparator();
    action("mnuRemove", QStringLiteral("Odstranit"), [this] { cmdRemove_Click(); });

    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(m_cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lstSkupiny, &QListWidget::itemSelectionChanged, this, [this] { SetControls(); });
    // A double click obeys the same condition as the edit button.
    connect(m_lstSkupiny, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_cmdEdit->isEnabled())
            cmdEdit_Click();
    });

    m_Sablony = Agenda.Data().NajemneDefinice();
    if (m_Sablony) {
        cNajemneDefinice& c = *m_Sablony;
        // Handlers are connected before LoadData below, so the first load already fills the list.
        // A later load finds entries and changes nothing, which prevents duplicates.
        m_Connections.Add(c.DataLoad.Connect([this] {
            modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.oNajemneDefinice_DataLoad"), [&] {
                if (m_lstSkupiny->count() > 0)
                    return;
                for (const ItemPtr& held : *m_Sablony)
                    PridejPolozku(held);
                if (m_lstSkupiny->count() > 0)
                    m_lstSkupiny->setCurrentRow(0);
            });
        }));
        m_Connections.Add(c.NewRecord.Connect([this](const ItemPtr& item, const ItemPtr&) {
            modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.oNajemneDefinice_NewRecord"), [&] {
                PridejPolozku(item);
                // The stored template becomes the current one. CopyItem relies on this when it
                // opens the editor right after storing.
                m_lstSkupiny->setCurrentItem(PolozkaOf(item->ID()));
            });
        }));
        m_Connections.Add(c.ItemChanged.Connect([this](const ItemPtr& item) {
            if (QListWidgetItem* entry = PolozkaOf(item->ID())) {
                // The entry keeps its place until the window is opened again.
                entry->setText(cNajemneDefinice::Typed(item)->Nazev());
            }
        }));
        // Deleting a QListWidgetItem also takes it out of the list, and deleting null does
        // nothing, so an item without an entry does no harm. The selection is cleared so that the
        // next command does not fall on a neighbour the user never chose.
        const auto drop = [this](const ItemPtr& item) {
            delete PolozkaOf(item->ID());
            m_lstSkupiny->setCurrentItem(nullptr);
            SetControls();
        };
        m_Connections.Add(c.ItemDeleted.Connect(drop));
        m_Connections.Add(c.ItemRemoved.Connect(drop));
        c.LoadData();
    }
    // Covers the case where nothing was loaded: with no selection, editing and removing are
    // disabled.
    SetControls();
    m_lstSkupiny->setFocus();
}

frmNajemneSablony::~frmNajemneSablony() = default;

// Steps past names that sort before or equal to the new one, using the rules of the locale. With
// Byt, Garáž and Sklep listed, Dům passes Byt, stops at Garáž and is inserted at 1. An equal name
// goes after the existing one.
void frmNajemneSablony::PridejPolozku(const ItemPtr& Item)
{
    // The names stand in alphabetical order.
    const QString nazev = cNajemneDefinice::Typed(Item)->Nazev();
    int at = 0;
    while (at < m_lstSkupiny->count() && QString::localeAwareCompare(m_lstSkupiny->item(at)->text(), nazev) <= 0)
        ++at;
    auto* entry = new QListWidgetItem(nazev);
    entry->setData(Qt::UserRole, Item->ID());
    m_lstSkupiny->insertItem(at, entry);
    SetControls();
}

// Gives null for an ID that is not listed, which the event handlers accept: setCurrentItem then
// just clears the current entry.
QListWidgetItem* frmNajemneSablony::PolozkaOf(int ID) const
{
    for (int i = 0; i < m_lstSkupiny->count(); ++i)
        if (m_lstSkupiny->item(i)->data(Qt::UserRole).toInt() == ID)
            return m_lstSkupiny->item(i);
    return nullptr;
}

void frmNajemneSablony::SetControls()
{
    // A list can have a current entry that is not selected, so both are tested, here and in
    // Zvolena.
    const bool selected = m_lstSkupiny->currentItem() && m_lstSkupiny->currentItem()->isSelected();
    m_cmdEdit->setEnabled(selected);
    m_cmdRemove->setEnabled(selected);
}

// Looks the template up by ID on each call instead of keeping a pointer, so the result follows the
// selection. Callers have to expect null.
frmNajemneSablony::SablonaPtr frmNajemneSablony::Zvolena() const
{
    const QListWidgetItem* entry = m_lstSkupiny->currentItem();
    if (!entry || !entry->isSelected() || !m_Sablony)
        return nullptr;
    return m_Sablony->FindItem(entry->data(Qt::UserRole).toInt());
}

// The editor works on the template handed in, and nothing is stored here. The caller has to store
// it after true, or read an existing template again after false. For a read-only agenda the
// editor's item list is switched to reading as well.
bool frmNajemneSablony::Uprav(const SablonaPtr& Sablona)
{
    frmNajemneDefinice editor(m_Agenda, m_Main.KVRAppl().SIPOKody(), this);
    editor.setNajemneDefinice(Sablona);
    if (cReadOnlyCard::ApplyDialog(&m_Agenda, editor, {editor.cmdStorno()}))
        editor.Polozky().ShowForReading();
    editor.exec();
    const bool confirmed = editor.CloseStyle() == 1;
    // Lets the editor go of the template before it is destroyed; the close style has been read by
    // then.
    editor.setNajemneDefinice(nullptr);
    return confirmed;
}

void frmNajemneSablony::cmdAdd_Click()
{
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.cmdAdd_Click"), [&] {
        const QString nazev = SablonyNazev(QStringLiteral("Zadejte název nové šablony předpisu:"), QStringLiteral("Nová šablona"),
                                           QString());
        // Cancelling the prompt ends here too and brings the same message as an empty name.
        if (SablonyPrazdny(nazev)) {
            prompt::msgBox(QStringLiteral("Před vytvořením nových položek předpisu musí být zadán název šablony !"),
                           prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
            return;
        }
        if (!m_Sablony)
            return;
        const SablonaPtr sablona = m_Sablony->CreateItem();
        sablona->setNazev(nazev);
        // A new template is stored only after the editor was confirmed. The busy cursor starts
        // afterwards, so it does not cover the time the user spends in the editor.
        if (!Uprav(sablona))
            return;
        const cBusyCursor busy;
        // True goes with templates that are new, here and in CopyItem; editing and renaming pass
        // false.
        m_Sablony->UlozSablonu(sablona, true);
    });
}

// There is no read-only refusal here, unlike in the other commands, because Uprav then opens the
// editor for reading.
void frmNajemneSablony::cmdEdit_Click()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.cmdEdit_Click"), [&] {
        const SablonaPtr sablona = Zvolena();
        if (!sablona)
            return;
        // The condition below tests this first, so a cancelled edit never reaches UlozSablonu and
        // goes straight to the reload, which discards the changes made in memory.
        const bool confirmed = Uprav(sablona);
        const cBusyCursor busy;
        // A failed store, like a cancelled edit, reads the stored template again.
        if (!confirmed || !m_Sablony->UlozSablonu(sablona, false))
            m_Sablony->ReLoadData(sablona->Key());
    });
}

// A blank or unchanged name ends quietly without storing anything. The name is set on the template
// before it is stored, so a failed store has to reload it to bring the old name back.
void frmNajemneSablony::RenameItem()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.RenameItem"), [&] {
        const SablonaPtr sablona = Zvolena();
        if (!sablona || cReadOnlyCard::Refuses(&m_Agenda))
            return;
        const QString puvodni = sablona->Nazev();
        const QString nazev = SablonyNazev(QStringLiteral("Zadejte nový název šablony předpisu:"),
                                           QStringLiteral("Původní název: ") + puvodni, puvodni);
        if (SablonyPrazdny(nazev) || nazev == puvodni)
            return;
        sablona->setNazev(nazev);
        const cBusyCursor busy;
        if (!m_Sablony->UlozSablonu(sablona, false))
            m_Sablony->ReLoadData(sablona->Key());
    });
}

void frmNajemneSablony::CopyItem()
{
    // Declared outside the frame so that the editor opens only after the frame and its busy cursor
    // have ended.
    bool copied = false;
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.CopyItem"), [&] {
        const SablonaPtr sablona = Zvolena();
        if (!sablona || cReadOnlyCard::Refuses(&m_Agenda))
            return;
        if (prompt::msgBox(QStringLiteral("Vytvořit kopii šablony předpisu: \"%1\"?").arg(sablona->Nazev()), prompt::Buttons::YesNo,
                           prompt::Icon::Question, kSablonyTitle, 1)
            != prompt::Answer::Yes)
            return;
        const QString nazev = SablonyNazev(QStringLiteral("Zadejte nový název kopírované šablony předpisu:"),
                                           QStringLiteral("Původní název: ") + sablona->Nazev(), QString());
        if (SablonyPrazdny(nazev))
            return;
        const cBusyCursor busy;
        // The name is set on the clone, so the original template stays as it was. Storing the
        // clone as new adds its entry through the NewRecord handler, which also makes it current.
        const SablonaPtr kopie = sablona->Clone();
        kopie->setNazev(nazev);
        copied = m_Sablony->UlozSablonu(kopie, true);
    });
    // The editor opens at once on the stored copy.
    if (copied)
        cmdEdit_Click();
}

// The template is looked up again after the question has been answered, so the removal acts on
// what is selected at that moment and does nothing if there is no selection. The entry itself
// disappears through the drop handler.
void frmNajemneSablony::cmdRemove_Click()
{
    modUtils::Log().Frame(QStringLiteral("KVR.frmNajemneSablony.cmdRemove_Click"), [&] {
        if (m_lstSkupiny->count() == 0 || !Zvolena() || cReadOnlyCard::Refuses(&m_Agenda))
            return;
        if (prompt::msgBox(QStringLiteral("Odstranit zvolenou šablonu předpisu ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                           kSablonyTitle, 2)
            != prompt::Answer::Yes)
            return;
        const cBusyCursor busy;
        if (const SablonaPtr sablona = Zvolena())
            m_Sablony->OdstranSablonu(sablona->Key());
    });
}

// Opens the local menu when the right button is released. The matching press is swallowed, so the
// menu acts on the selected template and not on the one under the pointer.
bool frmNajemneSablony::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lstSkupiny->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const auto actions = m_mnuLocal->actions();
        // Removing follows its own button, while editing, renaming and copying all follow the edit
        // button. Adding needs no selection and is left as it is.
        for (QAction* a : actions) {
            if (a->objectName() == QLatin1String("mnuRemove"))
                a->setEnabled(m_cmdRemove->isEnabled());
            else if (a->objectName() != QLatin1String("mnuAdd") && !a->isSeparator())
                a->setEnabled(m_cmdEdit->isEnabled());
        }
        m_mnuLocal->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    // A right click leaves the selection as it was.
    if (watched == m_lstSkupiny->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return QDialog::eventFilter(watched, event);
}
