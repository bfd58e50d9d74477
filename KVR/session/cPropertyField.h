#pragma once
// One named value of a settings store with its type code (the OLE variant numbering).
#include <QString>
#include <QVariant>

class cPropertyField {
public:
    // Type codes the store knows.
    enum Code { vbEmpty = 0, vbNull = 1, vbInteger = 2, vbLong = 3, vbSingle = 4, vbDouble = 5,
                vbCurrency = 6, vbDate = 7, vbString = 8, vbObject = 9, vbError = 10, vbBoolean = 11,
                vbUserDefinedType = 36 };

    QString Name() const { return m_Name; }
    void setName(const QString& sName) { m_Name = sName; }
    QVariant Value() const { return m_Value; }
    void setValue(const QVariant& vValue) { m_Value = vValue; }
    int ValueTyp() const { return m_ValueTyp; }
    void setValueTyp(int lNewValue) { m_ValueTyp = lNewValue; }
    QVariant RecordID() const { return m_RecordID; }
    void setRecordID(const QVariant& vNewValue) { m_RecordID = vNewValue; }

    // Name and value; the code is lngTyp, or derived from the value when lngTyp is 0.
    void Init(const QString& sName, const QVariant& vValue, int lngTyp = 0);
    // The value as a Jet SQL literal.
    QString ValueSQL() const;
    // The value column of the field's code.
    QString FieldName() const;

    static int CodeOf(const QVariant& value);
    static QString ColumnOf(int code);

private:
    QString m_Name;
    QVariant m_Value;
    int m_ValueTyp = vbEmpty;
    QVariant m_RecordID;
};
