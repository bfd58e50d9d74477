#pragma once
// The title on which a unit is held. Single bits, but a relation holds exactly one of them.
enum enmVztahNajemceKBytu {
    kvrVztahNajemce_Neurceno = 0,
    kvrVztahNajemce_Najemce = 1,
    kvrVztahNajemce_Podnajem = 2,
    kvrVztahNajemce_Drustevnik = 4,
    kvrVztahNajemce_Vlastnik = 8,
    kvrVztahNajemce_Spoluvlastnik = 16,
};
