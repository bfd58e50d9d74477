/*
 * Keeps a list of rows in step with a shared record collection and runs the add, edit and remove
 * commands on it. Hold subscribes to the collection's events, and the handlers build, refill and
 * delete rows, which are matched to items by a key stored on column 0. The commands run the other
 * way: RunDialog shows the record dialog, and its OK calls StoreNew or StoreEdited, which save
 * through the collection. Hold has to come before LoadData, because without a collection the load
 * reports false and the commands do nothing.
 */
#include "KVR/passports/cUnitRecordWindow.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/passports/cUnitRecordDialog.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/core/entity/EntityNewItem.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollectionBase.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// One above Qt::UserRole, where FillRow keeps the row's tag, so key and tag share column 0 without
// overwriting each other.
constexpr int kUnitRecordKeyRole = Qt::UserRole + 1;

} // namespace

QString cUnitRecordWindow::DatumBunka(const QVariant& Datum, bool Mezera)
{
    const QString text = modTechnickeUdaje::DatumText(Datum);
    return Mezera ? text + u' ' : text;
}

cUnitRecordWindow::cUnitRecordWindow(IMainWindow& Main, const Member& Definition, QWidget* parent)
    : cEvidenceFrame(Main, Definition.Frame, parent), m_Member(Definition)
{
    // The row buttons follow the row in hand, however it was reached (keys, a new record).
    connect(List(), &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { EnableRowButtons(current != nullptr); });
}

cUnitRecordWindow::~cUnitRecordWindow() = default;

void cUnitRecordWindow::Hold(std::shared_ptr<cEntityCollectionBase> Collection)
{
    // The handlers of a replaced collection go quiet.
    m_Connections.DisconnectAll();
    // The old handlers are already off when this assignment may destroy the previous collection. A
    // null Collection leaves the window holding nothing and following nothing.
    m_Collection = std::move(Collection);
    // The cast gives null for an undated collection and for a null one. The pointer only borrows
    // from m_Collection, so the two must change together.
    m_Dated = dynamic_cast<cTimeBoundedCollectionBase*>(m_Collection.get());
    if (!m_Collection)
        return;
    cEntityCollectionBase& c = *m_Collection;
    m_Connections.Add(c.DataLoad.Connect([this] { DataLoad(); }));
    m_Connections.Add(c.NewRecord.Connect([this](const ItemPtr& item, const ItemPtr& before) { NewRecord(item, before); }));
    m_Connections.Add(c.ItemChanged.Connect([this](const ItemPtr& item) { ItemChanged(item); }));
    m_Connections.Add(c.ItemDeleted.Connect([this](const ItemPtr& item) { ItemDeleted(item); }));
    if (m_Member.HandlesCleared)
        m_Connections.Add(c.Cleared.Connect([this] { Cleared(); }));
}

bool cUnitRecordWindow::LoadData()
{
    return modUtils::Log().Frame(Source("LoadData"), false, [&] { return m_Collection && m_Collection->LoadData(0); });
}

bool cUnitRecordWindow::ReadAgain()
{
    if (!m_Collection)
        return false;
    // The list is emptied directly because the Cleared event is followed only with HandlesCleared,
    // and DataLoad adds nothing while rows remain.
    Cleared();
    m_Collection->Clear();
    return LoadData();
}

void cUnitRecordWindow::Release()
{
    m_Connections.DisconnectAll();
    // This may drop the last reference, so the handlers are disconnected first and m_Dated, which
    // points into the same object, is nulled after it.
    m_Collection.reset();
    m_Dated = nullptr;
}

QString cUnitRecordWindow::RowKey(const QTreeWidgetItem& Row)
{
    return Row.data(0, kUnitRecordKeyRole).toString();
}

QTreeWidgetItem* cUnitRecordWindow::RowOf(const QString& Key) const
{
    for (int i = 0; i < List()->topLevelItemCount(); ++i)
        if (List()->topLevelItem(i)->data(0, kUnitRecordKeyRole).toString() == Key)
            return List()->topLevelItem(i);
    return nullptr;
}

