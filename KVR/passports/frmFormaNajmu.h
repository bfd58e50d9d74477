#pragma once
// The forms of tenancy (rent regimes) of a flat over time ("Druh nájemného"), opened by the
// flat card.
#include "KVR/passports/cKodHistorie.h"

class frmFormaNajmu : public cKodHistorie {
    Q_OBJECT
public:
    explicit frmFormaNajmu(IMainWindow& Main, QWidget* parent = nullptr);
    void setFormaNajemneho(std::shared_ptr<cFormaNajemneho> value) override;

protected:
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
