#include "KVRZaklad/core/cFilePath.h"