void cUnitRecordWindow::FillRow(QTreeWidgetItem* Row, const cEntityItem& Item) const
{
    SetTexts(Row, RowTexts(Item));
    Row->setData(0, Qt::UserRole, RowTag(Item));
}

QString cUnitRecordWindow::RowTag(const cEntityItem& Item) const
{
    // An item with ID 12 is tagged "ID=12;".
    return QStringLiteral("ID=%1;").arg(Item.ID());
}

QTreeWidgetItem* cUnitRecordWindow::NewRow(const ItemPtr& Item, int Position)
{
    auto* row = new QTreeWidgetItem;
    // Key, texts and tag are set before the row enters the list, so whatever reacts to the
    // insertion meets a complete row.
    row->setData(0, kUnitRecordKeyRole, Item->Key());
    FillRow(row, *Item);
    // A negative Position appends: with five rows in the list, -1 inserts at index 5.
    List()->insertTopLevelItem(Position < 0 ? List()->topLevelItemCount() : Position, row);
    return row;
}

void cUnitRecordWindow::DataLoad()
{
    // Rows already present mean the list has been filled; going on would show the records twice.
    if (List()->topLevelItemCount() > 0)
        return;
    for (const ItemPtr& item : m_Collection->Items())
        NewRow(item, -1);
    if (List()->topLevelItemCount() > 0) {
        List()->setCurrentItem(List()->topLevelItem(0));
        EnableRowButtons(true);
    }
}

void cUnitRecordWindow::NewRecord(const ItemPtr& Item, const ItemPtr& BeforeItem)
{
    // The new row goes directly above the row of BeforeItem: if that one is at index 2, the new
    // row takes 2 and the old one moves to 3. With no order kept, no BeforeItem or no row for it,
    // the position is -1, the end.
    QTreeWidgetItem* before = m_Member.Ordered && BeforeItem ? RowOf(BeforeItem->Key()) : nullptr;
    QTreeWidgetItem* row = NewRow(Item, before ? List()->indexOfTopLevelItem(before) : -1);
    if (m_Member.SelectsNew) {
        List()->setCurrentItem(row);
        List()->scrollToItem(row);
    }
}

void cUnitRecordWindow::ItemChanged(const ItemPtr& Item)
{
    if (QTreeWidgetItem* row = RowOf(Item->Key()))
        FillRow(row, *Item);
}

void cUnitRecordWindow::ItemDeleted(const ItemPtr& Item)
{
    // Deleting a tree item also takes it out of its tree, and an unknown key gives null, which
    // delete ignores. The tree may make a neighbour current at this point, so the selection is
    // cleared after the deletion and not before.
    delete RowOf(Item->Key());
    // No row is left looking selected while its buttons are off.
    List()->setCurrentItem(nullptr);
    List()->clearSelection();
    EnableRowButtons(false);
}

void cUnitRecordWindow::Cleared()
{
    List()->clear();
    EnableRowButtons(false);
}

void cUnitRecordWindow::TakeBack(const ItemPtr& Item)
{
    EntityNewItem::TakeBack(*m_Collection, Item);
    // If ItemDeleted has already removed the row, RowOf returns null and nothing more happens.
    delete RowOf(Item->Key());
}

