/*
 * Shows a collection of rent items as rows and turns the buttons, the context menu and the clicks
 * into calls on that collection. The commands do not write the rows themselves: Hold subscribes to
 * the collection's events, and the handlers fill, insert, rewrite or delete rows. A row and its
 * item are tied by the key stored in the row, not by a pointer. The flag m_ItemClicked is shared
 * by the click, the double click and the right button, and two of these use it up.
 */
#include "KVR/rent/cNajemnePolozkyList.h"

#include "KVR/helpers/modUtils.h"
#include "KVRZaklad/rent/cNajemnePolozky.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/twips/Twips.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Both values sit on column 0 of a row: the item's key, by which RowOf finds it, and its position,
// by which the move buttons are switched.
constexpr int kPolozkyListKeyRole = Qt::UserRole + 1;
constexpr int kPolozkyListPoradiRole = Qt::UserRole + 2;

} // namespace

// List and the four buttons are used at once and must exist. CastkaWidth is in twips like the
// other column widths, which are converted to pixels below.
cNajemnePolozkyList::cNajemnePolozkyList(QTreeWidget* List, Buttons Buttons, Editor Editor, QString Source, QString RemoveTitle,
                                         int CastkaWidth, QObject* parent)
    : QObject(parent), m_List(List), m_Buttons(Buttons), m_Editor(std::move(Editor)), m_Source(std::move(Source)),
      m_RemoveTitle(std::move(RemoveTitle))
{
    m_List->setRootIsDecorated(false);
    m_List->setUniformRowHeights(true);
    m_List->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Částka"), QStringLiteral("Účet"), QStringLiteral("SIPO"),
                             QStringLiteral("J")});
    // The account column takes a whole six-character account.
    const int widths[] = {3000, CastkaWidth, 960, 760, 360};
    for (int i = 0; i < 5; ++i)
        m_List->setColumnWidth(i, twips::toPixels(widths[i]));
    m_List->headerItem()->setTextAlignment(1, Qt::AlignRight);
    m_List->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_List->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    // An item view gets its mouse events through the viewport, so a filter on the list itself
    // would not see the button release.
    m_List->viewport()->installEventFilter(this);

    m_mnuPolozky = new QMenu(QStringLiteral("Položky"), m_List);
    m_mnuPolozky->setObjectName(QStringLiteral("mnuPolozky"));
    QAction* edit = m_mnuPolozky->addAction(QStringLiteral("Upravit"), this, [this] { Edit(); });
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // Must stay the second action of the menu, because eventFilter reaches it by index 1.
    QAction* remove = m_mnuPolozky->addAction(QStringLiteral("Odstranit"), this, [this] { Remove(); });
    remove->setObjectName(QStringLiteral("mnuRemove"));

    connect(m_List, &QTreeWidget::itemClicked, this, [this] { RowClicked(); });
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, [this] {
        // The flag is read and cleared before Edit, so the editor opens only after a registered
        // row click and that click is not used twice.
        const bool clicked = m_ItemClicked;
        m_ItemClicked = false;
        if (clicked)
            Edit();
    });
    connect(m_Buttons.Edit, &QPushButton::clicked, this, [this] { Edit(); });
    connect(m_Buttons.Remove, &QPushButton::clicked, this, [this] { Remove(); });
    connect(m_Buttons.MoveUp, &QPushButton::clicked, this, [this] { Posun(-1); });
    connect(m_Buttons.MoveDown, &QPushButton::clicked, this, [this] { Posun(+1); });
    Disable();
}

cNajemnePolozkyList::~cNajemnePolozkyList() = default;

// Replaces the collection shown; null leaves an empty list. No rows are made here: they come when
// the new collection raises DataLoad, so Hold has to be called before the collection is loaded.
void cNajemnePolozkyList::Hold(std::shared_ptr<cNajemnePolozky> Polozky)
{
    // The old subscriptions go first, so that the former collection can no longer change the rows
    // of the new one.
    m_Connections.DisconnectAll();
    m_Polozky = std::move(Polozky);
    m_List->clear();
    if (!m_Polozky)
        return;
    cNajemnePolozky& c = *m_Polozky;
    m_Connections.Add(c.DataLoad.Connect([this] {
        // The rows are in place before Loaded is emitted, so its receivers can count on them.
        modUtils::Log().Frame(m_Source + QStringLiteral(".oPolozky_DataLoad"), [&] { Fill(); });
        emit Loaded();
    }));
    m_Connections.Add(c.NewRecord.Connect([this](const ItemPtr& item, const ItemPtr& before) {
        modUtils::Log().Frame(m_Source + QStringLiteral(".oPolozky_NewRecord"), [&] { NewRecord(item, before); });
    }));
    m_Connections.Add(c.ItemChanged.Connect([this](const ItemPtr& item) { ItemChanged(item); }));
    m_Connections.Add(c.ItemRemoved.Connect([this](const ItemPtr& item) { ItemRemoved(item); }));
}

