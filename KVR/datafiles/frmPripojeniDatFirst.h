#pragma once
// "Vytvoření databáze": no data file can be opened; the user chooses to create one or to open
// the sample data. The register of data files acts on the answer.
#include <QDialog>

class QRadioButton;

class frmPripojeniDatFirst : public QDialog {
    Q_OBJECT
public:
    enum Action { NoAction = 0, CreateNew = 1, OpenSample = 2 };

    explicit frmPripojeniDatFirst(QWidget* parent = nullptr);

    int SelectedAction() const { return m_SelectedAction; }

protected:
    void reject() override;

private:
    void cmdOK_Click();

    QRadioButton* m_optSelectAction[2];
    int m_SelectedAction = NoAction;
};
