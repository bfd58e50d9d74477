#include "KVRZaklad/core/accounting/cUctovaOsnovaItem.h"
