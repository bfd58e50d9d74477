#pragma once
// The main window as the maintenance commands see it: its agenda, user, windows and the
// agenda's code books.
#include "KVR/app/IMaintenanceHost.h"

#include <memory>

class cAgenda;
class cAgendaMaintenance;
class frmMain;

class cMainMaintenanceHost : public IMaintenanceHost {
public:
    explicit cMainMaintenanceHost(frmMain& window);
    ~cMainMaintenanceHost() override;

    bool HasAgenda() const override;
    QString DataDBName() const override;
    int UserID() const override;
    QVariant UserRight(const QString& Area) const override;
    cUser* User() const override;
    bool UnloadAllForms() override;
    bool HasOpenWindows() const override;
    void ClearCodeBooks() override;
    void CloseDataFile() override;
    IAgendaMaintenance* Tools() override;
    QVariant DataProperty(const QString& Name) const override;
    int FirstBankAccountID() override;
    void ShowDialog(cCommandName Name) override;

private:
    cAgenda* agenda() const;

    frmMain& m_Window;
    // The tools follow the agenda they were made for.
    cAgenda* m_ToolsAgenda = nullptr;
    std::unique_ptr<cAgendaMaintenance> m_Tools;
};
