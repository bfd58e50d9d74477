#pragma once
// How the yearly settlement divides the costs of a kind of service (single bits).
enum enmDruhSluzbyVyuctovani {
    kvrDruhSluzbyVyuctovani_Neurceno = 0,
    kvrDruhSluzbyVyuctovani_Osoby = 1,
    kvrDruhSluzbyVyuctovani_MeridlaPomer = 2,
    kvrDruhSluzbyVyuctovani_MeridlaPrimo = 4,
    kvrDruhSluzbyVyuctovani_Plocha = 8,
    kvrDruhSluzbyVyuctovani_TeplaVoda = 16,
    kvrDruhSluzbyVyuctovani_Vytapeni = 32,
    kvrDruhSluzbyVyuctovani_FixniCastka = 64,
    kvrDruhSluzbyVyuctovani_Rovnomerne = 128,
};
