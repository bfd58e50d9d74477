/*
 * Starts ParentID and Poznamka as VB Empty and stores Rozmer as text, Null or Empty becoming the
 * empty text.
 */
#include "KVRZaklad/passports/cPasportPredpis.h"

#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

cPasportPredpis::cPasportPredpis() : m_ParentID(vb::Empty()), m_Poznamka(vb::Empty())
{
}

cPasportPredpis::~cPasportPredpis() = default;

void cPasportPredpis::setRozmer(const QVariant& value)
{
    m_Rozmer = vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}
