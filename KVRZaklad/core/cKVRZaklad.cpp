/*
 * Ties modMain's start and the error object's release to one lifetime.
 */
#include "KVRZaklad/core/cKVRZaklad.h"

#include "KVRZaklad/core/modMain.h"

cKVRZaklad::cKVRZaklad()
{
    modMain::Started();
}

cKVRZaklad::~cKVRZaklad()
{
    modMain::ReleaseErrObject();
}
