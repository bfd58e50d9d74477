#pragma once
// What the SIPO payments exports need to tie a payment without a link to a prescription of its
// payer in the period (and of its unit) as the matching does: what is still due on each of the period's
// prescriptions, and which of the period's payments have links already (a payment shared
// among several prescriptions has no PredpisID of its own). A tie is stored with the posting,
// in the payment's savepoint: the link with the whole payment, and what is due on the
// prescription computed from its links.
#include "KVRZaklad/core/cJednotkySymbolu.h"
#include "platform/core/currency/Currency.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

namespace jet {
class Database;
}

class cPlatbyExportVazby {
public:
    // Raises a failed read.
    void Nacti(jet::Database& Data, const QString& Obdobi);

    bool Propojena(int Platba) const { return m_Propojene.contains(Platba); }
    // A payment's own unit, else the units that carry its symbol: only their prescriptions take
    // it (none named: any of its payer's).
    QList<int> Jednotky(int Pasport, const QString& VS) const { return m_Jednotky.Jednotky(Pasport, VS); }
    // Something is still due on the prescription.
    bool Dluzny(int Predpis) const;
    // What is still due on it.
    vb::Currency KUhrade(int Predpis) const { return m_KUhrade.value(Predpis); }
    // A tie takes a payment not above what is still due, as the matching does.
    bool Pojme(int Predpis, vb::Currency Castka) const { return Castka <= KUhrade(Predpis); }
    // The link of the payment to the prescription and the prescription's amount due, in the
    // caller's transaction; raises a failure.
    void Uloz(jet::Database& Data, int Platba, int Predpis, vb::Currency Castka);
    // What a stored tie changes of what is held, for the payments after it: what is due on the
    // prescription, and the payment linked.
    void Zapocti(int Platba, int Predpis, vb::Currency Castka);

    // The payment as the clerk finds it: "Platba ze dne 12.12.2026, 100,00 Kč, VS 0000011226".
    static QString Popis(const QVariant& Datum, const QVariant& Castka, const QString& VS);
    // Why a payment with links is left out, when it has no single prescription of its own.
    static QString Rozdelena();
    // Why a payment is left out whose prescriptions or accounts another station changed since
    // the clerk answered the export's question about it.
    static QString Zmenena();
    // Why a payment is left out that no prescription of its payer in the period (ObdobiText,
    // "03/2004") takes: none is prescribed (ZadnyPredpis), or all are paid.
    static QString BezPredpisu(bool ZadnyPredpis, const QString& ObdobiText);
    // Why a payment above what is still due on its prescription is left out.
    static QString Vyssi(vb::Currency Dluzno);

private:
    QHash<int, vb::Currency> m_KUhrade;
    QSet<int> m_Propojene;
    cJednotkySymbolu m_Jednotky;
};
