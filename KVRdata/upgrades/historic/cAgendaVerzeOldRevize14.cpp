#include "upgrades/historic/cAgendaVerzeOld.h"

bool cAgendaVerzeOld::Revize_14()
{
    return Unavailable(14);
}
