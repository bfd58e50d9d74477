#include "core/cBankovniUcty.h"
