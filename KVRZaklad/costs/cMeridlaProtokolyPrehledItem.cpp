/*
 * Gives each batch row a generated key and its own protocol collection, and passes the row's
 * building and periods on when protocols are built or loaded.
 */
#include "KVRZaklad/costs/cMeridlaProtokolyPrehledItem.h"

#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"

cMeridlaProtokolyPrehledItem::cMeridlaProtokolyPrehledItem()
    : m_Key(QStringLiteral("G") + NewGuidString(false))
    , m_Protokoly(std::make_shared<cMeridlaProtokoly>())
{
}

cMeridlaProtokolyPrehledItem::~cMeridlaProtokolyPrehledItem() = default;

void cMeridlaProtokolyPrehledItem::VytvorProtokoly(bool PovolPrazdne)
{
    // The collection is given a plain date, so a time of day is dropped here.
    const QDate datum = vb::CDate(m_DatumOdectu).date();
    m_Protokoly->VytvorProtokoly(m_Pasport_objekt, m_TypProtokolu, datum, m_ObdobiOd, m_ObdobiDo, PovolPrazdne);
}

void cMeridlaProtokolyPrehledItem::NactiProtokoly(bool Hodnoty, bool Meridla, bool Osoby)
{
    m_Protokoly->LoadData(m_Pasport_objekt, m_ObdobiOd, m_ObdobiDo, Hodnoty, Meridla, Osoby);
}
