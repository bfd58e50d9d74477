/*
 * Gives the historic upgrade steps their tools and one place where their errors end. Run executes
 * a step's body; helpers inside it throw Failure through Fail, FailWithEngineError or Check, and
 * Run logs it and turns it into false. Helpers that create a table, column group, relation or
 * query test first and leave one that is already there as it is. Execute and ExecuteAll just
 * return their result, while Require and ExecuteOrFail make a failed statement end the body. Run
 * tests m_Database before the body, and helpers that use it directly count on that.
 */
#include "KVRdata/upgrades/historic/HistoricStep.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/guid/modGUID.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "platform/core/vberror/VbError.h"

#include <algorithm>

namespace {

const QString kClass = QStringLiteral("KVRdata.cAgendaVerzeOld.");
constexpr int kNotSet = jet::err::ObjectNotSet;

QString ErrorText(int number, const QString& description)
{
    return QString::number(number) + QStringLiteral(" - ") + description;
}

int PropertyType(const QString& setting)
{
    // The names listed here are stored as a number or a flag; any other, such as Format or
    // Description, falls through to Text. A new property of another type has to be added here, or
    // it is written as text.
    if (setting == u"DisplayControl" || setting == u"ColumnWidth" || setting == u"ColumnOrder")
        return int(jet::DataType::Integer);
    if (setting == u"ColumnHidden")
        return int(jet::DataType::Boolean);
    if (setting == u"DecimalPlaces")
        return int(jet::DataType::Byte);
    return int(jet::DataType::Text);
}

} // namespace

HistoricStep::HistoricStep(cDAODBServices* db, const QString& name) : m_Database(db), m_Name(name) {}

bool HistoricStep::Run(const std::function<void()>& body)
{
    // Only Failure is caught, so other exceptions, vb::VbError among them, pass through to the
    // caller. A helper that can meet a VbError has to turn it into a Failure first, as SetColumn
    // does.
    try {
        if (!m_Database)
            Fail(kNotSet, QStringLiteral("Object variable not set."));
        body();
        return true;
    } catch (const Failure& failure) {
        kvrdata::WriteLog(kClass + m_Name + QStringLiteral(": ") + ErrorText(failure.number, failure.description),
                          true, kvrdata::kErrorButtons);
        return false;
    }
}

bool HistoricStep::RunChecked(const std::function<bool()>& body)
{
    // False has two sources: a Failure, which Run logs, and a body that returns false, which is
    // not logged here. ok is read after Run has returned, since && evaluates its left side first.
    bool ok = false;
    return Run([&] { ok = body(); }) && ok;
}

void HistoricStep::Fail(int number, const QString& description) const
{
    throw Failure{number, description};
}

void HistoricStep::FailWithEngineError() const
{
    // Every path ends in a throw, so callers can use a pointer after their null test without an
    // else.
    const auto database = m_Database->Database();
    const jet::Error error = database ? database->lastError() : jet::Error{};
    if (error)
        Fail(error.number, error.description);
    Fail(kNotSet, QStringLiteral("Object variable not set."));
}

void HistoricStep::Check(const jet::Recordset& rs, bool ok) const
{
    // The call under test has already run as the argument ok; rs is asked only for the reason. If
    // it gives number 0, kNotSet is reported with whatever text the recordset has.
    if (!ok)
        Fail(rs.lastError().number ? rs.lastError().number : kNotSet, rs.lastError().description);
}

void HistoricStep::AddRecord(jet::Recordset& rs, const QList<std::pair<QString, QVariant>>& values) const
{
    // Values are set in list order between AddNew and Update; a failure on one of them throws
    // before Update, so the new row is not stored.
    Check(rs, rs.AddNew());
    for (const auto& [name, value] : values)
        Check(rs, rs.setValue(name, value));
    Check(rs, rs.Update());
}

