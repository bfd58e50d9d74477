#pragma once
// The settlement windows in the command registry: "frmVyuctovani" (menu Výstupy > "&Vyúčtování
// záloh na služby ...") and the settlement window by method "frmVyuctovaniDetail" that the
// list opens, and the closings list "frmVyuctovaniZaverky" (menu Výstupy > "&Závěrky vyúčtování
// záloh ...") and the overview "frmVyuctovaniPrehled" (menu Výstupy > "Souhrnný &přehled
// vyúčtování"). Called once at start.
class IMainWindow;
class frmVyuctovani;
class frmVyuctovaniPrehled;
class frmVyuctovaniZaverky;

namespace modVyuctovani {

void RegisterWindows();
// The open settlements list, or null.
frmVyuctovani* Seznam(IMainWindow& Main);
// The open closings list, or null.
frmVyuctovaniZaverky* Zaverky(IMainWindow& Main);
// The open settlement overview, or null.
frmVyuctovaniPrehled* Prehled(IMainWindow& Main);

} // namespace modVyuctovani
