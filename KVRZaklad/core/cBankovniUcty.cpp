#include "KVRZaklad/core/cBankovniUcty.h"
