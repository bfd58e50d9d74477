#pragma once
// A data file for the upgrade tests: the base schema plus the settlement tables and the
// payments' RowGUID that the historic steps would have made, opened through its DAO services.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

class cDAODBServices;

namespace upgradetest {

std::shared_ptr<cDAODBServices> dataFile();
// What the historic steps leave for steps 17 and 18: settlements, their items and closings
// with the old relation, the areas of spaces, the buildings query (without the group's
// caption, which nothing here reads) and three buildings in one group.
void settlementsAtRevision17(cDAODBServices& db);
// Konstrukce.txt in the program folder, bytes as given.
void writeConstructionTypes(const QByteArray& bytes);
// Takes away the code book that every test's program folder gets.
void removeConstructionTypes();
// The file at `path`, of `revision`, upgraded as an opening upgrades it; the revision reached.
int upgradeInPlace(const QString& path, int revision);
QVariant scalar(cDAODBServices& services, const QString& sql);
bool hasColumn(cDAODBServices& services, const QString& table, const QString& column);
// A user-defined property of a column, Null when it has none.
QVariant property(cDAODBServices& services, const QString& table, const QString& column, const QString& name);

} // namespace upgradetest
