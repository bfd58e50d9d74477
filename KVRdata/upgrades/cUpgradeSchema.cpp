/*
 * Carries out schema changes for the upgrade steps on the data file behind m_Services. Lookups
 * read the engine's schema, while changes go through SQL statements, the DAO-style collections or
 * a list of edited columns handed to alterColumns. A failure that ends a step leaves as
 * vb::VbError, for example from fail() with the engine's last error or from require() with that of
 * the services object; execute() lets a failed statement pass. In a column block the order is
 * fixed: test the first column, add the columns, set their properties, run the data statement.
 */
#include "KVRdata/upgrades/cUpgradeSchema.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/Property.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vberror/VbError.h"

namespace {

constexpr int dbText = 10;
constexpr int dbInteger = 3;

} // namespace

cUpgradeSchema::cUpgradeSchema(cDAODBServices& services) : m_Services(services) {}

void cUpgradeSchema::fail()
{
    const auto db = m_Services.Database();
    // With no database, or with no error recorded in it, there is nothing to quote, so the general
    // object-not-set error stands in.
    if (!db || !db->lastError())
        throw vb::VbError(jet::err::ObjectNotSet);
    // Copied before clearError, because the exception still needs its number and text.
    const jet::Error error = db->lastError();
    db->clearError();
    throw vb::VbError(error.number, error.description);
}

// The existence tests ask the engine's schema, which the collections would be read from: the
// steps change the file through this connection only.
jet::Schema* cUpgradeSchema::schema()
{
    if (!m_Services.TableDefs())   // opens the file when it is not open yet
        return nullptr;
    return &m_Services.Database()->schema();
}

bool cUpgradeSchema::hasTable(const QString& table)
{
    const jet::Schema* s = schema();
    return s && s->table(table);
}

bool cUpgradeSchema::hasRelation(const QString& name)
{
    const jet::Schema* s = schema();
    return s && s->relation(name);
}

bool cUpgradeSchema::hasQuery(const QString& name)
{
    const jet::Schema* s = schema();
    return s && s->query(name);
}

std::shared_ptr<jet::TableDef> cUpgradeSchema::tableDef(const QString& table)
{
    auto* tables = m_Services.TableDefs();
    auto def = tables ? tables->Item(table) : nullptr;
    if (!def)
        fail();
    return def;
}

bool cUpgradeSchema::hasColumn(const QString& table, const QString& column)
{
    jet::Schema* s = schema();
    const jet::TableInfo* info = s ? s->table(table) : nullptr;
    // tableDef raises when the collection lacks the table too; the fail() after it covers a table
    // that the collection finds and the schema does not, so info is never null below.
    if (!info) {
        tableDef(table);   // fails as the collection does
        fail();
    }
    return info->column(column);
}

void cUpgradeSchema::execute(const QString& sql)
{
    m_Services.Execute(sql);
}

void cUpgradeSchema::require(const QString& sql)
{
    if (m_Services.Execute(sql))
        return;
    const int number = m_Services.LastError();
    throw vb::VbError(number, m_Services.ErrorDescription());
}

void cUpgradeSchema::SetFieldProperties(jet::TableDef& TableDef, const QString& Field,
                                        const std::optional<QVariant>& DefaultValue,
                                        const std::optional<QString>& Format,
                                        const std::optional<QString>& Description,
                                        const std::optional<int>& DisplayControl)
{
    // Each property is appended to the live field by its own call, whereas setProperties below
    // gathers its changes into one. An argument left out leaves that property alone, but an empty
    // text that is passed is still appended.
    const auto field = TableDef.Fields().Item(Field);
    if (!field)
        fail();
    if (DefaultValue && !field->setDefaultValue(*DefaultValue))
        fail();
    const auto append = [&](const QString& name, int type, const QVariant& value) {
        if (!field->Properties().Append(field->CreateProperty(name, type, value)))
            fail();
    };
    if (Format)
        append(QStringLiteral("Format"), dbText, *Format);
    if (Description)
        append(QStringLiteral("Description"), dbText, *Description);
    if (DisplayControl)
        append(QStringLiteral("DisplayControl"), dbInteger, *DisplayControl);
}

