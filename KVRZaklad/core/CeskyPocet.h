#pragma once
// A count with its words in the Czech form the number asks for: "1 záznam", "3 záznamy",
// "5 záznamů" (and 0 as 5).
#include "platform/core/codepage/CzechCount.h"

#include <QString>

namespace CeskyPocet {

// The form for one, for two to four, or for none and five and more.
inline const QString& Tvar(int Pocet, const QString& Jeden, const QString& DvaAzCtyri, const QString& Pet)
{
    return codepage::CzechForm(Pocet, Jeden, DvaAzCtyri, Pet);
}

// "1 záznam", "3 záznamy", "5 záznamů".
inline QString Pocet(int Pocet, const QString& Jeden, const QString& DvaAzCtyri, const QString& Pet)
{
    return codepage::CzechCount(Pocet, Jeden, DvaAzCtyri, Pet);
}

} // namespace CeskyPocet
