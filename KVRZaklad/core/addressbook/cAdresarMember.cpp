#include "KVRZaklad/core/addressbook/cAdresarMember.h"
