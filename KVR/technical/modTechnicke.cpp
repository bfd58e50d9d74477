#include "KVR/technical/modTechnicke.h"

#include "KVR/shell/AgendaWindow.h"
#include "KVR/technical/frmDodavatel.h"
#include "KVR/technical/frmDuvernik.h"
#include "KVR/technical/frmFondOprav.h"
#include "KVR/technical/frmKlozet.h"
#include "KVR/technical/frmKoupelna.h"
#include "KVR/technical/frmVytahy.h"
#include "KVR/technical/frmVytapeni.h"

namespace modTechnicke {

void RegisterWindows()
{
    RegisterOverAgenda<frmVytahy>(QStringLiteral("frmVytahy"));
    RegisterOverAgenda<frmDuvernik>(QStringLiteral("frmDuvernik"));
    RegisterOverAgenda<frmDodavatel>(QStringLiteral("frmDodavatel"));
    RegisterOverAgenda<frmKoupelna>(QStringLiteral("frmKoupelna"));
    RegisterOverAgenda<frmKlozet>(QStringLiteral("frmKlozet"));
    RegisterOverAgenda<frmVytapeni>(QStringLiteral("frmVytapeni"));
    cCommandRegistry::instance().Register(QStringLiteral("frmFondOprav"),
                                          [](QWidget* parent) -> QWidget* { return new frmFondOprav(parent); });
}

} // namespace modTechnicke
