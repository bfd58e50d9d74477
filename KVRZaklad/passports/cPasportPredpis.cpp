#include "passports/cPasportPredpis.h"

#include "passports/cPasportPredpisy.h"
#include "vb/VbConvert.h"
#include "vb/VbVariant.h"

cPasportPredpis::cPasportPredpis() : m_ParentID(vb::Empty()), m_Poznamka(vb::Empty())
{
}

cPasportPredpis::~cPasportPredpis() = default;

void cPasportPredpis::setRozmer(const QVariant& value)
{
    m_Rozmer = vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}
