#pragma once
// The data file's settings as the rent windows read them: a flag that is missing or Null is off.
#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/shell/cAgenda.h"
#include "platform/core/vb/VbConvert.h"

inline QVariant RentSettingValue(cAgenda& Agenda, const QString& Name)
{
    cPropertyFields* settings = Agenda.DataProperties();
    return settings ? settings->Value(Name) : QVariant();
}

inline bool RentSetting(cAgenda& Agenda, const char* Name)
{
    const auto value = vb::TryCDbl(RentSettingValue(Agenda, QString::fromLatin1(Name)));
    return value && *value != 0;
}
