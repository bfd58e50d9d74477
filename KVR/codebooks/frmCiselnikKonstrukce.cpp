/*
 * Shows and edits the construction elements of the agenda's code book: a kind is chosen in the
 * toolbar, a group on the left, and its elements stand on the right. ChooseObjekt takes the
 * collection of the kind, connects to its events and asks for a load; DataLoad then lists the
 * groups and ChooseSkupina fills the elements. Adding, editing and deleting go to the collection,
 * and the rows follow from its events. The collection is shared, so changes made by other windows
 * arrive the same way. m_ShownGroup holds the ID of the group whose elements are listed, "0" for
 * none.
 */
#include "KVR/codebooks/frmCiselnikKonstrukce.h"

#include "KVR/windowparts/ChildFrame.h"

#include "KVR/codebooks/frmCiselnikKonstrukceDlg.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QShowEvent>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QResizeEvent>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace {


// An unchecked cast: pass only items that come from a KonstrukceTypy collection.
const cKonstrukceTypyItem& Prvek(const cEntityItem& item)
{
    return static_cast<const cKonstrukceTypyItem&>(item);
}

} // namespace

// The toolbar, the lists and their connections are made before ChooseObjekt runs at the end, since
// the load it starts reaches back into them through the events.
frmCiselnikKonstrukce::frmCiselnikKonstrukce(IMainWindow& main, cAgenda& agenda) : QWidget(nullptr), m_Agenda(agenda)
{
    setObjectName(cmd::frmCiselnikKonstrukce);
    setWindowTitle(QStringLiteral("Konstrukční prvky"));
    m_tbKonstr = new QToolBar(this);
    m_tbKonstr->setObjectName(QStringLiteral("tbKonstr"));
    m_tbKonstr->setIconSize(QSize(16, 16));
    const struct {
        const char* key;
        const char* tip;
    } buttons[] = {{"", ""}, {"NEW", "Nový záznam"}, {"EDIT", "Upravit záznam"}, {"", ""}, {"PREVIEW", "Náhled sestavy"},
                   {"PRINT", "Tisk"}, {"", ""}, {"DELETE", "Odstranění záznamu"}, {"", ""}};
    for (const auto& b : buttons) {
        // An empty key stands for a separator.
        if (!*b.key) {
            m_tbKonstr->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QIcon icon = ToolButtonIcon(key, style());
        if (icon.isNull())   // the main toolbar has no edit or delete button
            icon = style()->standardIcon(key == QLatin1String("EDIT") ? QStyle::SP_FileDialogInfoView : QStyle::SP_TrashIcon);
        QAction* action = m_tbKonstr->addAction(icon, QString::fromUtf8(b.tip));
        // Button() finds the action by this object name; the data carries the same key to the
        // click handler.
        action->setObjectName(key);
        action->setData(key);
        // EDIT and DELETE wait for EnableEdit.
        action->setEnabled(key == QLatin1String("NEW"));
    }
    m_cboObjekt = new QComboBox(this);
    m_cboObjekt->setObjectName(QStringLiteral("cboObjekt"));
    m_cboObjekt->setFixedWidth(twips::toPixels(2295));
    // The item data is the kind that ChooseObjekt reads and hands to the agenda, so the order of
    // the entries is free.
    m_cboObjekt->addItem(QStringLiteral("Budovy"), kvrKonstrukceTyp_Budova);
    m_cboObjekt->addItem(QStringLiteral("Bytové prostory"), kvrKonstrukceTyp_Byt);
    m_cboObjekt->addItem(QStringLiteral("Nebytové prostory"), kvrKonstrukceTyp_Prostor);
    m_tbKonstr->addWidget(m_cboObjekt);
    m_lstSkupina = new QListWidget(this);
    m_lstSkupina->setObjectName(QStringLiteral("lstSkupina"));
    m_lvKonstrukce = new QTreeWidget(this);
    m_lvKonstrukce->setObjectName(QStringLiteral("lvKonstrukce"));
    m_lvKonstrukce->setRootIsDecorated(false);
    m_lvKonstrukce->setAllColumnsShowFocus(true);
    m_lvKonstrukce->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Jednotka"), QStringLiteral("Pořadí"),
                                     QStringLiteral("Poznámka")});
    const int widths[] = {4080, 1200, 960, 3000};
    for (int c = 0; c < 4; ++c)
        m_lvKonstrukce->setColumnWidth(c, twips::toPixels(widths[c]));
    m_lvKonstrukce->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_lvKonstrukce->headerItem()->setTextAlignment(2, Qt::AlignCenter);

    connect(m_tbKonstr, &QToolBar::actionTriggered, this, [this](QAction* action) {
        const QString key = action->data().toString();
        if (key == QLatin1String("NEW"))
            NovyZaznam();
        else if (key == QLatin1String("EDIT"))
            UpravZaznam();
        else if (key == QLatin1String("DELETE"))
            cmdRemove_Click();
    });
    connect(m_cboObjekt, &QComboBox::activated, this, &frmCiselnikKonstrukce::ChooseObjekt);
    // A click on another group raises both signals, and ChooseSkupina ignores the second because
    // the group is already shown. The click alone matters after the collection was cleared: the
    // group is still current, so no row change comes, yet its elements must be listed again.
    connect(m_lstSkupina, &QListWidget::currentRowChanged, this, &frmCiselnikKonstrukce::ChooseSkupina);
    connect(m_lstSkupina, &QListWidget::itemClicked, this, &frmCiselnikKonstrukce::ChooseSkupina);
    connect(m_lvKonstrukce, &QTreeWidget::itemClicked, this, [this] {
        EnableEdit(true);
        m_ElementClicked = true;
    });
    // A double click opens the card only when an element was clicked since the group was filled.
    // Opening uses that click up.
    connect(m_lvKonstrukce, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Button(QStringLiteral("EDIT"))->isEnabled() && m_ElementClicked) {
            UpravZaznam();
            m_ElementClicked = false;
        }
    });
    // The whole work area of the main window.
    const QSize area = main.MdiArea() ? main.MdiArea()->size() : QSize();
    // An area of 1012 x 732 gives a window of 1000 x 700. With no area, or one at most 200 pixels
    // wide, 11000 x 6000 twips are taken. The size is kept for showEvent, which places the frame
    // by it.
    m_DesignSize = area.isValid() && area.width() > 200 ? area - QSize(12, 32) : QSize(twips::toPixels(11000), twips::toPixels(6000));
    resize(m_DesignSize);
    // Setting the index in code does not raise activated, so the first load is started by hand.
    m_cboObjekt->setCurrentIndex(0);
    ChooseObjekt();
}

