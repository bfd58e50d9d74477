/*
 * Reads a closing's rows with their display texts and writes a single row's prescription link
 * straight to the table, without saving the rest of the row.
 */
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vberror/VbError.h"

// After each bulk write the rows are read back as new objects, so pointers taken before it no
// longer belong to the collection.
cVyuctovaniZaverkaPolozky::cVyuctovaniZaverkaPolozky()
    : cSettlementCollection({.Reload = enmQuickReload::Always})
{
}

void cVyuctovaniZaverkaPolozky::RowRead(cSettlementItem& Item, cADODBRecordset& rs)
{
    static_cast<cVyuctovaniZaverkaPolozkyItm&>(Item).LoadAdditionals(rs);
}

void cVyuctovaniZaverkaPolozky::UpdatePredpis(const QString& Key)
{
    const TypedPtr row = Item(Key);
    if (!row)
        throw vb::VbError(vb::err::ItemNotFound);
    const auto connection = Connection();
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    // The row is addressed by its ID, so it must be stored already. A failed UPDATE raises, which
    // lets OdstranitPredpisy roll back.
    EntityCheck::Require(connection->Execute(QStringLiteral("UPDATE VyuctovaniZaverkaPolozky SET "
                                                            "VyuctovaniZaverkaPolozky.Predpis = %1 WHERE "
                                                            "(((VyuctovaniZaverkaPolozky.ID)=%2));")
                                                 .arg(row->Predpis())
                                                 .arg(row->ID()),
                                             nullptr, 1),
                         connection->CallError());
}
