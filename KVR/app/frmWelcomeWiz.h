#pragma once
// "První nastavení programu Kaveron": asks whether this computer works alone or as a workstation
// of a network, so the start-up knows where to look for the system database.
#include <QDialog>
#include <memory>

class QLabel;
class QRadioButton;
class QPushButton;
class cSideLogo;

class frmWelcomeWiz : public QDialog {
    Q_OBJECT
public:
    // The topic of its help button.
    static constexpr int HelpContextID = 710;
    explicit frmWelcomeWiz(QWidget* parent = nullptr);
    ~frmWelcomeWiz() override;

    // 1 after "Pokračovat", 2 when the window was closed otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    // True for "Samostatný počítač".
    bool LokalniStanice() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void cmdNext_Click();

    QLabel* picLogo;
    std::unique_ptr<cSideLogo> m_Logo;
    QRadioButton* m_optStanice[2];
    QPushButton* cmdNext;
    QPushButton* cmdHelp;
    int m_CloseStyle = 2;
};