// The properties of all the fields go to the file together: the table is rebuilt once at most.
void cUpgradeSchema::setProperties(const QString& table, const QList<UpgradeField>& fields)
{
    jet::Schema* s = schema();
    const jet::TableInfo* info = s ? s->table(table) : nullptr;
    if (!info) {
        tableDef(table);   // fails as the collection does
        fail();
    }
    QList<jet::ColumnInfo> changed;
    for (const auto& f : fields) {
        const jet::ColumnInfo* stored = info->column(f.name);
        // appendColumns goes past a failed ALTER TABLE, so a column that was not made comes to
        // light here.
        if (!stored)
            throw vb::VbError(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection."));
        // A copy is edited: the schema's own record stays as it is until alterColumns takes the
        // whole list, so an error on a later field leaves the table unchanged.
        jet::ColumnInfo column = *stored;
        // A default of false is a valid QVariant and is written; only a QVariant without a value
        // leaves the stored default alone.
        if (f.defaultValue.isValid())
            column.defaultValue = jet::Field::defaultExpression(f.defaultValue);
        if (!f.format.isEmpty())
            AppendProperty(column, QStringLiteral("Format"), dbText, f.format);
        if (!f.description.isEmpty())
            AppendProperty(column, QStringLiteral("Description"), dbText, f.description);
        if (f.displayControl)
            AppendProperty(column, QStringLiteral("DisplayControl"), dbInteger, f.displayControl);
        changed << column;
    }
    if (!s->alterColumns(table, changed))
        fail();
}

void cUpgradeSchema::AppendProperty(jet::ColumnInfo& column, const QString& name, int type, const QVariant& value)
{
    for (const auto& p : column.properties)
        if (jet::sameName(p.name, name))
            throw vb::VbError(jet::err::PropertyExists,
                              QStringLiteral("Can't append. An object with that name already exists in the collection."));
    column.properties.append(jet::PropertyInfo{name, type, value});
}

void cUpgradeSchema::appendColumns(const QString& table, const QList<UpgradeField>& fields)
{
    for (const auto& f : fields)
        execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;").arg(table, f.name, f.type));
}

void cUpgradeSchema::addColumns(const QString& table, const QList<UpgradeField>& fields)
{
    appendColumns(table, fields);
    setProperties(table, fields);
}

bool cUpgradeSchema::addColumnBlock(const QString& table, const QList<UpgradeField>& fields, const QString& update)
{
    if (hasColumn(table, fields.first().name))
        return false;
    addColumns(table, fields);
    // Runs last because it writes to the columns just added; for Predpisy in step 19 it sets
    // Potvrzeno to False in the rows already there.
    if (!update.isEmpty())
        require(update);
    return true;
}

void cUpgradeSchema::createTable(const QString& table, const QString& createSql, const QStringList& indexSql,
                                 const QList<UpgradeField>& fields)
{
    // A failed statement raises at once, so the indexes are not tried without the table, nor the
    // properties without the indexes.
    require(createSql);
    for (const auto& sql : indexSql)
        require(sql);
    setProperties(table, fields);
}

void cUpgradeSchema::ensureRelation(const QString& name, const QString& table, const QString& foreignTable,
                                    int attributes, const QString& foreignName)
{
    if (hasRelation(name))
        return;
    const auto relation = m_Services.CreateRelation(name, table, foreignTable);
    if (!relation)
        fail();
    relation->setAttributes(attributes);
    // The field carries the name of the key in the primary table, ID, and its foreign name is the
    // column in foreignTable that refers to it.
    const auto field = relation->CreateField(QStringLiteral("ID"));
    field->setForeignName(foreignName);
    if (!relation->Fields().Append(field) || !m_Services.Relations()->Append(relation))
        fail();
}

void cUpgradeSchema::deleteRelation(const QString& name)
{
    if (hasRelation(name) && !m_Services.Relations()->Delete(name))
        fail();
}

bool cUpgradeSchema::TableAddFieldGUID(const QString& Table)
{
    // Stands outside the try, so the error for a missing table reaches the caller instead of the
    // log.
    if (hasColumn(Table, QStringLiteral("RowGUID")))
        return true;
    try {
        // If this fails, execute goes past it, but the index on the missing column then fails
        // through require and the catch below reports it.
        execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN RowGUID TEXT(32);").arg(Table));
        // Without its index the column is not what the callers rely on: report it.
        require(QStringLiteral("CREATE INDEX RowGUID ON %1 (RowGUID);").arg(Table));
        const auto field = tableDef(Table)->Fields().Item(QStringLiteral("RowGUID"));
        if (!field || !field->setRequired(false))
            fail();
        fillGuids(Table);
        return true;
    } catch (const vb::VbError& e) {
        const QString where = QStringLiteral("cAgendaVerze.TableAddFieldGUID(Table:'%1'").arg(Table);
        kvrdata::LogError(where, e.number(), e.description(), true);
        return false;
    }
}

void cUpgradeSchema::fillGuids(const QString& table)
{
    const auto rs = m_Services.OpenRecordset(table, 2);
    if (!rs)
        throw vb::VbError(jet::err::ObjectNotSet);
    rs->MoveFirst();
    if (!fillRowGuids(*rs))
        throw vb::VbError(rs->lastError().number, rs->lastError().description);
    rs->Close();
}

bool cUpgradeSchema::fillRowGuids(jet::Recordset& rs)
{
    // Each row is written by its own Edit and Update, and a RowGUID that was there is replaced.
    // The first failure ends the loop, so the rows after it are not visited.
    for (; !rs.isEOF(); rs.MoveNext()) {
        if (!rs.Edit() || !rs.setValue(QStringLiteral("RowGUID"), NewGuidString(false)) || !rs.Update())
            return false;
    }
    return true;
}

void cUpgradeSchema::ensureSetting(jet::Recordset& rs, const QString& name, int valueType, const QVariant& valueLong)
{
    const auto raise = [&rs] { throw vb::VbError(rs.lastError().number, rs.lastError().description); };
    rs.FindKey(QStringLiteral("ValueName"), name);
    // FindKey's result is not used: an error is told by lastError, a missing name by NoMatch.
    if (rs.lastError())
        raise();
    if (!rs.NoMatch())
        return;
    // The chain stops at the first call that fails, so Update is not reached with a half-filled
    // row. Without a valueLong, as for DOUBLE in step 19, the ValueLong column is not written at
    // all.
    const bool ok = rs.AddNew() && rs.setValue(QStringLiteral("UserID"), 0) && rs.setValue(QStringLiteral("ValueName"), name)
        && rs.setValue(QStringLiteral("ValueType"), valueType)
        && (!valueLong.isValid() || rs.setValue(QStringLiteral("ValueLong"), valueLong)) && rs.Update();
    if (!ok)
        raise();
}
