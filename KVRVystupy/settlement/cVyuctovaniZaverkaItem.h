#pragma once
// One closing of the settlements of a building for a range of months (a row of
// VyuctovaniZaverka), with its rows and the settlements it covers.
#include "KVRVystupy/settlement/cSettlementItem.h"

#include <memory>

class cVyuctovani;
class cVyuctovaniZaverkaPolozky;

class cVyuctovaniZaverkaItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString DatumZpracovani = QStringLiteral("DatumZpracovani");
        static inline const QString Zpracoval = QStringLiteral("Zpracoval");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cVyuctovaniZaverkaItem();
    ~cVyuctovaniZaverkaItem() override;
    static const EntityShape& Shape();

    cVyuctovaniZaverkaPolozky& Polozky() const { return *m_Polozky; }
    // Made empty on the first read, on the connection the rows have then; filled by the caller.
    cVyuctovani& Vyuctovani();
    bool HasVyuctovani() const { return m_Vyuctovani != nullptr; }

    // The building.
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { SetValue(Col::ObdobiOd, value); }
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value) { SetValue(Col::ObdobiDo, value); }
    QVariant DatumZpracovani() const { return Value(Col::DatumZpracovani); }
    void setDatumZpracovani(const QVariant& value) { SetValue(Col::DatumZpracovani, value); }
    QString Zpracoval() const { return Text(Col::Zpracoval); }
    // Keeps the first 50 characters, the width of the column.
    void setZpracoval(const QString& value) { SetValue(Col::Zpracoval, value.left(50)); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    // Reads the current row; the rows then work on the recordset's connection.
    bool LoadData(cADODBRecordset& Recordset);

    // The in-memory half of removing a closing whose row is deleted: the rows leave memory,
    // the covered settlements are stored unlocked (their per-tenant rows stay) and the header
    // is a new closing again. False when the settlements were not stored.
    bool ZrusitZaverku();
    // Deletes the unpaid prescriptions made from the rows and clears the rows' links, in one
    // transaction; a paid one stays linked and the result is false. Nothing is touched when
    // the closing's prescriptions cannot be read.
    bool OdstranitPredpisy();

protected:
    void IDAssigned(int previousID) override;
    void RowLoaded() override;

private:
    std::unique_ptr<cVyuctovaniZaverkaPolozky> m_Polozky;
    std::unique_ptr<cVyuctovani> m_Vyuctovani;
};
