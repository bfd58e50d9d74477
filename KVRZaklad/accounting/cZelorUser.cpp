/*
 * Compares a typed text with the password held in memory.
 */
#include "KVRZaklad/accounting/cZelorUser.h"

bool cZelorUser::CheckPassword(const QString& typed) const
{
    return typed.compare(m_Password, Qt::CaseInsensitive) == 0;
}
