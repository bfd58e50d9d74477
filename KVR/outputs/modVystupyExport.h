#pragma once
// The three Správa > Export dat commands (kinds of services, persons, prescriptions to text)
// and the export window that the agenda's exporter shows. Called once at program start.
namespace modVystupyExport {

void RegisterWindows();

} // namespace modVystupyExport
