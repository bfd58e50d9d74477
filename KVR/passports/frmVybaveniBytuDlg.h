#pragma once
// One piece of a flat's equipment ("Vybavení bytu"): description, count, purchase, kind, price,
// yearly wear and rent. The rent of one piece follows the record's rule from the kind, price,
// wear and purchase date until the clerk types it; the monthly rent is pieces times that.
#include "KVR/passports/cUnitRecordDialog.h"
#include "platform/core/currency/Currency.h"

class MaskEdBox;
class QComboBox;
class ucTextBox;

class frmVybaveniBytuDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    explicit frmVybaveniBytuDlg(QWidget* parent = nullptr);

    ucTextBox* txtPopis() const { return m_Popis; }
    ucTextBox* txtPocetKusu() const { return m_Pocet; }
    MaskEdBox* txtPorizeni() const { return m_Porizeni; }
    QComboBox* cboTypVybaveni() const { return m_Typ; }
    ucTextBox* txtPorCena() const { return m_PorCena; }
    ucTextBox* txtOpotrebeni() const { return m_Opotrebeni; }
    ucTextBox* txtNajemneKS() const { return m_NajemneKS; }
    ucTextBox* txtNajemne() const { return m_Najemne; }
    bool VlastniHodnota() const { return m_Vlastni; }

    // The rent of one piece by the rule (unless typed) and the monthly rent.
    void VypoctiMesicniNajemne();
    // A kind chosen by the clerk: its default wear, the computed rent again.
    void cboTypVybaveni_Click();
    // The rent of one piece typed by the clerk.
    void txtNajemneKS_AfterUpdate();

protected:
    bool FillsNew() const override { return true; }
    ItemPtr NewItem() const override;
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    ucTextBox* NumberBox(const QString& Name);
    // Pieces times the rent of one piece, to the haléř.
    vb::Currency Mnozstvi() const;

    ucTextBox* m_Popis = nullptr;
    ucTextBox* m_Pocet = nullptr;
    MaskEdBox* m_Porizeni = nullptr;
    QComboBox* m_Typ = nullptr;
    ucTextBox* m_PorCena = nullptr;
    ucTextBox* m_Opotrebeni = nullptr;
    ucTextBox* m_NajemneKS = nullptr;
    ucTextBox* m_Najemne = nullptr;
    bool m_Vlastni = false;
    bool m_Plneni = false;
};
