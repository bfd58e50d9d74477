/*
 * Creates a base-schema file, runs the historic upgrade driver over it and reads the resulting
 * schema and rows back. The methods share db, which createFile replaces, so the readers answer for
 * the file made last. A test changes that file with exec, calls upgrade and then uses the readers.
 * hasTable and relationAttributes refresh their collection first, because statements run in
 * between may have changed the schema.
 */
#include "KVRdata/schema/tests/HistoricFixture.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDefs.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

void HistoricFixture::SetUp()
{
    createFile(QStringLiteral("data.mdb"));
}

// When the creation fails, the method returns before db is replaced, so db still belongs to the
// previous file, or is null if there was none.
void HistoricFixture::createFile(const QString& name)
{
    const QString file = kvrtest::path(name);
    cDatabaseCreate creator;
    jet::Error error;
    ASSERT_TRUE(creator.Create(file, &error)) << error.description.toStdString();
    db = std::make_shared<cDAODBServices>();
    db->Init(file);
}

void HistoricFixture::exec(std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
}

// Each call uses a new driver, so a second run takes nothing over from the first except what is in
// the file.
int HistoricFixture::upgrade(int from)
{
    cAgendaVerzeOld upgrade;
    upgrade.setDAODataDB(db);
    if (lastRevision)
        upgrade.setLastRevision(*lastRevision);
    return upgrade.ProverVerziDatabaze(from);
}

QVariantList HistoricFixture::column(const QString& sql)
{
    QVariantList values;
    const auto rs = db->OpenRecordset(sql, 4);
    EXPECT_TRUE(rs) << sql.toStdString();
    for (; rs && !rs->isEOF(); rs->MoveNext())
        values.append(rs->value(0));
    return values;
}

bool HistoricFixture::hasTable(const QString& table)
{
    db->TableDefs()->Refresh();
    return db->TableDefs()->contains(table);
}

bool HistoricFixture::hasColumn(const QString& table, const QString& name)
{
    return upgradetest::hasColumn(*db, table, name);
}

bool HistoricFixture::hasRelation(const QString& name)
{
    return relationAttributes(name) != -1;
}

int HistoricFixture::relationAttributes(const QString& name)
{
    db->Relations()->Refresh();
    const auto relation = db->Relations()->contains(name) ? db->Relations()->Item(name) : nullptr;
    return relation ? relation->Attributes() : -1;
}

QString HistoricFixture::property(const QString& table, const QString& field, const QString& name)
{
    const auto def = db->TableDefs()->Item(table);
    const auto f = def ? def->Fields().Item(field) : nullptr;
    const auto p = f && f->Properties().contains(name) ? f->Properties().Item(name) : nullptr;
    return p ? p->Value().toString() : QString();
}

QStringList HistoricFixture::shownBy(const QString& step)
{
    // The filter looks for the text anywhere, so "Revize_1" would also catch the messages of
    // Revize_10; pass the step's full name.
    return kvrtest::prompt().texts().filter(QStringLiteral("KVRdata.cAgendaVerzeOld.") + step);
}

// Compared with column(), it checks value and row count at once: repeat(5, 1) means exactly one
// row, holding 5.
QVariantList repeat(const QVariant& value, int count)
{
    return QVariantList(count, value);
}
