#pragma once
// The tenants of one unit over time: the tenant valid on a date and the captions of the
// latest tenant that the unit cards show.
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/persons/cNajemceItem.h"

class cNajemce : public UnitCollection<cTimeBoundedCollection<cNajemceItem>> {
public:
    // The latest tenant record; null when there is none.
    TypedPtr ActiveNajemce() const { return ActiveItem(); }
    // The latest tenant's name; "objekt není obsazen" without tenants.
    QString ActiveNajemceItem() const;
    // The tenant a unit is named by on the day: the one renting it on the day; when nobody does,
    // the latest, unless his tenancy begins only after the day (null: nobody).
    TypedPtr JmenovanyKeDni(const QDate& Datum);
    // That tenant's name; "objekt není obsazen" for nobody.
    QString JmenovanyKeDniItem(const QDate& Datum);
    // The passport's tenant's name (NajemcePasportu of today) with the validity, as
    // " (1.1.2024 - 30.6.2024)"; "objekt není obsazen" without tenants.
    QString ActiveNajemceForPasport();
    // The tenant a unit's passport holds on the day: the one of the day, or one recorded ahead;
    // the latest when every tenancy has ended; null without tenants.
    TypedPtr NajemcePasportu(const QDate& Datum);
};
