#pragma once
// What the meter windows share of their texts: dates in the short form, states in the user's
// number format, the meter types of their lists.
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace MeridlaTexty {

// A date in the short date form; empty for Null or a text that is no date.
inline QString Datum(const QVariant& value)
{
    if (vb::isNullOrEmpty(value) || !vb::IsDate(value))
        return QString();
    return vb::Format(value, QStringLiteral("Short Date"));
}

inline QString Cislo(double value)
{
    return vb::CStr(QVariant(value));
}

inline QString Cislo(float value)
{
    return vb::CStr(QVariant(value));
}

// The types of the building's and the replacement lists, "(všechny typy)" first when asked.
inline void TypyMeridel(QComboBox* Combo, bool Vsechny)
{
    if (Vsechny)
        Combo->addItem(QStringLiteral("(všechny typy)"), 0);
    const char* const texty[] = {"Studená voda", "Teplá voda", "Topení", "Elektroměry", "Plynoměry"};
    for (int i = 0; i < 5; ++i)
        Combo->addItem(QString::fromUtf8(texty[i]), i + 1);
    Combo->setCurrentIndex(0);
}

} // namespace MeridlaTexty
