#pragma once
// The payers whose payments have no unit yet (a payment with its payer but no unit and no link
// to a prescription): the debtors overview and the reminders count unit by unit and so leave
// such a payment out, and the clerk is told of it before printing or sending.
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>

class cConnection;

class cNeprirazenePlatby {
public:
    struct Platce {
        int Najemnik = 0;
        QString Nazev;
        int Pocet = 0;
        vb::Currency Castka;
    };

    // The payments dated up to Do (an invalid date: all), summed by payer, in the order of the
    // payers' names. False when they cannot be read (the error is logged and shown).
    bool Nacti(const std::shared_ptr<cConnection>& Connection, const QDate& Do = QDate());

    const QList<Platce>& Platci() const { return m_Platci; }
    bool Obsahuje(int Najemnik) const;
    // Only the payers named (the debtors of an overview, the payers of reminders).
    QList<Platce> Vyber(const QSet<int>& Najemnici) const;

    // "Novák Jan: 1 platba 8 623,00 Kč; …" (empty for none).
    static QString Seznam(const QList<Platce>& Platci);
    static QString PocetPlateb(int Pocet);
    // The notice of a list that leaves them out ("v přehledu", "v upomínkách"); empty for none.
    static QString Upozorneni(const QList<Platce>& Platci, const QString& Kde);
    // The notice of the summaries of a period (Rok: of a year): the payers still asked to pay
    // in it whose payments have no unit, which the summaries cannot count as paid.
    QString VPrehledu(const std::shared_ptr<cConnection>& Connection, const QString& Obdobi, bool Rok) const;

private:
    QList<Platce> m_Platci;
};
