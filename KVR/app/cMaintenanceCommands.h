#pragma once
// The commands of the "Nástroje" menu that look after the open data file: what each checks,
// prepares and calls. The work itself is the agenda tools'.
#include <QString>

class IMaintenanceHost;

class cMaintenanceCommands {
public:
    explicit cMaintenanceCommands(IMaintenanceHost& host) : m_Host(host) { }

    // Runs the command of a menu item; false for an item that is not one of these.
    bool Run(const QString& MenuName);
    // The check mark of "Údržba systému sestav": only what this run switched.
    bool SestavyChecked() const { return m_SestavyChecked; }

    void Backup();
    void Repair();
    void DatabaseInfo();
    void ToggleSestavy();
    void DoplnitSplatnost();
    void DoplnitUcet();
    void Users();
    // Asks before the open windows close (titled Titulek), then lets go of the data file;
    // false when the clerk declined or a window stayed open.
    bool UvolniDataFile(const QString& Titulek);

private:
    // The user may use the area (or is user 1); otherwise he is told.
    // Whether the user may do the work of Area; tells why not, naming the right.
    bool MayUse(const QString& Area) const;
    bool NeedsAgenda() const;
    // Closes the windows, the code books and the data file; false when a window stays open.
    bool ReleaseDataFile();
    void WholeFile(bool Backup);

    IMaintenanceHost& m_Host;
    bool m_SestavyChecked = false;
};
