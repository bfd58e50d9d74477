#pragma once
// One payment of an issued invoice read from Pohoda, with what the import adds to it: its
// candidate prescriptions, the one chosen, the state of the match and the clerk's tick.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cPredpisy;

// How a Pohoda payment matches the prescriptions of the agenda.
enum enmPohodaUhradaStav {
    kvrPohodaUhrada_OK = 1,          // one prescription, the amount within what it lacks
    kvrPohodaUhrada_VicePredpisu = 2,
    kvrPohodaUhrada_ZadnyPredpis = 3,
    kvrPohodaUhrada_VyssiUhrada = 4,  // one prescription, the amount above what it lacks
    kvrPohodaUhrada_ChybnaCastka = 5, // no amount, 0 Kč or none a payment can be: never stored
    kvrPohodaUhrada_ChybneDatum = 6,  // no date or one outside the program's years: never stored
    kvrPohodaUhrada_ChybiDoklad = 7,  // no document number (CisloU), which a payment needs: never stored
};

class cPohodaUhradyItem {
public:
    cPohodaUhradyItem();
    ~cPohodaUhradyItem();
    cPohodaUhradyItem(const cPohodaUhradyItem&) = delete;
    cPohodaUhradyItem& operator=(const cPohodaUhradyItem&) = delete;

    // Fills the item from the current row of the import query; false past the last row or
    // after an error (logged and shown).
    bool LoadData(cADODBRecordset& rs);
    // The same, raising a value it cannot read, for a reader that judges the whole file.
    bool Read(cADODBRecordset& rs);
    // A payment with a usable amount, date and document number; any other is listed only, never stored.
    bool Pouzitelna() const
    {
        return m_Stav != kvrPohodaUhrada_ChybnaCastka && m_Stav != kvrPohodaUhrada_ChybneDatum
            && m_Stav != kvrPohodaUhrada_ChybiDoklad;
    }

    int ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    QDate DatumU() const { return m_DatumU; }
    int RelIDH() const { return m_RelIDH; }
    QString CisloH() const { return m_CisloH; }
    QString VarSymH() const { return m_VarSymH; }
    int RelAgU() const { return m_RelAgU; }
    int RelIDU() const { return m_RelIDU; }
    QString CisloU() const { return m_CisloU; }
    vb::Currency KcU() const { return m_KcU; }
    bool BZavaz() const { return m_BZavaz; }
    QString Pozn() const { return m_Pozn; }
    QVariant FADatum() const { return m_FADatum; }
    QString FA_Firma() const { return m_FA_Firma; }
    // The contract the invoice is filed under ("KVR" + the period the invoice export gave it).
    QString FAZakazka() const { return m_FAZakazka; }
    QString IoID() const { return m_IoID; }
    QString Obdobi() const { return m_Obdobi; }
    void setObdobi(const QString& value) { m_Obdobi = value; }
    int Stav() const { return m_Stav; }
    // An unfit payment keeps the state that says why it cannot be stored.
    void setStav(int value)
    {
        if (Pouzitelna())
            m_Stav = value;
    }
    // The candidates under their keys; never connected to a database.
    cPredpisy& Predpisy() const { return *m_Predpisy; }
    int PREDPIS() const { return m_PREDPIS; }
    void setPREDPIS(int value) { m_PREDPIS = value; }
    // Where no candidate is the payer's by the symbol: the payer and unit it gives (0: none),
    // which the stored payment gets.
    int NajemnikID() const { return m_NajemnikID; }
    void setNajemnikID(int value) { m_NajemnikID = value; }
    int PasportID() const { return m_PasportID; }
    void setPasportID(int value) { m_PasportID = value; }
    QString Objekt() const { return m_Objekt; }
    void setObjekt(const QString& value) { m_Objekt = value; }
    bool Checked() const { return m_Checked; }
    void setChecked(bool value) { m_Checked = value; }

    // The text of a state as the import window shows it.
    static QString StavText(int Stav);

private:
    int m_ID = 0;
    QString m_RowGUID;
    QDate m_DatumU;
    int m_RelIDH = 0;
    QString m_CisloH;
    QString m_VarSymH;
    int m_RelAgU = 0;
    int m_RelIDU = 0;
    QString m_CisloU;
    vb::Currency m_KcU;
    bool m_BZavaz = false;
    QString m_Pozn;
    QVariant m_FADatum;
    QString m_FA_Firma;
    QString m_FAZakazka;
    QString m_IoID;
    QString m_Obdobi;
    int m_Stav = kvrPohodaUhrada_OK;
    std::unique_ptr<cPredpisy> m_Predpisy;
    int m_PREDPIS = 0;
    int m_NajemnikID = 0;
    int m_PasportID = 0;
    QString m_Objekt = QStringLiteral("?");
    bool m_Checked = false;
};
