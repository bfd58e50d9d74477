#pragma once
// "Změny hodnot": the question of the bulk change on a rent record ended after the date of
// the change. ButtonChoice: 1 Opravit, 6 Opravit vše, 7 Neopravovat, 2 Přerušit or the frame.
#include <QDialog>

class QLabel;
class QPushButton;

class frmZmenyHodnotMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmZmenyHodnotMsg(QWidget* parent = nullptr);

    int ButtonChoice() const { return m_ButtonChoice; }
    QLabel* lblPopis(int Index) const { return Index == 0 ? m_lblNadpis : m_lblPopis; }
    QPushButton* cmdOpravit() const { return m_cmdOpravit; }
    QPushButton* cmdOpravitVse() const { return m_cmdOpravitVse; }
    QPushButton* cmdNeopravovat() const { return m_cmdNeopravovat; }
    QPushButton* cmdPrerusit() const { return m_cmdPrerusit; }
    QPushButton* cmdNapoveda() const { return m_cmdNapoveda; }

    // Asks once, modally; the answer as ButtonChoice.
    static int Ask(QWidget* parent);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Answer(int Choice);

    int m_ButtonChoice = 2;
    QLabel* m_lblNadpis;
    QLabel* m_lblPopis;
    QPushButton* m_cmdOpravit;
    QPushButton* m_cmdOpravitVse;
    QPushButton* m_cmdNeopravovat;
    QPushButton* m_cmdPrerusit;
    QPushButton* m_cmdNapoveda;
};
