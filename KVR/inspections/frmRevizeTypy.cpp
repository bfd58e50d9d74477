/*
 * Lists the equipment types in an MDI child window and runs the commands that change them. The
 * commands do not touch the rows themselves: they call the shared collection, whose events,
 * handled in Connect(), add, refill or delete the rows. The handlers must therefore be connected
 * before LoadData() runs. A row is tied to its item by the key stored in Qt::UserRole, so sorting
 * the list does not break the link. m_Alive silences the handlers once the window closes, and
 * m_Active keeps the toolbar in step with the active window.
 */
#include "KVR/inspections/frmRevizeTypy.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/inspections/frmRevizeTypyDlg.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRVystupy/inspections/cRevizeTypySoubor.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kRevizeTypyTitle = QStringLiteral("Typy zařízení");

} // namespace

frmRevizeTypy::frmRevizeTypy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_List(new QTreeWidget(this)),
      m_Import(new QPushButton(QStringLiteral("&Import"), this)), m_Add(new QPushButton(QStringLiteral("&Přidej"), this)),
      m_Edit(new QPushButton(QStringLiteral("&Uprav"), this)), m_Remove(new QPushButton(QStringLiteral("&Odstranit"), this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this))
{
    setObjectName(cmd::frmRevizeTypy);
    setWindowTitle(kRevizeTypyTitle);
    m_List->setObjectName(QStringLiteral("lvRevize"));
    m_List->setRootIsDecorated(false);
    m_List->setHeaderLabels({QStringLiteral("Název"), QStringLiteral("Lhůta")});
    m_List->setColumnWidth(0, twips::toPixels(4080));
    m_List->setColumnWidth(1, twips::toPixels(1440));
    m_List->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_List->header()->setSectionsClickable(true);
    m_Import->setObjectName(QStringLiteral("cmdImport"));
    m_Import->setToolTip(QStringLiteral("Aktualizace seznamu typů zařízení"));
    m_Add->setObjectName(QStringLiteral("cmdAdd"));
    m_Edit->setObjectName(QStringLiteral("cmdEdit"));
    m_Remove->setObjectName(QStringLiteral("cmdRemove"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    // Both commands need a row, so they stay off until a load selects the first one or the user
    // clicks one.
    m_Edit->setEnabled(false);
    m_Remove->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_Import, m_Add, m_Edit, m_Remove})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_Close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_List, 1);
    layout->addLayout(buttons);
    resize(twips::toPixels(8925), twips::toPixels(4140));

    connect(m_Add, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_Edit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(m_Remove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    // The lambda drops the button's checked flag, so the path keeps its empty default and the user
    // is asked for the file.
    connect(m_Import, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { ListWindowParts::CloseFrame(this); });
    ListWindowParts::EscapePresses(this, m_Close);
    // Qt reports the first click of a double click before the double click itself, so the flag is
    // already set when the next handler runs. Clearing it there means another click must arrive
    // before a double click can open the editor again.
    connect(m_List, &QTreeWidget::itemClicked, this, [this] {
        m_ItemClicked = true;
        m_Edit->setEnabled(true);
        m_Remove->setEnabled(true);
    });
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_Edit->isEnabled() && m_ItemClicked) {
            m_ItemClicked = false;
            cmdEdit_Click();
        }
    });
    // Header sections count from 0 while ListViewSort is given numbers from 1: a click on the
    // interval column, section 1, passes 2.
    connect(m_List->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { DoCmd::ListViewSort(m_List, column + 1); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });

    m_Typy = m_Agenda.Data().RevizeTypy();
    // Connect first, load second: the rows are created by the DataLoad handler, so a load without
    // it would leave the list empty. With no collection the window stays empty, and the commands
    // that use it return early.
    if (m_Typy) {
        Connect();
        m_Typy->LoadData();
    }
}

