#include "schema/CreateDataFile.h"

#include "schema/cDatabaseCreate.h"

namespace kvrdata {

bool CreateDataFile(const QString& path, jet::Error* error)
{
    // The upgrade steps run here once they exist, so that the file ends at the current revision.
    cDatabaseCreate creator;
    return creator.Create(path, error);
}

} // namespace kvrdata
