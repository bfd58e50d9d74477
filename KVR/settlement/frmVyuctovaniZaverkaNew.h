#pragma once
// "Nová závěrka vyúčtování": the buildings with an open settlement; for the one chosen its own
// open settlements and the open common ones of its groups, all ticked. Stores nothing.
#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;
class cAgenda;

class frmVyuctovaniZaverkaNew : public QDialog {
    Q_OBJECT
public:
    explicit frmVyuctovaniZaverkaNew(cAgenda& Agenda, QWidget* parent = nullptr);

    int CloseStyle() const { return m_CloseStyle; }
    int DumID() const;
    // The ticked settlements in list order; empty when none is ticked.
    QList<int> VyuctovaniPrime() const;
    QList<int> VyuctovaniSpolecne() const;
    void LoadData();

    QListWidget* lstDomy() const { return m_Domy; }
    QListWidget* lstPolozky() const { return m_Polozky; }
    QListWidget* lstSpolecne() const { return m_Spolecne; }
    QPushButton* cmdPolozky() const { return m_NactiPolozky; }
    QPushButton* cmdCreate() const { return m_Create; }
    void cmdPolozky_Click();

protected:
    void reject() override;

private:
    cAgenda& m_Agenda;
    int m_CloseStyle = 2;
    QListWidget* m_Domy;
    QListWidget* m_Polozky;
    QListWidget* m_Spolecne;
    QPushButton* m_NactiPolozky;
    QPushButton* m_Create;
};
