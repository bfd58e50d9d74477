#include "KVRVystupy/inspections/cRevizeOsobyItem.h"

#include "platform/core/guid/modGUID.h"

cRevizeOsobyItem::cRevizeOsobyItem()
    : m_Key(QStringLiteral("G") + NewGuidString(false))
{
}
