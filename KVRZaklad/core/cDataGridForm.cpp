#include "core/cDataGridForm.h"