void cNajemnePolozkyList::Fill()
{
    // Fills an empty list only; a repeated DataLoad would otherwise double the rows.
    if (!m_Polozky || m_List->topLevelItemCount() > 0)
        return;
    for (const ItemPtr& held : *m_Polozky) {
        const auto row = cNajemnePolozky::Typed(held);
        if (row->Deleted())
            continue;
        FillRow(new QTreeWidgetItem(m_List), *row);
    }
    if (m_List->topLevelItemCount() > 0) {
        m_List->setCurrentItem(m_List->topLevelItem(0));
        // The move buttons are left alone here; RowClicked sets them from the position of the row
        // clicked.
        m_Buttons.Edit->setEnabled(true);
        m_Buttons.Remove->setEnabled(true);
    }
}

QTreeWidgetItem* cNajemnePolozkyList::RowOf(const QString& Key) const
{
    for (int i = 0; i < m_List->topLevelItemCount(); ++i)
        if (m_List->topLevelItem(i)->data(0, kPolozkyListKeyRole).toString() == Key)
            return m_List->topLevelItem(i);
    return nullptr;
}

// Writes the whole row, the stored key and position included. The position is a copy, so the move
// buttons follow a renumbered item only once its row has been written again.
void cNajemnePolozkyList::FillRow(QTreeWidgetItem* Row, const cNajemnePolozkaItem& Item) const
{
    Row->setData(0, kPolozkyListKeyRole, Item.Key());
    Row->setData(0, kPolozkyListPoradiRole, Item.Poradi());
    Row->setText(0, Item.Nazev());
    Row->setText(1, vb::Format(QVariant::fromValue(Item.Castka()), QStringLiteral("Standard")));
    Row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Row->setText(2, Item.UcetZelor());
    Row->setTextAlignment(2, Qt::AlignCenter);
    Row->setText(3, Item.KodSIPO());
    Row->setTextAlignment(3, Qt::AlignCenter);
    Row->setText(4, Item.Jednotkove() ? QStringLiteral("A") : QString());
}

void cNajemnePolozkyList::NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem)
{
    QTreeWidgetItem* before = BeforeItem ? RowOf(BeforeItem->Key()) : nullptr;
    auto* row = new QTreeWidgetItem;
    FillRow(row, *cNajemnePolozky::Typed(Item));
    // The index of the row found is the place of the new one: before the row at index 2 the new
    // row gets index 2 and the other moves to 3. Without such a row it goes to the end.
    m_List->insertTopLevelItem(before ? m_List->indexOfTopLevelItem(before) : m_List->topLevelItemCount(), row);
    m_List->setCurrentItem(row);
    m_List->scrollToItem(row);
    emit Changed();
}

void cNajemnePolozkyList::ItemChanged(const ItemPtr& Item)
{
    QTreeWidgetItem* row = RowOf(Item->Key());
    const auto polozka = cNajemnePolozky::Typed(Item);
    // Deleting a tree item also takes it out of the list, and deleting null does nothing, so an
    // item without a row needs no check.
    if (polozka->Deleted())
        delete row;
    else if (row)
        FillRow(row, *polozka);
    emit Changed();
}

void cNajemnePolozkyList::ItemRemoved(const ItemPtr& Item)
{
    delete RowOf(Item->Key());
    emit Changed();
}

QString cNajemnePolozkyList::SelectedKey() const
{
    const QTreeWidgetItem* row = m_List->currentItem();
    // The current row can be unselected, so both are asked for; "" tells the callers that there is
    // nothing to work on.
    return row && row->isSelected() ? row->data(0, kPolozkyListKeyRole).toString() : QString();
}

void cNajemnePolozkyList::RowClicked()
{
    const QTreeWidgetItem* row = m_List->currentItem();
    NastavPosun(row ? row->data(0, kPolozkyListPoradiRole).toInt() : 0);
    m_ItemClicked = true;
}

