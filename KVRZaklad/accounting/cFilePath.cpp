#include "KVRZaklad/accounting/cFilePath.h"
