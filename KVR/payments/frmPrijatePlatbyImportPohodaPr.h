#pragma once
// "Vyberte předpis": one of a Pohoda payment's candidate prescriptions, with its unit and
// building, period, amount prescribed and amount still lacking. "OK" waits for a chosen row.
#include "KVR/windowparts/cOkStornoDialog.h"

class QTreeWidget;
class cPredpisy;

class frmPrijatePlatbyImportPohodaPr : public cOkStornoDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyImportPohodaPr(QWidget* parent = nullptr);

    // Appends one row per candidate, in the collection's order; null empties the list.
    void setPredpisy(const cPredpisy* Predpisy);
    // The chosen prescription's ID, 0 without one; setting one that is not listed changes nothing.
    int PredpisID() const;
    void setPredpisID(int ID);
    // The key of the chosen prescription, "" without one.
    QString PredpisKey() const;

    QTreeWidget* lvwPredpisy() const { return m_lvwPredpisy; }

private:
    const cPredpisy* m_Predpisy = nullptr;
    QTreeWidget* m_lvwPredpisy = nullptr;
};
