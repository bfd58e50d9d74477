#include "core/cAdresarMember.h"
