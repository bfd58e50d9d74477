#pragma once
// What the exports into Pohoda share: the units of work of a run and of one record on the data
// file and the Pohoda file together, the payers of the data file, Pohoda's address book and a
// number series of Pohoda. Values reach SQL only as bound parameters.
#include "platform/core/log/ComponentLog.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace vb {
class VbError;
}

namespace jet {
class Database;
class Statement;
}

namespace pohoda {

// The program's log: the exports report under "KVR." as the program's own procedures.
const kvrlog::ComponentLog& Log();

// Raises, naming the file and the table, when the Pohoda file lacks a table a run reads or
// writes: before anything is read, so that no engine's sentence reaches the clerk.
// A file SQLite's own check finds damaged is told as the accounting file, first.
void OverTabulky(jet::Database& pohoda, const QStringList& tabulky);
// True when SQLite's own check finds the file's pages whole.
bool Neporuseny(jet::Database& pohoda);
// Damage met in the accounting file, told naming that file and what is wrong with it, not in the
// words meant for the clerk's own data file; any other error as it came.
[[noreturn]] void Odmitni(const QString& soubor, const vb::VbError& chyba);

// Runs an action statement with its values bound; raises the engine's error on failure.
void Proved(jet::Database& db, const QString& sql, const QVariantList& values);
// Adds a row of the named columns, in their order; the new row's ID.
using Sloupce = QList<std::pair<QString, QVariant>>;
int Vloz(jet::Database& db, const QString& table, const Sloupce& columns);

// A unit of work on both files: begun on both, committed on Pohoda first and on the data file
// right after it (so that nothing is marked without its Pohoda rows), rolled back on both when
// it is left uncommitted. Nested in a run it is one record's savepoint.
class Zaznam {
public:
    Zaznam(jet::Database& data, jet::Database& pohoda);
    ~Zaznam();
    Zaznam(const Zaznam&) = delete;
    Zaznam& operator=(const Zaznam&) = delete;
    // Raises when either file refuses the commit.
    void Potvrd();

protected:
    void Zrus();

private:
    jet::Database& m_Data;
    jet::Database& m_Pohoda;
    bool m_OpenData = false;
    bool m_OpenPohoda = false;
};

// One run: its records stay together until the end; after an error the records done before
// it are committed, then the error passes on.
class Beh : public Zaznam {
public:
    using Zaznam::Zaznam;

    template <class Body>
    void Proved(Body&& body)
    {
        try {
            body();
        } catch (...) {
            PotvrdPoChybe();
            throw;
        }
        Potvrd();
    }

private:
    void PotvrdPoChybe();
};

// A payer of the data file (table Najemnici) as Pohoda's address book takes it.
struct Platce {
    int ID = 0;
    QString RowGUID;
    int TypPoplatnika = 0;
    QString Prijmeni, Jmeno, ObchJmeno, RCICO, DIC, Ulice, CisloPopisne, Obec, PSC;
    // Surname and first name of a natural person, the trade name of any other.
    QString Nazev() const;
};

class Platci {
public:
    void Nacti(jet::Database& data);
    // ID and RowGUID of every payer only: the rest is read by Uplny for the few a run adds to
    // the address book. The keys of an earlier run are kept while nothing has written the file
    // since that run's commit (see Zapamatuj).
    void NactiKlice(jet::Database& data);
    // After a run's commit: the keys in memory are the file's, and the next run may keep them.
    void Zapamatuj(jet::Database& data);
    // Null when the register lacks the person.
    const Platce* Najdi(int ID) const;
    // The payer with every column, read when only its keys are known yet.
    const Platce& Uplny(jet::Database& data, const Platce& platce);

private:
    static void Vypln(Platce& platce, const jet::Statement& row, int first);
    QHash<int, Platce> m_Platci;
    QSet<int> m_Uplni;
    bool m_JenKlice = false;
    // The file's data generation when the keys were last known to be its own.
    std::optional<quint64> m_Generace;
};

// A row of Pohoda's address book as the documents copy it.
struct Firma {
    QVariant ID, Firma, Ulice, PSC, Obec, ICO, DIC;
};

// Pohoda's address book, looked up by IoID (the payer's RowGUID). Rows added by a record are
// forgotten again when its work is rolled back.
class Adresar {
public:
    // The book as an earlier run left it when nothing has written the file since that run's
    // commit (see Zapamatuj); read again otherwise.
    void Nacti(jet::Database& pohoda);
    // After a run's commit: the book in memory is the file's, and the next run may keep it.
    void Zapamatuj(jet::Database& pohoda);
    // The payer's row; a new one is added when the book lacks it. An existing row stays as it is.
    Firma Zajisti(jet::Database& pohoda, const Platce& platce);
    // The row of the payer of this IoID already in the book; null when there is none.
    const Firma* Najdi(const QString& IoID) const;
    void Potvrd();
    void Zrus();

private:
    static QString Klic(const QString& IoID) { return IoID.toUpper(); }
    QHash<QString, Firma> m_Firmy;
    QStringList m_Nove;
    std::optional<quint64> m_Generace;
};

// What the runs of one export dialog keep from run to run.
struct Pamet {
    pohoda::Platci Platci;
    pohoda::Adresar Adresar;
};

// A number series of Pohoda (sCRady): each number is IDS followed by Cislo, and Cislo steps
// on in its own width. A step that would outgrow the width raises instead of wrapping.
class CiselnaRada {
public:
    // Raises when the series does not exist or its Cislo is no whole number.
    void Nacti(jet::Database& pohoda, int ID);
    // The next number; the series row is rewritten at once.
    QString Dalsi(jet::Database& pohoda);
    // The next number, kept in memory until Uloz writes the series row (a run of many records
    // writes it once).
    QString Posun();
    void Uloz(jet::Database& pohoda);
    void Potvrd() { m_Potvrzeno = m_Cislo; }
    void Zrus() { m_Cislo = m_Potvrzeno; }

private:
    // The number after Cislo in its width; raises when it outgrows it.
    QString Nasledujici() const;

    int m_ID = 0;
    QString m_IDS;
    QString m_Cislo;
    QString m_Potvrzeno;
};

} // namespace pohoda
