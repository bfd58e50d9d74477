#pragma once
// The program's own keys in the settings store.
#include <QString>

namespace registry {

inline QString configKey() { return QStringLiteral("Software\\Tomvik\\KVR\\Config"); }
inline QString formsKey() { return QStringLiteral("Software\\Tomvik\\KVR\\Forms"); }
inline QString modulyKey() { return QStringLiteral("Software\\Tomvik\\KVR\\Moduly"); }

} // namespace registry
