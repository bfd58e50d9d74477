#pragma once
// The Pohoda exports in the command registry: "frmPredpisyExportPohoda" (the prescription
// archive's "POHODA") and "frmPrijatePlatbyExportPohoda" (the payments window's "POHODA" and
// "Export plateb SIPO"). Called once at start.
namespace modPohodaExport {

void RegisterWindows();

} // namespace modPohodaExport
