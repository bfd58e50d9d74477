#pragma once
// The equipment let with a flat ("Vybavení bytu"): each piece with its purchase, count, rent and
// validity, edited in the equipment dialog. Handing the collection over loads the list; nothing
// ends another item.
#include "KVR/passports/cUnitRecordWindow.h"

class frmVybaveniBytu : public cUnitRecordWindow {
    Q_OBJECT
public:
    explicit frmVybaveniBytu(IMainWindow& Main, QWidget* parent = nullptr);
    void setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value) override;

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
