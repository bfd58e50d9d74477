/*
 * Adds to the shared unit record the one column of its own, CisloProstoru: the constructor names
 * the table, and the two overrides read the column and append its name and value for writing.
 */
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/core/entity/EntityRows.h"

#include "KVRdata/access/cADODBRecordset.h"

cPasportProstor::cPasportProstor()
    : PasportUnitRecord(QStringLiteral("cPasportProstor"), QStringLiteral("PasportyProstory"))
{
}

cPasportProstor::~cPasportProstor() = default;

void cPasportProstor::ReadOwnColumns(cADODBRecordset& rs)
{
    m_CisloProstoru = EntityRows::Text(rs, QStringLiteral("CisloProstoru"));
}

void cPasportProstor::AppendOwnColumns(QVariantList& columns, QVariantList& values) const
{
    columns << QStringLiteral("CisloProstoru");
    values << EntityRows::TextValue(m_CisloProstoru);
}
