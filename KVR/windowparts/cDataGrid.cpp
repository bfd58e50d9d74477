/*
 * Keeps the stored column set, the column model and the table view in step. The set counts from 1
 * and includes hidden columns, while the model counts from 0 and holds the laid-out ones;
 * GridColIndex links the two, and a negative value means the column is not in the model. A user's
 * resize is written into the set, and m_Laying blocks that path while the code sets widths itself.
 * Selecting all and copying walk a clone, not the recordset that follows the grid's current row.
 */
#include "KVR/windowparts/cDataGrid.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVR/windowparts/DataGridColumnModel.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/widgets/model/RecordsetModel.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kHourglass = 11;
constexpr int kNormalPointer = 0;
const QString kTab = QStringLiteral("\t");
const QString kNewLine = QStringLiteral("\r\n");

QString Where(const char* procedure)
{
    return QStringLiteral("cDataGrid.") + QLatin1String(procedure);
}

QAbstractButton* CornerButton(QTableView* grid)
{
    // The view offers no access to its corner button, so it is found by type among the direct
    // children; buttons nested deeper are left out.
    return grid ? grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The stored layouts give dates a two-digit day and month; the program writes them d.m.yyyy.
QString ShownFormat(const QString& stored)
{
    // The doubled backslashes are single ones in the text compared, and letter case is ignored.
    // Every other format passes through unchanged.
    return stored.compare(u"dd\\.mm\\.yyyy", Qt::CaseInsensitive) == 0 ? QStringLiteral("Short Date") : stored;
}

} // namespace

cDataGrid::cDataGrid(QObject* parent)
    : QObject(parent)
    , m_ColSet(std::make_unique<cDataGridCols>())
    , m_Columns(new DataGridColumnModel(this))
{
    modMain::Started();
    m_ErrObject = modMain::ErrObject();
}

cDataGrid::~cDataGrid()
{
    // The grid may outlive the binder, while the column model is the binder's child and dies with
    // it, so the grid has to let go first.
    DetachGrid();
}

void cDataGrid::setDataGrid(QTableView* value)
{
    // Detaching first also covers the same grid being set again: its connections are then
    // replaced, not doubled.
    DetachGrid();
    m_Grid = value;
    if (m_Grid)
        AttachGrid();
}

void cDataGrid::AttachGrid()
{
    // Setting the model gives the view a new selection model, so the selection signals can be
    // connected only after this line.
    m_Grid->setModel(m_Columns);
    m_Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (const auto& item : *m_ColSet) {
        const auto col = cDataGridCols::Typed(item);
        if (col->GridColIndex() >= 0)
            SetWidth(col->GridColIndex(), col->ColWidth());
    }
    m_GridConnections << connect(m_Grid->horizontalHeader(), &QHeaderView::sectionResized, this,
                                 [this](int position, int, int newSize) { ColumnResized(position, newSize); })
                      << connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                 [this] { CurrentCellMoved(); })
                      << connect(m_Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                                 [this] { emit SelChange(CanCopy()); });
    // The corner selects every row through the binder, not every cell.
    m_Corner = CornerButton(m_Grid);
    if (m_Corner) {
        disconnect(m_Corner.data(), nullptr, m_Grid.data(), nullptr);
        m_Corner->installEventFilter(this);
    }
}

void cDataGrid::DetachGrid()
{
    for (const auto& connection : m_GridConnections)
        disconnect(connection);
    m_GridConnections.clear();
    if (m_Corner)
        m_Corner->removeEventFilter(this);
    m_Corner = nullptr;
    // The guarded pointer reads null when the grid is already destroyed; the connections and the
    // corner button have been dealt with by then.
    if (!m_Grid)
        return;
    // Only the binder's own model is taken away; one that somebody else has set on the grid since
    // stays.
    if (m_Grid->model() == m_Columns)
        m_Grid->setModel(nullptr);
    m_Grid = nullptr;
}

void cDataGrid::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = value;
    m_ColSet->setConnection(std::move(value));
}

void cDataGrid::setRecordset(std::shared_ptr<cADODBRecordset> value)
{
    m_Recordset = std::move(value);
    RecordsetModel* old = m_Rows;
    m_Rows = m_Recordset ? new RecordsetModel(m_Recordset->innerRecordset(), this) : nullptr;
    // The column model moves to the new rows before the old ones are deleted, so it does not point
    // at a destroyed source.
    m_Columns->setSourceModel(m_Rows);
    delete old;
}

