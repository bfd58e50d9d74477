#include "KVRZaklad/core/cUctovaOsnovaItem.h"