bool HistoricStep::AddSpaceTemplateItem(jet::Recordset& spaces, const QString& key, const QString& caption,
                                        int order) const
{
    // The first search guards against a second item with this key; the second one moves to the
    // NAJEMNE row that the new item hangs under. False covers both an item already there and a
    // missing NAJEMNE row.
    Check(spaces, spaces.FindKey(QStringLiteral("KEY"), key));
    if (!spaces.NoMatch())
        return false;
    Check(spaces, spaces.FindKey(QStringLiteral("KEY"), QStringLiteral("NAJEMNE")));
    if (spaces.NoMatch())
        return false;
    // Read while NAJEMNE is still the current row, before AddNew starts another.
    const int parent = spaces.value(QStringLiteral("ID")).toInt();
    AddRecord(spaces, {{QStringLiteral("TypPasportu"), 3},
                       {QStringLiteral("Parent"), parent},
                       {QStringLiteral("Child"), false},
                       {QStringLiteral("Nazev"), caption},
                       {QStringLiteral("Key"), key},
                       {QStringLiteral("ValueType"), 64},
                       {QStringLiteral("Poradi"), order},
                       {QStringLiteral("Show"), true}});
    return true;
}

bool HistoricStep::AddSpaceValues(const QString& key)
{
    // Each NAJEMNE row with GroupID Null of a passport of type 3 gives one new row that points
    // back to it by GroupID. The conditions on PasportyHodnoty drop passports without any value,
    // in spite of the LEFT JOIN. Rows with this key are not looked for, so a second call inserts
    // them again.
    return Execute(QStringLiteral("INSERT INTO PasportyHodnoty ( GroupID, PasportID, ValueName, ValueType ) SELECT "
                                  "PasportyHodnoty.ID, PasportyHodnoty.PasportID, %1 AS [Key], 64 AS ValueType FROM "
                                  "Pasporty LEFT JOIN PasportyHodnoty ON Pasporty.ID = PasportyHodnoty.PasportID WHERE "
                                  "(((Pasporty.PasportType)=3) AND ((PasportyHodnoty.GroupID) Is Null) AND "
                                  "((PasportyHodnoty.ValueName)='NAJEMNE'));")
                       .arg(jet::textLiteral(key)));
}

