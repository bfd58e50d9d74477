#pragma once
// Jet's Like: case-blind, accent-aware (Czech), with the wildcards of the side that sends it.
#include "platform/core/jet/JetTypes.h"

namespace jet::sql {

class JetLike {
public:
    // Whether text matches pattern. Dao: * ? # [list] [!list]; Ado: % _ [list] [!list]
    // (there * ? # stand for themselves). A malformed pattern raises vb::VbError 93.
    static bool matches(const QString& text, const QString& pattern, Dialect dialect);
    // The pattern in VB's form (* ? # [..]).
    static QString toVbPattern(const QString& pattern, Dialect dialect);
};

} // namespace jet::sql
