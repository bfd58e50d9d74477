#include "KVR/storage/cDataFileIntegrity.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/FileHeader.h"
#include "platform/core/jet/Statement.h"

namespace datafiles {

bool cDataFileIntegrity::IsDamaged(jet::Database& db)
{
    auto check = db.queryNative(QStringLiteral("PRAGMA quick_check(1)"));
    const bool checked = check && check->next();
    const bool sound = checked && check->value(0).toString() == QLatin1String("ok");
    check.reset();
    if (!checked && db.lastError().number == jet::err::Locked)
        return false;
    return !sound || !jet::FileHeader(db.fileName()).sound();
}

bool cDataFileIntegrity::IsDamaged(const QString& path)
{
    jet::Error error;
    const auto db = jet::Database::open(path, &error);
    if (!db)
        return (error.number == jet::err::Corrupt || error.number == jet::err::NotADatabase) && BearsEngineMark(path);
    return IsDamaged(*db);
}

bool cDataFileIntegrity::BearsEngineMark(const QString& path)
{
    return jet::FileHeader(path).ownMark();
}

} // namespace datafiles