frmCiselnikKonstrukce::~frmCiselnikKonstrukce() = default;

// Null for a key that is not in the toolbar. The callers here use the result unchecked, so their
// keys must stay in the table of buttons.
QAction* frmCiselnikKonstrukce::Button(const QString& Key) const
{
    return m_tbKonstr->findChild<QAction*>(Key);
}

void frmCiselnikKonstrukce::EnableEdit(bool enabled)
{
    Button(QStringLiteral("EDIT"))->setEnabled(enabled);
    Button(QStringLiteral("DELETE"))->setEnabled(enabled);
}

// Switches the window to another kind. The lists are emptied and the old handlers disconnected
// before the new collection is taken, so that no event of the former kind can write into the lists
// of the new one.
void frmCiselnikKonstrukce::ChooseObjekt()
{
    const cBusyCursor busy;
    m_lvKonstrukce->clear();
    {
        // Keeps the emptying from reaching ChooseSkupina while m_oKonstrukce is still the former
        // collection.
        const QSignalBlocker block(m_lstSkupina);
        m_lstSkupina->clear();
    }
    // Without this a group of the new kind with the same ID as the one shown last would be taken
    // for already listed, and its elements would not appear.
    m_ShownGroup = QStringLiteral("0");
    // The handlers of the kind shown before go quiet.
    m_Connections.DisconnectAll();
    const int kind = m_cboObjekt->currentData().toInt();
    m_oKonstrukce = m_Agenda.Data().KonstrukceTypy(kind);
    if (m_oKonstrukce) {
        // Connected before the load, because the lists are filled only from the DataLoad event.
        ConnectEvents();
        m_oKonstrukce->LoadData(kind);
    }
}

