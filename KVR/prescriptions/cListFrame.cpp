/*
 * Gives the program's list windows their common frame: a toolbar, a read-only grid and a status
 * strip over one recordset. OpenList fills the recordset and puts it under the grid's column
 * model; from then on the recordset's position is the current row, and the grid follows it through
 * UpdateStatus and leads it through GridRowChanged. The m_Syncing flag keeps these two from
 * calling each other in a circle. Buttons, main window actions and hot keys end in the same few
 * commands, and keys the frame does not know go to ButtonClick. Columns are set up before the
 * first show, because the first show sizes them.
 */
#include "KVR/prescriptions/cListFrame.h"

#include "KVR/persons/modDokumenty.h"
#include "KVR/shell/DoCmd.h"
#include "KVR/shell/ListWindowParts.h"
#include "KVR/shell/MainToolbarTable.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cFindDialog.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modUtils.h"
#include "KVRVystupy/outputs/cNajemniciTabulka.h"
#include "KVRZaklad/core/cFiltrPodminky.h"
#include "KVRZaklad/core/grid/cDataGrid.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kListFrameSearchTitle = QStringLiteral("Vyhledávání");

void ListFrameInfo(const QString& text)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, kListFrameSearchTitle);
}

// Whether a filter or sort text names the column (a whole word, any case, bracketed or not).
bool ListFrameNames(const QString& Text, const QString& Column)
{
    // The class [^\w] with Unicode properties counts accented letters as parts of a word. The
    // column "Cena" is thus found in "[Cena] DESC" but not in "CenaCelkem". The name is escaped,
    // so its own special characters match only themselves.
    const QRegularExpression name(QStringLiteral("(^|[^\\w])%1($|[^\\w])").arg(QRegularExpression::escape(Column)),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return name.match(Text).hasMatch();
}

// Puts the clone `Row` of `Rows` on the row of RowGUID: the list's current row mostly (a card
// opened from it), else the one whose value matches, compared directly (the rows are many and
// one search is not worth an index); false when the rows hold none.
bool ListFrameStandOn(jet::Recordset& Rows, jet::Recordset& Row, const QString& RowGUID)
{
    const int column = Rows.fieldIndex(QStringLiteral("RowGUID"));
    if (column < 0)
        return false;
    // The bounds are checked first, because the list may stand past its last row, where there is
    // no value to compare. Row has to be a clone of Rows, or the bookmark of one would mean
    // nothing in the other.
    if (Rows.currentIndex() >= 0 && Rows.currentIndex() < Rows.viewCount() && Rows.value(column).toString() == RowGUID)
        return Row.setBookmark(Rows.Bookmark());
    for (int i = 0; i < Row.viewCount(); ++i) {
        if (Row.value(i, column).toString() == RowGUID)
            return Row.setCurrentIndex(i);
    }
    return false;
}

// A begins-with criterion in the recordset's language: the typed text taken literally (its
// apostrophes inside the literal), a "*" of the clerk's standing for any characters, and any
// rest after it.
QString ListFrameCriterion(const QString& Field, QString Text)
{
    // "Nov" becomes "Nov*", while "Nov*" stays as it is, so a star is never doubled at the end.
    if (!Text.endsWith(u'*'))
        Text += u'*';
    return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(cFiltrPodminky::RecordsetPattern(Text)));
}

// The hourglass for the length of a command.
} // namespace

cListFrame::cListFrame(frmMain& Main, cAgenda& Agenda, const QString& Name, const QString& FindName, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Name(Name), m_FindName(FindName),
      m_Columns(new DataGridColumnModel(this)), m_Grid(new QTableView(this)), m_Toolbar(new QToolBar(this))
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
    // Takes out the model's column 0, so that the position AddColumn reads from columnCount() and
    // the index into m_Widths stay the same number.
    m_Columns->RemoveColumn(0);
    connect(m_Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OpenCurrent();
    });
    // Has to follow setModel, which gives the view the selection model these signals come from.
    ConnectSelection();
    BuildStatusStrip();
    // The strip is known only as the parent of m_Status, so it can be laid out only after
    // BuildStatusStrip.
    layout->addWidget(m_Status->parentWidget());
    // The signal comes for whichever window is activated; ActivationChanged finds out whether it
    // concerns this list.
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
}

