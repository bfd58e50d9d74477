#pragma once
// What a new closing can cover: the buildings with a settlement that no closing of that building
// includes, and of one building its own open settlements and the open common settlements of
// its groups.
#include <QList>
#include <QString>
#include <memory>

class cConnection;

namespace ZaverkaNova {

struct Polozka {
    QString Text;
    int ID = 0;
};

// A service's settlement with its period ("Odvoz odpadu (2025 / 01 – 2025 / 12)"): a service is
// settled once a period, so the same name stands once for each.
QString SluzbaSObdobim(const QString& Nazev, const QString& Od, const QString& Do);
// The buildings by caption (ID: the building's passport).
QList<Polozka> Domy(const std::shared_ptr<cConnection>& Connection);
// The settlements made for the building that no closing includes, by the kind's name and period.
QList<Polozka> Prime(const std::shared_ptr<cConnection>& Connection, int Pasport);
// The settlements made for a group holding the building that no closing of the building
// includes, by the kind's name and period.
QList<Polozka> Spolecne(const std::shared_ptr<cConnection>& Connection, int Pasport);

} // namespace ZaverkaNova