void cNajemnePolozkyList::ShowForReading()
{
    // The flag outlasts this call: NastavPosun, run at each row click, then keeps all four buttons
    // off.
    m_ForReading = true;
    Disable();
}

void cNajemnePolozkyList::NastavPosun(int Poradi)
{
    const bool selected = !m_ForReading && !SelectedKey().isEmpty();
    m_Buttons.Edit->setEnabled(selected);
    m_Buttons.Remove->setEnabled(selected);
    // Positions count from 1. Among three rows the first can only go down, the third only up, and
    // a single row neither way.
    m_Buttons.MoveUp->setEnabled(selected && Poradi > 1);
    m_Buttons.MoveDown->setEnabled(selected && Poradi < m_List->topLevelItemCount());
}

void cNajemnePolozkyList::Disable()
{
    for (QPushButton* b : {m_Buttons.Edit, m_Buttons.Remove, m_Buttons.MoveUp, m_Buttons.MoveDown})
        b->setEnabled(false);
}

void cNajemnePolozkyList::Add(bool Jednotkove)
{
    if (!m_Polozky)
        return;
    modUtils::Log().Frame(m_Source + QStringLiteral(".cmdAdd_Click"), [&] {
        // The new item starts with the SIPO code of the item added last, which saves typing when
        // several share one.
        const auto polozka = m_Polozky->CreateItem(m_PosledniSIPO, Jednotkove);
        // Set before the editor opens, as the position after the last row shown.
        polozka->setPoradi(m_List->topLevelItemCount() + 1);
        // A refused editor drops the item before it reaches the collection, and the remembered
        // SIPO code stays unchanged.
        if (!m_Editor(polozka))
            return;
        m_Polozky->Add(polozka, polozka->Key(), true);
        m_PosledniSIPO = polozka->KodSIPO();
    });
}

void cNajemnePolozkyList::Edit()
{
    const QString key = SelectedKey();
    const RowPtr polozka = key.isEmpty() || !m_Polozky ? nullptr : m_Polozky->Item(key);
    if (!polozka)
        return;
    modUtils::Log().Frame(m_Source + QStringLiteral(".cmdEdit_Click"), [&] {
        m_Editor(polozka);
        // Announced whatever the editor returned; ItemChanged then rewrites the row from the item
        // and emits Changed.
        m_Polozky->RaiseChange(polozka);
    });
}

// Returns true only when the item was marked deleted; no selection, a list held for reading or any
// answer but Yes gives false.
bool cNajemnePolozkyList::Remove()
{
    const QString key = SelectedKey();
    if (key.isEmpty() || !m_Polozky || m_ForReading)
        return false;
    if (prompt::msgBox(QStringLiteral("Odstranit položku z předpisu ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       m_RemoveTitle, 2)
        != prompt::Answer::Yes)
        return false;
    m_Polozky->MarkDeleted(key);
    // When a row goes, the list may make a neighbour current. Clearing both the current row and
    // the selection means the next command needs a fresh choice and cannot hit that neighbour.
    m_List->setCurrentItem(nullptr);
    m_List->clearSelection();
    Disable();
    return true;
}

// Smer is -1 for up and +1 for down. The collection does the move and may refuse it, in which case
// nothing here changes.
void cNajemnePolozkyList::Posun(int Smer)
{
    const QString key = SelectedKey();
    if (key.isEmpty() || !m_Polozky || m_ForReading || !m_Polozky->Posun(key, Smer))
        return;
    // Looked up again by key, since the move may have changed which row shows the item.
    if (QTreeWidgetItem* row = RowOf(key)) {
        m_List->setCurrentItem(row);
        m_List->scrollToItem(row);
        // Sets the buttons for the new place, so that an item arriving at the top loses its Up
        // button at once.
        NastavPosun(row->data(0, kPolozkyListPoradiRole).toInt());
    }
    // The click may have given the focus to the button; the list takes it back for the keyboard.
    m_List->setFocus();
}

bool cNajemnePolozkyList::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the list's own ending sends its viewport other events.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_List->viewport()
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The menu needs a row click registered beforehand and uses it up, so a second right click
        // alone opens nothing.
        if (m_ItemClicked) {
            m_ItemClicked = false;
            // The menu follows the Remove button, which is off when nothing is selected or the
            // list is for reading.
            m_mnuPolozky->actions().at(1)->setEnabled(m_Buttons.Remove->isEnabled());
            m_mnuPolozky->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        // The right release is kept from the list even when no menu opens.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
