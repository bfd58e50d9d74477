#pragma once
// "Údaje o patru": the numbers of flats and of non-residential spaces the wizard creates on one
// floor of a planned building.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmPasportDomuWizardPatro : public QDialog {
    Q_OBJECT
public:
    explicit frmPasportDomuWizardPatro(QWidget* parent = nullptr);

    // The field as a whole number (0 when it holds none).
    int PocetBytu() const;
    void setPocetBytu(int value);
    int PocetProstor() const;
    void setPocetProstor(int value);
    // 1 after "&OK" with both numbers valid, 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }

    QLineEdit* txtPocetBytu() const { return m_Byty; }
    QLineEdit* txtPocetProstor() const { return m_Prostory; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();

    QLineEdit* m_Byty;
    QLineEdit* m_Prostory;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_CloseStyle = 2;
};
