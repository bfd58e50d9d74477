#include "KVRZaklad/core/grid/cDataGridForm.h"
