#pragma once
// Bulk corrections of the open agenda's data file, run from the tools menu, and the caption of a
// passport with its ancestors. Each correction asks first, needs the DataTools right, runs in one
// transaction and tells what it changed; run again on corrected data it changes nothing.
#include <QString>
#include <QVariantList>
#include <memory>

class cDAODBServices;
class cUser;

// The bulk updates of the prescriptions that the corrections call; each runs in its own
// transaction and tells how many prescriptions it changed.
class IPredpisyBulkUpdates {
public:
    virtual ~IPredpisyBulkUpdates() = default;
    virtual bool AktualizujUhradyVsech(int& PocetZaznamu) = 0;
    virtual bool AktualizujDatumySplatnosti(int Splatnost, int& PocetZaznamu) = 0;
    virtual bool AktualizujBankovniUcet(int BankovniUcet, int& PocetZaznamu) = 0;
};

class cAgendaDataCorrections {
public:
    cAgendaDataCorrections(std::shared_ptr<cDAODBServices> DAODataDB, cUser* user)
        : m_DAODataDB(std::move(DAODataDB)), m_User(user) { }

    // Adds to an opened data file the tables of the schema it lacks (the repair fund's, in files
    // made before it), quietly; a failure is logged and the agenda opens anyway.
    static bool DoplnChybejiciTabulky(cDAODBServices& DAODataDB);

    // The passport's caption, with ancestors "root / ... / passport"; "" when the ID is unknown.
    // A ParentID naming no row, or parents forming a cycle, end the walk.
    QString PasportName(int passportID, bool withAncestors);
    // Renumbers rent components 1, 2, 3 … per rent definition and prescription items per
    // prescription (from 0 when the lowest old number is 0). Returns the rows changed, -1 on failure.
    int PoradovaCislaDefinicAPredpisu();
    // Copies the use code of each kind of service into rent components and prescription items.
    // Returns the rows changed, -1 when refused or failed.
    int PriraditDruhySluzeb();
    // Writes into every passport the tenant of its latest tenancy while that one lasts (empty
    // otherwise). Returns the passports changed, -1 when refused or failed.
    int PriraditNajemceKPasportu();

    // What remains to be paid, due dates and bank accounts of the prescriptions. Return the count
    // the library reports, -1 when refused or failed.
    int UhradyPredpisuPodlePlateb(IPredpisyBulkUpdates& predpisy);
    int DoplnitDatumSplatnostiKPredpisum(IPredpisyBulkUpdates& predpisy, int Splatnost);
    int DoplnitBankovniUcetKPredpisum(IPredpisyBulkUpdates& predpisy, int BankovniUcet);

private:
    bool MayRun(const QString& question, const QString& title);
    // Runs body in one transaction: committed when it returns true, rolled back otherwise.
    template <class Body>
    bool InTransaction(const QString& source, Body&& body);
    int Renumber(const QString& table, const QString& owner, bool keepZero);
    int Update(const QString& sql, const QVariantList& parameters);
    // Tells the outcome: the done text with the count line, or that nothing was done.
    int Report(bool done, const QString& doneText, int count, const QString& title);
    template <class Call>
    int RunPredpisy(const QString& source, const QString& question, const QString& doneText, const QString& title, Call&& call);

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    cUser* m_User;
};
