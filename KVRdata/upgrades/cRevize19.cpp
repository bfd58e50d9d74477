/*
 * Adds columns to existing tables and then makes sure that four settings rows are there. blocks()
 * holds the columns as plain data; Run hands them one by one, in list order, to runBlock, which
 * works through the shared cUpgradeSchema object, and addDoubleSettings comes last. Nothing here
 * catches an error, so one raised by a block leaves the blocks after it and the settings undone.
 */
#include "KVRdata/upgrades/cRevize19.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "KVRdata/upgrades/UpgradeTexts.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "platform/core/vberror/VbError.h"

namespace {

using namespace upgradetext;

// The update text is looked at only while setProperties is true; a block that turns it off gets
// bare columns and no data statement.
struct ColumnBlock {
    QString table;
    QList<UpgradeField> fields;   // the first is the column the block tests
    bool setProperties = true;
    QString update = {};
};

const QString shortDate = QStringLiteral("Short date");

UpgradeField readingDone()
{
    return {QStringLiteral("ProvedenOdecet"), QStringLiteral("BIT"), falseText, yesNo,
            QStringLiteral("Příznak provedeného odečtu nezávisle na výsledné hodnotě"), checkBox};
}

// Najemnici and Predpisy each come twice because a block is tested by its own first column: a file
// that has Ucet but lacks Double_Klic skips the one block and still gets the other.
QList<ColumnBlock> blocks()
{
    return {
        {QStringLiteral("Predpisy"),
         {{QStringLiteral("Potvrzeno"), QStringLiteral("BIT"), falseText, yesNo,
           QStringLiteral("Příznak 'Peníze na cestě' pro sestavy upomínek a penalizace"), checkBox}},
         true, QStringLiteral("UPDATE Predpisy SET Predpisy.Potvrzeno = False;")},
        {QStringLiteral("PrijatePlatby"),
         {{QStringLiteral("Export"), QStringLiteral("DATETIME"), {}, shortDate, QStringLiteral("Datum exportu záznamu")},
          {QStringLiteral("Import"), QStringLiteral("DATETIME"), {}, shortDate, QStringLiteral("Datum importu záznamu")}}},
        {QStringLiteral("Najemnici"),
         {{QStringLiteral("Ucet"), QStringLiteral("TEXT(20)")},
          {QStringLiteral("SmerovyKod"), QStringLiteral("TEXT(4)")},
          {QStringLiteral("NazevBanky"), QStringLiteral("TEXT(50)")},
          {QStringLiteral("SidloBanky"), QStringLiteral("TEXT(50)")},
          {QStringLiteral("SpecifickySymbol"), QStringLiteral("TEXT(20)")}},
         false},
        {QStringLiteral("VyuctovaniPolozkyObdobi"), {readingDone()}, true,
         QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET VyuctovaniPolozkyObdobi.ProvedenOdecet = False;")},
        {QStringLiteral("VyuctovaniOsoby"), {readingDone()}, true,
         QStringLiteral("UPDATE VyuctovaniOsoby SET VyuctovaniOsoby.ProvedenOdecet = False;")},
        {QStringLiteral("Najemnici"),
         {{QStringLiteral("Double_Klic"), QStringLiteral("TEXT(10)"), {}, {},
           QStringLiteral("Pomocné pole pro identifikaci záznamu v tabulce ICO.DBF databáze DOUBLE 9.x")}}},
        {QStringLiteral("Predpisy"),
         {{QStringLiteral("Double_Doklad"), QStringLiteral("TEXT(10)"), {}, {},
           QStringLiteral("Pomocné pole pro identifikaci záznamu vytvořené faktury v databázi DOUBLE 9.x")}}},
    };
}

void runBlock(cUpgradeSchema& schema, const ColumnBlock& block)
{
    if (block.setProperties) {
        schema.addColumnBlock(block.table, block.fields, block.update);
        return;
    }
    // addColumnBlock makes this test itself; the plain path has to make it here, or a second run
    // would send ALTER TABLE for columns already there.
    if (!schema.hasColumn(block.table, block.fields.first().name))
        schema.appendColumns(block.table, block.fields);
}

void addDoubleSettings(cUpgradeSchema& schema)
{
    const auto rs = schema.services().OpenRecordset(QStringLiteral("SELECT * FROM ParametryKVR ORDER BY ValueName;"), 2);
    if (!rs)
        throw vb::VbError(91);
    cUpgradeSchema::ensureSetting(*rs, QStringLiteral("DOUBLEJOIN"), 3, 0);
    cUpgradeSchema::ensureSetting(*rs, QStringLiteral("DOUBLEACTIVE"), 3, 2003);
    cUpgradeSchema::ensureSetting(*rs, QStringLiteral("DOUBLECODEPAGE"), 3, 1);
    // No value is passed, so a new DOUBLE row leaves ValueLong unset, while the three above store
    // 0, 2003 and 1.
    cUpgradeSchema::ensureSetting(*rs, QStringLiteral("DOUBLE"), 1);
    rs->Close();
}

} // namespace

void cRevize19::Run(cUpgradeSchema& schema)
{
    for (const auto& block : blocks())
        runBlock(schema, block);
    addDoubleSettings(schema);
}
