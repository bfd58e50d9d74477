/*
 * Gives typed access to one grid column's settings, which live as named values in the entity base.
 * Each getter and setter pair goes through a name from Col, and Shape() describes the same names
 * for loading and saving. The grid position is the exception: it is a plain member outside the
 * shape, so it is neither read nor written with the row.
 */
#pragma once
// One stored column of a data grid for one user (a row of table DataGrids), and where the grid
// shows it at present (GridColIndex, never stored).
#include "KVRZaklad/core/entity/cEntityItem.h"

// The numbers are what the ColAllign column stores, so renumbering would change the meaning of
// rows already saved.
enum enmDataGridColAllign {
    kvrGridColAllign_Left = 0,
    kvrGridColAllign_Right = 1,
    kvrGridColAllign_Center = 2,
};

class cDataGridCol : public cEntityItem {
public:
    // The texts must equal the column names of the table, because they also form the shape and the
    // WHERE condition of the load.
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString GridName = QStringLiteral("GridName");
        static inline const QString User = QStringLiteral("User");
        static inline const QString ColName = QStringLiteral("ColName");
        static inline const QString ColOrder = QStringLiteral("ColOrder");
        static inline const QString DataField = QStringLiteral("DataField");
        static inline const QString ColCaption = QStringLiteral("ColCaption");
        static inline const QString ColAllign = QStringLiteral("ColAllign");
        static inline const QString ColFormat = QStringLiteral("ColFormat");
        static inline const QString ColVisible = QStringLiteral("ColVisible");
        static inline const QString ColWidth = QStringLiteral("ColWidth");
        static inline const QString MustShow = QStringLiteral("MustShow");
        static inline const QString ItemID = QStringLiteral("ItemID");
    };
    // A new object has visibility and MustShow set to false, whereas the shape's own default for
    // both is true.
    cDataGridCol();
    static const EntityShape& Shape();

    QString GridName() const { return Text(Col::GridName); }
    void setGridName(const QString& value) { SetValue(Col::GridName, value); }
    int User() const { return Long(Col::User); }
    void setUser(int value) { SetValue(Col::User, value); }
    int ItemID() const { return Long(Col::ItemID); }
    void setItemID(int value) { SetValue(Col::ItemID, value); }
    QString ColName() const { return Text(Col::ColName); }
    void setColName(const QString& value) { SetValue(Col::ColName, value); }
    int ColOrder() const { return Long(Col::ColOrder); }
    void setColOrder(int value) { SetValue(Col::ColOrder, value); }
    QString DataField() const { return Text(Col::DataField); }
    void setDataField(const QString& value) { SetValue(Col::DataField, value); }
    QString ColCaption() const { return Text(Col::ColCaption); }
    void setColCaption(const QString& value) { SetValue(Col::ColCaption, value); }
    // The stored number is cast without a range check, so a row holding 7 yields a value that
    // matches none of the three names.
    enmDataGridColAllign ColAllign() const { return enmDataGridColAllign(Long(Col::ColAllign)); }
    void setColAllign(enmDataGridColAllign value) { SetValue(Col::ColAllign, int(value)); }
    QString ColFormat() const { return Text(Col::ColFormat); }
    void setColFormat(const QString& value) { SetValue(Col::ColFormat, value); }
    bool ColVisible() const { return Bool(Col::ColVisible); }
    void setColVisible(bool value) { SetValue(Col::ColVisible, value); }
    float ColWidth() const;
    // Stored as a double, matching the shape's column type; widening a float loses nothing, and
    // ColWidth() narrows it again.
    void setColWidth(float value) { SetValue(Col::ColWidth, double(value)); }
    bool MustShow() const { return Bool(Col::MustShow); }
    void setMustShow(bool value) { SetValue(Col::MustShow, value); }

    // Position (from 0) of the grid column that shows this column; -1 while none does.
    qint16 GridColIndex() const { return m_GridColIndex; }
    void setGridColIndex(qint16 value) { m_GridColIndex = value; }

private:
    // Copies made by cDataGridCols::ReplaceByCopies do not take this over; they start at -1 until
    // the grid assigns positions again.
    qint16 m_GridColIndex = -1;
};
