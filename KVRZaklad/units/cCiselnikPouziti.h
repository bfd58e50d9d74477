#pragma once
// Where an entry of a code book is in use: the address book's firms named by cost invoices,
// building suppliers and devices, the regions named by buildings, the room-position influences
// named by rooms. An entry in use is not deleted; the refusal names its use with counts, and a
// second entry of the same name is asked about before it is saved.
#include <QString>
#include <QStringList>

namespace jet {
class Database;
}

class cCiselnikPouziti {
public:
    // The uses of row ID of the code book's table, in Czech with counts ("faktury nákladů: 18");
    // empty when it has none or the table is no code book with known uses. A count that
    // cannot be read is a use.
    static QStringList Pouziti(jet::Database& DB, const QString& Tabulka, int ID);
    // "Záznam nelze odstranit, je použit:" with the uses; "" when the row is unused.
    static QString Blokace(jet::Database& DB, const QString& Tabulka, int ID);
    // Whether another row (not ID) of the table has the name in its column, as the file compares
    // texts (letter case aside).
    static bool JinyStejnehoNazvu(jet::Database& DB, const QString& Tabulka, const QString& Sloupec, const QString& Nazev,
                                  int ID);
};
