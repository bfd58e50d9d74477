#include "cKVRZaklad.h"

#include "modMain.h"

cKVRZaklad::cKVRZaklad()
{
    modMain::Started();
}

cKVRZaklad::~cKVRZaklad()
{
    modMain::ReleaseErrObject();
}
