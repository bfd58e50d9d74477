#pragma once
// IRevizeAlertHost over frmMain: LoadDue fills a cRevize with the devices due soon, ShowAlert
// hands it to the frmRevizeAlert window.
#include "KVR/shell/IRevizeAlertHost.h"

#include <memory>

class cRevize;
class IMainWindow;

class cRevizeAlertHost : public IRevizeAlertHost {
public:
    explicit cRevizeAlertHost(IMainWindow& Main) : m_Main(Main) { }

    bool HasAgenda() const override;
    void SetStatusText(const QString& Text) override;
    bool LoadDue() override;
    int DueCount() const override;
    void ShowAlert() override;
    void ReleaseDue() override { m_Due.reset(); }

private:
    IMainWindow& m_Main;
    std::shared_ptr<cRevize> m_Due;
};
