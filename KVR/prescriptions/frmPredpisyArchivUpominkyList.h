#pragma once
// "Vytvořené upomínky": the stored reminder runs, newest first by their processing date, the
// reminders of the run the clerk picks, and "Zobrazit" previewing the reminders report of that
// run. Reads only.
#include <QDialog>
#include <QList>
#include <QVariantList>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cSideLogo;
class cUpominky;

class frmPredpisyArchivUpominkyList : public QDialog {
    Q_OBJECT
public:
    explicit frmPredpisyArchivUpominkyList(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPredpisyArchivUpominkyList() override;

    QListWidget* lstPrehled() const { return m_Prehled; }
    QTreeWidget* lvwUpominky() const { return m_Lvw; }
    QPushButton* cmdShow() const { return m_Show; }
    QPushButton* cmdClose() const { return m_Close; }
    // The key of the run shown in the list of reminders.
    QString ShownKey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NactiSeznamUpominek();
    void lstPrehled_Click();
    void cmdShow_Click();

    cAgenda& m_Agenda;
    std::unique_ptr<cUpominky> m_Upominky;
    std::unique_ptr<cSideLogo> m_Logo;
    QList<QVariantList> m_Seznam;
    QLabel* m_Pic;
    QListWidget* m_Prehled;
    QTreeWidget* m_Lvw;
    QPushButton* m_Show;
    QPushButton* m_Close;
};
