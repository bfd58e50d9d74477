/*
 * Moves one meter line between a recordset row and memory, guarding against overwriting somebody
 * else's edit. LoadData copies the columns and keeps the pair of editable values in m_AsRead.
 * SaveData hands that pair to MeridlaProtokolRadek::Uloz together with the keys and a writer, then
 * renews it from what was written.
 */
#include "KVRZaklad/costs/cMeridlaProtokolItem.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/MeridlaProtokolRadek.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// The columns a save rewrites (the keys are written only with a new row), in the order of the
// values known of the row.
const QList<EntityColumn>& RadekSloupce()
{
    static const QList<EntityColumn> sloupce{{QStringLiteral("Hodnota"), EntityType::Long, 0},
                                             {QStringLiteral("Poznamka"), EntityType::TextNull}};
    return sloupce;
}

} // namespace

// The GUID is made at once, so that Key() can identify a new item before its row and ID exist.
cMeridlaProtokolItem::cMeridlaProtokolItem() : m_RowGUID(NewGuidString(false))
{
}

bool cMeridlaProtokolItem::LoadData(cADODBRecordset& Recordset)
{
    using MeridlaProtokolRadek::Hodnota;
    return modMain::Trap(QStringLiteral("cMeridlaProtokolItem.LoadData"), false, [&] {
        if (Recordset.isEOF())
            return false;
        // Null becomes 0, so a missing number and a stored 0 look the same afterwards.
        const auto cislo = [&](const char* column) {
            return vb::CLng(vb::Nz(Hodnota(Recordset, QString::fromLatin1(column)), 0));
        };
        m_ID = cislo("ID");
        m_RowGUID = vb::Nz(Hodnota(Recordset, QStringLiteral("RowGUID")), QString()).toString();
        m_Protokol = cislo("Protokol");
        m_Pasport = cislo("Pasport");
        m_Meridlo = cislo("Meridlo");
        m_Hodnota = cislo("Hodnota");
        m_Poznamka = vb::Nz(Hodnota(Recordset, QStringLiteral("Poznamka")), QString()).toString();
        // The order must stay that of RadekSloupce(): Hodnota, then Poznamka.
        m_AsRead.Set({m_Hodnota, m_Poznamka});
        return true;
    });
}

bool cMeridlaProtokolItem::SaveData(cADODBRecordset& Recordset)
{
    using MeridlaProtokolRadek::Zapis;
    return modMain::Trap(QStringLiteral("cMeridlaProtokolItem.SaveData"), false, [&] {
        const QVariantMap klice{{QStringLiteral("Protokol"), m_Protokol},
                                {QStringLiteral("Pasport"), m_Pasport},
                                {QStringLiteral("Meridlo"), m_Meridlo}};
        m_ID = MeridlaProtokolRadek::Uloz(Recordset, m_ID, m_RowGUID, klice, m_AsRead, RadekSloupce(), [this](cADODBRecordset& rs) {
            Zapis(rs, QStringLiteral("Hodnota"), m_Hodnota);
            // An empty note goes out as Null, and LoadData turns Null back into an empty string.
            Zapis(rs, QStringLiteral("Poznamka"), m_Poznamka.isEmpty() ? QVariant() : QVariant(m_Poznamka));
        });
        // Renewed after Uloz has returned; if Uloz throws, the former pair stays as the one known
        // of the row.
        m_AsRead.Set({m_Hodnota, m_Poznamka}, Recordset.MainConnection().get());
        return true;
    });
}
