#pragma once
// What a stored change tells the windows that show it: what kind of record changed, which one,
// and for a link between two records the other one (0 for none).
#include <QtGlobal>

enum class enmZmena {
    Najemnik,         // a person: ID the person
    Platba,           // a payment stored through its card, links and all: ID the payment
    PlatbaOdstranena, // a payment deleted with its links: ID the payment
    PrirazeniPlateb,  // payments joined to prescriptions: ID the payment, 0 for several
    Predpis,          // a prescription stored through its card: ID the prescription; Vazba the
                      // payment whose link it dropped
    Revize,           // an inspected device: ID the device
    PredpisyObdobi,   // the prescriptions of a period stored at once: ID the period (yyyymm), 0
                      // for several
    Platby,           // payments stored at once (an import, an export's marks): ID the one to
                      // show, 0 for none
    Najemne,          // the rent records of units changed at once (a change of their values):
                      // ID the unit, 0 for several
};

struct EntityNotice {
    enmZmena Druh;
    qint32 ID = 0;
    qint32 Vazba = 0;

    bool operator==(const EntityNotice&) const = default;
};
