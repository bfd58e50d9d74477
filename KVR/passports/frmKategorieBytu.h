#pragma once
// The flat categories of a flat over time ("Kategorie bytu"), opened by the flat card.
#include "KVR/passports/cKodHistorie.h"

class frmKategorieBytu : public cKodHistorie {
    Q_OBJECT
public:
    explicit frmKategorieBytu(IMainWindow& Main, QWidget* parent = nullptr);
    void setKategorie(std::shared_ptr<cKategorie> value) override;

protected:
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