bool cDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only the stored button is compared: the grid may be part way through its destruction here.
    if (watched == m_Corner.data() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        SelectAllGrid();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void cDataGrid::LoadColSet()
{
    if (m_ColSet->LoadData(QString(), 0))
        ApplyColSet();
}

void cDataGrid::SetWidth(int position, float twips)
{
    if (!m_Grid)
        return;
    // The rollback brings back the earlier value rather than false, so the flag stays raised in
    // SetupColumn after its inner call to SetWidth.
    QScopedValueRollback<bool> laying(m_Laying, true);
    // 1000 twips give 66.67, rounded to 67 pixels. Without the flag the resize signal would write
    // 67 * 15 = 1005 back over the stored 1000.
    m_Grid->setColumnWidth(position, qRound(twips / kTwipsPerPixel));
}

void cDataGrid::SetupColumn(int position, const cDataGridCol& col)
{
    QScopedValueRollback<bool> laying(m_Laying, true);
    // The column is inserted before its resize mode and width are set, because the header has no
    // section for it until then.
    m_Columns->InsertColumn(position, {col.DataField(), col.ColCaption(), col.ColAllign(), ShownFormat(col.ColFormat())});
    if (m_Grid)
        m_Grid->horizontalHeader()->setSectionResizeMode(position, QHeaderView::Interactive);
    SetWidth(position, col.ColWidth());
}

void cDataGrid::ApplyColSet()
{
    // One old column is kept until the first new one stands before it, so the model does not pass
    // through having no columns.
    while (m_Columns->columnCount() > 1)
        m_Columns->RemoveColumn(m_Columns->columnCount() - 1);
    const bool leftover = m_Columns->columnCount() == 1;
    int position = 0;
    for (const auto& item : *m_ColSet) {
        const auto col = cDataGridCols::Typed(item);
        if (!col->MustShow() && !col->ColVisible())
            continue;
        SetupColumn(position, *col);
        col->setGridColIndex(qint16(position));
        // A column shown only because it must be is marked visible too, so that the set agrees
        // with the grid.
        col->setColVisible(true);
        // The new column went in at 0 and pushed the old one to 1, so removing the last column
        // here takes the old one.
        if (position == 0 && leftover)
            m_Columns->RemoveColumn(m_Columns->columnCount() - 1);
        ++position;
    }
    if (m_Grid)
        m_Grid->viewport()->update();
}

void cDataGrid::ShiftIndexes(int fromSetPosition, int by)
{
    // Entries later in the set stand further right in the grid, so they are the ones that move
    // when a column comes or goes. Those not in the grid keep their negative index.
    for (int i = fromSetPosition; i <= m_ColSet->Count(); ++i) {
        const auto col = m_ColSet->Item(i);
        if (col->GridColIndex() >= 0)
            col->setGridColIndex(qint16(col->GridColIndex() + by));
    }
}

void cDataGrid::UpdateColSet()
{
    modMain::Trap(Where("UpdateColSet"), [&] {
        const int count = m_ColSet->Count();
        for (int i = 1; i <= count; ++i) {
            if (m_ColSet->Item(i)->MustShow())
                m_ColSet->Item(i)->setColVisible(true);
        }
        for (int i = count; i >= 1; --i) {
            const auto col = m_ColSet->Item(i);
            if (col->ColVisible() || col->GridColIndex() < 0)
                continue;
            // With A, B, C at 0, 1, 2 and B hidden, column 1 is removed, B gets -1 and C moves
            // from 2 to 1.
            m_Columns->RemoveColumn(col->GridColIndex());
            col->setGridColIndex(-1);
            ShiftIndexes(i + 1, -1);
        }
        // The grid index of the last visible column passed so far; starting at -1 puts a first new
        // column at 0.
        int shown = -1;
        bool inserted = false;
        for (int i = 1; i <= count; ++i) {
            const auto col = m_ColSet->Item(i);
            if (!col->ColVisible())
                continue;
            if (col->GridColIndex() < 0) {
                // Showing B again between A at 0 and C at 1 inserts it at 1 and shifts C to 2. The
                // shift starts behind B's own entry, so B's index is set separately.
                SetupColumn(shown + 1, *col);
                ShiftIndexes(i + 1, 1);
                col->setGridColIndex(qint16(shown + 1));
                inserted = true;
            } else {
                SetWidth(col->GridColIndex(), col->ColWidth());
            }
            shown = col->GridColIndex();
        }
        if (inserted && m_Grid)
            m_Grid->viewport()->update();
    });
}

void cDataGrid::ColumnResized(int position, int newSize)
{
    // Only a change made by the user gets through: 80 pixels are kept as 1200 twips.
    if (!m_Laying)
        m_ColSet->setColWidth(position, float(newSize * kTwipsPerPixel));
}

void cDataGrid::CurrentCellMoved()
{
    // The window's recordset follows the grid's current row.
    const QModelIndex current = m_Grid ? m_Grid->currentIndex() : QModelIndex();
    if (current.isValid() && m_Rows && m_Rows->recordset())
        m_Rows->recordset()->setCurrentIndex(current.row());
    emit SelChange(CanCopy());
}

QVariantList cDataGrid::SelectedBookmarks() const
{
    QVariantList bookmarks;
    if (!m_Grid || !m_Rows || !m_Rows->recordset())
        return bookmarks;
    // Only rows selected across all their columns count here, so single marked cells give no
    // bookmarks.
    for (const QModelIndex& row : m_Grid->selectionModel()->selectedRows())
        bookmarks << m_Rows->recordset()->bookmarkAt(row.row());
    return bookmarks;
}

void cDataGrid::SelectRows(const QVariantList& bookmarks)
{
    if (!m_Grid || !m_Rows || !m_Rows->recordset())
        return;
    // The ranges are gathered and selected in one go, so the selection changes once and not once
    // for each row. A bookmark no longer found is skipped.
    QItemSelection rows;
    for (const QVariant& bookmark : bookmarks) {
        const int row = m_Rows->recordset()->indexOfBookmark(bookmark);
        if (row >= 0)
            rows.select(m_Columns->index(row, 0), m_Columns->index(row, m_Columns->columnCount() - 1));
    }
    m_Grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::pair<int, int> cDataGrid::SelectedColumns() const
{
    if (!m_Grid || m_Columns->rowCount() == 0)
        return {-1, -1};
    int first = -1;
    int last = -1;
    // Only the outer ends are kept: selecting columns 1 and 3 gives the span 1 to 3, and copying
    // then includes column 2.
    for (const QModelIndex& column : m_Grid->selectionModel()->selectedColumns()) {
        first = first < 0 ? column.column() : std::min(first, column.column());
        last = std::max(last, column.column());
    }
    return {first, last};
}

bool cDataGrid::CanCopy() const
{
    return SelectedColumns().first >= 0 || !SelectedBookmarks().isEmpty();
}

std::shared_ptr<cADODBRecordset> cDataGrid::Clone() const
{
    // Copying and selecting all call this inside a trapped body, so a missing recordset surfaces
    // there as an error and not as a null pointer.
    if (!m_Recordset)
        throw vb::VbError(vb::err::ObjectNotSet);
    auto clone = m_Recordset->Clone(adoLockUnspecified);
    // The error text is read from the source recordset, because a failed clone is null and has
    // none to give.
    EntityCheck::Require(clone != nullptr, m_Recordset->CallError());
    return clone;
}

void cDataGrid::SelectAllGrid()
{
    modMain::Trap(Where("SelectAllGrid"), [&] {
        const auto clone = Clone();
        if (clone->RecordCount() <= 0)
            return;
        emit MousePointer(kHourglass);
        if (m_Grid)
            m_Grid->selectionModel()->clearSelection();
        QVariantList bookmarks;
        for (clone->MoveFirst(); !clone->isEOF(); clone->MoveNext(true))
            bookmarks << clone->Bookmark();
        clone->CloseMe();
        SelectRows(bookmarks);
        if (!bookmarks.isEmpty())
            emit SelChange(true);
    });
    // Stands outside the trapped body, so it is also reached after the early return for a
    // recordset without records.
    emit MousePointer(kNormalPointer);
}

QString cDataGrid::Line(cADODBRecordset& rs, const QStringList& fields)
{
    QStringList cells;
    for (const QString& name : fields) {
        const jet::RecordsetField field = rs.Fields()->Item(name);
        // A field the recordset lacks becomes an empty cell instead of being dropped, which keeps
        // the cells under their headings.
        const QVariant value = field.isValid() ? field.Value() : QVariant();
        cells << (vb::isNullOrEmpty(value) ? QString() : vb::CStr(value));
    }
    return cells.join(kTab) + kNewLine;
}

QString cDataGrid::CopyText() const
{
    const QVariantList bookmarks = SelectedBookmarks();
    // Selected rows take precedence and are copied with all the grid's columns; otherwise the
    // selected columns are copied for every record. Two selected rows give a heading line and two
    // data lines, whereas one selected column over 100 records gives a heading and 100 lines.
    auto [first, last] = bookmarks.isEmpty() ? SelectedColumns() : std::pair(0, m_Columns->columnCount() - 1);
    if (first < 0)
        return QString();
    QStringList headings;
    QStringList fields;
    for (int c = first; c <= last; ++c) {
        headings << m_Columns->column(c).Caption;
        fields << m_Columns->column(c).DataField;
    }
    QString text = headings.join(kTab) + kNewLine;
    const auto clone = Clone();
    if (!bookmarks.isEmpty()) {
        // Lines follow the order of the bookmarks, that is of the selection, which need not be the
        // order of the rows in the grid.
        for (const QVariant& bookmark : bookmarks) {
            EntityCheck::Require(clone->setBookmark(bookmark), clone->CallError());
            text += Line(*clone, fields);
        }
    } else {
        for (clone->MoveFirst(); !clone->isEOF(); clone->MoveNext(true))
            text += Line(*clone, fields);
    }
    clone->CloseMe();
    return text;
}

void cDataGrid::CopyClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared before the text is built, so a copy that fails or finds nothing selected leaves the
    // clipboard empty and not with its former content.
    clipboard->clear();
    emit MousePointer(kHourglass);
    modMain::Trap(Where("CopyClipboard"), [&] {
        const QString text = CopyText();
        if (!text.isEmpty())
            clipboard->setText(text);
    });
    emit MousePointer(kNormalPointer);
}
