#pragma once
// The engine keeps no field size of its own: a name longer than its column is refused here,
// with the error the database would raise.
#include "platform/core/vberror/VbError.h"

#include <QString>

namespace CodeBookText {

inline void RequireFits(const QString& text, int size)
{
    if (text.size() > size)
        throw vb::VbError(3163, QStringLiteral("Pole je příliš malé pro přijetí zadaného množství dat."));
}

} // namespace CodeBookText
