/*
 * Drives a list window in which the recordset m_rsADO and the grid keep one shared current row.
 * OpenRows opens the recordset and puts its rows behind the column model; from then on a move of
 * the recordset reaches the grid through UpdateStatus, and a move in the grid reaches the
 * recordset through GridRowChanged, with m_Syncing stopping the echo between the two. Columns have
 * to be settled first, by AddColumn or by UseDataGrid. Toolbar keys go to FrameButton and, if not
 * taken there, to the derived window's ButtonClick. Searching and sorting work on the same
 * recordset, sorting by the column remembered in m_CurrentColumn.
 */
#include "KVR/windowparts/cListWindow.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cFindDialog.h"
#include "KVRZaklad/core/cFiltrPodminky.h"
#include "KVR/windowparts/cDataGrid.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

cListWindow::cListWindow(IMainWindow& Main, const QString& Name, const QString& FindName, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Name(Name), m_FindName(FindName), m_Columns(new DataGridColumnModel(this)),
      m_Grid(new QTableView(this)), m_Toolbar(new QToolBar(this))
{
    setObjectName(Name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Grid, 1);
    m_Toolbar->setIconSize(QSize(16, 16));
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_Grid->verticalHeader()->setDefaultSectionSize(twips::toPixels(285));
    m_Grid->verticalHeader()->setFixedWidth(twips::toPixels(285));
    m_Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_Grid->setModel(m_Columns);
    // Takes out the column at index 0, so that the first AddColumn lands on index 0 and m_Widths,
    // filled in step with it, has the same indexes as the model.
    m_Columns->RemoveColumn(0);
    connect(m_Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OpenCurrent();
    });
    m_Grid->installEventFilter(this);
    ConnectSelection();
    // The strip has to be built before the next line: it fills in m_Status, whose parent widget is
    // what goes into the layout.
    BuildStatusStrip();
    layout->addWidget(m_Status->parentWidget());
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
}

cListWindow::~cListWindow()
{
    // The search dialog goes first because it works on this window as its owner; the grid lets go
    // of its model before the recordset under it is closed.
    cFindDialog::UnloadFind(m_Find);
    m_Grid->setModel(nullptr);
    if (m_rsADO)
        m_rsADO->CloseMe();
}

// Ctrl+End goes to the last row in the column the clerk stands in: the view's own move jumps to the last
// column too and scrolls the date and the names out of sight.
bool cListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out so that End on the numeric keypad counts as well.
        // Ctrl+Shift+End does not match and stays with the view.
        if (key->key() == Qt::Key_End && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            return KonecSeznamu();
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key has been dealt with, which swallows the event; false lets the view
// handle it.
bool cListWindow::KonecSeznamu()
{
    QAbstractItemModel* model = m_Grid->model();
    if (!model)
        return false;
    // A model that loads its rows in portions counts just those fetched so far, so they are all
    // fetched before rowCount is taken as the end of the list.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    const int rows = model->rowCount();
    if (rows == 0)
        return true;
    // Keeps the current column if it is visible, otherwise takes the first visible one in the
    // order on screen. With no current cell, logical column 2 shown first but hidden and logical
    // column 0 shown second, the loop passes over 2 and stops at 0.
    int column = m_Grid->currentIndex().isValid() ? m_Grid->currentIndex().column() : -1;
    for (int visual = 0; (column < 0 || m_Grid->isColumnHidden(column)) && visual < model->columnCount(); ++visual)
        column = m_Grid->horizontalHeader()->logicalIndex(visual);
    const QModelIndex last = model->index(rows - 1, column);
    m_Grid->setCurrentIndex(last);
    m_Grid->scrollTo(last);
    return true;
}

// ---- building

void cListWindow::ConnectSelection()
{
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { GridRowChanged(current.row()); });
    // The column is remembered only from moves made in the grid. Without the check, clearing the
    // current index for an empty list would reset it to -1 and the sort would lose its column.
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!m_Syncing)
            m_CurrentColumn = current.column();
    });
}

// Has to run before the first OpenRows, which sets the row source on whatever m_Columns points to,
// and does so once only. The widths noted by AddColumn belong to the replaced model and are
// dropped.
void cListWindow::UseDataGrid(cDataGrid& Binder)
{
    m_Columns = Binder.Columns();
    m_Widths.clear();
    m_BinderColumns = true;
    Binder.setDataGrid(m_Grid);
    // A new model brings a new selection model.
    ConnectSelection();
}

