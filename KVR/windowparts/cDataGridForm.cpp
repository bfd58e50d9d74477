#include "KVR/windowparts/cDataGridForm.h"
