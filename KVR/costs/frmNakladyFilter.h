#pragma once
// "Podmínky výběru" of the cost invoice list: ranges of the issue, due, payment and entry dates
// and of the total, the variable symbol and the description (a "*" makes a pattern), the
// supplier, the first and the last accounting period, and whether all must hold together.
// Shows the list's filter record and writes it back only on "Výběr"; "Zrušit výběr" asks and
// empties the boxes, leaving the record for "Výběr" or "Storno".
#include "KVR/prescriptions/cPodminkyDialog.h"

class cNakladyFilter;
class ucDateBox;
class ucTextBox;

class frmNakladyFilter : public cPodminkyDialog {
    Q_OBJECT
public:
    frmNakladyFilter(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    // Shows the record's conditions; null only drops it.
    void setFilter(cNakladyFilter* value);

    ucTextBox* txtVS() const { return m_VS; }
    ucTextBox* txtPopis() const { return m_Popis; }
    QComboBox* dcboDodavatel() const { return m_Dodavatel; }
    // 0 issue, 1 due, 2 payment, 3 entry; Index 0 from, 1 to.
    ucDateBox* txtDatum(int Druh, int Index) const { return m_Datum[Druh][Index]; }

private:
    void NactiObdobi(cAgenda& Agenda, QComboBox* Combo, const QString& Sql);
    void ShowFilter();
    void cmdVyber_Click();
    void cmdClear_Click();

    cNakladyFilter* m_Filter = nullptr;
    ucTextBox* m_VS;
    ucTextBox* m_Popis;
    QComboBox* m_Dodavatel;
    ucDateBox* m_Datum[4][2];
};