void cUnitRecordWindow::RunDialog(const char* Procedure, const ItemPtr& Item, const std::function<bool(const ItemPtr&)>& store,
                                  const std::function<void(const ItemPtr&)>& abandoned)
{
    // Declared outside the framed lambda so that the item can still be released after Frame
    // returns; it stays null if NewDialog produced nothing.
    std::unique_ptr<cUnitRecordDialog> dialog;
    modUtils::Log().Frame(Source(Procedure), [&] {
        dialog = NewDialog();
        dialog->setItem(Item);
        PrepareDialog(*dialog);
        cUnitRecordDialog* shown = dialog.get();
        // The item is read when OK runs, not now, because accept may have replaced a null one
        // through NewItem. Capturing store by reference holds because exec returns before this
        // method does.
        dialog->setStore([&store, shown] { return store(shown->Item()); });
        cReadOnlyCard::ApplyDialog(m_Main, *dialog);
        dialog->exec();
        // Only a close style of 1 counts as confirmed. Adding passes no abandoned handler, so a
        // cancelled new entry is simply dropped.
        if (dialog->CloseStyle() != 1 && abandoned) {
            // The dialog lets the record go before the record is read back.
            dialog->setItem(nullptr);
            abandoned(Item);
        }
    });
    // After an abandoned edit this is the second release, so an ItemReleased override must bear
    // being called twice.
    if (dialog)
        dialog->setItem(nullptr);
}

cUnitRecordWindow::ItemPtr cUnitRecordWindow::NewEntry() const
{
    return m_Collection->CreateItemBase();
}

bool cUnitRecordWindow::StoreNew(const ItemPtr& Item)
{
    // The overlap question comes before SaveNew, so a No stores nothing. An undated collection, or
    // a member without CommitsOlder, skips the question.
    if (m_Dated && m_Member.CommitsOlder)
        return AcceptsOverlap(Item) && m_Dated->SaveNew(Item);
    return m_Collection->SaveData(QString(), Item);
}

QVariantList cUnitRecordWindow::Dny(const ItemPtr& Item) const
{
    if (!m_Dated)
        return {};
    // The downcast is unchecked and rests on m_Dated: the items of a time-bounded collection are
    // taken to be time-bounded items.
    const auto& dated = static_cast<const cTimeBoundedItem&>(*Item);
    // As days: the dialog writes a date where the row read a date with its time.
    const auto den = [](const QVariant& value) { return cTimeBoundedItem::IsDate(value) ? vb::CDate(value).date() : QDate(); };
    // A start held as 8:00 and one written as midnight of the same day both become that day, so
    // StoreEdited sees no change. A missing end becomes a null QDate, and two of those compare
    // equal.
    return {den(dated.PlatiOd()), den(dated.PlatiDo())};
}

// m_Dated is used here without a test, so callers check it first, as StoreNew and StoreEdited do.
bool cUnitRecordWindow::AcceptsOverlap(const ItemPtr& Item) const
{
    const auto caption = [](const ItemPtr& held) {
        return cTimeBoundedCollectionBase::CaptionWithValidity(static_cast<const cTimeBoundedItem&>(*held)).trimmed();
    };
    // The new start cannot end an open record of the same day: the two would both hold on.
    if (const ItemPtr same = m_Member.OneOpenPerDay ? m_Dated->OpenFromSameDay(Item) : nullptr) {
        prompt::msgBox(QStringLiteral("Od stejného dne již platí neukončený záznam %1. Dva neukončené záznamy nemohou začínat "
                                      "týž den !")
                           .arg(caption(same)),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, m_Member.RemoveTitle);
        return false;
    }
    // An ended record the new one overlaps is named, as an open one is offered its ending.
    QStringList ended;
    for (const ItemPtr& held : m_Dated->EndedOverlapping(Item))
        ended << caption(held);
    if (ended.isEmpty())
        return true;
    // Any answer other than Yes refuses the store, and the dialog stays open.
    return prompt::msgBox(QStringLiteral("%1 se časově překrývá s ukončeným záznamem: %2.\r\nUložit přesto ?")
                              .arg(Item->NewRecord() ? QStringLiteral("Nový záznam") : QStringLiteral("Upravený záznam"),
                                   ended.join(QStringLiteral(", "))),
                          prompt::Buttons::YesNo, prompt::Icon::Question, m_Member.RemoveTitle, 2)
        == prompt::Answer::Yes;
}

