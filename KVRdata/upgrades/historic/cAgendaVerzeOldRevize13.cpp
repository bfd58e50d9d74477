#include "upgrades/historic/cAgendaVerzeOld.h"

bool cAgendaVerzeOld::Revize_13()
{
    return Unavailable(13);
}
