#pragma once
// The names of settled units as the clerk tells them apart: a unit's caption ("byt č. 01")
// repeats in every building, so where the units lie in more than one building each is named
// with its building ("Nádražní 731/1, Stará Huť – byt č. 01").
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class cConnection;

namespace VyuctovaniJednotky {

// "building – unit".
QString SDomem(const QString& Dum, const QString& Jednotka);
// The names of the units by their passport: with the building when SDomem is true or the
// units lie in more than one building, else the unit's caption. A failed read is reported and
// names none.
QHash<int, QString> Nazvy(const std::shared_ptr<cConnection>& Connection, const QList<int>& Jednotky, bool SDomem = false);

} // namespace VyuctovaniJednotky
