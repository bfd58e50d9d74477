#pragma once
// What the data-file register needs of the program around it: the system database, the open
// agenda, the logged-in user and the main window's reactions. The main window implements it.
#include <QString>
#include <memory>

class cAgenda;
class cDAODBServices;
class cUser;

class IDataFileHost {
public:
    virtual ~IDataFileHost() = default;
    virtual std::shared_ptr<cDAODBServices> DAOSystemDB() = 0;
    // The open agenda, or null.
    virtual cAgenda* Agenda() = 0;
    // Null closes the open agenda.
    virtual void setAgenda(std::shared_ptr<cAgenda> agenda) = 0;
    virtual cUser* CurrentUser() = 0;
    // Closes every window but the main window and the register.
    virtual void UnloadAllForms() = 0;
    // Lets go of the open agenda's file for work on it as a whole, as the tools menu does: asks
    // before the open windows close (the question titled Titulek), then closes them, the code
    // books and the data file. False when the clerk declined or a window stayed open (told).
    virtual bool UvolniDataFile(const QString& Titulek) = 0;
    // The main window follows the open agenda (menus, its name in the status bar).
    virtual void NastavProstredi() = 0;
    // An agenda has just been opened: the main window shows what waits for the user in it.
    virtual void AgendaOpened() { }
};
