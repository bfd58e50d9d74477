#pragma once
// A rent template: a named row of NajemneDefinice without a parent, holding the component
// rows whose Parent is its ID. It loads them when first asked and saves them with itself.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "KVRZaklad/rent/cNajemnePolozky.h"

#include <memory>

class cConnection;

class cNajemneDefiniceItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
    };
    cNajemneDefiniceItem();
    static const EntityShape& Shape();

    void setConnection(std::shared_ptr<cConnection> value);
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }

    // The component rows, read from the data file when none are held.
    cNajemnePolozky& Polozky();

    // Writes the template's row, reading a new row's ID back in either mode, then every held
    // component row (marked ones deleted) through a recordset of its own.
    bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate = false) override;
    // Sets ID while none is set, and gives it to the rows.
    void setNewID(int lNewID);
    // Drops the held rows; they are read again when next asked for.
    void Clear() { m_Polozky.Clear(); }
    // A new component row of this template with the SIPO code; not added.
    cNajemnePolozky::TypedPtr CreateItem(const QString& SIPO = QString()) const { return m_Polozky.CreateItem(SIPO); }
    // A copy for a new template: name, per-person switch, connection and clones of the rows.
    std::shared_ptr<cNajemneDefiniceItem> Clone();

protected:
    // The ID read or given reaches the rows held (the first one only).
    void IDAssigned(int) override { m_Polozky.setParentID(ID()); }

private:

    std::shared_ptr<cConnection> m_Connection;
    cNajemnePolozky m_Polozky;
};