// The handlers given to the collection are not removed here. Clearing the flag turns them into
// no-ops, which matters because they hold a plain pointer to this window.
frmRevizeTypy::~frmRevizeTypy()
{
    *m_Alive = false;
}

// Mirrors the collection into the tree. Each handler calls live() before it touches a member,
// because the collection is shared and can still send events after this window has gone.
void frmRevizeTypy::Connect()
{
    // Held weakly, so the handlers do not keep the flag alive. Either an expired pointer or a
    // false value means the window must not be used.
    const std::weak_ptr<bool> alive = m_Alive;
    const auto live = [alive] { return alive.lock() && *alive.lock(); };
    const auto typed = [](const cEntityCollectionBase::ItemPtr& item) { return cRevizeTypy::Typed(item); };
    // Fills an empty list only. If rows are already there, for example added one by one through
    // NewRecord, a load event would otherwise show them twice.
    m_Typy->DataLoad.Connect([this, live] {
        if (!live() || m_List->topLevelItemCount() > 0)
            return;
        // All rows in one insertion: the tree lays itself out again at every row it is given.
        QList<QTreeWidgetItem*> rows;
        rows.reserve(m_Typy->Count());
        for (const auto& item : *m_Typy)
            rows << NewRow(*cRevizeTypy::Typed(item));
        m_List->addTopLevelItems(rows);
        if (m_List->topLevelItemCount() > 0) {
            m_List->setCurrentItem(m_List->topLevelItem(0));
            m_Edit->setEnabled(true);
            m_Remove->setEnabled(true);
        }
    });
    m_Typy->NewRecord.Connect([this, live, typed](const cEntityCollectionBase::ItemPtr& item,
                                                  const cEntityCollectionBase::ItemPtr& before) {
        if (!live())
            return;
        // The reload after an import gives every row in order: made current one by one, each
        // would lay the whole list out again.
        if (m_Importing) {
            AddRow(*typed(item), -1);
            return;
        }
        // The new row takes the place of the item it should precede: if that one is at index 2,
        // the new row becomes 2 and the old one moves to 3. With no such item, or no row for it,
        // -1 appends.
        QTreeWidgetItem* next = before ? Row(before->Key()) : nullptr;
        m_List->setCurrentItem(AddRow(*typed(item), next ? m_List->indexOfTopLevelItem(next) : -1));
    });
    m_Typy->ItemChanged.Connect([this, live, typed](const cEntityCollectionBase::ItemPtr& item) {
        if (!live())
            return;
        // A changed item without a row is ignored. The row is refilled in place, so it keeps its
        // position even if the new name would sort elsewhere.
        if (QTreeWidgetItem* row = Row(item->Key())) {
            Fill(row, *typed(item));
            m_List->setCurrentItem(row);
        }
    });
    m_Typy->ItemDeleted.Connect([this, live](const cEntityCollectionBase::ItemPtr& item) {
        if (!live())
            return;
        // Deleting a tree item also takes it out of the tree, and deleting a null pointer does
        // nothing, so a key without a row is harmless. Both buttons then wait for the next click
        // on a row.
        delete Row(item->Key());
        m_Edit->setEnabled(false);
        m_Remove->setEnabled(false);
    });
    // Emptying the list also lets the next DataLoad fill it, since that handler skips a list that
    // has rows.
    m_Typy->Cleared.Connect([this, live] {
        if (live())
            m_List->clear();
    });
}

// Writes the parts that can change, for new and edited rows alike. The key is left out, since
// NewRow sets it once. The second role holds the ID as text, so ID 7 becomes "ID=7".
void frmRevizeTypy::Fill(QTreeWidgetItem* Row, const cRevizeTypyItem& Item) const
{
    Row->setText(0, Item.Nazev());
    Row->setText(1, QString::number(Item.Lhuta()));
    Row->setData(0, Qt::UserRole + 1, QStringLiteral("ID=%1").arg(Item.ID()));
}

