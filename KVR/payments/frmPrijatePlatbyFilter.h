#pragma once
// "Přijaté platby - podmínky výběru": a house and one of its units, a payer, a document, ranges
// of periods, amounts and payment dates, and whether all must hold together. Holds the
// conditions only; the payments list puts its own in and reads them back after "Výběr".
// "Zrušit výběr" asks, empties the conditions and stays open. Bad input (a period not in the
// form "rrrr / mm", an unknown house, unit or payer) keeps the focus and the typed text.
#include "KVR/prescriptions/cPodminkyDialog.h"

class ucDateBox;

class frmPrijatePlatbyFilter : public cPodminkyDialog {
    Q_OBJECT
public:
    frmPrijatePlatbyFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    QLineEdit* txtDoklad() const { return m_Doklad; }
    ucDateBox* txtDatum(int Index) const { return m_Datum[Index]; }

private:
    void cmdClear_Click();

    QLineEdit* m_Doklad;
    ucDateBox* m_Datum[2];
};
