#pragma once
// The code-book windows in the command registry: "frmCiselnikKonstrukce",
// "frmVlivPolohyMistnosti", "frmMajetkoveSkupiny", "frmTypyBytuKody", "frmSkupinySeznam",
// "frmHlasovani" and "frmReportsText"; and the regions picker that cRegiony::SelectRegion
// shows. Called once at program start.
namespace modCiselniky {

void RegisterWindows();

} // namespace modCiselniky
