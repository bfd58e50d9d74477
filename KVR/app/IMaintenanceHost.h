#pragma once
// What the maintenance commands need of the main window, its session and its agenda.
#include "KVR/shell/CommandNames.h"

#include <QString>
#include <QVariant>

class IAgendaMaintenance;
class cUser;

class IMaintenanceHost {
public:
    virtual ~IMaintenanceHost() = default;
    virtual bool HasAgenda() const = 0;
    // Full path of the open data file.
    virtual QString DataDBName() const = 0;
    virtual int UserID() const = 0;
    // The logged-in user's value of a right area; Null when unset.
    virtual QVariant UserRight(const QString& Area) const = 0;
    // The logged-in user, whose stored rights the commands ask; null where the host has none.
    virtual cUser* User() const { return nullptr; }
    // Closes every window but the main one; false when one refused to close.
    virtual bool UnloadAllForms() = 0;
    // True while child windows are open (closing them asks the clerk first).
    virtual bool HasOpenWindows() const { return false; }
    // The agenda's code-book cache is cleared.
    virtual void ClearCodeBooks() = 0;
    // Closes the data file's DAO database and connection; both reopen on next use.
    virtual void CloseDataFile() = 0;
    // The agenda's tools; null without an agenda.
    virtual IAgendaMaintenance* Tools() = 0;
    // A data-set property of the open data file (ParametryKVR); Null when unset.
    virtual QVariant DataProperty(const QString& Name) const = 0;
    // ID of the first bank account of the agenda's code book, 0 when there is none.
    virtual int FirstBankAccountID() = 0;
    // Shows a modal dialog of another subsystem by its window name.
    virtual void ShowDialog(cCommandName Name) = 0;
};