// Each connection goes into m_Connections, which ChooseObjekt empties on a change of kind. A
// handler added outside it would go on answering for the old collection.
void frmCiselnikKonstrukce::ConnectEvents()
{
    m_Connections.Add(m_oKonstrukce->DataLoad.Connect([this] { DataLoad(); }));
    m_Connections.Add(m_oKonstrukce->NewRecord.Connect([this](const auto& item, const auto& before) {
        // A group itself (parent 0), an element of another group and one that has its row already
        // are passed over. With group "5" shown, only a new element whose parent is 5 gets a row.
        if (Prvek(*item).Parent() == 0 || QString::number(Prvek(*item).Parent()) != m_ShownGroup || Row(item->Key()))
            return;
        // The new row goes before the given item; with none given, or one that is not listed here,
        // it goes to the end.
        const int at = before ? RowIndex(before->Key()) : -1;
        m_lvKonstrukce->insertTopLevelItem(at >= 0 ? at : m_lvKonstrukce->topLevelItemCount(), MakeRow(*item));
    }));
    // The texts change in place. The row does not move, even when its order number is another one
    // now.
    m_Connections.Add(m_oKonstrukce->ItemChanged.Connect([this](const auto& item) {
        if (QTreeWidgetItem* row = Row(item->Key()))
            ShowRow(row, *item);
    }));
    // Deleting a tree item also takes it out of the tree, and deleting null does nothing, so an
    // element of another group needs no test.
    m_Connections.Add(m_oKonstrukce->ItemDeleted.Connect([this](const auto& item) {
        delete Row(item->Key());
        EnableEdit(false);
    }));
    m_Connections.Add(m_oKonstrukce->ItemRemoved.Connect([this](const auto& item) { delete Row(item->Key()); }));
    m_Connections.Add(m_oKonstrukce->Cleared.Connect([this] {
        m_lvKonstrukce->clear();
        m_ShownGroup = QStringLiteral("0");
        Button(QStringLiteral("NEW"))->setEnabled(false);
        EnableEdit(false);
    }));
}

// Ends on the first group with its first element current. With no groups at all it stops early and
// leaves the buttons as they are.
void frmCiselnikKonstrukce::DataLoad()
{
    // Another window's load of the shared code book finds the groups listed already.
    if (m_lvKonstrukce->topLevelItemCount() == 0 && m_lstSkupina->count() == 0) {
        // Holds back the row signals only while the groups are added; the block ends before a
        // group is made current.
        const QSignalBlocker block(m_lstSkupina);
        for (const auto& item : *m_oKonstrukce) {
            // Groups and elements share one collection: an item with parent 0 is a group, and an
            // element carries the ID of its group as parent.
            if (Prvek(*item).Parent() != 0)
                continue;
            auto* line = new QListWidgetItem(Prvek(*item).Nazev(), m_lstSkupina);
            line->setData(Qt::UserRole, item->ID());
        }
    }
    if (m_lstSkupina->count() == 0)
        return;
    m_lstSkupina->setCurrentRow(0);
    // Called directly as well, since setCurrentRow raises no signal when the first row is current
    // already. If the signal did come, this call finds the group shown and returns.
    ChooseSkupina();
    Button(QStringLiteral("NEW"))->setEnabled(true);
    // Must follow ChooseSkupina, which switches both buttons off.
    EnableEdit(true);
}

