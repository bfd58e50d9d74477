#pragma once
// One person of the register as the lookup sqlNajemnici shows it; as far as the rent and the
// passports need it: the identity, the display name and the variable symbol.
#include <QString>

class cADODBRecordset;

class cNajemniciItem {
public:
    int ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Nazev() const { return m_Nazev; }
    QString VariabilniSymbol() const { return m_VariabilniSymbol; }

    // Reads the current row; False after the last row or on failure (logged and shown).
    bool LoadData(cADODBRecordset& Recordset);

private:
    int m_ID = 0;
    QString m_RowGUID;
    QString m_Nazev;
    QString m_VariabilniSymbol;
};
