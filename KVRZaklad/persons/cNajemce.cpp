#include "KVRZaklad/persons/cNajemce.h"

namespace {

const QString kNeobsazeno = QStringLiteral("objekt není obsazen");

} // namespace

QString cNajemce::ActiveNajemceItem() const
{
    const TypedPtr najemce = ActiveNajemce();
    return najemce ? najemce->Nazev() : kNeobsazeno;
}

QString cNajemce::ActiveNajemceForPasport() const
{
    return Count() > 0 ? CaptionForPasport() : kNeobsazeno;
}
