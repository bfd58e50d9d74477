/*
 * Reads and writes typed settings through the shared registry store, and makes temporary files.
 * Failures do not reach the caller as exceptions from a write, nor as an error from GetTempFile,
 * which returns an empty name.
 */
#include "KVR/helpers/modAPI.h"

#include "platform/core/log/CurrentError.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDir>
#include <QTemporaryFile>

namespace modAPI {

QVariant GetRegSetting(const QString& Key, const QString& ValueName, const std::optional<QVariant>& Default)
{
    const auto value = registry::Store::instance().value(Key, ValueName);
    // Tests whether the value exists, not what it holds, so a stored 0 or empty string wins over
    // the default.
    if (value)
        return value->toVariant();
    return Default.value_or(vb::Empty());
}

void SaveRegValue(const QString& Key, const QString& ValueName, const QVariant& Value, int Type)
{
    try {
        // A DWORD is unsigned: -1 is stored as 4294967295.
        if (Type == REG_SZ)
            registry::Store::instance().setString(Key, ValueName, vb::CStr(Value));
        else if (Type == REG_DWORD)
            registry::Store::instance().setDword(Key, ValueName, quint32(vb::CLng(Value)));
    } catch (...) {
        // A value that does not convert writes nothing, as a failed registry write.
        kvrlog::CurrentError::clear();
    }
}

QString GetTempFile(const QString& Prefix, bool DeleteFile)
{
    QTemporaryFile file(QDir::tempPath() + u'/' + Prefix + QStringLiteral("XXXXXX.tmp"));
    // Without this the file would vanish with the local object, and the caller would get the name
    // of a file already gone.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString name = file.fileName();
    file.close();
    if (DeleteFile)
        QFile::remove(name);
    return name;
}

} // namespace modAPI
