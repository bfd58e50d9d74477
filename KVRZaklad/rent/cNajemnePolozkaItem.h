#pragma once
// One component of a rent: a named monthly amount with its kind of service, SIPO code,
// account, exemption and use, per person or standing for the flat's equipment. One class
// serves a template's rows and a unit's rent components; TableType chooses the table.
#include "KVRZaklad/prescriptions/PaymentLineItem.h"
#include "KVRZaklad/rent/enmNajemneTableType.h"
#include "platform/core/currency/Currency.h"

#include <memory>

class cPredpisyPolozkyItem;

class cNajemnePolozkaItem : public PaymentLineItem {
public:
    struct Col : PaymentLineItem::Col {   // the columns of its own
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString VybaveniBytu = QStringLiteral("VybaveniBytu");
    };
    cNajemnePolozkaItem() : PaymentLineItem(Shape()) { }
    // A rent component (the default); the other table's shape is ShapeOf(1).
    static const EntityShape& Shape();
    static const EntityShape& ShapeOf(int TableType);

    int TableType() const { return m_TableType; }
    void setTableType(int value);
    // The owner of the row's table is the row's parent; the other owner is only held.
    int Najemne() const { return Owner(kvrNajemneTable_Slozky); }
    void setNajemne(int value) { setOwner(kvrNajemneTable_Slozky, value); }
    int Parent() const { return Owner(kvrNajemneTable_Definice); }
    void setParent(int value) { setOwner(kvrNajemneTable_Definice, value); }

    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    QString Mena() const { return Text(Col::Mena); }
    void setMena(const QString& value) { SetValue(Col::Mena, value); }
    bool VybaveniBytu() const { return Bool(Col::VybaveniBytu); }
    void setVybaveniBytu(bool value) { SetValue(Col::VybaveniBytu, value); }
    // Marked for deletion by its holder; memory only.
    bool Deleted() const { return m_Deleted; }
    void setDeleted(bool value) { m_Deleted = value; }

    // A new row of either table needs an owner column it can name.
    bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate = false) override;
    // A new, unsaved row with the same content (not its ID, RowGUID or mark).
    std::shared_ptr<cNajemnePolozkaItem> Clone() const;
    // The prescription line of this component for Osoby persons; null on failure.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(float Osoby) const;

private:
    int Owner(int tableType) const { return m_TableType == tableType ? ParentID() : Other(tableType); }
    int Other(int tableType) const { return tableType == kvrNajemneTable_Definice ? m_Parent : m_Najemne; }
    void setOwner(int tableType, int value);

    int m_TableType = kvrNajemneTable_Slozky;
    // The owner that is not the row's parent, as it was set.
    int m_Parent = 0;
    int m_Najemne = 0;
    bool m_Deleted = false;
};