cListFrame::~cListFrame()
{
    cFindDialog::UnloadFind(m_Find);
    // The view lets go of its model before the recordset closes, so it does not ask for rows that
    // are being taken away.
    m_Grid->setModel(nullptr);
    if (m_rsADO)
        m_rsADO->CloseMe();
}

// ---- building

void cListFrame::ConnectSelection()
{
    // Reacts to a change of row only; moving sideways within a row leaves the recordset where it
    // is.
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { GridRowChanged(current.row()); });
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Moves made by the frame itself do not touch the chosen column. When UpdateStatus clears
        // the current cell the column reported is -1, and taking it over would lose the column
        // Sorting works with.
        if (!m_Syncing)
            m_CurrentColumn = current.column();
    });
}

// Replaces the frame's own column model by the binder's. It belongs before the first OpenList,
// which sets the source model on m_Columns only once. The widths noted so far belong to the
// replaced columns and are dropped; FitColumns reads them anew from the grid.
void cListFrame::UseDataGrid(cDataGrid& Binder)
{
    m_Columns = Binder.Columns();
    m_Widths.clear();
    m_BinderColumns = true;
    Binder.setDataGrid(m_Grid);
    // A new model brings a new selection model.
    ConnectSelection();
}

// An empty key makes a separator. The key becomes the action's object name, and that is how
// ToolButton finds the button later.
void cListFrame::AddButtons(std::initializer_list<Button> Buttons)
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
        action->setObjectName(key);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, key] {
            // The frame's own keys are tried first, so ButtonClick receives from a button only the
            // keys FrameButton refuses.
            if (!FrameButton(key))
                ButtonClick(key);
        });
    }
}

// True means that the key is known, not that something was done: "EDIT" on a list without a
// current row also returns true.
bool cListFrame::FrameButton(const QString& Key)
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
        RequeryData();
    else
        return false;
    return true;
}

// Hangs a menu on a button that AddButtons has already made; without such a button nothing is
// created and the result is null. An entry with an empty key is a separator.
QMenu* cListFrame::AddMenu(const QString& Key, const QList<std::pair<QString, QString>>& Entries)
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
        // Menu entries go straight to ButtonClick, past FrameButton, even when their key is one
        // the frame knows. The capture makes a named copy because key is a structured binding that
        // changes with each pass.
        connect(entry, &QAction::triggered, this, [this, key = key] { ButtonClick(key); });
    }
    action->setMenu(menu);
    if (auto* button = qobject_cast<QToolButton*>(m_Toolbar->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

void cListFrame::BuildStatusStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("picStatBox"));
    strip->setFixedHeight(twips::toPixels(300));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto navigation = [&](const char* name, QStyle::StandardPixmap picture, auto move) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(picture));
        button->setFixedSize(twips::toPixels(345), twips::toPixels(300));
        // The recordset is looked up at the click, since the strip is built before OpenList
        // creates it.
        connect(button, &QToolButton::clicked, this, [this, move] {
            if (m_rsADO)
                move(*m_rsADO);
        });
        return button;
    };
    row->addWidget(navigation("cmdFirst", QStyle::SP_MediaSkipBackward, [](cADODBRecordset& rs) { rs.MoveFirst(); }));
    row->addWidget(navigation("cmdPrevious", QStyle::SP_MediaSeekBackward, [](cADODBRecordset& rs) { rs.MovePrevious(); }));
    m_Status = new QLabel(strip);
    m_Status->setObjectName(QStringLiteral("lblStatus"));
    m_Status->setAlignment(Qt::AlignCenter);
    m_Status->setFrameShape(QFrame::StyledPanel);
    row->addWidget(m_Status, 1);
    // Next may leave the list past its last row: no current row until the clerk moves back.
    row->addWidget(navigation("cmdNext", QStyle::SP_MediaSeekForward, [](cADODBRecordset& rs) { rs.MoveNext(true); }));
    row->addWidget(navigation("cmdLast", QStyle::SP_MediaSkipForward, [](cADODBRecordset& rs) { rs.MoveLast(); }));
}

// The pixel width is also kept in m_Widths, because FitColumns later resizes the column and needs
// the designed width to start from.
void cListFrame::AddColumn(const DataGridColumnModel::Column& Column, int WidthTwips)
{
    const int position = m_Columns->columnCount();
    m_Columns->InsertColumn(position, Column);
    m_Widths << twips::toPixels(WidthTwips);
    m_Grid->setColumnWidth(position, m_Widths.last());
}

