#pragma once
// The table model over a recordset that every data-bound grid, combo and list uses: column
// headers from the field names (or set captions), values shown by their Jet type (dates as
// Czech short dates, money with two decimals, Yes/No as a check box), edits written through
// the recordset, and the current row kept in step with an attached selection both ways.
#include "platform/core/jet/recordset/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <memory>

class QItemSelectionModel;

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject* parent = nullptr);
    explicit RecordsetModel(std::shared_ptr<jet::Recordset> recordset, QObject* parent = nullptr);
    ~RecordsetModel() override;

    std::shared_ptr<jet::Recordset> recordset() const { return recordset_; }
    void setRecordset(std::shared_ptr<jet::Recordset> recordset);

    // Header text of a column; the field name until a caption is set.
    QString caption(int column) const;
    void setCaption(int column, const QString& caption);
    void setCaption(const QString& fieldName, const QString& caption);

    // Follows a view's selection: a row chosen there becomes the recordset's current row,
    // and a move of the recordset selects its row there.
    void attachSelection(QItemSelectionModel* selection);
    // The recordset's current row (-1 without one).
    int currentRow() const;
    // Bookmarks of the selected rows, and selecting rows by bookmark.
    QVariantList selectedBookmarks() const;
    void selectBookmarks(const QVariantList& bookmarks);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The text a value of a Jet type shows.
    static QString displayText(const QVariant& value, jet::DataType type);

signals:
    void currentRowChanged(int row);
    // A write through the recordset failed; the error tells why.
    void writeFailed(const jet::Error& error);

private:
    void connectRecordset();
    void recordsetMoved();
    void selectionMoved(const QModelIndex& current);
    void resetRows();
    bool isYesNo(int column) const;
    QVariant editValue(const QVariant& value, jet::DataType type) const;

    std::shared_ptr<jet::Recordset> recordset_;
    QHash<int, QString> captions_;
    QPointer<QItemSelectionModel> selection_;
    QList<QMetaObject::Connection> connections_;
    int rows_ = 0;
    bool syncing_ = false;
};
