#include "upgrades/historic/cAgendaVerzeOld.h"

bool cAgendaVerzeOld::Revize_10()
{
    return Unavailable(10);
}
