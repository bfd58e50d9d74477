#include "core/cFilePath.h"
