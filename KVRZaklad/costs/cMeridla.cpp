#include "KVRZaklad/costs/cMeridla.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "platform/core/vb/VbVariant.h"

void cMeridla::setUrceni(int value)
{
    if (m_Urceni != 0)
        return;
    m_Urceni = value;
    for (const ItemPtr& item : Items())
        Typed(item)->setUrceni(value);
}

void cMeridla::Adopt(cEntityItem& Item)
{
    auto& meter = static_cast<cMeridlaItem&>(Item);
    if (m_Urceni != 0 && meter.Urceni() != m_Urceni)
        meter.setUrceni(m_Urceni);
    meter.Hodnoty()->setConnection(Connection());
}

bool cMeridla::LoadData(int PasportID, int UrceniMeridla)
{
    if (UrceniMeridla != 0 && m_Urceni == 0)
        m_Urceni = UrceniMeridla;
    return cEntityCollection::LoadData(PasportID);
}

void cMeridla::LoadRows(cADODBRecordset& rs)
{
    const QString sql = m_Urceni != 0
        ? QStringLiteral("SELECT * FROM Meridla WHERE (((Pasport)=%1) AND ((Urceni)=%2)) ORDER BY Montaz;")
              .arg(Pasport())
              .arg(m_Urceni)
        : QStringLiteral("SELECT * FROM Meridla WHERE ((Pasport)=%1) ORDER BY Montaz;").arg(Pasport());
    ReadRows(rs, sql);
}

bool cMeridla::CreateNewRecord(const TypedPtr& Item, int NewPasportID, int NewUrceni)
{
    return modMain::Trap(QStringLiteral("cMeridla.CreateNewRecord"), false, [&] {
        Item->setPasport(NewPasportID != 0 ? NewPasportID : Pasport());
        Item->setUrceni(NewUrceni != 0 ? NewUrceni : m_Urceni);
        if (!SaveData(QString(), Item, false))
            return false;
        if (Item->PocatecniStav() != 0 && !vb::isNullOrEmpty(Item->Montaz()) && vb::IsDate(Item->Montaz()))
            Item->Hodnoty()->VytvorPocatecniStav(*Item);
        return true;
    });
}
