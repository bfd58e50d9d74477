#pragma once
// The columns of a data grid over the rows of a recordset model: each grid column shows one
// field of the recordset under its own heading, alignment and number format, in the grid's
// own order. Rows are those of the recordset model, one for one.
#include "KVRZaklad/core/grid/cDataGridCol.h"
#include "platform/widgets/model/RecordsetModel.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>


class DataGridColumnModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString DataField;
        QString Caption;
        enmDataGridColAllign Alignment = kvrGridColAllign_Left;
        QString NumberFormat;
    };

    // A new grid holds one blank column: a grid keeps at least one.
    explicit DataGridColumnModel(QObject* parent = nullptr);

    void setSourceModel(RecordsetModel* source);
    RecordsetModel* sourceModel() const { return m_Source; }

    const Column& column(int position) const { return m_Columns.at(position); }
    void InsertColumn(int position, const Column& column);
    void RemoveColumn(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QModelIndex SourceIndex(const QModelIndex& index) const;
    void ConnectSource();

    QPointer<RecordsetModel> m_Source;
    QList<QMetaObject::Connection> m_Connections;
    QList<Column> m_Columns;
};
