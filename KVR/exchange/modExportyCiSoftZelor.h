#pragma once
// The exchange windows of the postal-order program and of the Zelor passport codes.
namespace modExportyCiSoftZelor {

// Registers "frmPredpisyArchivCiSoft" (the archive's button "CISOFT") and "frmExportKodyKVR"
// (menu item "Kódy KVR -> Zelor").
void RegisterWindows();

} // namespace modExportyCiSoftZelor
