#pragma once
// The document register's windows in the command registry ("frmDokumenty": menu Evidence >
// "&Dokumenty", toolbar SVITEK; "frmUkolyStartup": the approaching deadlines after an agenda
// opens); the way a document's file is handed to the desktop comes with it.
#include "KVR/helpers/modDokumentySoubor.h"

namespace modDokumenty {

void RegisterWindows();

} // namespace modDokumenty
