#pragma once
// "Vyúčtování - náklady období": one item of a settlement month by month (costs, units,
// advances and the tenant of each month) with the item's totals. The clerk changes the item's
// costs and unit, one month's costs, or spreads the costs over the months by the month
// weights. Works on the settlement in memory; the settlement window saves it.
#include <QDialog>
#include <memory>

class QMenu;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cVyuctovaniPolozky;
class cVyuctovaniPolozkyItem;
class cVyuctovaniPomery;
class ucTextBox;

class frmVyuctovaniDetailObdobi : public QDialog {
    Q_OBJECT
public:
    frmVyuctovaniDetailObdobi(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmVyuctovaniDetailObdobi() override;

    void setReadOnly(bool Value);
    bool ReadOnly() const { return m_ReadOnly; }
    void setZaokrouhleni(int Value) { m_Zaokrouhleni = Value; }
    void setPomery(cVyuctovaniPomery* Value) { m_Pomery = Value; }
    void setVyuctovaniPolozky(cVyuctovaniPolozky* Value) { m_Polozky = Value; }
    // Fills the dialog with the item.
    void setPolozkaVyuctovani(const std::shared_ptr<cVyuctovaniPolozkyItem>& Value);

    // The selected month's costs asked for and set.
    void UpravitNaklady();
    void RozdelDlePomeru();

    QTreeWidget* lvwObdobi() const { return m_Obdobi; }
    ucTextBox* txtNaklady() const { return m_Naklady; }
    ucTextBox* txtMerna_jednotka() const { return m_Jednotka; }
    QPushButton* cmdRozdelit() const { return m_Rozdelit; }

private:
    void MesicZmenen(int Index);
    void PolozkaZmenena();

    cAgenda& m_Agenda;
    bool m_ReadOnly = false;
    int m_Zaokrouhleni = 0;
    cVyuctovaniPomery* m_Pomery = nullptr;
    cVyuctovaniPolozky* m_Polozky = nullptr;
    std::shared_ptr<cVyuctovaniPolozkyItem> m_Polozka;
    std::shared_ptr<int> m_Vazba;
    bool m_RadekKliknut = false;
    QTreeWidget* m_Obdobi;
    ucTextBox* m_Oznaceni;
    ucTextBox* m_Predepsano;
    ucTextBox* m_Naklady;
    ucTextBox* m_Mereno;
    ucTextBox* m_NaJednotku;
    ucTextBox* m_Jednotka;
    QPushButton* m_Rozdelit;
    QPushButton* m_Close;
    QMenu* m_Menu;
};
