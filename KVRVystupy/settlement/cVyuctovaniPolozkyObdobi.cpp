#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"

cVyuctovaniPolozkyObdobi::cVyuctovaniPolozkyObdobi()
    : cSettlementCollection({.Reload = enmQuickReload::WhenNew, .SaveNeedsOpenRecordset = false})
{
}

void cVyuctovaniPolozkyObdobi::setMerna_jednotka(const QString& value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setMerna_jednotka(value);
}

cVyuctovaniPolozkyObdobi::TypedPtr cVyuctovaniPolozkyObdobi::ObdobiItem(const QString& Obdobi) const
{
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Obdobi() == Obdobi)
            return Typed(item);
    }
    return nullptr;
}

vb::Currency cVyuctovaniPolozkyObdobi::NakladyObdobi() const
{
    vb::Currency sum;
    for (const ItemPtr& item : Items())
        sum = sum + Typed(item)->Naklady();
    return sum;
}

float cVyuctovaniPolozkyObdobi::Pocet_osob() const
{
    float sum = 0.0f;
    for (const ItemPtr& item : Items())
        sum = float(double(sum) + double(Typed(item)->Pocet_osob()));
    return sum;
}
