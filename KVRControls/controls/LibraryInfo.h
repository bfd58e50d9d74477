#pragma once
// What the control library says of itself.
#include <QString>

namespace kvrcontrols {

struct LibraryInfo {
    static QString Title() { return QStringLiteral("KVRControls"); }
    static QString Description() { return QStringLiteral("Skupina ovládacích prvků"); }
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 57;
};

} // namespace kvrcontrols
