#pragma once
// "Předpisy - výsledky vyúčtování": the issue and due date, the accounting period, the first
// document number, the variable-symbol pattern, the description and the note of the result
// prescriptions of a closing; "&Vytvořit" makes them all, or none, and closes only on success.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class ucDateBox;
class ucObdobi;
class cVyuctovaniZaverkaItem;

class frmVyuctovaniZaverkaPredpisy : public QDialog {
    Q_OBJECT
public:
    explicit frmVyuctovaniZaverkaPredpisy(QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    // Setting a closing proposes the dates, the period and the first number.
    void setZaverkaItem(cVyuctovaniZaverkaItem* Item);

    ucDateBox* txtDatumVystaveni() const { return m_Vystaveni; }
    ucDateBox* txtDatumSplatnosti() const { return m_Splatnosti; }
    ucObdobi* utxObdobi() const { return m_Obdobi; }
    QLineEdit* txtDoklad() const { return m_Doklad; }
    QLineEdit* txtVS() const { return m_VS; }
    QLineEdit* txtPopis() const { return m_Popis; }
    QPlainTextEdit* txtPoznamka() const { return m_Poznamka; }
    QPushButton* cmdCreate() const { return m_Create; }
    void cmdCreate_Click();

protected:
    void reject() override;

private:
    void VystaveniUpdated();

    cVyuctovaniZaverkaItem* m_ZaverkaItem = nullptr;
    int m_CloseStyle = 2;
    ucDateBox* m_Vystaveni;
    ucDateBox* m_Splatnosti;
    ucObdobi* m_Obdobi;
    QLineEdit* m_Doklad;
    QLineEdit* m_VS;
    QLineEdit* m_Popis;
    QPlainTextEdit* m_Poznamka;
    QProgressBar* m_Status;
    QPushButton* m_Create;
};
