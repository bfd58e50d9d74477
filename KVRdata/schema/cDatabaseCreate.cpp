#include "KVRdata/schema/cDatabaseCreate.h"

#include "KVRdata/schema/BaseSchemaTables.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/guid/modGUID.h"

#include <QFile>
#include <QFileInfo>

namespace {

// VB's "Permission denied", the error of deleting a file that cannot be deleted.
constexpr int PermissionDenied = 70;

std::optional<bool> optionalFlag(baseschema::Flag flag)
{
    if (flag == baseschema::Flag::Unset)
        return std::nullopt;
    return flag == baseschema::Flag::Yes;
}

QVariant defaultValue(const baseschema::DefaultValue& value)
{
    switch (value.kind) {
    case baseschema::DefaultKind::Boolean:
        return QVariant(QByteArray(value.value) == "True");
    case baseschema::DefaultKind::Number:
        return QVariant(QByteArray(value.value).toInt());
    case baseschema::DefaultKind::Text:
        return QVariant(QString::fromUtf8(value.value));
    case baseschema::DefaultKind::None:
        break;
    }
    return {};
}

// A column name of a column list as the database knows it: without padding and brackets.
QString columnName(const char* listed)
{
    QString name = QString::fromUtf8(listed).trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// True when `table` is one of the relation's two tables and the other was made before it,
// so that the relation belongs right after this table.
bool completesRelation(const baseschema::Relation& relation, const QString& table,
                       std::span<const baseschema::Table* const> createdBefore)
{
    const QString other = table == QLatin1String(relation.table)          ? QString::fromUtf8(relation.foreignTable)
                          : table == QLatin1String(relation.foreignTable) ? QString::fromUtf8(relation.table)
                                                                          : QString();
    if (other.isEmpty())
        return false;
    for (const baseschema::Table* t : createdBefore) {
        if (other == QLatin1String(t->name))
            return true;
    }
    return false;
}

} // namespace

cDatabaseCreate::cDatabaseCreate() = default;
cDatabaseCreate::~cDatabaseCreate() = default;

bool cDatabaseCreate::Create(const QString& targetPath, jet::Error* error)
{
    // The engine keeps no workspace or account: the built-in workgroup account has no effect here.
    m_Error = {};
    CloseDatabase();
    bool ok = DeleteTarget(targetPath);
    if (ok) {
        m_Database = jet::Database::create(targetPath, &m_Error);
        ok = m_Database && BuildTables();
    }
    if (ok)
        CloseDatabase();
    if (error)
        *error = m_Error;
    return ok;
}

bool cDatabaseCreate::AddTable(const std::shared_ptr<jet::Database>& database, const baseschema::Table& table,
                               jet::Error* error)
{
    m_Error = {};
    m_Database = database;
    const bool ok = m_Database && BuildTable(table, baseschema::tables());
    m_Database.reset();
    if (error)
        *error = m_Error;
    return ok;
}

bool cDatabaseCreate::BuildTables()
{
    // One transaction for speed only: what was built is committed also after a failure.
    if (!m_Database->beginTrans())
        return EngineFailed();
    const auto tables = baseschema::tables();
    bool ok = true;
    for (size_t i = 0; ok && i < tables.size(); ++i)
        ok = BuildTable(*tables[i], tables.first(i));
    const jet::Error failure = m_Error;
    if (!m_Database->commitTrans())
        return EngineFailed();
    m_Error = failure;
    return ok;
}

bool cDatabaseCreate::BuildTable(const baseschema::Table& table,
                                 std::span<const baseschema::Table* const> createdBefore)
{
    const QString name = QString::fromUtf8(table.name);
    if (!CreateTable(name, table.columns) || !SetColumnSettings(table))
        return false;
    for (const char* statement : table.indexes) {
        if (!Execute(QString::fromUtf8(statement)))
            return false;
    }
    for (const baseschema::Relation& r : baseschema::relations()) {
        if (completesRelation(r, name, createdBefore)
            && !AddRelation(QString::fromUtf8(r.table), QString::fromUtf8(r.foreignTable),
                            QString::fromUtf8(r.field), QString::fromUtf8(r.foreignField), r.attributes))
            return false;
    }
    if (table.seed == nullptr)
        return true;
    return Execute(QString::fromUtf8(table.seed->head) + NewGuidString(false)
                   + QString::fromUtf8(table.seed->tail));
}

bool cDatabaseCreate::SetColumnSettings(const baseschema::Table& table)
{
    const QString name = QString::fromUtf8(table.name);
    for (size_t k = 0; k + 1 < table.columns.size(); k += 2) {
        const QString field = columnName(table.columns[k]);
        for (const baseschema::FieldAttributes& a : table.attributes) {
            if (field == QLatin1String(a.field)
                && !SetFieldAttributes(name, field, optionalFlag(a.allowZeroLength),
                                       defaultValue(a.defaultValue), optionalFlag(a.required)))
                return false;
        }
        for (const baseschema::FieldProperty& p : table.properties) {
            if (field == QLatin1String(p.field)
                && !AddFieldProperty(name, field, QString::fromUtf8(p.name), p.type, QString::fromUtf8(p.value)))
                return false;
        }
    }
    return true;
}

bool cDatabaseCreate::CreateTable(const QString& Table, std::span<const char* const> Columns)
{
    QString sql = QStringLiteral("CREATE TABLE ") + Table + QStringLiteral(" (");
    for (size_t k = 0; k + 1 < Columns.size(); k += 2) {
        if (k > 0)
            sql += QStringLiteral(", ");
        sql += QString::fromUtf8(Columns[k]).trimmed() + u' ' + QString::fromUtf8(Columns[k + 1]).trimmed();
    }
    sql += QStringLiteral(");");
    if (!Execute(sql))
        return false;
    m_Database->tableDefs().Refresh();
    return true;
}

bool cDatabaseCreate::SetFieldAttributes(const QString& Table, const QString& Field,
                                         std::optional<bool> AllowZeroLength, const QVariant& DefaultValue,
                                         std::optional<bool> Required)
{
    const auto field = FindField(Table, Field);
    if (!field)
        return EngineFailed();
    if (AllowZeroLength && !field->setAllowZeroLength(*AllowZeroLength))
        return EngineFailed();
    if (DefaultValue.isValid() && !field->setDefaultValue(DefaultValue))
        return EngineFailed();
    if (Required && !field->setRequired(*Required))
        return EngineFailed();
    return true;
}

bool cDatabaseCreate::AddFieldProperty(const QString& Table, const QString& Field, const QString& PropertyName,
                                       int PropertyType, const QString& Value)
{
    const auto field = FindField(Table, Field);
    if (!field)
        return EngineFailed();
    const QVariant value = PropertyType == baseschema::dbInteger ? QVariant(Value.toInt()) : QVariant(Value);
    return field->Properties().Append(field->CreateProperty(PropertyName, PropertyType, value)) || EngineFailed();
}

bool cDatabaseCreate::AddRelation(const QString& Table, const QString& ForeignTable, const QString& Field,
                                  const QString& ForeignField, int Attributes)
{
    const auto relation = m_Database->createRelation(Table + ForeignTable, Table, ForeignTable);
    if (!relation)
        return EngineFailed();
    relation->setAttributes(Attributes);
    const auto field = relation->CreateField(Field);
    if (!relation->Fields().Append(field))
        return EngineFailed();
    field->setForeignName(ForeignField);
    return m_Database->relations().Append(relation) || EngineFailed();
}

std::shared_ptr<jet::Field> cDatabaseCreate::FindField(const QString& Table, const QString& Field)
{
    const auto table = m_Database->tableDefs().Item(Table);
    return table ? table->Fields().Item(Field) : nullptr;
}

bool cDatabaseCreate::Execute(const QString& sql)
{
    return m_Database->execute(sql) || EngineFailed();
}

bool cDatabaseCreate::EngineFailed()
{
    m_Error = m_Database->lastError();
    return false;
}

bool cDatabaseCreate::DeleteTarget(const QString& targetPath)
{
    // Leftover journal files of an earlier file would be replayed into the new one.
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(targetPath + suffix);
        if (QFileInfo::exists(file.fileName()) && !file.remove()) {
            m_Error = {PermissionDenied, file.errorString(), QStringLiteral("KVRdata")};
            return false;
        }
    }
    return true;
}

void cDatabaseCreate::CloseDatabase()
{
    m_Database.reset();
}
