#pragma once
// The flats and spaces that carry each variable symbol, read at once: a payment of a unit, named
// or by the symbol a unit carries, is tied only to that unit's prescriptions, by the matching as
// by the payments exports.
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace jet {
class Database;
}

class cJednotkySymbolu {
public:
    // Raises a failed read.
    void Nacti(jet::Database& Data);
    // The payment's own unit when it has one, else the units that carry its symbol; empty when
    // neither names one, and the payment goes by its payer and period alone.
    QList<int> Jednotky(int Pasport, const QString& VS) const;
    // The units that carry one symbol: their passport IDs, the flats' then the spaces', each in
    // ID order. Raises a failed read.
    static QList<int> Nositele(jet::Database& Data, const QString& VS);
    // Whether a prescription of the unit may take such a payment.
    static bool Patri(const QList<int>& Jednotky, int Pasport) { return Jednotky.isEmpty() || Jednotky.contains(Pasport); }

private:
    // Each flat and space with its symbol, of the one symbol VS when it is given.
    static void Projdi(jet::Database& Data, const QString* VS, const std::function<void(int, const QString&)>& Kazda);

    QHash<QString, QList<int>> m_Jednotky;
};
