/*
 * Shows the rows of a recordset model under a separately kept list of columns, so a view gets the
 * grid's headings and order whatever the order of the fields. Reset, row and data signals of the
 * source are passed on as this model's own, and each cell request is turned into a source index by
 * field name. The source is held weakly and may be null; the model then has columns but no rows.
 */
#include "KVR/windowparts/DataGridColumnModel.h"

#include "platform/widgets/model/RecordsetModel.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

namespace {

Qt::Alignment ToAlignment(enmDataGridColAllign value)
{
    switch (value) {
    case kvrGridColAllign_Right: return Qt::AlignRight | Qt::AlignVCenter;
    case kvrGridColAllign_Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    // Left leaves the switch, so a value outside the enumeration is aligned the same way.
    case kvrGridColAllign_Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

DataGridColumnModel::DataGridColumnModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_Columns{Column()}
{
}

void DataGridColumnModel::setSourceModel(RecordsetModel* source)
{
    beginResetModel();
    // The old source's connections go first; otherwise its signals would still announce row
    // changes here after the switch.
    for (const auto& connection : m_Connections)
        disconnect(connection);
    m_Connections.clear();
    m_Source = source;
    ConnectSource();
    endResetModel();
}

void DataGridColumnModel::ConnectSource()
{
    if (!m_Source)
        return;
    auto* source = m_Source.data();
    // Each begin call answers the source's about-to signal and each end call the finished one, so
    // the pair encloses the change of the row count, as Qt requires.
    m_Connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); })
                  << connect(source, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); })
                  << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                             [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); })
                  << connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); })
                  << connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                             [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); })
                  << connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); })
                  << connect(source, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); })
                  << connect(source, &QAbstractItemModel::dataChanged, this,
                             [this](const QModelIndex& from, const QModelIndex& to) {
                                 // Source column numbers count fields, not grid columns, so whole
                                 // rows are announced: a change in rows 3 to 4 under five columns
                                 // goes out as (3, 0) to (4, 4). Without columns the last one
                                 // would be -1.
                                 if (!m_Columns.isEmpty())
                                     emit dataChanged(index(from.row(), 0), index(to.row(), int(m_Columns.size()) - 1));
                             });
}

void DataGridColumnModel::InsertColumn(int position, const Column& column)
{
    beginInsertColumns({}, position, position);
    m_Columns.insert(position, column);
    endInsertColumns();
}

void DataGridColumnModel::RemoveColumn(int position)
{
    beginRemoveColumns({}, position, position);
    m_Columns.removeAt(position);
    endRemoveColumns();
}

int DataGridColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_Source ? 0 : m_Source->rowCount();
}

int DataGridColumnModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_Columns.size());
}

QModelIndex DataGridColumnModel::SourceIndex(const QModelIndex& index) const
{
    if (!m_Source || !m_Source->recordset() || !index.isValid())
        return {};
    // Grid column 0 bound to the recordset's field 3 maps row 5 to source index (5, 3). An unknown
    // field gives an invalid index, and data() then leaves the cell blank.
    const int field = m_Source->recordset()->fieldIndex(m_Columns.at(index.column()).DataField);
    return field < 0 ? QModelIndex() : m_Source->index(index.row(), field);
}

QVariant DataGridColumnModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Column& column = m_Columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ToAlignment(column.Alignment));
    const QModelIndex source = SourceIndex(index);
    if (!source.isValid())
        return {};
    if (role == Qt::DisplayRole && !column.NumberFormat.isEmpty()) {
        // The format is applied to the recordset's own value, not to the source model's display
        // text; null and empty values stay blank.
        const QVariant value = m_Source->recordset()->value(index.row(), source.column());
        return vb::isNullOrEmpty(value) ? QString() : vb::Format(value, column.NumberFormat);
    }
    return m_Source->data(source, role);
}

QVariant DataGridColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_Columns.size())
        return m_Columns.at(section).Caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataGridColumnModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
