#pragma once
// The discounts and surcharges of a flat's base rent ("Slevy a přirážky k základnímu
// nájemnému - " and the card's caption), opened by the flat card: each confirmed dialog and
// each confirmed removal is stored at once; nothing ends an older discount.
#include "KVR/passports/cUnitRecordWindow.h"

class cAgenda;

class frmNajemneSlevy : public cUnitRecordWindow {
    Q_OBJECT
public:
    frmNajemneSlevy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);
    // Holds the flat's discounts and asks them to load (read only when none are held).
    void setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value) override;

protected:
    // The window under its own name (the modal twin's).
    frmNajemneSlevy(IMainWindow& Main, const QString& Name, QWidget* parent);
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