bool cUnitRecordWindow::StoreEdited(const ItemPtr& Item)
{
    // An edited record whose days changed meets the others as a new one would, itself left out.
    if (m_Dated && m_Member.CommitsOlder && Dny(Item) != m_DnyPredUpravou && !AcceptsOverlap(Item))
        return false;
    return m_Collection->SaveData(Item->Key());
}

QString cUnitRecordWindow::RemoveQuestion(const QString& /*Key*/) const
{
    return m_Member.RemoveQuestion;
}

void cUnitRecordWindow::DeleteEntry(const QString& Key)
{
    // The row is not touched here; it goes when the collection raises ItemDeleted.
    m_Collection->DeleteRecord(Key);
}

void cUnitRecordWindow::cmdAdd_Click()
{
    if (!m_Collection || cReadOnlyCard::Refuses(m_Main))
        return;
    ItemPtr entry;
    modUtils::Log().Frame(Source("cmdAdd_Click"), [&] { entry = NewEntry(); });
    if (!entry)
        return;
    RunDialog("cmdAdd_Click", entry, [this](const ItemPtr& item) {
        if (StoreNew(item))
            return true;
        // This runs also when AcceptsOverlap refused and the item was never stored, so it must
        // cope with an item that has no row.
        TakeBack(item);
        return false;
    });
}

// Unlike adding and removing, editing is not turned away on a read-only card: the record can still
// be opened, and the dialog's accept returns early when it is for reading.
void cUnitRecordWindow::cmdEdit_Click()
{
    const QTreeWidgetItem* row = List()->currentItem();
    const ItemPtr item = row && m_Collection ? m_Collection->ItemAt(row->data(0, kUnitRecordKeyRole).toString()) : nullptr;
    if (!item)
        return;
    // Taken before the dialog opens, because OK writes into this very item and the old days are
    // then gone. After a refused store it is not taken again, so a retry is still compared with
    // the days at opening.
    m_DnyPredUpravou = Dny(item);
    RunDialog(
        "cmdEdit_Click", item,
        [this](const ItemPtr& edited) { return StoreEdited(edited); },
        [this](const ItemPtr& abandoned) { EditAbandoned(abandoned); });
}

void cUnitRecordWindow::cmdRemove_Click()
{
    const QTreeWidgetItem* row = List()->currentItem();
    // In Qt the current row need not be selected, so both are required before a record can be
    // removed.
    if (!row || !row->isSelected() || !m_Collection || cReadOnlyCard::Refuses(m_Main))
        return;
    // The key is copied out because ItemDeleted destroys the row while the record is being
    // deleted.
    const QString key = row->data(0, kUnitRecordKeyRole).toString();
    bool yes = false;
    const QString question = RemoveQuestion(key);
    if (m_Member.RemoveHelp)
        yes = AskRemove(question, m_Member.RemoveTitle);
    else
        yes = prompt::msgBox(question, prompt::Buttons::YesNo, prompt::Icon::Question, m_Member.RemoveTitle, 2)
              == prompt::Answer::Yes;
    if (!yes)
        return;
    // Created after the question, so the busy cursor covers the deletion alone and ends with the
    // scope.
    const cBusyCursor busy;
    modUtils::Log().Frame(Source("cmdRemove_Click"), [&] { DeleteEntry(key); });
}

void cUnitRecordWindow::ShowModal(QWidget* Owner)
{
    // Changing the parent together with the window flags hides the widget, so show has to follow.
    setParent(Owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(size());
    QEventLoop loop;
    // closeEvent ends the wait through this pointer. The loop lives on the stack, so the pointer
    // is nulled as soon as exec returns; otherwise a later close would reach a dead object.
    m_ModalLoop = &loop;
    show();
    activateWindow();
    loop.exec();
    m_ModalLoop = nullptr;
}

void cUnitRecordWindow::closeEvent(QCloseEvent* event)
{
    // The base handles the close first, so its part is done before the loop ends and the caller of
    // ShowModal goes on.
    cEvidenceFrame::closeEvent(event);
    if (m_ModalLoop)
        m_ModalLoop->quit();
}
