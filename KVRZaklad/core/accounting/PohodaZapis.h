#pragma once
// What the exports into Pohoda share: the units of work of a run and of one record on the data
// file and the Pohoda file together, the payers of the data file, Pohoda's address book and a
// number series of Pohoda. Values reach SQL only as bound parameters.
#include "platform/core/log/ComponentLog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class cConnection;
namespace jet {
class Database;
}

namespace pohoda {

// The program's log: the exports report under "KVR." as the program's own procedures.
const kvrlog::ComponentLog& Log();

// The open database of a connection; raises when there is none.
jet::Database& Databaze(const std::shared_ptr<cConnection>& connection);
// Runs an action statement with its values bound; raises the engine's error on failure.
void Proved(jet::Database& db, const QString& sql, const QVariantList& values);
// Adds a row of the named columns, in their order; the new row's ID.
using Sloupce = QList<std::pair<QString, QVariant>>;
int Vloz(jet::Database& db, const QString& table, const Sloupce& columns);

// One run on both files: the records stay together until Dokonci, which commits Pohoda first
// and the data file right after it, so that no record is marked without its Pohoda rows.
// Whatever is still open when the run is left is rolled back.
class Beh {
public:
    Beh(jet::Database& data, jet::Database& pohoda);
    ~Beh();
    Beh(const Beh&) = delete;
    Beh& operator=(const Beh&) = delete;

    // Runs the records; the records done before an error are committed, then the error passes on.
    template <class Body>
    void Proved(Body&& body)
    {
        try {
            body();
        } catch (...) {
            DokonciPoChybe();
            throw;
        }
        Dokonci();
    }

    // The commit itself; raises when either file refuses it.
    void Dokonci();

private:
    void DokonciPoChybe();
    void ZrusOtevrene();

    jet::Database& m_Data;
    jet::Database& m_Pohoda;
    bool m_OpenData = false;
    bool m_OpenPohoda = false;
};

// One record inside a run: all of it or nothing, on both files.
class Zaznam {
public:
    Zaznam(jet::Database& data, jet::Database& pohoda);
    ~Zaznam();
    Zaznam(const Zaznam&) = delete;
    Zaznam& operator=(const Zaznam&) = delete;
    void Potvrd();

private:
    jet::Database& m_Data;
    jet::Database& m_Pohoda;
    bool m_OpenData = false;
    bool m_OpenPohoda = false;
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
    // Null when the register lacks the person.
    const Platce* Najdi(int ID) const;

private:
    QHash<int, Platce> m_Platci;
};

// A row of Pohoda's address book as the documents copy it.
struct Firma {
    QVariant ID, Firma, Ulice, PSC, Obec, ICO, DIC;
};

// Pohoda's address book, looked up by IoID (the payer's RowGUID). Rows added by a record are
// forgotten again when its work is rolled back.
class Adresar {
public:
    void Nacti(jet::Database& pohoda);
    // The payer's row; a new one is added when the book lacks it. An existing row stays as it is.
    Firma Zajisti(jet::Database& pohoda, const Platce& platce);
    void Potvrd();
    void Zrus();

private:
    static QString Klic(const QString& IoID) { return IoID.toUpper(); }
    QHash<QString, Firma> m_Firmy;
    QStringList m_Nove;
};

// A number series of Pohoda (sCRady): each number is IDS followed by Cislo, and Cislo steps
// on in its own width. A step that would outgrow the width raises instead of wrapping.
class CiselnaRada {
public:
    // Raises when the series does not exist or its Cislo is no whole number.
    void Nacti(jet::Database& pohoda, int ID);
    // The next number; the series row is rewritten at once.
    QString Dalsi(jet::Database& pohoda);
    void Potvrd() { m_Potvrzeno = m_Cislo; }
    void Zrus() { m_Cislo = m_Potvrzeno; }

private:
    int m_ID = 0;
    QString m_IDS;
    QString m_Cislo;
    QString m_Potvrzeno;
};

// The first n characters; a null value stays null.
QVariant Left(const QVariant& value, int n);

} // namespace pohoda
