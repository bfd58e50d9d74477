#pragma once
// "Export do účetnictví": the notice before the payment export, until the clerk ticks that it
// is not to be shown again.
#include <QDialog>

class QCheckBox;
class QPushButton;

class frmPrijatePlatbyInfo1 : public QDialog {
    Q_OBJECT
public:
    explicit frmPrijatePlatbyInfo1(QWidget* parent = nullptr);
    ~frmPrijatePlatbyInfo1() override;

    // Whether the notice is to be shown (the registry value ShowInfoPlatby1 is not 1).
    static bool Zobrazit();

    QCheckBox* chkShowNext() const { return m_ShowNext; }
    QPushButton* cmdOK() const { return m_OK; }

private:
    void cmdOK_Click();

    QCheckBox* m_ShowNext;
    QPushButton* m_OK;
};
