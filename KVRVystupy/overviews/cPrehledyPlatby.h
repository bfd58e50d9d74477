#pragma once
// What the payments linked to a set of prescriptions paid, summed per unit and tenant: the
// paid side of the overviews, read in one query and looked up in memory.
#include "platform/core/currency/Currency.h"

#include <QHash>
#include <QString>
#include <memory>

class cADODBRecordset;
class cConnection;

class cPrehledyPlatby {
public:
    // Reads a query whose rows hold Pasport, Najemnik and Uhrada.
    void Nacti(const std::shared_ptr<cConnection>& Connection, const QString& Sql);
    // 0 for a pair that paid nothing.
    vb::Currency Zaplaceno(int Pasport, int Najemnik) const { return m_Sumy.value(Klic(Pasport, Najemnik)); }

    // A money column of the current row; 0 for Null.
    static vb::Currency Castka(cADODBRecordset& rs, const QString& Column);

private:
    static quint64 Klic(int Pasport, int Najemnik) { return (quint64(quint32(Pasport)) << 32) | quint32(Najemnik); }

    QHash<quint64, vb::Currency> m_Sumy;
};
