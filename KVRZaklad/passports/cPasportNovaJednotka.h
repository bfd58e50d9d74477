#pragma once
// A new flat or non-residential space on an existing floor: its detail row, its row in the
// passport tree and its attribute values from the unit templates, in one transaction.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cDAODBServices;

class cPasportNovaJednotka {
public:
    struct Vysledek {
        int PasportID = 0; // the new Pasporty row
        int Cislo = 0; // the unit's number among its kind on the floor
        int Poradi = 0; // its order among the floor's children
    };

    // Byt: a flat, else a space. Cislo is the number the clerk typed (empty: none). None, with
    // the error logged and nothing written, when the floor is gone or any row or value fails.
    static std::optional<Vysledek> Vytvor(const std::shared_ptr<cDAODBServices>& DAODB, int PatroID, bool Byt,
                                          const QString& Nazev, const QString& Cislo);
};
