#pragma once
// The units that carry a variable symbol: the flats and spaces whose record holds it.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class cConnection;
namespace jet {
class Database;
}

class cSymbolJednotky {
public:
    // Their passport IDs, the flats' then the spaces', each in ID order.
    static QList<int> Nositele(jet::Database& Database, const QString& VS);
    // Those other than Pasport as a payment's card names them ("byt č. 29 / Dům Lipová 12");
    // none for an empty symbol. Errors go to the caller.
    static QStringList Jine(const std::shared_ptr<cConnection>& Connection, const QString& VS, int Pasport);
};