void cListFrame::FitColumns()
{
    // For a binder's columns the widths the grid has at this moment count as the designed ones, so
    // a later call starts from whatever the grid shows then.
    if (m_BinderColumns) {
        m_Widths.clear();
        for (int i = 0; i < m_Columns->columnCount(); ++i)
            m_Widths << m_Grid->columnWidth(i);
    }
    // The designed widths, widened where the rows in view need more; a sliver is hidden.
    for (int i = 0; i < m_Widths.size(); ++i) {
        if (m_Widths.at(i) < twips::toPixels(100)) {
            // The binder's columns come and go by their set, not by their width.
            m_Grid->setColumnHidden(i, !m_BinderColumns);
            continue;
        }
        // The column is first sized to its contents only to learn that width; the next line then
        // limits it to between one and two times the design. With a design of 80 pixels, contents
        // of 50 give 80, contents of 120 give 120 and contents of 300 give 160.
        m_Grid->resizeColumnToContents(i);
        m_Grid->setColumnWidth(i, qMax(m_Widths.at(i), qMin(m_Grid->columnWidth(i), 2 * m_Widths.at(i))));
    }
}

// May be called again with another source. The recordset object, its MoveComplete connection and
// the grid's model are made once and reused, so a move does not report twice. False means that the
// recordset has no rows object under DataMember.
bool cListFrame::OpenList(const QString& Source, const QString& DataMember)
{
    if (!m_rsADO) {
        m_rsADO = std::make_shared<cADODBRecordset>();
        m_rsADO->setSource(m_Agenda.DataDBName());
        m_rsADO->setMainConnection(m_Agenda.DataDBConnection());
        connect(m_rsADO.get(), &cADODBRecordset::MoveComplete, this, [this] { UpdateStatus(); });
    } else {
        m_rsADO->CloseMe();
    }
    m_rsADO->setsDataMember(DataMember);
    m_rsADO->OpenRecordset(Source, adoOpenStatic, adoLockOptimistic);
    const auto rows = m_rsADO->DataMember(DataMember);
    if (!m_Rows) {
        m_Rows = new RecordsetModel(rows, this);
        // Needed only once: later openings exchange the recordset inside m_Rows, and the column
        // model keeps its source.
        m_Columns->setSourceModel(m_Rows);
    } else {
        m_Rows->setRecordset(rows);
    }
    UpdateStatus();
    return rows != nullptr;
}

void cListFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show places the window; showing it again keeps the size and the column widths
    // the clerk has set.
    if (m_Placed)
        return;
    m_Placed = true;
    DefaultSize();
    FitColumns();
    // The window may have become active before it was placed; ActivationChanged does nothing when
    // the state is already known.
    ActivationChanged();
}

bool cListFrame::DefaultSize()
{
    QWidget* frame = Frame();
    // Outside an MDI window Frame() is the list itself, and its geometry is then left alone.
    if (frame != this)
        frame->setGeometry(m_Main.MdiArea()->viewport()->rect());
    return true;
}

QWidget* cListFrame::Frame() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<cListFrame*>(this);
}

