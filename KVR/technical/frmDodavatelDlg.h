#pragma once
// A supplier of a building ("Dodavatel"): an address of the address book, chosen from the list or
// by typing the beginning of its name, with the validity and the note.
#include "KVR/technical/cEvidenceDialog.h"

#include <memory>

class IMainWindow;
class QComboBox;
class QPushButton;
class cADODBRecordset;
class cAgenda;

class frmDodavatelDlg : public cEvidenceDialog {
    Q_OBJECT
public:
    frmDodavatelDlg(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmDodavatelDlg() override;

    QComboBox* dcboAdresa() const { return m_Adresa; }
    QPushButton* cmdAdresaDetail() const { return m_Detail; }
    // The chosen address's ID, Null for none; writing positions the list (Null changes nothing,
    // an address no longer in the book leaves it empty).
    QVariant AdresaID() const;
    void setAdresaID(const QVariant& value);

    // Leaving the typed text: the first address in name order whose name begins with it, taken
    // literally; false (after the warning) when none does.
    bool dcboAdresa_Validate();
    void cmdAdresaDetail_Click();

protected:
    bool Checks() override;
    void done(int result) override;

private:
    void CloseAdresar();

    IMainWindow& m_Main;
    cAgenda& m_Agenda;
    std::unique_ptr<cADODBRecordset> m_rsAdresar;
    QComboBox* m_Adresa = nullptr;
    QPushButton* m_Detail = nullptr;
};
