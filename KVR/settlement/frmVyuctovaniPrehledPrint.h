#pragma once
// "Vyúčtování - tisk": the choice of one settlement report from a list; the opener prints it.
// The overview's four summaries (the fourth only over a closed period), or with Rozpis the
// two reports of one settlement.
#include <QDialog>

class QListWidget;

class frmVyuctovaniPrehledPrint : public QDialog {
    Q_OBJECT
public:
    // Rozpis: the two entries of one settlement instead of the overview's.
    explicit frmVyuctovaniPrehledPrint(QWidget* parent = nullptr, bool Rozpis = false);

    int CloseStyle() const { return m_CloseStyle; }
    // The number of the selected entry; 0 without one.
    int ReportItem() const;
    // True appends the summary of a tenant over a closing.
    void setZaverka(bool Value);
    QListWidget* lstSestavy() const { return m_Sestavy; }
    void cmdOK_Click();

protected:
    void reject() override;

private:
    void Pridej(const QString& Text, int Cislo);

    int m_CloseStyle = 2;
    QListWidget* m_Sestavy;
};
