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

// The rules a settlement's per-tenant rows are split by, in the order they came in: a settlement
// stored under older rules has its rows made again as they were made then.
enum enmPravidlaRozdeleni {
    // Each run its share of the whole cost; by floor area the months without an advance weigh 0.
    kvrPravidlaRozdeleni_Puvodni = 0,
    // The read runs of a unit share what its unread ones are not charged; every month weighs its
    // coefficient.
    kvrPravidlaRozdeleni_Zbytek = 1,
    // An empty spell takes nothing measured beside read runs; the even split sums the charged
    // months only.
    kvrPravidlaRozdeleni_Soucasne = 2,
    // The readings go to the months between them: where the months hold the unit's water every
    // run goes by its own, nothing estimated.
    kvrPravidlaRozdeleni_Odecty = 3,
};
