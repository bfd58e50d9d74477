#include "KVRVystupy/outputs/cHlasovaniSkupinyItem.h"

#include "platform/core/guid/modGUID.h"

cHlasovaniSkupinyItem::cHlasovaniSkupinyItem()
    : m_RowGUID(NewGuidString(false))
{
}

cHlasovaniUcastnici& cHlasovaniSkupinyItem::Ucastnici()
{
    if (!m_Ucastnici) {
        m_Ucastnici = std::make_unique<cHlasovaniUcastnici>();
        m_Ucastnici->setConnection(m_Connection);
    }
    return *m_Ucastnici;
}

void cHlasovaniSkupinyItem::setID(int value)
{
    if (m_ID == 0)
        Ucastnici().setSkupina(value);
    m_ID = value;
}
