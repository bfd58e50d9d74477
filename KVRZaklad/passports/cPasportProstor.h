#pragma once
// The detail record of one non-residential space (a row of PasportyProstory): the flat
// record cut down to what a space has: its columns, rooms, rent and relations of persons, and
// the prescription of a month (without base rent).
#include "KVRZaklad/passports/PasportUnitRecord.h"

class cPasportProstor : public PasportUnitRecord {
public:
    cPasportProstor();
    ~cPasportProstor() override;

    QString CisloProstoru() const { return m_CisloProstoru; }
    void setCisloProstoru(const QString& value) { m_CisloProstoru = value; }

private:
    void ReadOwnColumns(cADODBRecordset& rs) override;
    void AppendOwnColumns(QVariantList& columns, QVariantList& values) const override;

    QString m_CisloProstoru;
};
