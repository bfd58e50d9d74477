#pragma once
// The prescriptions of a closing's results: the proposed first document number, the numbers and
// variable symbols of a run, the check of the input before it and the run itself, every
// prescription and every row's link in one transaction.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class cConnection;
class cVyuctovaniZaverkaItem;
class cVyuctovaniZaverkaPolozkyItm;

namespace ZaverkaPredpisy {

// What the clerk gives the run.
struct Zadani {
    QDate Vystaveno;
    QDate Splatno;
    QString Obdobi;   // YYYYMM
    QString Doklad;   // the first document number
    QString VS;       // the pattern: "*7" puts the number first, "7" last
    QString Popis;
    QString Poznamka;
};

// The widths of the prescription's columns.
constexpr int kDokladDelka = 10;
constexpr int kVSDelka = 10;

// Of stored result prescriptions, the document number with the greatest number in its first
// run of digits ("10/24" above "9/24"); empty when there is none.
QString NejvyssiDoklad(const std::shared_ptr<cConnection>& Connection);
// The number after NejvyssiDoklad, "1" when there is none.
QString NavrhDokladu(const std::shared_ptr<cConnection>& Connection);
// The document number and the variable symbol of each of Pocet rows, from the first number on.
QList<std::pair<QString, QString>> Cisla(const QString& Doklad, const QString& VS, int Pocet);
// The reason in the clerk's words why a run of Pocet rows cannot start; empty when it can.
QString Kontrola(const Zadani& Vstup, int Pocet);
// The rows of the closing that get a prescription: those with a tenant (a row without one is a
// spell the unit stood empty, whose share is the owner's).
QList<std::shared_ptr<cVyuctovaniZaverkaPolozkyItm>> SNajemcem(const cVyuctovaniZaverkaItem& Zaverka);
// One prescription of every row of the closing that has a tenant, numbered, each row linked to its own, in one
// transaction. Without a VS pattern each takes the symbol its unit's rent prescriptions carry
// (the tenant's own first), the document's number only where there is none. False with Chyba
// set when something failed: then nothing is stored and the rows keep the links they had.
// Postup hears the count of prescriptions made so far.
bool Vytvor(cVyuctovaniZaverkaItem& Zaverka, const Zadani& Vstup, const std::function<void(int)>& Postup,
            QString* Chyba);

} // namespace ZaverkaPredpisy
