#include "KVRZaklad/accounting/cUctovaOsnovaItem.h"
