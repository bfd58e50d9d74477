#pragma once
// The co-residents of a flat ("Spolubydlící"), opened from the flat's residents window: each
// person living there besides the tenant, with the birth number as typed, the relation and the
// period, edited in the co-resident dialog. A new co-resident ends nobody else's period.
#include "KVR/passports/cUnitRecordWindow.h"

class cSpolubydlici;

class frmSpolubydlici : public cUnitRecordWindow {
    Q_OBJECT
public:
    explicit frmSpolubydlici(IMainWindow& Main, QWidget* parent = nullptr);

    // The flat's co-residents as its residents collection holds them, shared.
    void setSpolubydlici(std::shared_ptr<cSpolubydlici> value);

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