void cListWindow::AddButtons(std::initializer_list<Button> Buttons)
{
    for (const Button& def : Buttons) {
        const QString key = QString::fromLatin1(def.Key);
        if (key.isEmpty()) {
            m_Toolbar->addSeparator();
            continue;
        }
        const QString tip = QString::fromUtf8(def.ToolTip);
        QAction* action = m_Toolbar->addAction(ListButtonIcon(key, style()), tip);
        if (action->icon().isNull())
            action->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        // The key doubles as the action's object name, by which ToolButton finds it later.
        action->setObjectName(key);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, key] {
            // The frame's keys come first, so a derived window cannot take over "NEW" or "FIND" in
            // ButtonClick; it overrides the method behind the key instead.
            if (!FrameButton(key))
                ButtonClick(key);
        });
    }
}

// Returns true when the key is one of the frame's, whether or not the command found anything to
// do. Case does not matter: "sortdesc" ends in Sorting(true). There is no check for a current row,
// so OpenCurrent and DeleteCurrent have to cope with none.
bool cListWindow::FrameButton(const QString& Key)
{
    const QString key = Key.toUpper();
    if (key == QLatin1String("NEW"))
        NewRecord();
    else if (key == QLatin1String("EDIT"))
        OpenCurrent();
    else if (key == QLatin1String("DELETE"))
        DeleteCurrent();
    else if (key == QLatin1String("PREVIEW") || key == QLatin1String("PRINT"))
        ShowReport(key == QLatin1String("PREVIEW"));
    else if (key == QLatin1String("FIND"))
        ShowFind();
    else if (key == QLatin1String("SORTASC") || key == QLatin1String("SORTDESC"))
        Sorting(key == QLatin1String("SORTDESC"));
    else if (key == QLatin1String("SORTDEL"))
        RemoveSorting();
    else if (key == QLatin1String("REFRESH"))
        Refresh();
    else
        return false;
    return true;
}

// The button must already have been made by AddButtons; without it there is no menu and the result
// is null. An entry's key goes straight to ButtonClick, past FrameButton, so an entry keyed "NEW"
// would not call NewRecord.
QMenu* cListWindow::AddMenu(const QString& Key, const QList<std::pair<QString, QString>>& Entries)
{
    QAction* action = ToolButton(Key);
    if (!action)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(Key + QStringLiteral("_menu"));
    for (const auto& [text, key] : Entries) {
        if (key.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* entry = menu->addAction(text);
        entry->setObjectName(key);
        // The key is copied by an init-capture, since a structured binding cannot be captured
        // directly before C++20.
        connect(entry, &QAction::triggered, this, [this, key = key] { ButtonClick(key); });
    }
    action->setMenu(menu);
    // Splits the button: the face still triggers its own action and the arrow opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(m_Toolbar->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

void cListWindow::BuildStatusStrip()
{
    // The strip gets a function instead of the recordset, because none exists yet in the
    // constructor; OpenRows creates it later.
    ListWindowParts::NavigationStrip(this, [this] { return m_rsADO.get(); }, &m_Navigation, &m_Status);
}

void cListWindow::AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips)
{
    const int position = m_Columns->columnCount();
    m_Columns->InsertColumn(position, Column);
    m_Widths << twips::toPixels(WidthTwips);
    m_Grid->setColumnWidth(position, m_Widths.last());
}

// Never makes a column narrower than its base width. For a base of 80 pixels and Widest 2, a need
// of 200 gives 160 and a need of 50 leaves 80; with Widest 0 the need of 200 is met in full.
void cListWindow::FitColumns(int Widest)
{
    // The binder sets its widths on the grid itself, so they are read back on every call. A column
    // widened by an earlier call therefore enters the next one with its widened width as the base.
    if (m_BinderColumns) {
        m_Widths.clear();
        for (int i = 0; i < m_Columns->columnCount(); ++i)
            m_Widths << m_Grid->columnWidth(i);
    }
    const QHeaderView* header = m_Grid->horizontalHeader();
    for (int i = 0; i < m_Widths.size(); ++i) {
        if (m_Widths.at(i) < twips::toPixels(100)) {
            // The binder's columns come and go by their set, not by their width.
            m_Grid->setColumnHidden(i, !m_BinderColumns);
            continue;
        }
        // The rows in view, the first and the last ones measured once (the newest rows stand last:
        // a new month's amounts, unpaid and so the widest); the caption as wide as the header
        // asks, its room for the sort mark with it.
        const int caption = header->isHidden() ? 0 : header->sectionSizeHint(i);
        const int need = std::max(caption, fit::ColumnFit::Need(*m_Grid, i));
        const int wanted = Widest > 0 ? qMin(need, Widest * m_Widths.at(i)) : need;
        m_Grid->setColumnWidth(i, qMax(m_Widths.at(i), wanted));
    }
}

// The first call creates the recordset and fixes its connection and database; a later call closes
// and reopens the same object, and its Connection and DatabaseName arguments are not used.
// Pointers handed out by rsADO() thus stay on the live recordset, and MoveComplete is connected
// just once.
bool cListWindow::OpenRows(const std::shared_ptr<cConnection>& Connection, const QString& DatabaseName,
                           const QString& Source, const QString& DataMember)
{
    if (!m_rsADO) {
        m_rsADO = std::make_shared<cADODBRecordset>();
        m_rsADO->setSource(DatabaseName);
        m_rsADO->setMainConnection(Connection);
        connect(m_rsADO.get(), &cADODBRecordset::MoveComplete, this, [this] { UpdateStatus(); });
    } else {
        m_rsADO->CloseMe();
    }
    m_rsADO->setsDataMember(DataMember);
    m_rsADO->OpenRecordset(Source, adoOpenStatic, adoLockOptimistic);
    const auto rows = m_rsADO->DataMember(DataMember);
    // The row model is kept too and only given the new rows, so the column model's source never
    // has to be set again.
    if (!m_Rows) {
        m_Rows = new RecordsetModel(rows, this);
        m_Columns->setSourceModel(m_Rows);
    } else {
        m_Rows->setRecordset(rows);
    }
    UpdateStatus();
    return rows != nullptr;
}

QWidget* cListWindow::Frame() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<cListWindow*>(this);
}

