#pragma once
// The payers whose payments are linked to no prescription (without a unit, or with one that the
// matching held back): the overviews, lists and reminders count prescription by prescription and
// so leave such a payment out, and the clerk (and the print) is told of it. A payment without a
// payer belongs to whoever rented its unit on its date.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>

class cConnection;

class cNeprirazenePlatby {
public:
    struct Platba {
        QDate Datum;
        vb::Currency Castka;
    };
    struct Platce {
        int Najemnik = 0;
        QString Nazev;
        int Pocet = 0;
        vb::Currency Castka;
        QList<Platba> Platby = {};   // by date
    };

    // The payments dated from Od up to Do (an invalid date: no bound), summed by payer, in the
    // order of the payers' names. False when they cannot be read (the error is logged and shown).
    bool Nacti(const std::shared_ptr<cConnection>& Connection, const QDate& Do = QDate(), const QDate& Od = QDate());

    const QList<Platce>& Platci() const { return m_Platci; }
    // The payments of nobody: without a payer and a unit rented on their day (Najemnik 0).
    const Platce& BezPlatce() const { return m_BezPlatce; }
    bool Obsahuje(int Najemnik) const;
    // Only the payers named (the debtors of an overview, the payers of reminders); with
    // `BezPlatce` the payments of nobody last, as a list that counts everything names them.
    QList<Platce> Vyber(const QSet<int>& Najemnici, bool BezPlatce = false) const;

    // "Novák Jan: 1 platba 8 623,00 Kč; …; bez plátce: 1 platba 1 250,00 Kč" (empty for none).
    static QString Seznam(const QList<Platce>& Platci);
    static QString PocetPlateb(int Pocet);
    // The notice of a list that leaves them out ("v přehledu", "v upomínkách"); empty for none.
    // Koho, where the list names only some of them, says which ("plátců, kteří v soupisu dluží,
    // a platby bez plátce"), so that the note does not read as all of them.
    static QString Upozorneni(const QList<Platce>& Platci, const QString& Kde, const QString& Koho = QString());
    // The notice of a letter to the payer ("ve vyúčtování"): his payments not counted in it.
    static QString VDopisu(const Platce& Platce, const QString& Kde);
    // The rent statement's note of each of them, by date and amount, which it does not count.
    static QString VeVypisu(const Platce& Platce);
    // The notice of a list of the payers named, of their payments dated from Od up to Do; empty
    // for none (and when the payments cannot be read).
    static QString Upozorneni(const std::shared_ptr<cConnection>& Connection, const QSet<int>& Najemnici,
                              const QString& Kde, const QDate& Od = QDate(), const QDate& Do = QDate(),
                              const QString& Koho = QString());
    // The notice of the summaries of a period (Rok: of a year): the payers still asked to pay
    // in it whose payments are linked to no prescription, which the summaries cannot count as paid,
    // and the payments of nobody dated in it.
    QString VPrehledu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok) const;

private:
    QList<Platce> m_Platci;
    Platce m_BezPlatce;
};
