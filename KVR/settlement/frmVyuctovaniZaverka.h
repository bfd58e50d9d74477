#pragma once
// "Závěrka vyúčtování": one closing of the settlements of a building. Shows the settlements
// covered and the result rows with their sums; creates and cancels the closing, creates and
// removes the result prescriptions, edits the additional information and copies the rows.
#include <QDialog>
#include <QList>
#include <memory>

class QPushButton;
class QTreeWidget;
class cAgenda;
class cVyuctovaniZaverka;
class cVyuctovaniZaverkaItem;

class frmVyuctovaniZaverka : public QDialog {
    Q_OBJECT
public:
    explicit frmVyuctovaniZaverka(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVyuctovaniZaverka() override;

    // The RowGUID of the closing created here; empty when none (or cancelled again).
    QString NewKey() const { return m_NewKey; }
    // A new closing of the building over the settlements given.
    // Zpracoval: the full name of the user who makes it.
    void VytvorZaverku(int Pasport, const QList<int>& VyuctovaniPrime, const QList<int>& VyuctovaniSpolecne,
                       const QString& Zpracoval);
    // The stored closing of that ID; false (said) when there is none.
    bool NactiHodnoty(int ZaverkaID);
    std::shared_ptr<cVyuctovaniZaverkaItem> ZaverkaItem() const { return m_ZaverkaItem; }

    QTreeWidget* lvwSluzby() const { return m_Sluzby; }
    QTreeWidget* lvwPolozky() const { return m_Polozky; }
    QPushButton* cmdPredpisy() const { return m_Predpisy; }
    QPushButton* cmdZaverka() const { return m_Zaverka; }
    QPushButton* cmdInfo() const { return m_Info; }
    QPushButton* cmdClose() const { return m_Close; }
    // "Kopírovat": the header and the rows in load order, TAB between values.
    void Kopirovat();

private:
    void NaplnSluzby();
    void NaplnPolozky(bool Upozornit);
    void ZaverkaClick();
    void PredpisyClick();
    void InfoClick();
    void SetZaverka(const QString& Caption, const QString& Tag);
    void SetPredpisy(const QString& Caption, const QString& Tag);

    cAgenda& m_Agenda;
    std::unique_ptr<cVyuctovaniZaverka> m_Zaverky;
    std::shared_ptr<cVyuctovaniZaverkaItem> m_ZaverkaItem;
    QString m_NewKey;
    QTreeWidget* m_Sluzby;
    QTreeWidget* m_Polozky;
    QPushButton* m_Predpisy;
    QPushButton* m_Zaverka;
    QPushButton* m_Info;
    QPushButton* m_Close;
};
