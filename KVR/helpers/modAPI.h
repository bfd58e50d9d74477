#pragma once
// The program's machine-wide settings (the registry keys under HKEY_LOCAL_MACHINE), kept in the
// program folder's settings store. Reads give Empty for a missing value; writes are silent.
#include <QString>
#include <QVariant>
#include <optional>

namespace modAPI {

// The key of the station's start-up settings.
inline const QString ConfigKey = QStringLiteral("Software\\Tomvik\\KVR\\Config");

// REG_SZ and REG_DWORD, the two value types the program writes.
enum RegType { REG_SZ = 1, REG_DWORD = 4 };

// The stored value: a string or a Long; the default when it is missing (given), else Empty.
// A stored empty string is not missing.
QVariant GetRegSetting(const QString& Key, const QString& ValueName,
                       const std::optional<QVariant>& Default = std::nullopt);
// Writes the value, creating the key and every key above it; any other type writes nothing.
void SaveRegValue(const QString& Key, const QString& ValueName, const QVariant& Value, int Type);
// A unique new file in the temporary folder ("" on failure); with DeleteFile only its name.
QString GetTempFile(const QString& Prefix, bool DeleteFile);

} // namespace modAPI
