#pragma once
// "Souhrnné přehledy předpisů za domy": one of three summaries of prescriptions and payments
// per building (a period, a year, a year by months), previewed or printed; the window stays
// open for the next one. Under the choice it names the payers still asked to pay in the period
// (or year) whose payments have no unit yet, which the summaries cannot count as paid; the
// printed summary names them under its table.
#include "KVRZaklad/payments/cNeprirazenePlatby.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QPushButton;
class QLabel;
class QRadioButton;
class cAgenda;
class cUpozorneniBox;

class frmPredpisySouhrny : public QDialog {
    Q_OBJECT
public:
    explicit frmPredpisySouhrny(cAgenda& Agenda, QWidget* parent = nullptr);

    QComboBox* cboObdobi() const { return m_Obdobi; }
    QComboBox* cboRok() const { return m_Rok; }
    QRadioButton* optZobrazeni(int Index) const { return m_Volby[Index]; }
    QPushButton* cmdNahled() const { return m_Nahled; }
    QPushButton* cmdPrint() const { return m_Print; }
    QPushButton* cmdClose() const { return m_Close; }
    QLabel* lblNeprirazene() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadData();
    void optZobrazeni_Click();
    // A typed period chosen from the list; false (with the warning) when none matches.
    bool cboObdobi_Validate();
    void ShowReport(bool Preview);
    void ZobrazNeprirazene();
    // The notice of the payers asked to pay whose payments have no unit (shown and printed).
    QString Neprirazene() const;
    int Volba() const;

    cAgenda& m_Agenda;
    bool m_Typed = false;
    bool m_Checking = false;
    QComboBox* m_Obdobi;
    QComboBox* m_Rok;
    QRadioButton* m_Volby[3];
    QGridLayout* m_Options;
    QPushButton* m_Nahled;
    QPushButton* m_Print;
    QPushButton* m_Close;
    cUpozorneniBox* m_Neprirazene;
    cNeprirazenePlatby m_Platby;
};
