/*
 * Wraps one grid column's settings in typed accessors over values that the base class keeps by
 * column name. Enumerations are stored as whole numbers and the width as a double, and both are
 * converted back on reading. The grid position is a plain member outside those values, so it is
 * lost with the object.
 */
#pragma once
// One stored column of a data grid for one user (a row of table DataGrids), and where the grid
// shows it at present (GridColIndex, never stored).
#include "KVRZaklad/core/entity/cEntityItem.h"

// These numbers are what the ColAllign column holds, so changing them would alter the meaning of
// rows already saved. An empty column reads as 0, left.
enum enmDataGridColAllign {
    kvrGridColAllign_Left = 0,
    kvrGridColAllign_Right = 1,
    kvrGridColAllign_Center = 2,
};

class cDataGridCol : public cEntityItem {
public:
    // Sets both flags to False explicitly, since the shape's default for them is True.
    cDataGridCol();
    static const EntityShape& Shape();

    // The literal must match the name in Shape exactly, here and in the setter.
    QString GridName() const { return Text(QStringLiteral("GridName")); }
    void setGridName(const QString& value) { SetValue(QStringLiteral("GridName"), value); }
    int User() const { return Long(QStringLiteral("User")); }
    void setUser(int value) { SetValue(QStringLiteral("User"), value); }
    int ItemID() const { return Long(QStringLiteral("ItemID")); }
    void setItemID(int value) { SetValue(QStringLiteral("ItemID"), value); }
    QString ColName() const { return Text(QStringLiteral("ColName")); }
    void setColName(const QString& value) { SetValue(QStringLiteral("ColName"), value); }
    int ColOrder() const { return Long(QStringLiteral("ColOrder")); }
    void setColOrder(int value) { SetValue(QStringLiteral("ColOrder"), value); }
    QString DataField() const { return Text(QStringLiteral("DataField")); }
    void setDataField(const QString& value) { SetValue(QStringLiteral("DataField"), value); }
    QString ColCaption() const { return Text(QStringLiteral("ColCaption")); }
    void setColCaption(const QString& value) { SetValue(QStringLiteral("ColCaption"), value); }
    // The cast checks nothing: a stored number outside 0 to 2 comes back unchanged, so a switch
    // over the result needs a default.
    enmDataGridColAllign ColAllign() const { return enmDataGridColAllign(Long(QStringLiteral("ColAllign"))); }
    void setColAllign(enmDataGridColAllign value) { SetValue(QStringLiteral("ColAllign"), int(value)); }
    QString ColFormat() const { return Text(QStringLiteral("ColFormat")); }
    void setColFormat(const QString& value) { SetValue(QStringLiteral("ColFormat"), value); }
    bool ColVisible() const { return Bool(QStringLiteral("ColVisible")); }
    void setColVisible(bool value) { SetValue(QStringLiteral("ColVisible"), value); }
    float ColWidth() const;
    // Widening a float to double is exact, so ColWidth gives back the very value set here.
    void setColWidth(float value) { SetValue(QStringLiteral("ColWidth"), double(value)); }
    bool MustShow() const { return Bool(QStringLiteral("MustShow")); }
    void setMustShow(bool value) { SetValue(QStringLiteral("MustShow"), value); }

    // Position (from 0) of the grid column that shows this column; -1 while none does.
    qint16 GridColIndex() const { return m_GridColIndex; }
    // Goes round SetValue, so placing the column in a grid changes none of the row's values.
    void setGridColIndex(qint16 value) { m_GridColIndex = value; }

private:
    qint16 m_GridColIndex = -1;
};