// Finds a button by its key in any letter case. The result is null when this window has no such
// button, so callers test it before use.
QAction* cListFrame::ToolButton(const QString& Key) const
{
    for (QAction* action : m_Toolbar->actions()) {
        if (action->objectName().compare(Key, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

// ---- the current row and the counter

QStringList cListFrame::RowButtons() const
{
    return {QStringLiteral("EDIT"), QStringLiteral("DELETE"), QStringLiteral("SORTASC"), QStringLiteral("SORTDESC")};
}

bool cListFrame::HasCurrentRow() const
{
    // Positions count from 1; zero or a negative number means that no row is current, for example
    // past the last row.
    return m_rsADO && m_rsADO->AbsolutePosition() > 0;
}

// Brings everything that depends on the position into line with the recordset. At position 3 of 40
// the label reads "Záznam: 3 / 40" and the grid's row 2 becomes current. Without a recordset the
// position is -1, so the record count is not asked for.
void cListFrame::UpdateStatus()
{
    const int position = m_rsADO ? m_rsADO->AbsolutePosition() : -1;
    m_Status->setText(position <= 0 ? QStringLiteral("žádný záznam")
                                    : QStringLiteral("Záznam: %1 / %2").arg(position).arg(m_rsADO->RecordCount()));
    for (const QString& key : RowButtons()) {
        if (QAction* button = ToolButton(key))
            button->setEnabled(position > 0);
    }
    if (QAction* sortdel = ToolButton(QStringLiteral("SORTDEL")))
        sortdel->setEnabled(m_rsADO && !m_rsADO->Sort().isEmpty());
    // Called even while m_Syncing is set, so the window hears of moves that began in the grid too.
    RowMoved(position > 0);
    // The grid shows the recordset's row.
    if (m_Syncing || !m_Rows)
        return;
    // Setting the current cell raises the grid's own signals; the flag makes GridRowChanged ignore
    // them, or it would move the recordset again.
    m_Syncing = true;
    if (position > 0)
        m_Grid->setCurrentIndex(m_Columns->index(position - 1, qMax(0, m_CurrentColumn)));
    else
        m_Grid->selectionModel()->clearCurrentIndex();
    m_Syncing = false;
}

// The other direction: grid row 2 becomes position 3. A MoveComplete during the move refreshes the
// label and buttons but leaves the grid alone. The UpdateStatus after the flag is cleared then
// puts the grid on the row the recordset really took.
void cListFrame::GridRowChanged(int Row)
{
    if (m_Syncing || Row < 0 || !m_rsADO)
        return;
    m_Syncing = true;
    m_rsADO->setAbsolutePosition(Row + 1);
    m_Syncing = false;
    UpdateStatus();
}

// The column is remembered even when no row is current, and UpdateStatus uses it at the next row.
// With a negative column Sorting does nothing and UpdateStatus falls back to column 0.
void cListFrame::setCurrentColumn(int Column)
{
    m_CurrentColumn = Column;
    if (HasCurrentRow() && Column >= 0)
        m_Grid->setCurrentIndex(m_Columns->index(m_rsADO->AbsolutePosition() - 1, Column));
}

// Without a current row the result is an invalid QVariant, which callers turn into a default with
// vb::Nz.
QVariant cListFrame::CurrentValue(const QString& Field) const
{
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    return rows && HasCurrentRow() ? rows->value(Field) : QVariant();
}

void cListFrame::SetFilterImage(bool Active)
{
    m_FilterActive = Active;
    if (QAction* filter = ToolButton(QStringLiteral("FILTER"))) {
        filter->setIcon(ListButtonIcon(Active ? QStringLiteral("FILTERACTIVE") : QStringLiteral("FILTER"), style()));
        // Comes before setChecked, which has no effect on an action that is not checkable.
        filter->setCheckable(true);
        filter->setChecked(Active);
    }
}

// Tells three cases apart: no Text means that the conditions could not be put together and Chyba
// says why, an empty Text removes the filter, and any other Text is the filter itself. The
// button's picture changes only after the recordset has accepted it. The list has to be open.
bool cListFrame::ApplyFilter(const std::optional<QString>& Text, const QString& Chyba)
{
    const ListWindowParts::Busy busy;
    if (!Text) {
        // The conditions stay for correction; the list keeps its filter.
        ReportError(QStringLiteral("ActivateFilter"), Chyba, 13);
        return false;
    }
    // The rows were read at the last re-query; the filter narrows them in memory.
    if (!m_rsADO->setFilter(Text->isEmpty() ? QVariant(0) : QVariant(*Text))) {
        ReportError(QStringLiteral("ActivateFilter"), m_rsADO->CallError().description, m_rsADO->CallError().number);
        return false;
    }
    SetFilterImage(!Text->isEmpty());
    UpdateStatus();
    return true;
}

void cListFrame::FilterOff()
{
    const ListWindowParts::Busy busy;
    m_rsADO->setFilter(QString());
    SetFilterImage(false);
    UpdateStatus();
}

void cListFrame::ShowSum(const QString& Title, const std::function<QString()>& Text) const
{
    // The busy guard ends with the lambda, before the message box starts waiting for the clerk.
    const QString text = [&] {
        const ListWindowParts::Busy busy;
        return Text();
    }();
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, Title);
}

// Deletes nothing itself: it returns the ID the caller may delete, or nothing when no row is
// current, the record is open on a card, or the clerk does not answer yes.
std::optional<int> cListFrame::ConfirmDeleteCurrent(const QString& CardKind) const
{
    if (!HasCurrentRow())
        return std::nullopt;
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    // An open card is registered under a key made of its kind and the ID, so the same CardKind
    // must be used here as when the card was opened.
    if (m_Main.MultiForms().Contains(cMultiForms::MakeKey(CardKind, QString::number(id)))) {
        prompt::msgBox(QStringLiteral("Tento záznam je nyní editován !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Databáze"));
        return std::nullopt;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Odstranění záznamu"), 2)
        != prompt::Answer::Yes)
        return std::nullopt;
    return id;
}

// The houses are read at the first request and kept. The list owns the object, so the pointer must
// not be used after the list is gone.
cPasporty* cListFrame::PasportyDomy()
{
    if (!m_PasportyDomy) {
        m_PasportyDomy = std::make_unique<cPasporty>();
        m_PasportyDomy->setConnection(m_Agenda.DataDBConnection());
        m_PasportyDomy->NactiDomy();
    }
    return m_PasportyDomy.get();
}

void cListFrame::ReportError(const QString& Procedure, const QString& Description, int Number) const
{
    // Description is put in last, so a "%1" inside an error text is not taken for a place to fill.
    modUtils::WriteLog(QStringLiteral("KVR.%1.%2: %3 - %4").arg(m_Name, Procedure).arg(Number).arg(Description), true, 48);
}

// ---- the main window's protocol

std::optional<int> cListFrame::MainFormAction(const QString& Action)
{
    // The main window says "OPEN" where the list's toolbar says "EDIT". Anything else, "DELETE"
    // included, returns NotHandled.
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

bool cListFrame::HotKeyF3()
{
    OpenCurrent();
    return true;
}

bool cListFrame::HotKeyF5()
{
    NewRecord();
    return true;
}

bool cListFrame::HotKeyF7()
{
    ShowFind();
    return true;
}

bool cListFrame::HotkeyF8()
{
    // The key obeys the button: a window without "DELETE", or one whose button UpdateStatus has
    // disabled for want of a row, deletes nothing. The key still counts as used.
    if (QAction* button = ToolButton(QStringLiteral("DELETE")); button && button->isEnabled())
        DeleteCurrent();
    return true;
}

void cListFrame::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The main window's buttons are switched only when the state really changes, not at each
    // activation among other windows.
    if (now == m_Active)
        return;
    m_Active = now;
    SetToolbarPrintPreviewFind(now);
    if (now && m_OnActiveReload) {
        // Cleared before the re-read, so an activation that comes during it does not start another
        // one. A list that is not active waits with its reload until it is.
        m_OnActiveReload = false;
        RequeryData();
    }
}

// These items belong to the main window and are shared by its windows, so a list switches them on
// when it becomes active and off when it leaves. "mnuTableNew" is touched only by lists that ask
// for it.
void cListFrame::SetToolbarPrintPreviewFind(bool Enabled)
{
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        m_Main.SetToolBar(QString::fromLatin1(key), Enabled);
    for (const char* name : {"mnuTable", "mnuWinDefaultSize"}) {
        if (QAction* item = m_Main.MenuItem(QString::fromLatin1(name)))
            item->setVisible(Enabled);
    }
    if (QAction* item = m_SwitchesTableNew ? m_Main.MenuItem(QStringLiteral("mnuTableNew")) : nullptr)
        item->setEnabled(Enabled);
}

void cListFrame::closeEvent(QCloseEvent* event)
{
    // Closing counts as leaving, so a later activation of another window finds nothing more to
    // switch off.
    m_Active = false;
    SetToolbarPrintPreviewFind(false);
    cFindDialog::UnloadFind(m_Find);
    event->accept();
}

// ---- finding

cFindDialog* cListFrame::FindDialog() const
{
    return m_Find;
}

void cListFrame::ShowFind()
{
    cFindDialog::ShowFind(m_Find, m_FindName, *this, [this](QWidget* dialog) {
        QMdiSubWindow* sub = m_Main.MdiArea()->addSubWindow(dialog, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        // Closing the subwindow deletes it together with the dialog inside.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    });
}

int cListFrame::FindColumnCount() const
{
    return m_Columns->columnCount();
}

QString cListFrame::FindColumnCaption(int Index) const
{
    return m_Columns->column(Index).Caption;
}

QString cListFrame::FindColumnDataField(int Index) const
{
    return m_Columns->column(Index).DataField;
}

void cListFrame::FindActivate()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        m_Main.MdiArea()->setActiveSubWindow(sub);
    m_Grid->setFocus();
}

QString cListFrame::FindCriterion(const QString& Field, const QString& Text) const
{
    return ListFrameCriterion(Field, Text);
}

// Keeps the criterion for FindNext and searches from the first row, that row included, because no
// row is skipped. When nothing matches the recordset is left past its end, and the caller has to
// bring it back.
bool cListFrame::SearchFromTop(const QString& Criteria)
{
    m_FindCriteria = Criteria;
    if (m_rsADO->RecordCount() <= 0)
        return false;
    m_rsADO->MoveFirst();
    m_rsADO->Find(Criteria, 0, 1);
    return !m_rsADO->isEOF();
}

bool cListFrame::FindFirst(const QString& FindString, const QString& FindField)
{
    const ListWindowParts::Busy busy;
    bool found = false;
    if (!FindField.isEmpty()) {
        found = SearchFromTop(FindCriterion(FindField, FindString));
        if (!found) {
            m_rsADO->MoveFirst();
            ListFrameInfo(QStringLiteral("Záznam nebyl nalezen !"));
        }
        return found;
    }
    // Goes column by column, each from the top, and stops at the first column with a match. The
    // hit is therefore not always the topmost matching row, and FindNext then continues in that
    // column only.
    for (int i = 0; i < FindColumnCount() && !found; ++i)
        found = SearchFromTop(FindCriterion(FindColumnDataField(i), FindString));
    if (!found) {
        m_rsADO->MoveFirst();
        ListFrameInfo(QStringLiteral("Nebyl nalezen žádný odpovídající záznam !"));
    }
    return found;
}

bool cListFrame::FindNext()
{
    if (!m_rsADO || m_rsADO->isEOF() || m_FindCriteria.isEmpty())
        return false;
    const ListWindowParts::Busy busy;
    // Skips one row, or the search would stop at the current hit again. With matches in rows 2 and
    // 5, FindFirst stops at 2, this call at 5, and the next one runs past the end and returns to
    // the last row with a message.
    m_rsADO->Find(m_FindCriteria, 1, 1);
    if (m_rsADO->isEOF()) {
        m_rsADO->MoveLast();
        ListFrameInfo(QStringLiteral("Nebyl nalezen žádný další vyhovující záznam !"));
        return false;
    }
    return true;
}

// ---- order and re-reading

void cListFrame::Sorting(bool Descending)
{
    // Sorts by the column last chosen in the grid; before one is chosen there is nothing to sort
    // by.
    const int column = m_CurrentColumn;
    if (column < 0 || column >= m_Columns->columnCount())
        return;
    const ListWindowParts::Busy busy;
    const QString field = FindColumnDataField(column);
    if (!m_rsADO->setSort(Descending ? field + QStringLiteral(" DESC") : field))
        ReportError(QStringLiteral("Sorting"), m_rsADO->CallError().description, m_rsADO->CallError().number);
    UpdateStatus();
}

void cListFrame::RemoveSorting()
{
    if (!m_rsADO || m_rsADO->Sort().isEmpty())
        return;
    const ListWindowParts::Busy busy;
    m_rsADO->setSort(QString());
    // Dropping the sort is followed by a re-read, which takes the rows in the order their source
    // gives them.
    m_rsADO->Requery();
    UpdateStatus();
}

// Re-reads all rows and returns to the row of RowGUID or, when that is empty, to the row that was
// current. If that row is gone, the list stands on the first one.
void cListFrame::RequeryData(const QString& RowGUID)
{
    if (!m_rsADO)
        return;
    QString keep = RowGUID;
    // Has to be read before Requery, after which the old current row can no longer be asked.
    if (keep.isEmpty() && HasCurrentRow())
        keep = vb::CStr(vb::Nz(CurrentValue(QStringLiteral("RowGUID")), QString()));
    const ListWindowParts::Busy busy;
    if (!m_rsADO->Requery()) {
        ReportError(QStringLiteral("RequeryData"), m_rsADO->CallError().description, m_rsADO->CallError().number);
        return;
    }
    m_rsADO->MoveFirst();
    if (keep.isEmpty())
        return;
    m_rsADO->Find(QStringLiteral("RowGUID=%1").arg(jet::textLiteral(keep)), 0, 1);
    if (m_rsADO->isEOF())
        m_rsADO->MoveFirst();
}

void cListFrame::RequeryRow(const QString& RowGUID)
{
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    // Refreshing a single row needs its RowGUID and a recordset with a "Resync Command"; otherwise
    // the whole list is re-read. The work is done on a clone, so the list's own current row stays
    // put meanwhile.
    const auto row = rows && !RowGUID.isEmpty() && !rows->DynamicProperty(QStringLiteral("Resync Command")).toString().isEmpty()
                         ? rows->Clone()
                         : nullptr;
    // A record the list does not hold yet, such as a new one, can only come in by a full re-read.
    if (!row || !ListFrameStandOn(*rows, *row, RowGUID)) {
        RequeryData(RowGUID);
        return;
    }
    const ListWindowParts::Busy busy;
    // Resync overwrites the values in place, so the old ones are copied first for the comparison
    // below.
    QVariantList before;
    for (int c = 0; c < row->fieldCount(); ++c)
        before << row->value(c);
    const QVariant bookmark = row->Bookmark();
    // A failed refresh, or a bookmark no longer valid after it, leaves no row to show, so
    // everything is re-read.
    if (!row->Resync(jet::AffectEnum::Current) || !row->isValidBookmark(bookmark)) {
        RequeryData(RowGUID);
        return;
    }
    const QVariant filter = rows->Filter();
    // A filter that is not a text counts as none. The space keeps the two texts apart: "Cena >
    // 100" and "Datum DESC" joined without it would give "100Datum", and Datum would no longer be
    // found as a word.
    const QString narrows = (filter.typeId() == QMetaType::QString ? filter.toString() : QString()) + u' ' + rows->Sort();
    for (int c = 0; c < row->fieldCount(); ++c) {
        // A changed value in a filtered or sorted column may hide the row or move it, so the list
        // is re-read. With the filter "Cena > 100", a change of Cena from 150 to 90 does this,
        // while a change in a column named in neither text does not.
        if (!jet::sameValue(before[c], row->value(c)) && ListFrameNames(narrows, row->fieldInfo(c).name)) {
            RequeryData(RowGUID);
            return;
        }
    }
    // The row may be outside the rows in view; the list then goes to the first row.
    if (rows->indexOfBookmark(bookmark) >= 0)
        m_rsADO->setBookmark(bookmark);
    else
        m_rsADO->MoveFirst();
}

// Makes the folder and a file name, lets Zapis write the rows and then opens the result. Zapis
// reports failure by returning false, may put the reason into chyba, and calls the last argument
// to advance the progress bar.
void cListFrame::ExportTabulky(const QString& Procedure, const QString& Zaklad, const TabulkaZapis& Zapis)
{
    // The list's own rows as it shows them: reading by index leaves its current row alone.
    const auto rows = m_rsADO ? m_rsADO->innerRecordset() : nullptr;
    if (!rows)
        return;
    const QString folder = home::programFile(QStringLiteral("Exporty"));
    QString path;
    {
        const ListWindowParts::Busy busy;
        cProgressBar* bar = m_Main.ProgressBar();
        if (bar)
            bar->Activate(float(rows->viewCount()));
        QString chyba;
        path = QDir().mkpath(folder) ? cNajemniciTabulka::NovySoubor(folder, Zaklad) : QString();
        // With an empty path Zapis is not called and chyba stays empty, which is why the error
        // below then speaks of the folder.
        const bool written = !path.isEmpty() && Zapis(path, *rows, &chyba, [bar] {
            if (bar)
                bar->Increment();
        });
        // Comes before the result is tested, so the progress bar goes away after a failure too.
        if (bar)
            bar->Deactivate();
        if (!written) {
            ReportError(Procedure, chyba.isEmpty() ? QStringLiteral("Složku %1 nelze vytvořit.").arg(folder) : chyba);
            return;
        }
    }
    modDokumenty::OtevriSeZpravou(
        path, QStringLiteral("Tabulka je uložena v souboru %1, pro její otevření není nastaven žádný program.").arg(path));
}
