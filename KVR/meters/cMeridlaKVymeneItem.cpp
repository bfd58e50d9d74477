/*
 * Copies the passport's fields into a fresh row, so one template can serve several meters.
 */
#include "KVR/meters/cMeridlaKVymeneItem.h"

std::shared_ptr<cMeridlaKVymeneItem> cMeridlaKVymeneItem::Clone() const
{
    auto copy = std::make_shared<cMeridlaKVymeneItem>();
    copy->Oznaceni = Oznaceni;
    copy->Najemce = Najemce;
    copy->NajemceID = NajemceID;
    copy->Patro = Patro;
    copy->PasportKey = PasportKey;
    copy->PasportID = PasportID;
    return copy;
}
