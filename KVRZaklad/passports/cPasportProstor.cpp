#include "passports/cPasportProstor.h"

#include "access/cADODBRecordset.h"

cPasportProstor::cPasportProstor()
    : PasportUnitRecord(QStringLiteral("cPasportProstor"), QStringLiteral("PasportyProstory"))
{
}

cPasportProstor::~cPasportProstor() = default;

void cPasportProstor::ReadOwnColumns(cADODBRecordset& rs)
{
    m_CisloProstoru = PasportRecord::Text(rs, QStringLiteral("CisloProstoru"));
}

void cPasportProstor::AppendOwnColumns(QVariantList& columns, QVariantList& values) const
{
    columns << QStringLiteral("CisloProstoru");
    values << PasportRecord::TextValue(m_CisloProstoru);
}