// Lists the elements of the current group. Nothing happens without a group or a collection, or
// when the group is shown already, so it may be called more than once for one choice.
void frmCiselnikKonstrukce::ChooseSkupina()
{
    const QListWidgetItem* group = m_lstSkupina->currentItem();
    if (!group || !m_oKonstrukce)
        return;
    const QString id = group->data(Qt::UserRole).toString();
    if (id == m_ShownGroup)
        return;
    const cBusyCursor busy;
    m_lvKonstrukce->clear();
    for (const auto& item : *m_oKonstrukce) {
        if (Prvek(*item).Parent() != 0 && QString::number(Prvek(*item).Parent()) == id)
            m_lvKonstrukce->addTopLevelItem(MakeRow(*item));
    }
    // The first element becomes current but does not count as clicked, so EDIT and DELETE stay off
    // until the user clicks a row.
    if (m_lvKonstrukce->topLevelItemCount() > 0)
        m_lvKonstrukce->setCurrentItem(m_lvKonstrukce->topLevelItem(0));
    m_ShownGroup = id;
    EnableEdit(false);
    m_ElementClicked = false;
}

// The item's key in the first column is what RowIndex and the handlers find the row by. The caller
// has to put the row into the tree, which then owns it.
QTreeWidgetItem* frmCiselnikKonstrukce::MakeRow(const cEntityItem& item) const
{
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, item.Key());
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(2, Qt::AlignCenter);
    ShowRow(row, item);
    return row;
}

void frmCiselnikKonstrukce::ShowRow(QTreeWidgetItem* row, const cEntityItem& item)
{
    row->setText(0, Prvek(item).Nazev());
    row->setText(1, Prvek(item).Jednotka());
    row->setText(2, QString::number(Prvek(item).Poradi()));
    row->setText(3, Prvek(item).Poznamka());
}

// Returns -1 for a key that has no row, which is normal for elements of the groups not shown.
int frmCiselnikKonstrukce::RowIndex(const QString& key) const
{
    for (int i = 0; i < m_lvKonstrukce->topLevelItemCount(); ++i) {
        if (m_lvKonstrukce->topLevelItem(i)->data(0, Qt::UserRole).toString() == key)
            return i;
    }
    return -1;
}

QTreeWidgetItem* frmCiselnikKonstrukce::Row(const QString& key) const
{
    const int at = RowIndex(key);
    return at >= 0 ? m_lvKonstrukce->topLevelItem(at) : nullptr;
}

// Runs the card modally and returns true only when it closed with style 1; saving is left to the
// caller. A group must be current, because its text goes into the title.
bool frmCiselnikKonstrukce::Edit(const std::shared_ptr<cEntityItem>& item)
{
    frmCiselnikKonstrukceDlg dialog(this);
    dialog.setPrvekItem(std::static_pointer_cast<cKonstrukceTypyItem>(item));
    dialog.setWindowTitle(dialog.windowTitle() + QStringLiteral(" - ") + m_lstSkupina->currentItem()->text() + u':');
    dialog.OpenForReading(&m_Agenda);
    dialog.exec();
    // Read before the item is taken away from the dialog.
    const bool confirmed = dialog.CloseStyle() == 1;
    dialog.setPrvekItem(nullptr);
    return confirmed;
}

