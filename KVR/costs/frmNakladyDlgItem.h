#pragma once
// "Položka nákladů": the modal dialog of one item of a cost document: the passport node it goes
// to (chosen in the passport tree, or found by the name of a unit's occupant), the kind of
// service in use, the amount, a text and a note. Writes into the item only on "OK"; Storno,
// Escape and the close box ask "Uložit změny?" once something was typed.
#include "KVR/windowparts/cStavDialog.h"

#include "platform/core/currency/Currency.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class cAgenda;
class cDruhySluzeb;
class cNakladyPolozkyItem;
class cPasportTree;
class ucTextBox;

class frmNakladyDlgItem : public cStavDialog {
    Q_OBJECT
public:
    frmNakladyDlgItem(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNakladyDlgItem() override;

    std::shared_ptr<cNakladyPolozkyItem> Polozka() const { return m_Polozka; }
    // Shows the item in the controls; null only drops it.
    void setPolozka(std::shared_ptr<cNakladyPolozkyItem> value);
    int CloseStyle() const { return m_CloseStyle; }
    // The other items' sum and the document's total: an amount whose sums the card could not
    // hold is refused.
    void setSoucty(vb::Currency Ostatni, vb::Currency Celkem)
    {
        m_Ostatni = Ostatni;
        m_Celkem = Celkem;
    }

    QTreeWidget* tvwDomy() const { return m_Domy; }
    QPushButton* cmdFind() const { return m_Find; }
    QComboBox* cboDruhSluzby() const { return m_DruhSluzby; }
    ucTextBox* txtPopis() const { return m_Popis; }
    ucTextBox* txtCastka() const { return m_Castka; }
    QLineEdit* txtPoznamka() const { return m_Poznamka; }
    QPushButton* cmdOK() const { return m_OK; }
    QPushButton* cmdStorno() const { return m_Storno; }
    cPasportTree* TreeControl() const { return m_Tree.get(); }

    void cmdOK_Click();
    void cmdFind_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillKinds();
    void Hledej(bool Dalsi);
    int SelectedPasport() const;
    bool SouctyUnesou(vb::Currency Castka) const;

    std::shared_ptr<cNakladyPolozkyItem> m_Polozka;
    std::shared_ptr<cDruhySluzeb> m_DruhySluzeb;
    std::unique_ptr<cPasportTree> m_Tree;
    QString m_Hledany;
    int m_CloseStyle = 2;
    vb::Currency m_Ostatni;
    vb::Currency m_Celkem;

    QTreeWidget* m_Domy;
    QPushButton* m_Find;
    QComboBox* m_DruhSluzby;
    ucTextBox* m_Popis;
    ucTextBox* m_Castka;
    QLineEdit* m_Poznamka;
    QPushButton* m_OK;
    QPushButton* m_Storno;
};
