#pragma once
// What the inspection check needs of the main window and of the inspections model.
#include <QString>

class IRevizeAlertHost {
public:
    virtual ~IRevizeAlertHost() = default;
    virtual bool HasAgenda() const = 0;
    virtual void SetStatusText(const QString& Text) = 0;
    // Loads the equipment whose inspection falls due; false when the load failed.
    virtual bool LoadDue() = 0;
    // How many the loaded list holds (read again after the alert window was shown).
    virtual int DueCount() const = 0;
    // Shows the alert window as a child window with the loaded list.
    virtual void ShowAlert() = 0;
    // Drops the main window's reference to the list (the alert window keeps its own).
    virtual void ReleaseDue() = 0;
};