std::shared_ptr<jet::TableDef> HistoricStep::Table(const QString& table)
{
    if (!Holds(m_Database->TableDefs(), table))
        Fail(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection."));
    return m_Database->TableDefs()->Item(table);
}

template <class Collection>
bool HistoricStep::Holds(Collection* collection, const QString& name) const
{
    if (!collection)
        Fail(kNotSet, QStringLiteral("Object variable not set."));
    return collection->contains(name);   // read again by itself after every change of the schema
}

// The existence tests ask the engine's schema: the step changes the file through this connection
// only, and the schema is what the collections would be read from.
jet::Schema& HistoricStep::Schema() const
{
    if (!m_Database || !m_Database->TableDefs())   // opens the file when it is not open yet
        Fail(kNotSet, QStringLiteral("Object variable not set."));
    return m_Database->Database()->schema();
}

const jet::TableInfo& HistoricStep::TableInfo(const QString& table) const
{
    const jet::TableInfo* info = Schema().table(table);
    if (!info)
        Fail(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection."));
    return *info;
}

bool HistoricStep::HasTable(const QString& table)
{
    return Schema().table(table) != nullptr;
}

bool HistoricStep::HasColumn(const QString& table, const QString& column)
{
    return TableInfo(table).column(column) != nullptr;
}

bool HistoricStep::HasRelation(const QString& name)
{
    return Schema().relation(name) != nullptr;
}

bool HistoricStep::HasQuery(const QString& name)
{
    return Schema().query(name) != nullptr;
}

bool HistoricStep::Execute(const QString& sql)
{
    return m_Database->Execute(sql);
}

bool HistoricStep::ExecuteAll(std::initializer_list<const char*> statements)
{
    bool ok = true;
    // Execute stands left of && so that every statement runs; with ok on the left, the first
    // failure would keep the rest from being sent.
    for (const char* sql : statements)
        ok = Execute(QString::fromUtf8(sql)) && ok;
    return ok;
}

bool HistoricStep::ExecuteWithGuid(const QString& head, const QString& tail)
{
    // The GUID goes in as it is, so quotes around it must come from head and tail.
    return Execute(head + NewGuidString(false) + tail);
}

bool HistoricStep::AddTable(const NewTable& table)
{
    const QString name = QString::fromUtf8(table.name);
    if (HasTable(name))
        return false;
    ExecuteAll(table.statements);
    // Called for its check alone: ExecuteAll goes past failed statements, and this fails the step
    // if the table was not made. Settings need the table, so they follow.
    TableInfo(name);
    Apply(name, table.settings);
    return true;
}

std::shared_ptr<jet::Field> HistoricStep::Column(const QString& table, const QString& column)
{
    const auto def = Table(table);
    auto field = def->Fields().Item(column);
    if (!field)
        FailWithEngineError();
    return field;
}

// The settings of one table go to the file together: the table is rebuilt once at most.
void HistoricStep::Apply(const QString& table, std::initializer_list<ColumnSetting> settings)
{
    if (settings.size() == 0)
        return;
    const jet::TableInfo& info = TableInfo(table);
    QList<jet::ColumnInfo> changed;
    // Several settings of one column gather in one entry of changed. ApplyAmount passes three for
    // the same column: the first copies the stored column, the other two find that copy and add to
    // it. Without this, the list would hold the column three times.
    for (const ColumnSetting& setting : settings) {
        const QString name = QString::fromUtf8(setting.column);
        auto column = std::find_if(changed.begin(), changed.end(),
                                   [&](const jet::ColumnInfo& c) { return jet::sameName(c.name, name); });
        if (column == changed.end()) {
            const jet::ColumnInfo* stored = info.column(name);
            if (!stored)
                Fail(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection."));
            changed.append(*stored);
            // append can move the list's storage, so the iterator is taken anew.
            column = changed.end() - 1;
        }
        SetColumn(*column, setting);
    }
    if (!Schema().alterColumns(table, changed))
        FailWithEngineError();
}

bool HistoricStep::AddColumns(const ColumnGroup& group)
{
    const QString table = QString::fromUtf8(group.table);
    // One column stands for the group: when it is there, the statements, the settings and the
    // update are all skipped, which keeps the update from overwriting data entered since.
    if (HasColumn(table, QString::fromUtf8(group.column)))
        return false;
    ExecuteAll(group.statements);
    if (!HasColumn(table, QString::fromUtf8(group.column)))
        FailWithEngineError();   // the statement that adds it failed
    Apply(table, group.settings);
    if (group.update)
        Execute(QString::fromUtf8(group.update));
    return true;
}

void HistoricStep::SetColumn(jet::ColumnInfo& column, const ColumnSetting& setting) const
{
    const QString name = QString::fromUtf8(setting.setting);
    // DefaultValue, AllowZeroLength and Required are members of the column record; any other name
    // becomes an entry in its property list, which refuses a name already there.
    if (name == u"DefaultValue")
        column.defaultValue = jet::Field::defaultExpression(setting.value);
    else if (name == u"AllowZeroLength")
        column.allowZeroLength = setting.value.toBool();
    else if (name == u"Required")
        column.required = setting.value.toBool();
    else {
        try {
            cUpgradeSchema::AppendProperty(column, name, PropertyType(name), setting.value);
        } catch (const vb::VbError& e) {
            Fail(e.number(), e.description());
        }
    }
}

void HistoricStep::CreateRelation(const QString& name, const QString& table, const QString& foreignTable,
                                  const QString& foreignField, int attributes)
{
    if (HasRelation(name))
        return;
    const auto relation = m_Database->CreateRelation(name, table, foreignTable);
    if (!relation)
        FailWithEngineError();
    relation->setAttributes(attributes);
    const auto field = relation->CreateField(QStringLiteral("ID"));
    if (!relation->Fields().Append(field))
        FailWithEngineError();
    field->setForeignName(foreignField);
    if (!m_Database->Relations()->Append(relation))
        FailWithEngineError();
}

void HistoricStep::CreatePassportRelation(const QString& foreignTable)
{
    const QString passports = QStringLiteral("Pasporty");
    // For Mistnosti this makes the relation PasportyMistnosti from Pasporty.ID to
    // Mistnosti.Pasport. The attributes are left to the default of the declaration.
    CreateRelation(passports + foreignTable, passports, foreignTable, QStringLiteral("Pasport"));
}

void HistoricStep::CreateQuery(const QString& name, const QString& sql)
{
    if (HasQuery(name))
        return;
    if (!m_Database->CreateQueryDef(name, sql))
        Fail(m_Database->CallError().number ? m_Database->CallError().number : kNotSet, m_Database->CallError().description);
}

void HistoricStep::SetQuerySql(const QString& name, const QString& sql)
{
    jet::QueryDefs* queries = m_Database->QueryDefs();
    const auto query = queries ? queries->Item(name) : nullptr;
    // A missing query and refused SQL both end the step here; TrySetQuerySql treats the same two
    // cases as a plain false.
    if (!query || !query->setSQL(sql))
        FailWithEngineError();
}

void HistoricStep::ApplyAmount(const QString& table, const char* column, const QString& description)
{
    Apply(table, {ColumnSetting{column, "DefaultValue", 0}, ColumnSetting{column, "Format", QStringLiteral("Standard")},
                  ColumnSetting{column, "Description", description}});
}

void HistoricStep::ExecuteOrFail(const QString& sql)
{
    if (!Execute(sql))
        FailWithEngineError();
}

void HistoricStep::EditRows(const QString& sql, const std::function<QVariantMap(const jet::Recordset&)>& values)
{
    const auto rs = Open(sql);
    for (; !rs->isEOF(); Check(*rs, rs->MoveNext())) {
        // values sees the current row and returns the columns to write, by name. An empty map
        // leaves the row untouched; continue still runs the checked MoveNext in the loop head, so
        // the walk goes on.
        const QVariantMap row = values(*rs);
        if (row.isEmpty())
            continue;
        Check(*rs, rs->Edit());
        for (auto it = row.begin(); it != row.end(); ++it)
            Check(*rs, rs->setValue(it.key(), it.value()));
        Check(*rs, rs->Update());
    }
    rs->Close();
}

std::shared_ptr<jet::QueryDef> HistoricStep::Query(const QString& name)
{
    if (!HasQuery(name))
        Fail(jet::err::FieldNotFound, QStringLiteral("Item not found in this collection."));
    return m_Database->QueryDefs()->Item(name);
}

bool HistoricStep::QueryHasColumn(const QString& name, const QString& column)
{
    // Called for its check: a query that does not exist fails the step, whereas one that cannot be
    // run counts below as lacking the column.
    Query(name);
    const auto database = m_Database->Database();
    const auto rows = database->query(QStringLiteral("SELECT * FROM [%1];").arg(name));
    if (!rows) {
        // Cleared so that a later FailWithEngineError does not report this expected error as its
        // own.
        database->clearError();
        return false;
    }
    return rows->columnNames().contains(column, Qt::CaseInsensitive);
}

QString HistoricStep::QuerySql(const QString& name)
{
    return Query(name)->SQL();
}

bool HistoricStep::TrySetQuerySql(const QString& name, const QString& sql)
{
    jet::QueryDefs* queries = m_Database->QueryDefs();
    const auto query = queries ? queries->Item(name) : nullptr;
    return query && query->setSQL(sql);
}

void HistoricStep::DeleteRelation(const QString& name)
{
    if (HasRelation(name))
        m_Database->Relations()->Delete(name);
}

void HistoricStep::DeleteProperty(const QString& table, const QString& column, const QString& property)
{
    auto& properties = Column(table, column)->Properties();
    if (properties.contains(property))
        properties.Delete(property);
}

void HistoricStep::InTransaction(const std::function<void()>& body)
{
    if (!m_Database->BeginTrans())
        FailWithEngineError();
    // Rolls back on a Failure and passes it on, so that Run still logs it. The body has to report
    // its errors as Failure, since no other exception type is caught here.
    try {
        body();
    } catch (const Failure&) {
        m_Database->RollBack();
        throw;
    }
    if (!m_Database->CommitTrans())
        Fail(m_Database->CallError().number ? m_Database->CallError().number : kNotSet, m_Database->CallError().description);
}

std::shared_ptr<jet::Recordset> HistoricStep::Open(const QString& sql)
{
    auto rs = m_Database->OpenRecordset(sql, 2);
    if (!rs)
        Fail(kNotSet, QStringLiteral("Object variable not set."));
    return rs;
}

void HistoricStep::AddSettings(std::initializer_list<SettingRow> rows)
{
    const auto rs = Open(QStringLiteral("SELECT * FROM ParametryKVR ORDER BY ValueName;"));
    for (const SettingRow& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        Check(*rs, rs->FindKey(QStringLiteral("ValueName"), name));
        // A name already there is passed over with its values unchanged; a new row gets ValueLong
        // and ValueString only where the entry supplies them.
        if (!rs->NoMatch())
            continue;
        Check(*rs, rs->AddNew());
        Check(*rs, rs->setValue(QStringLiteral("UserID"), 0));
        Check(*rs, rs->setValue(QStringLiteral("ValueName"), name));
        Check(*rs, rs->setValue(QStringLiteral("ValueType"), row.type));
        if (row.longValue.isValid())
            Check(*rs, rs->setValue(QStringLiteral("ValueLong"), row.longValue));
        if (row.stringValue.isValid())
            Check(*rs, rs->setValue(QStringLiteral("ValueString"), row.stringValue));
        Check(*rs, rs->Update());
    }
    rs->Close();
}

bool HistoricStep::TableAddFieldGUID(const QString& table)
{
    // Outside the try: a missing table ends the step, while a Failure after this point is logged
    // here and gives false.
    if (HasColumn(table, QStringLiteral("RowGUID")))
        return true;
    try {
        Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN RowGUID TEXT(32);").arg(table));
        Execute(QStringLiteral("CREATE INDEX RowGUID ON %1 (RowGUID);").arg(table));
        // The results of the two statements above are not looked at, so a column that was not
        // added shows up here, when Column cannot find it.
        if (!Column(table, QStringLiteral("RowGUID"))->setRequired(false))
            FailWithEngineError();
        FillGuids(table);
        return true;
    } catch (const Failure& failure) {
        kvrdata::WriteLog(kClass + QStringLiteral("TableAddFieldGUID(Table:'") + table + QStringLiteral("': ")
                              + ErrorText(failure.number, failure.description),
                          true, kvrdata::kErrorButtons);
        return false;
    }
}

bool HistoricStep::TableAddFieldGUIDs(std::initializer_list<const char*> tables)
{
    // Stops at the first failure. Tables done before it are skipped on the next run because they
    // have the column by then.
    for (const char* table : tables)
        if (!TableAddFieldGUID(QString::fromUtf8(table)))
            return false;
    return true;
}

void HistoricStep::FillGuids(const QString& table)
{
    const auto rs = Open(table);
    Check(*rs, cUpgradeSchema::fillRowGuids(*rs));
    rs->Close();
}

void HistoricStep::Require(const QString& sql)
{
    if (Execute(sql))
        return;
    const int number = m_Database->LastError();
    Fail(number ? number : kNotSet, m_Database->ErrorDescription());
}

void HistoricStep::FillKeys(const QString& table, const QString& column)
{
    const auto rs = Open(table);
    for (; !rs->isEOF(); Check(*rs, rs->MoveNext())) {
        // Every row gets a new value, including rows that had one, so this suits only a column
        // whose old values may be lost.
        Check(*rs, rs->Edit());
        Check(*rs, rs->setValue(column, NewGuidString(false)));
        Check(*rs, rs->Update());
    }
    rs->Close();
}
