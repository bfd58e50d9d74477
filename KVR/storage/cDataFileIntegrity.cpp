#include "KVR/storage/cDataFileIntegrity.h"

#include "KVR/storage/cDataFileCheck.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/FileHeader.h"

namespace datafiles {

bool cDataFileIntegrity::IsDamaged(jet::Database& db)
{
    // The header first: it costs nothing, and its damage may keep the check from reading the pages.
    if (!jet::FileHeader(db.fileName()).sound())
        return true;
    cDataFileCheck check(db.fileName(), cDataFileCheck::Depth::Quick);
    check.Start();
    const QStringList problems = check.Problems();
    return !problems.isEmpty() && !check.Busy();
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
