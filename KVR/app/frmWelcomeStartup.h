#pragma once
// The quick actions offered at start-up when a data file is open.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

class frmWelcomeStartup : public QDialog {
    Q_OBJECT
public:
    explicit frmWelcomeStartup(QWidget* parent = nullptr);

    // 0 when cancelled or nothing chosen, else 1 to 4.
    int SelectedAction() const { return m_SelectedAction; }
    QRadioButton* optAction(int index) const { return m_Options[index]; }
    QCheckBox* chkShowNext() const { return m_ShowNext; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

    void reject() override;

private:
    void cmdOK_Click();
    void chkShowNext_Click(bool checked);

    QRadioButton* m_Options[4];
    QCheckBox* m_ShowNext;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_SelectedAction = 0;
};
