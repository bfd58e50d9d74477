#include "core/cUctovaOsnovaItem.h"
