#include "KVRZaklad/core/cAdresarMember.h"