// Adds an element to the current group. The agenda is asked about read-only use first, so no card
// opens when it refuses.
void frmCiselnikKonstrukce::NovyZaznam()
{
    if (!m_oKonstrukce || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // An element belongs to a group: without one chosen there is nothing to add it to.
    const QListWidgetItem* group = m_lstSkupina->currentItem();
    if (!group) {
        prompt::msgBox(QStringLiteral("Nejprve zvolte skupinu konstrukčních prvků !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Konstrukční prvky"));
        return;
    }
    modUtils::Log().Frame(QStringLiteral("frmCiselnikKonstrukce.NovyZaznam"), [&] {
        const auto item = m_oKonstrukce->CreateItem();
        item->setParent(group->data(Qt::UserRole).toInt());
        const int count = m_lvKonstrukce->topLevelItemCount();
        const auto last = count > 0 ? m_oKonstrukce->Item(m_lvKonstrukce->topLevelItem(count - 1)->data(0, Qt::UserRole).toString())
                                    : nullptr;
        // Continues from the last row listed: after an element with the number 7 the new one gets
        // 8, and in an empty group it gets 1. The user can still change it in the card.
        item->setPoradi(last ? last->Poradi() + 1 : 1);
        // A card left without confirming never gets to SaveData.
        if (!Edit(item))
            return;
        // The collection lists a new element whatever the store's outcome; one not stored goes again.
        if (!m_oKonstrukce->SaveData(QString(), item))
            m_oKonstrukce->Remove(item->Key());
    });
}

// Opens the card of the current element and saves under its key only after a confirmation. No row
// is touched here: the ItemChanged handler redraws it. The agenda is not asked first, as it is for
// a new element; it goes to the card through OpenForReading.
void frmCiselnikKonstrukce::UpravZaznam()
{
    const QTreeWidgetItem* row = m_lvKonstrukce->currentItem();
    if (!row || !m_oKonstrukce)
        return;
    modUtils::Log().Frame(QStringLiteral("frmCiselnikKonstrukce.UpravZaznam"), [&] {
        const auto item = m_oKonstrukce->Item(row->data(0, Qt::UserRole).toString());
        if (item && Edit(item))
            m_oKonstrukce->SaveData(item->Key());
    });
}

// Asks, then deletes the current element through the collection; its row goes in the ItemDeleted
// handler.
void frmCiselnikKonstrukce::cmdRemove_Click()
{
    const QTreeWidgetItem* row = m_lvKonstrukce->currentItem();
    if (!row || !m_oKonstrukce || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    modUtils::Log().Frame(QStringLiteral("frmCiselnikKonstrukce.cmdRemove_Click"), [&] {
        if (prompt::msgBox(QStringLiteral("Odstranit zvolený záznam z evidence ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                           QStringLiteral("Konstrukční prvky"))
            != prompt::Answer::Yes)
            return;
        // The key is copied out before the call. After a successful delete the handler has
        // destroyed the row, so row must not be used past this point.
        if (!m_oKonstrukce->DeleteRecord(row->data(0, Qt::UserRole).toString()))
            prompt::msgBox(QStringLiteral("Záznam nelze odstranit !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           QStringLiteral("Kontrola vazeb"));
    });
}

// The window has no layout, so the toolbar and both lists are placed by hand on each change of
// size; a minimized window is left alone.
void frmCiselnikKonstrukce::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    // The toolbar's height and one pixel of gap: a toolbar 30 pixels high puts the lists at 31.
    const int top = m_tbKonstr->sizeHint().height() + 1;
    m_tbKonstr->setGeometry(0, 0, event->size().width(), top - 1);
    const int height = event->size().height() - top;
    // A height of 600 twips or less (40 pixels at 96 dpi) is not taken; the list keeps the one it
    // had, so it cannot shrink to nothing or below.
    m_lstSkupina->setGeometry(0, top, twips::toPixels(3015), height > twips::toPixels(600) ? height : m_lstSkupina->height());
    const int left = twips::toPixels(3120);
    const int width = event->size().width() - left;
    // The table starts at 3120 twips, just right of the groups, which end at 3015. It keeps its
    // former width unless more than 600 twips are left for it, and takes its height from the group
    // list so that both end level.
    m_lvKonstrukce->setGeometry(left, top, left + twips::toPixels(600) < event->size().width() ? width : m_lvKonstrukce->width(),
                                m_lstSkupina->height());
}

void frmCiselnikKonstrukce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a return from the minimized state,
    // and must not move the frame again.
    if (!event->spontaneous())
        PlaceFrame(this, m_DesignSize, true);
}
