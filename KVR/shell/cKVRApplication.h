#pragma once
// The program's application object: the system database, the open data file (the agenda)
// and the library roots, for the whole life of the main window.
#include <QString>
#include <functional>
#include <memory>

class IAgenda;
class cConnection;
class cDAODBServices;
class cKVRVystupy;
class cKVRZaklad;
class cSipoKody;
class cUser;
class QWidget;

class cKVRApplication {
public:
    using AgendaFactory = std::function<std::shared_ptr<IAgenda>()>;

    cKVRApplication();
    ~cKVRApplication();
    cKVRApplication(const cKVRApplication&) = delete;
    cKVRApplication& operator=(const cKVRApplication&) = delete;

    // Empty when no system database is set.
    QString SystemDBName() const;
    std::shared_ptr<cDAODBServices> DAOSystemDB() const { return m_DAOSystemDB; }
    // A file without the system tables is refused (false, nothing stored); a system database
    // is stored and brought to the current form. Null drops it with its connection.
    bool setDAOSystemDB(std::shared_ptr<cDAODBServices> value);
    // True when the file of `db` holds the system tables.
    static bool IsSystemDatabase(cDAODBServices& db);

    // The logged-in user; null until the login.
    std::shared_ptr<cUser> CurrentUser() const { return m_CurrentUser; }
    void setCurrentUser(std::shared_ptr<cUser> value) { m_CurrentUser = std::move(value); }

    std::shared_ptr<IAgenda> Agenda() const { return m_Agenda; }
    // Null closes the data file of the agenda held so far.
    void setAgenda(std::shared_ptr<IAgenda> value);
    // Makes the agenda objects of PripojDataKVR.
    void setAgendaFactory(AgendaFactory factory) { m_AgendaFactory = std::move(factory); }

    // Null without a system database; created on first use.
    std::shared_ptr<cConnection> SystemDBConnection();
    void setSystemDBConnection(std::shared_ptr<cConnection> value) { m_SystemConnection = std::move(value); }

    // Opens the data file used last (LastKVRData) as the agenda; without one, or when its file
    // is gone, OfferDataFiles offers the data-file window. An agenda becomes current only once
    // its file has opened and passed its upgrade; otherwise the user is told and none is current.
    bool PripojDataKVR(const std::function<void()>& OfferDataFiles = {});
    void SystemVersionChecker();

    // The SIPO codes of the system database, read on first use; null without a system database.
    std::shared_ptr<cSipoKody> SIPOKody();

private:
    // Stamps the file's last use in the register, adding it when it is not there.
    void stampLastUse(const QString& path, const QString& name);

    std::shared_ptr<cDAODBServices> m_DAOSystemDB;
    std::shared_ptr<cConnection> m_SystemConnection;
    std::shared_ptr<cUser> m_CurrentUser;
    std::shared_ptr<IAgenda> m_Agenda;
    std::shared_ptr<cSipoKody> m_SIPOKody;
    std::unique_ptr<cKVRZaklad> m_Zaklad;
    std::unique_ptr<cKVRVystupy> m_Vystupy;
    AgendaFactory m_AgendaFactory;
};
