#include "KVRZaklad/core/accounting/cFilePath.h"
