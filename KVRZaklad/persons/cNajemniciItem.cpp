#include "persons/cNajemniciItem.h"

#include "access/cADODBRecordset.h"
#include "core/modMain.h"
#include "passports/PasportRecord.h"
#include "passports/PasportRows.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"
#include "vb/VbVariant.h"

bool cNajemniciItem::LoadData(cADODBRecordset& Recordset)
{
    return modMain::Trap(QStringLiteral("cNajemniciItem.LoadData"), false, [&] {
        if (Recordset.isEOF())
            return false;
        const QVariant id = PasportRows::Field(Recordset, QStringLiteral("ID"));
        if (vb::isNull(id))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        m_ID = vb::CLng(id);
        m_RowGUID = PasportRecord::Text(Recordset, QStringLiteral("RowGUID"));
        m_Nazev = PasportRecord::Text(Recordset, QStringLiteral("Nazev"));
        m_VariabilniSymbol = PasportRecord::Text(Recordset, QStringLiteral("VariabilniSymbol"));
        return true;
    });
}
