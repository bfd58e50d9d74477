/*
 * Both calls pass unchanged to the shared regions code book, which must not be null as nothing
 * checks it.
 */
#include "KVR/passports/cRegionyAdresa.h"

#include "KVRZaklad/units/cRegiony.h"

cRegionyAdresa::cRegionyAdresa(std::shared_ptr<cRegiony> Regiony) : m_Regiony(std::move(Regiony)) {}

QVariant cRegionyAdresa::SelectRegion(int Kind, const QVariant& Old)
{
    return m_Regiony->SelectRegion(Kind, Old);
}

QString cRegionyAdresa::FindName(const QVariant& ID)
{
    return m_Regiony->FindName(ID);
}
