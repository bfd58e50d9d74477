#pragma once
// The table a rent component row belongs to.
enum enmNajemneTableType {
    kvrNajemneTable_Definice = 1,   // a row of a rent template (NajemneDefinice, owner Parent)
    kvrNajemneTable_Slozky = 2,     // a component of a unit's rent (NajemneSlozky, owner Najemne)
};
