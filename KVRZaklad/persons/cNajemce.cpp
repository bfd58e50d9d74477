#include "KVRZaklad/persons/cNajemce.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

namespace {

const QString kNeobsazeno = QStringLiteral("objekt není obsazen");

} // namespace

QString cNajemce::ActiveNajemceItem() const
{
    const TypedPtr najemce = ActiveNajemce();
    return najemce ? najemce->Nazev() : kNeobsazeno;
}

cNajemce::TypedPtr cNajemce::JmenovanyKeDni(const QDate& Datum)
{
    // The tenant who rents it on the day, as the month's run takes him; on a day nobody rents it,
    // the latest, unless his tenancy begins only later.
    if (const TypedPtr platny = GetValid(Datum))
        return platny;
    const TypedPtr najemce = ActiveNajemce();
    if (najemce && vb::IsDate(najemce->PlatiOd()) && vb::CDate(najemce->PlatiOd()).date() > Datum)
        return nullptr;
    return najemce;
}

QString cNajemce::JmenovanyKeDniItem(const QDate& Datum)
{
    const TypedPtr najemce = JmenovanyKeDni(Datum);
    return najemce ? najemce->Nazev() : kNeobsazeno;
}

QString cNajemce::ActiveNajemceForPasport()
{
    return Count() > 0 ? CaptionWithValidity(*NajemcePasportu(vb::Date())) : kNeobsazeno;
}

cNajemce::TypedPtr cNajemce::NajemcePasportu(const QDate& Datum)
{
    // Today's tenant, or one recorded ahead; the last one when every tenancy has ended.
    const TypedPtr nazvany = NazvanyKeDni(Datum);
    return nazvany ? nazvany : ActiveNajemce();
}
