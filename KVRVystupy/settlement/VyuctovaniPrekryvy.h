#pragma once
// One unit's advances of one service for one month are settled once: the stored settlements of
// the same service whose months and units meet a settlement's own, which making, computing and
// closing it refuse, naming them.
#include <QList>
#include <QString>
#include <memory>

class cConnection;
class cVyuctovaniItem;

namespace VyuctovaniPrekryvy {

struct Prekryv {
    int Vyuctovani = 0;
    QString Oznaceni;
    QString Objekt;   // the building or group it settles
    QString ObdobiOd;
    QString ObdobiDo;
    QList<int> Jednotky;   // the units both settle, in the other's order
};

// The stored settlements of the service, other than Vlastni, that settle one of the units for
// a month of Od..Do, in the order they were made. A failed read raises its error.
QList<Prekryv> Najdi(const std::shared_ptr<cConnection>& Connection, int DruhSluzby, const QString& Od, const QString& Do,
                     const QList<int>& Jednotky, int Vlastni);
// Those of the settlement's own service, range and units (its items; a stored settlement's
// as stored when none are loaded).
QList<Prekryv> Najdi(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani);
// What the clerk is told: which settlement settles which of the units already, then Zaver.
QString Zprava(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani, const QList<Prekryv>& Prekryvy, const QString& Zaver);
// True when the settlement settles nothing that another does; else says so (with Zaver) and
// returns false. A failed read is reported and counts as an overlap; without a connection
// nothing is stored that could overlap.
bool Overit(const std::shared_ptr<cConnection>& Connection, const cVyuctovaniItem& Vyuctovani, const QString& Zaver);

} // namespace VyuctovaniPrekryvy
