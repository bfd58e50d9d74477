#pragma once
// "Závěrka vyúčtování" (the additional information): the processing date, who processed the
// closing and a note, written into the closing object on OK.
#include "KVR/windowparts/cStavDialog.h"

class QLineEdit;
class ucDateBox;
class cVyuctovaniZaverkaItem;

class frmVyuctovaniZaverkaInfo : public cStavDialog {
    Q_OBJECT
public:
    explicit frmVyuctovaniZaverkaInfo(QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    // Setting a closing fills the fields; none keeps them.
    void setZaverkaItem(cVyuctovaniZaverkaItem* Item);

    ucDateBox* txtDatum() const { return m_Datum; }
    QLineEdit* txtZpracoval() const { return m_Zpracoval; }
    QLineEdit* txtPoznamka() const { return m_Poznamka; }
    void cmdOK_Click();

protected:
    void reject() override;

private:
    cVyuctovaniZaverkaItem* m_ZaverkaItem = nullptr;
    int m_CloseStyle = 2;
    ucDateBox* m_Datum;
    QLineEdit* m_Zpracoval;
    QLineEdit* m_Poznamka;
};
