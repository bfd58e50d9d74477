/*
 * Carries one row as plain members behind getters and setters. Nothing is checked or converted,
 * and no change flag is kept, so a caller that edits a row must remember this itself and must keep
 * PlatiOd and PlatiDo consistent.
 */
#pragma once
// One row of a table-valued attribute: order, description, two values and a validity period.
#include <QVariant>

class cPasportValueTableField {
public:
    int TableID() const { return m_TableID; }
    void setTableID(int value) { m_TableID = value; }
    int RecordID() const { return m_RecordID; }
    void setRecordID(int value) { m_RecordID = value; }
    int Poradi() const { return m_Poradi; }
    void setPoradi(int value) { m_Poradi = value; }
    QVariant Popis() const { return m_Popis; }
    void setPopis(const QVariant& value) { m_Popis = value; }
    QVariant Value1() const { return m_Value1; }
    void setValue1(const QVariant& value) { m_Value1 = value; }
    QVariant Value2() const { return m_Value2; }
    void setValue2(const QVariant& value) { m_Value2 = value; }
    QVariant PlatiOd() const { return m_PlatiOd; }
    void setPlatiOd(const QVariant& value) { m_PlatiOd = value; }
    QVariant PlatiDo() const { return m_PlatiDo; }
    void setPlatiDo(const QVariant& value) { m_PlatiDo = value; }

private:
    int m_TableID = 0;
    int m_RecordID = 0;
    int m_Poradi = 0;
    // These variants are invalid until set, so a missing value can be told from a stored one,
    // while the numbers above start at 0.
    QVariant m_Popis;
    QVariant m_Value1;
    QVariant m_Value2;
    QVariant m_PlatiOd;
    QVariant m_PlatiDo;
};
