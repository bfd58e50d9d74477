#pragma once
// One typed attribute value of a passport: its row in PasportyHodnoty, its type, caption,
// unit of measure, visibility and change flag; a group value holds its members in Values.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cPasportValues;
class cPasportValueTableFields;

// Value types (column ValueType of PasportyHodnoty and of the attribute templates). Values
// outside the list (such as 1, given by Init) are kept and behave like kvrNone.
enum VarType_Const : int {
    kvrNone = -1,
    kvrLong = 3,
    kvrDouble = 5,
    kvrCurrency = 6,
    kvrDate = 7,
    kvrString = 8,
    kvrBoolean = 11,
    kvrMemo = 36,
    kvrTable = 64,
    kvrGroup = 128,
};

class cPasportValue {
public:
    cPasportValue();
    ~cPasportValue();
    cPasportValue(const cPasportValue&) = delete;
    cPasportValue& operator=(const cPasportValue&) = delete;

    int RecordID() const { return m_RecordID; }
    void setRecordID(int value) { m_RecordID = value; }
    int SourceID() const { return m_SourceID; }
    void setSourceID(int value) { m_SourceID = value; }
    QString Name() const { return m_Name; }
    void setName(const QString& value) { m_Name = value; }
    QVariant Value() const { return m_Value; }
    // The first assignment (made while loading or by Init) is no change; every later one is.
    void setValue(const QVariant& value);
    VarType_Const ValueTyp() const { return m_ValueTyp; }
    void setValueTyp(VarType_Const value) { m_ValueTyp = value; }
    QVariant Rozmer() const { return m_Rozmer; }
    void setRozmer(const QVariant& value) { m_Rozmer = value; }
    bool Show() const { return m_Show; }
    void setShow(bool value) { m_Show = value; }
    QVariant Caption() const { return m_Caption; }
    void setCaption(const QVariant& value) { m_Caption = value; }
    bool Update() const { return m_Update; }
    void setUpdate(bool value) { m_Update = value; }
    // What the value's row held when read or last stored; nothing for a value not read from a row.
    const std::optional<QVariant>& Stored() const { return m_Stored; }
    void setStored(const QVariant& value) { m_Stored = value; }

    // Value as a Jet SQL literal by ValueTyp; a date type holding no date raises 13.
    QString ValueSQL() const;
    // The column of PasportyHodnoty that holds values of ValueTyp.
    QString FieldName() const;

    std::shared_ptr<cPasportValueTableFields> Table() const { return m_Table; }
    void setTable(std::shared_ptr<cPasportValueTableFields> value) { m_Table = std::move(value); }
    std::shared_ptr<cPasportValues> Values() const { return m_Values; }
    void setValues(std::shared_ptr<cPasportValues> value) { m_Values = std::move(value); }

    // Name, value and type in one call; kvrNone infers the type from the value.
    void Init(const QString& sName, const QVariant& vValue, VarType_Const lngTyp = kvrNone);

    // The type Init infers for a value: 8 text or Empty, 3 whole numbers and Booleans,
    // 5 single and double, 6 currency, 7 dates, 1 anything else.
    static VarType_Const TypeOf(const QVariant& value);

private:
    int m_RecordID = -1;
    int m_SourceID = -1;
    QString m_Name;
    QVariant m_Value;
    VarType_Const m_ValueTyp = VarType_Const(0);
    QVariant m_Rozmer;
    bool m_Show = false;
    QVariant m_Caption;
    bool m_Update = false;
    bool m_FirstAssignment = true;
    std::optional<QVariant> m_Stored;
    std::shared_ptr<cPasportValueTableFields> m_Table;
    std::shared_ptr<cPasportValues> m_Values;
};
