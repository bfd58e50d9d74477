#pragma once
// The property-group assignments of a flat or a space over time ("Majetková skupina"), opened
// by the unit cards with the unit's house and object numbers, which the dialog starts from.
// "&Setřídit" of the list's popup lists the assignments again in the collection's order.
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/shell/MainFormChild.h"

class cAgenda;

class frmMajetkovaSkupina : public cUnitRecordWindow, public MainFormChild {
    Q_OBJECT
public:
    frmMajetkovaSkupina(IMainWindow& Main, cAgenda& Agenda, QWidget* parent = nullptr);

    void setSkupiny(std::shared_ptr<cMajetkovaSkupina> value) override;
    void setCisloDomu(const QString& value) override { m_CisloDomu = value; }
    void setCisloObjektu(const QString& value) override { m_CisloObjektu = value; }

    // MainFormChild: the sort of the popup; other codes are ignored.
    bool MainFormMenuAction(int Code) override;

protected:
    QStringList RowTexts(const cEntityItem& Item) const override;
    std::unique_ptr<cUnitRecordDialog> NewDialog() override;
    void PrepareDialog(cUnitRecordDialog& Dialog) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cAgenda& m_Agenda;
    QString m_CisloDomu;
    QString m_CisloObjektu;
};
