#pragma once
// One row of a payments overview: a unit and its tenant with what was prescribed and paid. The
// members every overview row has; the payments overview and the debtors overview add theirs.
#include "platform/core/currency/Currency.h"

#include <QString>

class cPrehledRadek {
public:
    virtual ~cPrehledRadek() = default;

    int Pasport = 0;
    // "K" and the row's number: its key in the overview.
    QString Key() const { return QStringLiteral("K%1").arg(m_GridID); }
    int GridID() const { return m_GridID; }
    void setGridID(int value) { m_GridID = value; }
    // The grid row that shows the row; written by the window.
    int GridRow() const { return m_GridRow; }
    void setGridRow(int value) { m_GridRow = value; }
    QString PasportKey() const { return m_PasportKey; }
    void setPasportKey(const QString& value) { m_PasportKey = value; }
    QString Oznaceni() const { return m_Oznaceni; }
    void setOznaceni(const QString& value) { m_Oznaceni = value; }
    // The unit as the overview's grid shows it; rows of several buildings add the building.
    virtual QString Jednotka() const { return m_Oznaceni; }
    QString Najemce() const { return m_Najemce; }
    void setNajemce(const QString& value) { m_Najemce = value; }
    int NajemceID() const { return m_NajemceID; }
    void setNajemceID(int value) { m_NajemceID = value; }
    // A unit that stood empty is prescribed without a payer: nobody owes its prescription.
    bool Neobsazeno() const { return m_NajemceID == 0; }
    // What an overview names such a row's tenant.
    static inline const QString kNeobsazeno = QStringLiteral("neobsazeno");
    vb::Currency Predepsano() const { return m_Predepsano; }
    void setPredepsano(vb::Currency value) { m_Predepsano = value; }
    vb::Currency Zaplaceno() const { return m_Zaplaceno; }
    void setZaplaceno(vb::Currency value) { m_Zaplaceno = value; }
    // Positive: arrears.
    vb::Currency Rozdil() const { return m_Predepsano - m_Zaplaceno; }

private:
    int m_GridID = 0;
    int m_GridRow = 0;
    QString m_PasportKey;
    QString m_Oznaceni;
    QString m_Najemce;
    int m_NajemceID = 0;
    vb::Currency m_Predepsano;
    vb::Currency m_Zaplaceno;
};
