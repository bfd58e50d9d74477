#pragma once
// "Předepsané nájemné - výběr": before the prescription archive opens, the clerk takes the whole
// archive, a year or one period of it; "Příště nezobrazovat" turns the dialog off for later.
#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class cAgenda;

class frmPredpisyArchivStart : public QDialog {
    Q_OBJECT
public:
    explicit frmPredpisyArchivStart(cAgenda& Agenda, QWidget* parent = nullptr);

    // 1 after "Zobrazit" (or a double-click), 2 otherwise.
    int CloseStyle() const { return m_CloseStyle; }
    // 0 for all, a year, or a period YYYYMM.
    qint32 ObdobiVyber() const;

    QListWidget* lstVyber() const { return m_List; }
    QCheckBox* chkNextShow() const { return m_NextShow; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOK_Click();

    QListWidget* m_List;
    QCheckBox* m_NextShow;
    QPushButton* m_OK;
    QPushButton* m_Storno;
    int m_CloseStyle = 2;
};
