#pragma once
// The titles on which a flat or a space is held over time (tenant, owner, co-owner with the
// share, ...), opened by the unit cards. Handing the collection in lists it.
#include "KVR/passports/cUnitRecordWindow.h"

class frmVztahNajemceKBytu : public cUnitRecordWindow {
    Q_OBJECT
public:
    explicit frmVztahNajemceKBytu(IMainWindow& Main, QWidget* parent = nullptr);
    void setVztahNajemce(std::shared_ptr<cVztahNajemceKBytu> value) override;

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
};
