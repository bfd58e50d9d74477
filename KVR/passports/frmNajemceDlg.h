#pragma once
// The tenant of a unit over a period ("Nájemce"): a person of the register picked by name (the
// box completes a name as it is typed), the validity and a note. Leaving the person box with a text that is no listed name looks the
// person up by the beginning of the name, then by the SIPO number, then by the beginning of
// the RČ/IČO; a text that finds nobody keeps the focus in the box.
#include "KVR/passports/cUnitRecordDialog.h"

class QComboBox;
class cADODBRecordset;
class cAgenda;
namespace jet {
class Recordset;
}

class frmNajemceDlg : public cUnitRecordDialog {
    Q_OBJECT
public:
    frmNajemceDlg(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmNajemceDlg() override;

    QComboBox* dcboNajemci() const { return m_Najemci; }
    // The ID of the chosen person; Null while no listed person is chosen.
    QVariant NajemnikID() const;

protected:
    bool Checks() override;
    void Fill(cEntityItem& Item) override;
    void Write(cEntityItem& Item) override;

private:
    std::shared_ptr<jet::Recordset> Rows() const;
    bool Chosen() const;
    void SelectRow(int Row);
    // The check of leaving the person box; true lets the focus go.
    bool dcboNajemci_Validate();

    std::shared_ptr<cADODBRecordset> m_Osoby;
    QComboBox* m_Najemci = nullptr;
};
