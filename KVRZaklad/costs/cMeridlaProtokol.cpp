/*
 * Moves one reading protocol between its members and a recordset row. Both directions run inside a
 * trap that turns an error into false. After each successful load or save the item keeps a copy of
 * its values, and the next save hands that copy over for comparison with the row, which is how a
 * change by another user is noticed.
 */
#include "KVRZaklad/costs/cMeridlaProtokol.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/MeridlaProtokolRadek.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

using MeridlaProtokolRadek::Hodnota;
using MeridlaProtokolRadek::Zapis;

namespace {

// The columns a save rewrites, in the order of the values known of the row.
const QList<EntityColumn>& ProtokolSloupce()
{
    // The order has to match the list returned by Hodnoty, because columns and values are paired
    // by position.
    static const QList<EntityColumn> sloupce{{QStringLiteral("Pasport"), EntityType::Long, 0},
                                             {QStringLiteral("TypMeridla"), EntityType::Long, -1},
                                             {QStringLiteral("DatumOdectu"), EntityType::Date},
                                             {QStringLiteral("Poznamka"), EntityType::TextNull}};
    return sloupce;
}

} // namespace

// A new item gets its GUID at once, so Key is usable before the first save.
cMeridlaProtokol::cMeridlaProtokol() : m_RowGUID(NewGuidString(false))
{
}

bool cMeridlaProtokol::LoadData(cADODBRecordset& Recordset)
{
    return modMain::Trap(QStringLiteral("cMeridlaProtokol.LoadData"), false, [&] {
        if (Recordset.isEOF())
            return false;
        m_ID = vb::CLng(Hodnota(Recordset, QStringLiteral("ID")));
        m_RowGUID = vb::Nz(Hodnota(Recordset, QStringLiteral("RowGUID")), QString()).toString();
        m_Pasport = vb::CLng(vb::Nz(Hodnota(Recordset, QStringLiteral("Pasport")), 0));
        // A missing type becomes -1, the value a new item starts with, and so stays distinct from
        // a stored 0.
        m_TypMeridla = vb::CLng(vb::Nz(Hodnota(Recordset, QStringLiteral("TypMeridla")), -1));
        const QVariant datum = Hodnota(Recordset, QStringLiteral("DatumOdectu"));
        m_DatumOdectu = vb::isNull(datum) ? QVariant() : datum;
        m_Poznamka = vb::Nz(Hodnota(Recordset, QStringLiteral("Poznamka")), QString()).toString();
        // Taken last and from the members, so the copy holds the values after Null has been
        // replaced, in the same form a later save compares.
        m_AsRead.Set(Hodnoty());
        return true;
    });
}

bool cMeridlaProtokol::SaveData(cADODBRecordset& Recordset)
{
    return modMain::Trap(QStringLiteral("cMeridlaProtokol.SaveData"), false, [&] {
        m_ID = MeridlaProtokolRadek::Uloz(Recordset, m_ID, m_RowGUID, {{QStringLiteral("Pasport"), m_Pasport}}, m_AsRead,
                                          ProtokolSloupce(), [this](cADODBRecordset& rs) {
                                              Zapis(rs, QStringLiteral("Pasport"), m_Pasport);
                                              Zapis(rs, QStringLiteral("TypMeridla"), m_TypMeridla);
                                              Zapis(rs, QStringLiteral("DatumOdectu"), m_DatumOdectu);
                                              // An empty note goes out as Null, and LoadData turns
                                              // Null back into an empty text.
                                              Zapis(rs, QStringLiteral("Poznamka"),
                                                    m_Poznamka.isEmpty() ? QVariant() : QVariant(m_Poznamka));
                                          });
        // Without renewing the copy, a second save of this item would be compared with the values
        // from before the first and be refused over its own change.
        m_AsRead.Set(Hodnoty(), Recordset.MainConnection().get());
        return true;
    });
}

// The type and the note stand here as the members hold them, so an empty note is an empty text and
// not Null.
QVariantList cMeridlaProtokol::Hodnoty() const
{
    return {m_Pasport, m_TypMeridla, m_DatumOdectu, m_Poznamka};
}
