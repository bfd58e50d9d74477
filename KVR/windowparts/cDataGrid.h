#pragma once
// Ties a list window's grid to its recordset and to the stored column set of that grid for the
// logged-in user: lays the columns out from the set, writes dragged widths back into it, selects
// every row from the top-left corner, copies the selection to the clipboard as tab-separated
// text, and tells the window when copying is possible (SelChange) and when to show the
// hourglass (MousePointer 11, then 0).
#include "KVRZaklad/core/grid/cDataGridCols.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QTableView;
class DataGridColumnModel;
class RecordsetModel;
class cADODBRecordset;
class cConnection;
namespace kvrlog {
class cErrObject;
}

class cDataGrid : public QObject {
    Q_OBJECT
public:
    explicit cDataGrid(QObject* parent = nullptr);
    ~cDataGrid() override;

    cDataGridCols& ColSet() const { return *m_ColSet; }
    // The grid to drive; it shows the binder's columns. Null detaches it.
    void setDataGrid(QTableView* value);
    void setConnection(std::shared_ptr<cConnection> value);
    // The recordset shown in the grid, and the source of selecting and copying.
    void setRecordset(std::shared_ptr<cADODBRecordset> value);
    QString GridName() const { return m_ColSet->GridName(); }
    void setGridName(const QString& value) { m_ColSet->setGridName(value); }
    int User() const { return m_ColSet->User(); }
    void setUser(int value) { m_ColSet->setUser(value); }

    // Loads the set and lays the grid out; a set already loaded leaves the grid as it is.
    void LoadColSet();
    // Lays the grid out again after visibility or widths changed in the set.
    void UpdateColSet();
    void SelectAllGrid();
    void CopyClipboard();

    // The grid's columns (for the window and tests).
    DataGridColumnModel* Columns() const { return m_Columns; }

signals:
    void MousePointer(int Value);
    void SelChange(bool CopyEnable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyColSet();
    void SetupColumn(int position, const cDataGridCol& col);
    void SetWidth(int position, float twips);
    void ShiftIndexes(int fromSetPosition, int by);
    void AttachGrid();
    void DetachGrid();
    void ColumnResized(int position, int newSize);
    void CurrentCellMoved();
    // The bookmarks of the selected rows, in the order of the selection.
    QVariantList SelectedBookmarks() const;
    void SelectRows(const QVariantList& bookmarks);
    // First and last selected column, -1 when no column is selected.
    std::pair<int, int> SelectedColumns() const;
    bool CanCopy() const;
    QString CopyText() const;
    std::shared_ptr<cADODBRecordset> Clone() const;
    static QString Line(cADODBRecordset& rs, const QStringList& fields);

    std::unique_ptr<cDataGridCols> m_ColSet;
    QPointer<QTableView> m_Grid;
    QPointer<QObject> m_Corner; // the grid's corner button, watched for clicks (a QObject: read while it is destroyed)
    DataGridColumnModel* m_Columns = nullptr;
    RecordsetModel* m_Rows = nullptr;
    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cADODBRecordset> m_Recordset;
    QList<QMetaObject::Connection> m_GridConnections;
    bool m_Laying = false;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
