#pragma once
// The heating of a flat with the heated area ("Vytápění"), opened by the flat card under
// "PASBYTVYTAPENI" and the flat's ID.
#include "KVR/technical/cDruhEvidence.h"

class frmVytapeni : public cDruhEvidence {
    Q_OBJECT
public:
    frmVytapeni(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

protected:
    std::unique_ptr<cEvidenceDialog> NewDialog() override;
};
