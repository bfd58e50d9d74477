#include "upgrades/historic/cAgendaVerzeOld.h"

#include "access/cDAODBServices.h"

cAgendaVerzeOld::cAgendaVerzeOld() = default;
cAgendaVerzeOld::~cAgendaVerzeOld() = default;

int cAgendaVerzeOld::ProverVerziDatabaze(int Revize)
{
    m_Revize = Revize;
    return m_Revize;
}
