#pragma once
// Where an entry of a code book is in use: the address book's firms named by cost invoices,
// building suppliers and devices, the regions named by buildings, the room-position influences
// named by rooms, the kinds of services, bank accounts and SIPO codes named by rent, templates,
// prescriptions, payments, costs, settlements and buildings. An entry in use is not deleted; the refusal names its use with counts, and a
// second entry of the same name is asked about before it is saved.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace jet {
class Database;
}

class cCiselnikPouziti {
public:
    // The uses of the entry of the code book's table (its ID, a SIPO code its code), in Czech
    // with counts ("faktury nákladů: 18"); empty when it has none or the table is no code book
    // with known uses. A count that cannot be read is a use.
    static QStringList Pouziti(jet::Database& DB, const QString& Tabulka, const QVariant& Hodnota);
    // "Záznam nelze odstranit, je použit:" with the uses; "" when the entry is unused.
    static QString Blokace(jet::Database& DB, const QString& Tabulka, const QVariant& Hodnota);
    // Deletes the rows that belong to the entry and go with it (an address's contact persons and
    // branches); false when a statement failed.
    static bool OdstranVlastni(jet::Database& DB, const QString& Tabulka, int ID);
    // Whether another row (not ID) of the table has the name in its column, as the file compares
    // texts (letter case aside).
    static bool JinyStejnehoNazvu(jet::Database& DB, const QString& Tabulka, const QString& Sloupec, const QString& Nazev,
                                  int ID);
};
