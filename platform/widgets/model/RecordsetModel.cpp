#include "platform/widgets/model/RecordsetModel.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"

#include <QDateTime>
#include <QItemSelectionModel>

using jet::DataType;

namespace {

// A Czech short date typed into a cell ("5.3.2024", "05.03.24").
QVariant dateFromText(const QString& text)
{
    for (const char* format : {"d.M.yyyy", "d.M.yy", "d.M.yyyy H:mm", "d.M.yyyy H:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace

RecordsetModel::RecordsetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

RecordsetModel::RecordsetModel(std::shared_ptr<jet::Recordset> recordset, QObject* parent)
    : QAbstractTableModel(parent)
{
    setRecordset(std::move(recordset));
}

RecordsetModel::~RecordsetModel()
{
    for (const auto& c : connections_)
        disconnect(c);
}

void RecordsetModel::setRecordset(std::shared_ptr<jet::Recordset> recordset)
{
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    beginResetModel();
    recordset_ = std::move(recordset);
    rows_ = recordset_ ? recordset_->viewCount() : 0;
    endResetModel();
    connectRecordset();
}

void RecordsetModel::connectRecordset()
{
    if (!recordset_)
        return;
    jet::Recordset* rs = recordset_.get();
    connections_ << connect(rs, &jet::Recordset::viewReset, this, &RecordsetModel::resetRows);
    connections_ << connect(rs, &jet::Recordset::viewRowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
    });
    connections_ << connect(rs, &jet::Recordset::viewRowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
    });
    connections_ << connect(rs, &jet::Recordset::viewRowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connections_ << connect(rs, &jet::Recordset::MoveComplete, this, &RecordsetModel::recordsetMoved);
}

void RecordsetModel::resetRows()
{
    beginResetModel();
    rows_ = recordset_ ? recordset_->viewCount() : 0;
    endResetModel();
}

QString RecordsetModel::caption(int column) const
{
    if (captions_.contains(column))
        return captions_.value(column);
    return recordset_ && column >= 0 && column < recordset_->fieldCount() ? recordset_->fieldInfo(column).name
                                                                           : QString();
}

void RecordsetModel::setCaption(int column, const QString& caption)
{
    captions_.insert(column, caption);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void RecordsetModel::setCaption(const QString& fieldName, const QString& caption)
{
    if (recordset_ && recordset_->fieldIndex(fieldName) >= 0)
        setCaption(recordset_->fieldIndex(fieldName), caption);
}

// ---- current row and selection ----

void RecordsetModel::attachSelection(QItemSelectionModel* selection)
{
    selection_ = selection;
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { selectionMoved(current); });
    recordsetMoved();
}

int RecordsetModel::currentRow() const
{
    if (!recordset_)
        return -1;
    const int row = recordset_->currentIndex();
    return row >= 0 && row < rows_ ? row : -1;
}

void RecordsetModel::recordsetMoved()
{
    if (syncing_)
        return;
    const int row = currentRow();
    if (selection_ && row >= 0) {
        syncing_ = true;
        const int column = std::max(selection_->currentIndex().column(), 0);
        selection_->setCurrentIndex(index(row, column),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        syncing_ = false;
    }
    emit currentRowChanged(row);
}

void RecordsetModel::selectionMoved(const QModelIndex& current)
{
    if (syncing_ || !recordset_ || !current.isValid() || current.row() == recordset_->currentIndex())
        return;
    syncing_ = true;
    recordset_->setCurrentIndex(current.row());
    syncing_ = false;
    emit currentRowChanged(currentRow());
}

QVariantList RecordsetModel::selectedBookmarks() const
{
    QVariantList bookmarks;
    if (!selection_ || !recordset_)
        return bookmarks;
    for (const QModelIndex& i : selection_->selectedRows())
        bookmarks << recordset_->bookmarkAt(i.row());
    return bookmarks;
}

void RecordsetModel::selectBookmarks(const QVariantList& bookmarks)
{
    if (!selection_ || !recordset_)
        return;
    QItemSelection rows;
    for (const QVariant& b : bookmarks) {
        const int row = recordset_->indexOfBookmark(b);
        if (row >= 0)
            rows.select(index(row, 0), index(row, columnCount() - 1));
    }
    selection_->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// ---- the table ----

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !recordset_ ? 0 : recordset_->fieldCount();
}

bool RecordsetModel::isYesNo(int column) const
{
    return recordset_->fieldInfo(column).type == DataType::Boolean;
}

QString RecordsetModel::displayText(const QVariant& value, DataType type)
{
    if (vb::isNullOrEmpty(value))
        return {};
    switch (type) {
    case DataType::Date:
        return vb::Format(value, QStringLiteral("Short Date"));
    case DataType::Currency:
        return value.value<vb::Currency>().toLocalString(2, true);
    default:
        break;
    }
    return vb::CStrOrEmpty(value);
}

QVariant RecordsetModel::editValue(const QVariant& value, DataType type) const
{
    if (type == DataType::Currency && !vb::isNull(value))
        return value.value<vb::Currency>().toLocalString(2, false);
    if (type == DataType::Date || isNumericType(type))
        return displayText(value, type);
    return value;
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!recordset_ || !index.isValid() || index.row() >= rows_)
        return {};
    const int column = index.column();
    const DataType type = recordset_->fieldInfo(column).type;
    // The value is read only for the roles that show it: a view asks a cell of many others.
    const auto value = [&] { return recordset_->value(index.row(), column); };
    switch (role) {
    case Qt::DisplayRole:
        return type == DataType::Boolean ? QVariant() : QVariant(displayText(value(), type));
    case Qt::EditRole:
        return editValue(value(), type);
    case Qt::CheckStateRole:
        return type == DataType::Boolean ? QVariant(value().toBool() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return isNumericType(type) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? QVariant(caption(section)) : QVariant(section + 1);
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    if (!recordset_ || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (recordset_->options().readOnly() || !recordset_->fieldInfo(index.column()).updatable())
        return f;
    return f | (isYesNo(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int column = index.column();
    const DataType type = recordset_->fieldInfo(column).type;
    QVariant typed = value;
    if (role == Qt::CheckStateRole)
        typed = value.toInt() == Qt::Checked;
    else if (role != Qt::EditRole)
        return false;
    else if (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty())
        typed = QVariant();
    else if (type == DataType::Date && value.metaType().id() == QMetaType::QString)
        typed = dateFromText(value.toString());
    else if (type == DataType::Currency && value.metaType().id() == QMetaType::QString) {
        const auto c = vb::Currency::fromText(value.toString());
        typed = c ? QVariant::fromValue(*c) : QVariant();
    }
    if (typed.isNull() && !value.toString().trimmed().isEmpty() && role == Qt::EditRole)
        return false;   // text that does not read as the column's type
    // The selection is brought along after the write: moving it first would let the view
    // commit another open editor in the middle of this one.
    syncing_ = true;
    const bool written = recordset_->setCurrentIndex(index.row()) && recordset_->setValue(column, typed)
        && recordset_->Update();
    const jet::Error error = recordset_->lastError();
    if (!written)
        recordset_->CancelUpdate();
    syncing_ = false;
    recordsetMoved();
    if (!written)
        emit writeFailed(error);
    return written;
}