// Null for a key without a button, which callers have to expect, as a window need not have each of
// the frame's buttons. Unlike in NavigationButton, case is ignored.
QAction* cListWindow::ToolButton(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

QToolButton* cListWindow::NavigationButton(const QString& Name) const
{
    for (QToolButton* button : m_Navigation) {
        if (button->objectName() == Name)
            return button;
    }
    return nullptr;
}

// ---- the current row and the counter

QStringList cListWindow::RowButtons() const
{
    return {QStringLiteral("EDIT"), QStringLiteral("DELETE"), QStringLiteral("SORTASC"), QStringLiteral("SORTDESC")};
}

bool cListWindow::HasCurrentRow() const
{
    // Positions count from 1; zero and negative values mean that the recordset stands on no row.
    return m_rsADO && m_rsADO->AbsolutePosition() > 0;
}

// Carries the recordset's state to the counter, the buttons and the grid. It runs after each
// MoveComplete, and once more at the end of GridRowChanged, so RowMoved may be called more than
// once for one move and has to bear it.
void cListWindow::UpdateStatus()
{
    const int position = m_rsADO ? m_rsADO->AbsolutePosition() : -1;
    m_Status->setText(ListWindowParts::StatusText(m_rsADO.get()));
    for (const QString& key : RowButtons()) {
        if (QAction* button = ToolButton(key))
            button->setEnabled(position > 0);
    }
    if (QAction* sortdel = ToolButton(QStringLiteral("SORTDEL")))
        sortdel->setEnabled(m_rsADO && !m_rsADO->Sort().isEmpty());
    RowMoved(position > 0);
    // The grid shows the recordset's row.
    if (m_Syncing || !m_Rows)
        return;
    m_Syncing = true;
    // Position 3 is grid row 2. Before any column was chosen, m_CurrentColumn is -1 and the first
    // column is used.
    if (position > 0)
        m_Grid->setCurrentIndex(m_Columns->index(position - 1, qMax(0, m_CurrentColumn)));
    else
        m_Grid->selectionModel()->clearCurrentIndex();
    m_Syncing = false;
}

void cListWindow::GridRowChanged(int Row)
{
    if (m_Syncing || Row < 0 || !m_rsADO)
        return;
    // The flag covers the move, so an UpdateStatus set off by it leaves the grid alone; the call
    // after the flag is cleared brings both into line.
    m_Syncing = true;
    m_rsADO->setAbsolutePosition(Row + 1);
    m_Syncing = false;
    UpdateStatus();
}

void cListWindow::setCurrentColumn(int Column)
{
    // Stored even without a current row, so that the next UpdateStatus that finds one uses this
    // column.
    m_CurrentColumn = Column;
    if (HasCurrentRow() && Column >= 0)
        m_Grid->setCurrentIndex(m_Columns->index(m_rsADO->AbsolutePosition() - 1, Column));
}

QVariant cListWindow::CurrentValue(const QString& Field) const
{
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    return rows && HasCurrentRow() ? rows->value(Field) : QVariant();
}

void cListWindow::ReportError(const QString& Procedure, const QString& Description, int Number) const
{
    // The description is filled in last, so a "%1" inside an error text is not mistaken for a
    // place to fill.
    modUtils::WriteLog(QStringLiteral("KVR.%1.%2: %3 - %4").arg(m_Name, Procedure).arg(Number).arg(Description), true, 48);
}

// ---- the main window's protocol

std::optional<int> cListWindow::MainFormAction(const QString& Action)
{
    const QString action = Action.toUpper();
    if (action == QLatin1String("NEW"))
        NewRecord();
    else if (action == QLatin1String("OPEN"))
        OpenCurrent();
    else if (action == QLatin1String("PRINT") || action == QLatin1String("PREVIEW"))
        ShowReport(action == QLatin1String("PREVIEW"));
    else if (action == QLatin1String("FIND"))
        ShowFind();
    else
        return NotHandled;
    return Handled;
}

bool cListWindow::HotKeyF3()
{
    OpenCurrent();
    return true;
}

bool cListWindow::HotKeyF5()
{
    NewRecord();
    return true;
}

bool cListWindow::HotKeyF7()
{
    ShowFind();
    return true;
}

bool cListWindow::HotkeyF8()
{
    // The button's state is the guard: without a DELETE button, or with it disabled for want of a
    // current row, nothing is deleted, yet the key still counts as handled.
    if (QAction* button = ToolButton(QStringLiteral("DELETE")); button && button->isEnabled())
        DeleteCurrent();
    return true;
}

// Called for every change of the active subwindow, so it acts only when this window's own state
// changes. m_Active is set before SetTableMenus and Activated, which can rely on it.
void cListWindow::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    if (now == m_Active)
        return;
    m_Active = now;
    SetTableMenus(now);
    if (now)
        Activated();
}

