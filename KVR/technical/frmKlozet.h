#pragma once
// The toilets of a flat ("Klozet"), opened by the flat card under "PASBYTKLOZET" and the flat's ID.
#include "KVR/technical/cDruhEvidence.h"

class frmKlozet : public cDruhEvidence {
    Q_OBJECT
public:
    frmKlozet(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
};
