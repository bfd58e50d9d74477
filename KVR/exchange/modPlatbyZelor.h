#pragma once
// The payments list's export of SIPO payments into the Zelor accounting database: the notice,
// then the export dialog over the list's data connection.
class IMainWindow;

namespace modPlatbyZelor {

// Registers the dialogs and the list's command "frmPrijatePlatbyExport".
void RegisterActions();
// Shows the notice (unless switched off) and the export dialog modally.
void ExportZelor(IMainWindow& Main);

} // namespace modPlatbyZelor
