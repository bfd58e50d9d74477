#pragma once
// The bathrooms of a flat ("Koupelna"), opened by the flat card under "PASBYTKOUPELNA" and the flat's ID.
#include "KVR/technical/cDruhEvidence.h"

class frmKoupelna : public cDruhEvidence {
    Q_OBJECT
public:
    frmKoupelna(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
};
