#include "upgrades/historic/cAgendaVerzeOld.h"

bool cAgendaVerzeOld::Revize_05()
{
    return Unavailable(5);
}
