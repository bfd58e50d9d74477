#pragma once
// The enumerations of the settlement engine.

// Which area of a unit a settlement uses.
enum enmVyuctovani_Typ_plochy {
    kvrVyuctovaniPlocha_Celkova = 1,     // total area
    kvrVyuctovaniPlocha_Podlahova = 2,   // floor area
    kvrVyuctovaniPlocha_TUV = 3,         // area counted for hot water
    kvrVyuctovaniPlocha_Teplo = 4,       // area counted for heating
};

// Decimal places of the distributed costs.
enum enmVyuctovaniServiceZaokrouhleni {
    kvrVyuctovaniServiceZaokrouhleni_Koruny = 0,
    kvrVyuctovaniServiceZaokrouhleni_Desetiny = 1,
    kvrVyuctovaniServiceZaokrouhleni_Setiny = 2,
};
