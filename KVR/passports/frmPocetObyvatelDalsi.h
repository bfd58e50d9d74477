#pragma once
// One further-persons row of a residents record ("Další osoby pro vyúčtování"): the kind of
// service, chosen among the kinds in use, and the number of persons counted for it instead of
// the residents. Typing the beginning of a kind's code and name picks it on leaving the box.
// The dialog writes the row on OK and stores nothing.
#include "KVR/technical/cEvidenceDialog.h"
#include "KVRZaklad/core/entity/EntityConnections.h"

#include <memory>

class QComboBox;
class QLineEdit;
class cAgenda;
class cDruhySluzeb;
class cPocetObyvatelSluzbyItem;
class ucTextBox;

class frmPocetObyvatelDalsi : public cEvidenceDialog {
    Q_OBJECT
public:
    explicit frmPocetObyvatelDalsi(cAgenda& Agenda, QWidget* parent = nullptr);
    ~frmPocetObyvatelDalsi() override;

    void setPocetObyvatelSluzbyItem(std::shared_ptr<cPocetObyvatelSluzbyItem> value);

    QComboBox* cboUrceni() const { return m_Urceni; }
    ucTextBox* txtPocetOsob() const { return m_PocetOsob; }
    QLineEdit* txtPoznamky() const { return m_Poznamky; }

    // Leaving the kind box: a typed beginning picks the first kind it begins; false refuses.
    bool cboUrceni_Validate();
    // The checked fields written into the row.
    void accept() override;

protected:
    bool Checks() override;

private:
    void DataLoad();
    // The entry shown is one of the list's, not text typed over it.
    bool Chosen() const;
    void Select(int Index);

    std::shared_ptr<cDruhySluzeb> m_DruhySluzeb;
    EntityConnections m_Connections;
    std::shared_ptr<cPocetObyvatelSluzbyItem> m_Item;
    QComboBox* m_Urceni = nullptr;
    ucTextBox* m_PocetOsob = nullptr;
    QLineEdit* m_Poznamky = nullptr;
};