void cListWindow::SetTableMenus(bool Visible)
{
    for (const char* key : {"PRINT", "PREVIEW"})
        m_Main.SetToolBar(QString::fromLatin1(key), Visible);
    if (QAction* item = m_Main.MenuItem(QStringLiteral("mnuTable")))
        item->setVisible(Visible);
}

void cListWindow::closeEvent(QCloseEvent* event)
{
    // Cleared here so that the activation of the next window finds no change in this one;
    // otherwise SetTableMenus(false) could run late and hide the menus that window has just turned
    // on.
    m_Active = false;
    SetTableMenus(false);
    cFindDialog::UnloadFind(m_Find);
    event->accept();
}

// ---- finding

cFindDialog* cListWindow::FindDialog() const
{
    return m_Find;
}

void cListWindow::ShowFind()
{
    cFindDialog::ShowFind(m_Find, m_FindName, *this, ListWindowParts::FindPlacer(m_Main));
}

int cListWindow::FindColumnCount() const
{
    return m_Columns->columnCount();
}

QString cListWindow::FindColumnCaption(int Index) const
{
    return m_Columns->column(Index).Caption;
}

QString cListWindow::FindColumnDataField(int Index) const
{
    return m_Columns->column(Index).DataField;
}

void cListWindow::FindActivate()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        m_Main.MdiArea()->setActiveSubWindow(sub);
    m_Grid->setFocus();
}

// "Nov" becomes the pattern "Nov*", while "Nov*" stays as typed and gets no second star. An empty
// text becomes "*".
QString cListWindow::FindCriterion(const QString& Field, const QString& Text) const
{
    // The typed text taken literally (its apostrophes inside the literal), a "*" of the clerk's
    // standing for any characters, and any rest after it.
    const QString pattern = Text.endsWith(u'*') ? Text : Text + u'*';
    return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(cFiltrPodminky::RecordsetPattern(pattern)));
}

// The criteria are built through the virtual FindCriterion, so a derived window's own criterion
// applies here too. They are left in m_FindCriteria, from which FindNext continues.
bool cListWindow::FindFirst(const QString& FindString, const QString& FindField)
{
    const QStringList criteria = ListWindowParts::FindCriteria(
        *this, FindString, FindField, [this](const QString& Field, const QString& Text) { return FindCriterion(Field, Text); });
    return ListWindowParts::FindFirst(*m_rsADO, criteria, !FindField.isEmpty(), &m_FindCriteria);
}

bool cListWindow::FindNext()
{
    return m_rsADO && ListWindowParts::FindNext(*m_rsADO, m_FindCriteria);
}

// ---- order

void cListWindow::Sorting(bool Descending)
{
    // The remembered column may be -1, or lie past the end after the set of columns has changed;
    // both leave the order as it is.
    const int column = m_CurrentColumn;
    if (column < 0 || column >= m_Columns->columnCount())
        return;
    ListWindowParts::SortBy(*m_rsADO, FindColumnDataField(column), Descending, m_Name);
    // Reordering can change the current row's position and turns SORTDEL on, and both are shown by
    // UpdateStatus.
    UpdateStatus();
}

void cListWindow::RemoveSorting()
{
    if (m_rsADO && ListWindowParts::RemoveSort(*m_rsADO))
        UpdateStatus();
}
