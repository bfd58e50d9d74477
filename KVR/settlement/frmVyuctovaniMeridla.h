#pragma once
// The window of a settlement by meters (by ratio or directly): the invoiced quantity, price and
// costs with the specific costs that follow from them, the units' costs from the engine by
// their readings in a grid that is only shown.
#include "KVR/settlement/cVyuctovaniVodaOkno.h"

class frmVyuctovaniMeridla : public cVyuctovaniVodaOkno {
    Q_OBJECT
public:
    frmVyuctovaniMeridla(IMainWindow& Main, cAgenda& Agenda);

    void Calculate() override;

    ucTextBox* txtMnozstvi_vody() const { return m_Mnozstvi; }
    ucTextBox* txtZakladni_cena_voda() const { return m_Cena; }
    ucTextBox* txtNaklady_voda() const { return m_Naklady; }
    ucTextBox* txtPomerove_namery() const { return m_Namery; }
    ucTextBox* txtMerne_naklady_voda() const { return m_Merne; }
    ucTextBox* txtMerna_jednotka() const { return m_Jednotka; }

protected:
    void Vlastnost(const QString& Property) override;
    QList<ucTextBox*> Vstupy() const override;
    QString SkupinaSestav() const override;
    QStringList Soucty() const override;

private:
    QWidget* StrankaZakladni();
    void PripojVstupy();
    // Runs a change of the values with the window's error trap.
    void Hodnoty(const std::function<void(cVyuctovaniItem&)>& Zmena);

    ucTextBox* m_Mnozstvi;
    ucTextBox* m_Cena;
    ucTextBox* m_Naklady;
    ucTextBox* m_Namery;
    ucTextBox* m_Merne;
    ucTextBox* m_Jednotka;
};