// Returns a row that belongs to no tree yet. The caller owns it until it is inserted, which lets
// the load handler collect all rows first.
QTreeWidgetItem* frmRevizeTypy::NewRow(const cRevizeTypyItem& Item) const
{
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, Item.Key());
    row->setTextAlignment(1, Qt::AlignCenter);
    Fill(row, Item);
    return row;
}

// A negative position appends, any other inserts before the row now at that index. From here on
// the tree owns the row.
QTreeWidgetItem* frmRevizeTypy::AddRow(const cRevizeTypyItem& Item, int Position)
{
    QTreeWidgetItem* row = NewRow(Item);
    if (Position < 0)
        m_List->addTopLevelItem(row);
    else
        m_List->insertTopLevelItem(Position, row);
    return row;
}

// Searches by stored key rather than by position, because a header click can reorder the rows. The
// result is null when no row matches, and callers have to allow for that.
QTreeWidgetItem* frmRevizeTypy::Row(const QString& Key) const
{
    for (int i = 0; i < m_List->topLevelItemCount(); ++i)
        if (m_List->topLevelItem(i)->data(0, Qt::UserRole).toString() == Key)
            return m_List->topLevelItem(i);
    return nullptr;
}

// ---- the commands

void frmRevizeTypy::cmdAdd_Click()
{
    if (!m_Typy || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // The new item exists apart from the list until the store function passes it to SaveData;
    // abandoning the dialog before that adds no row.
    frmRevizeTypyDlg dialog(this);
    const auto type = m_Typy->CreateItem(QString());
    dialog.setRevizeItem(type);
    dialog.setStore([&] { return m_Typy->SaveData(QString(), type, false); });
    dialog.exec();
    // Detaches the item before the dialog is destroyed, as cmdEdit_Click does too.
    dialog.setRevizeItem(nullptr);
}

void frmRevizeTypy::cmdEdit_Click()
{
    const QTreeWidgetItem* row = m_List->currentItem();
    // The row yields just the key; the item itself is fetched from the collection. No current row,
    // no collection or an unknown key all end in null, and the command does nothing.
    const auto type = row && m_Typy ? m_Typy->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (!type)
        return;
    frmRevizeTypyDlg dialog(this);
    dialog.setRevizeItem(type);
    // Unlike adding, this saves under the item's existing key and passes no new item. The captured
    // references stay valid because exec() returns before this function does.
    dialog.setStore([&] { return m_Typy->SaveData(type->Key(), nullptr, false); });
    // A read-only agenda does not stop the command as it does in cmdAdd_Click: the dialog still
    // opens, so the values can be viewed.
    cReadOnlyCard::ApplyDialog(&m_Agenda, dialog, {dialog.cmdStorno()});
    dialog.exec();
    dialog.setRevizeItem(nullptr);
}

void frmRevizeTypy::cmdRemove_Click()
{
    const QTreeWidgetItem* row = m_List->currentItem();
    // A tree can have a current row that is not selected, so both are tested before anything is
    // deleted. The read-only check comes last and is reached only when there is a row to remove.
    if (!m_Typy || m_List->topLevelItemCount() == 0 || !row || !row->isSelected() || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       kRevizeTypyTitle, 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    // Success needs no code here: the ItemDeleted handler removes the row. On failure the row
    // stays and the user is told.
    if (!m_Typy->DeleteRecord(row->data(0, Qt::UserRole).toString()))
        prompt::msgBox(QStringLiteral("Typ zařízení nelze odstranit!"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Typy zařízení"));
}

// A path passed in skips the file dialog. A cancelled dialog gives an empty path and ends the
// command before anything is changed.
void frmRevizeTypy::cmdImport_Click(const QString& Path)
{
    if (!m_Typy)
        return;
    const QString path = !Path.isEmpty() ? Path
                                         : prompt::service().openFileName({QStringLiteral("Seznam typů zařízení"),
                                                                            home::programFolder(), QStringLiteral("Revize.kvr"),
                                                                            QStringLiteral("Seznam typů zařízení (revize.kvr Revize.kvr)"),
                                                                            QStringLiteral("kvr")});
    if (path.isEmpty())
        return;
    const cBusyCursor busy;
    // Paint now and then while it runs: every line would cost more than the line itself.
    QElapsedTimer sincePaint;
    sincePaint.start();
    // Must be set before Importuj starts, because the NewRecord handler reads it while rows
    // arrive. It is cleared straight afterwards, so that later additions become current again.
    m_Importing = true;
    const auto result = cRevizeTypySoubor::Importuj(path, *m_Typy, [&sincePaint] {
        // Repaints at most once per 50 ms: if the callback came every millisecond, about one call
        // in fifty would paint. User input is held back meanwhile, so a click cannot start another
        // command in the middle of the import.
        if (sincePaint.elapsed() >= 50) {
            sincePaint.start();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    });
    m_Importing = false;
    // Rows added during an import are not made current, so a rebuilt list can end up without a
    // current row. The first one is chosen then; an existing choice is kept.
    if (m_List->topLevelItemCount() > 0 && !m_List->currentItem())
        m_List->setCurrentItem(m_List->topLevelItem(0));
    // Three outcomes: an error text is logged and shown, a failure without text is logged with the
    // path, and success shows the summary from Zprava().
    if (!result.Chyba.isEmpty()) {
        modUtils::WriteLog(QStringLiteral("KVR.frmRevizeTypy.cmdImport_Click: ") + result.Chyba, false, 48);
        prompt::msgBox(result.Chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, kRevizeTypyTitle);
        return;
    }
    if (!result.Ok) {
        modUtils::WriteLog(QStringLiteral("KVR.frmRevizeTypy.cmdImport_Click: Seznam typů zařízení nebyl načten: %1").arg(path),
                           true, 48);
        return;
    }
    prompt::msgBox(cRevizeTypySoubor::Zprava(result), prompt::Buttons::Ok, prompt::Icon::Information, kRevizeTypyTitle);
}

// ---- reports and the main window

std::optional<int> frmRevizeTypy::MainFormAction(const QString& Action)
{
    // Just these two commands are answered; any other returns NotHandled, so the caller can tell
    // that nothing was done.
    if (Action == QLatin1String("PRINT"))
        ShowReport(false);
    else if (Action == QLatin1String("PREVIEW"))
        ShowReport(true);
    else
        return NotHandled;
    return Handled;
}

void frmRevizeTypy::ShowReport(bool Preview)
{
    m_Agenda.Sestavy().Show(Sestava::RevizeTypy, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, {});
}

void frmRevizeTypy::SetToolbar(bool Enabled)
{
    m_Main.SetToolBar(QStringLiteral("PRINT"), Enabled);
    m_Main.SetToolBar(QStringLiteral("PREVIEW"), Enabled);
}

// Acts only when the state changes. When the user moves between two other windows, this one was
// and stays inactive, so it does not switch off buttons that the newly active window may have
// enabled.
void frmRevizeTypy::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now != m_Active) {
        m_Active = now;
        SetToolbar(now);
    }
}

void frmRevizeTypy::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Size and position are set at the first showing only; a later one keeps what the user has
    // arranged. Outside an MDI subwindow the cast gives null and placing is skipped.
    if (m_Placed)
        return;
    m_Placed = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->resize(twips::toPixels(8925), twips::toPixels(4140));
        sub->move(0, 0);
    }
    ActivationChanged();
}

void frmRevizeTypy::closeEvent(QCloseEvent* event)
{
    // Switches the buttons off directly instead of waiting for an activation signal. Clearing
    // m_Alive here, not just in the destructor, stops the collection's events from reaching a
    // window that is closed but not yet deleted.
    m_Active = false;
    SetToolbar(false);
    *m_Alive = false;
    event->accept();
}
