#pragma once
// The properties of a floor that its card edits: the name (the tree row's caption and the
// floor row's name), the storey number and the order among its siblings.
#include <QString>
#include <memory>

class cDAODBServices;

class cPasportPatroVlastnosti {
public:
    struct Hodnoty {
        int Level = 0; // the storey number; 0 when none
        int Poradi = 0; // 0 when none
    };

    // The storey number and order of the floor; false when its row cannot be read.
    static bool Nacti(cDAODBServices& DAODB, int PasportID, Hodnoty& Into);
    // Both rows in one transaction; a floor without its PasportyPatra row gets one. False,
    // with nothing written, when the tree row is gone or a write fails.
    static bool Uloz(const std::shared_ptr<cDAODBServices>& DAODB, int PasportID, const QString& Nazev, int Level,
                     int Poradi);
};
