#pragma once
// Bulk corrections of the open agenda's data file, run from the tools menu, and the caption of a
// passport with its ancestors. Each correction asks first, needs the DataTools right, runs in one
// transaction and tells what it changed; run again on corrected data it changes nothing.
#include <QString>
#include <QVariantList>
#include <memory>

class cDAODBServices;
class cUser;

class cAgendaDataCorrections {
public:
    cAgendaDataCorrections(std::shared_ptr<cDAODBServices> DAODataDB, cUser* user)
        : m_DAODataDB(std::move(DAODataDB)), m_User(user) { }

    // The passport's caption, with ancestors "root / ... / passport"; "" when the ID is unknown.
    // A ParentID naming no row, or parents forming a cycle, end the walk.
    QString PasportName(int passportID, bool withAncestors);
    // Renumbers rent components 1, 2, 3 … per rent definition and prescription items per
    // prescription (from 0 when the lowest old number is 0). Returns the rows changed, -1 on failure.
    int PoradovaCislaDefinicAPredpisu();
    // Copies the use code of each kind of service into rent components and prescription items.
    // Returns the rows changed, -1 when refused or failed.
    int PriraditDruhySluzeb();

private:
    bool MayRun(const QString& question, const QString& title);
    // Runs body in one transaction: committed when it returns true, rolled back otherwise.
    template <class Body>
    bool InTransaction(const QString& source, Body&& body);
    int Renumber(const QString& table, const QString& owner, bool keepZero);
    int Update(const QString& sql, const QVariantList& parameters);

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    cUser* m_User;
};
