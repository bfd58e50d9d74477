#include "KVRZaklad/core/cDataGridForm.h"
