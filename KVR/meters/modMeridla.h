#pragma once
// The meter windows in the command registry (frmMeridla for the passport cards, frmMeridlaVDome,
// frmMeridlaKVymene, frmOdectyMeridel and frmMeridlaProtokoly by their names), and the steps
// the meter lists share: a meter edited on its card and stored, a new meter stored, the
// readings of a meter shown.
#include <functional>
#include <memory>

class QWidget;
class cAgenda;
class cMeridla;
class cMeridlaItem;
class cMistnosti;

namespace modMeridla {

void RegisterWindows();

// Edits a held meter on its card and stores it with what the card proposed before the card
// closes; a failed store puts the meter back as it was and keeps the card open with what was
// typed; on an agenda whose file can only be read the card says so and only shows the meter.
// True when a confirmed card was stored.
bool UpravMeridlo(QWidget* Parent, cAgenda* Agenda, cMeridla& Meridla, const std::shared_ptr<cMeridlaItem>& Meridlo,
                  const std::shared_ptr<cMistnosti>& Mistnosti);
// The card for a new meter of the purpose, stored by `Store` before the card closes (a failed
// store keeps the card open); the stored meter, or null when the card was left.
using UlozNove = std::function<bool(const std::shared_ptr<cMeridlaItem>&)>;
std::shared_ptr<cMeridlaItem> NoveMeridlo(QWidget* Parent, int Urceni, const std::shared_ptr<cMistnosti>& Mistnosti,
                                          const UlozNove& Store);
// The readings of a meter, modal; "Nelze načíst uložené stavy měřidel !" when they cannot load.
void OdectyMeridla(QWidget* Parent, cAgenda* Agenda, const std::shared_ptr<cMeridlaItem>& Meridlo);
// The removal question of the meter lists (Help opens its topic): true for Yes.
bool OdstranitZaznam(const QString& Title);

} // namespace modMeridla
