#include "KVRZaklad/persons/cNajemniciItem.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/PasportRecord.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

bool cNajemniciItem::LoadData(cADODBRecordset& Recordset)
{
    return modMain::Trap(QStringLiteral("cNajemniciItem.LoadData"), false, [&] {
        if (Recordset.isEOF())
            return false;
        const QVariant id = EntityRows::ColumnValue(Recordset, QStringLiteral("ID"));
        if (vb::isNull(id))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        m_ID = vb::CLng(id);
        m_RowGUID = EntityRows::Text(Recordset, QStringLiteral("RowGUID"));
        m_Nazev = EntityRows::Text(Recordset, QStringLiteral("Nazev"));
        m_VariabilniSymbol = EntityRows::Text(Recordset, QStringLiteral("VariabilniSymbol"));
        return true;
    });
}
