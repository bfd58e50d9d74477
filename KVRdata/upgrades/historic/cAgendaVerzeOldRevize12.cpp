#include "upgrades/historic/cAgendaVerzeOld.h"

bool cAgendaVerzeOld::Revize_12()
{
    return Unavailable(12);
}
