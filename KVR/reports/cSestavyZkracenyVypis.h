#pragma once
// The rows of the abbreviated rent statement (report 6): for each chosen unit its rent record
// valid at a day, and as of that record's start the tenant and address, the building, the unit's
// numbers and areas, the residents and the prescription. Every table is read once and sorted out
// by unit; the report table is emptied and filled in one transaction.
#include "KVR/reports/cSestavyMesicniPredpisUhrad.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <functional>

class cDAODBServices;

class cSestavyZkracenyVypis {
public:
    using Vyber = QList<QPair<int, QDate>>;

    cSestavyZkracenyVypis(cDAODBServices& DataDB, cDAODBServices& SestavyDB);

    // The last day of the month.
    static QDate KonecMesice(int Rok, int Mesic);
    // The units, in the order given, with the start of their latest rent record on or before the
    // day; a unit without one is left out.
    Vyber VyberJednotky(const QList<int>& Jednotky, const QDate& Den) const;
    // A row per chosen unit; `Krok` after each.
    QList<cSestavyMesicniPredpisUhrad> Radky(const Vyber& Jednotky, const QString& Pronajimatel,
                                             const std::function<void()>& Krok = {}) const;
    // Replaces the rows of MesicniPredpisUhrad in one transaction; an error undoes it and raises.
    void Zapis(const QList<cSestavyMesicniPredpisUhrad>& Radky) const;

private:
    cDAODBServices& m_DataDB;
    cDAODBServices& m_SestavyDB;
};
