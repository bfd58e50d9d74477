#pragma once
// What every historic upgrade step does to the data file: existence tests, statements, column
// settings, relations and settings rows. A failure of the step's own work throws
// HistoricStep::Failure, which Run turns into the step's error line; a failed statement is
// reported by the services object and the step goes on.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class cDAODBServices;
namespace jet {
class Field;
class Schema;
struct ColumnInfo;
struct TableInfo;
class QueryDef;
class Recordset;
class TableDef;
}

class HistoricStep {
public:
    struct Failure {
        int number;
        QString description;
    };

    // One setting of a column, applied in the order given: "Format", "Description",
    // "DisplayControl", "DecimalPlaces" (created properties), "DefaultValue",
    // "AllowZeroLength", "Required" (settings of the column itself).
    struct ColumnSetting {
        const char* column;
        const char* setting;
        QVariant value;
    };
    struct SettingRow {
        const char* name;
        int type;
        QVariant longValue = QVariant();
        // Written to ValueString when given (the column takes no zero-length text).
        QVariant stringValue = QVariant();
    };

    // Columns added together, guarded by the first: when it exists nothing of the group is
    // done; otherwise the statements run, the settings are applied and the update fills rows.
    struct ColumnGroup {
        const char* table;
        const char* column;
        std::initializer_list<const char*> statements;
        std::initializer_list<ColumnSetting> settings;
        const char* update = nullptr;
    };

    // A table made by its statements (CREATE TABLE, then its indexes) and given its settings.
    struct NewTable {
        const char* name;
        std::initializer_list<const char*> statements;
        std::initializer_list<ColumnSetting> settings;
    };

    // Enforced, deletes cascade, left join.
    static constexpr int kCascadeLeft = 16781312;
    // Not enforced, left join.
    static constexpr int kLeftNotEnforced = 16777218;
    // Not enforced, right join.
    static constexpr int kRightNotEnforced = 33554434;

    HistoricStep(cDAODBServices* db, const QString& name);

    // Runs the body; a failure writes "KVRdata.cAgendaVerzeOld.<name>: <n> - <text>", shows it
    // and gives false.
    bool Run(const std::function<void()>& body);

    // Run for a step with an OK flag: true only when the body completed and returned true.
    bool RunChecked(const std::function<bool()>& body);

    bool HasTable(const QString& table);
    // The table must exist (a failure otherwise).
    bool HasColumn(const QString& table, const QString& column);
    bool HasRelation(const QString& name);
    bool HasQuery(const QString& name);

    // Through the services object; a failure is reported there, and the result only tells it.
    bool Execute(const QString& sql);
    // Each in turn; false when any failed.
    bool ExecuteAll(std::initializer_list<const char*> statements);
    // Runs head + a new GUID + tail: a seed row that carries its own RowGUID literal.
    bool ExecuteWithGuid(const QString& head, const QString& tail);
    // True when the table was missing and has been made.
    bool AddTable(const NewTable& table);
    // The column after a refresh of the table's fields (a failure when missing).
    std::shared_ptr<jet::Field> Column(const QString& table, const QString& column);
    void Apply(const QString& table, std::initializer_list<ColumnSetting> settings);
    // True when the group was added.
    bool AddColumns(const ColumnGroup& group);
    void CreateRelation(const QString& name, const QString& table, const QString& foreignTable,
                        const QString& foreignField, int attributes = kCascadeLeft);
    // The relation "Pasporty<table>" from a unit to the table's rows in its column Pasport.
    void CreatePassportRelation(const QString& foreignTable);
    // A money column of a new table: default 0, shown as "Standard", with its description.
    void ApplyAmount(const QString& table, const char* column, const QString& description);
    // A statement whose failure ends the step: a copy that a destructive statement relies on.
    void ExecuteOrFail(const QString& sql);
    // Gives every row of the SELECT the values that `values` returns for it (none: the row
    // stays as it is).
    void EditRows(const QString& sql, const std::function<QVariantMap(const jet::Recordset&)>& values);
    // Whether the saved query gives that output column (a failure when the query is missing;
    // a query that cannot be run gives none).
    bool QueryHasColumn(const QString& name, const QString& column);
    // The text of a saved query (a failure when it is missing).
    QString QuerySql(const QString& name);
    // A new text for an existing saved query, its failure passed over silently.
    bool TrySetQuerySql(const QString& name, const QString& sql);
    // Deletes the relation where it exists, a failure passed over silently.
    void DeleteRelation(const QString& name);
    // Deletes a property of a column where it has one, a failure passed over silently.
    void DeleteProperty(const QString& table, const QString& column, const QString& property);
    // Runs the body in one transaction: committed when it completes, rolled back on a failure.
    void InTransaction(const std::function<void()>& body);
    // Creates the saved query when none of that name exists.
    void CreateQuery(const QString& name, const QString& sql);
    // Gives an existing saved query a new text (a failure when it is missing).
    void SetQuerySql(const QString& name, const QString& sql);
    // Adds each settings row whose name no row of ParametryKVR has, whatever its user.
    void AddSettings(std::initializer_list<SettingRow> rows);
    // An updatable recordset (a failure when it cannot be opened).
    std::shared_ptr<jet::Recordset> Open(const QString& sql);
    // AddNew, the values in their order, Update.
    void AddRecord(jet::Recordset& rs, const QList<std::pair<QString, QVariant>>& values) const;
    // On a recordset of the space template (PasportyPolozky of TypPasportu 3): adds the
    // table-valued item `key` under the rent group NAJEMNE when no row has that key. False when
    // the key exists or the template has no rent group to hang it on.
    bool AddSpaceTemplateItem(jet::Recordset& spaces, const QString& key, const QString& caption, int order) const;
    // Gives every space passport a `key` value row under each of its top-level NAJEMNE values.
    bool AddSpaceValues(const QString& key);
    // A recordset call that failed is a failure with the recordset's error.
    void Check(const jet::Recordset& rs, bool ok) const;
    // Gives the table a RowGUID column, indexed and filled in every row. A missing table is a
    // failure of the calling step; a later error is logged here and gives false.
    bool TableAddFieldGUID(const QString& table);
    // TableAddFieldGUID on each table in turn while it succeeds; false at the first failure.
    bool TableAddFieldGUIDs(std::initializer_list<const char*> tables);

    // A statement whose failure ends the step, with the engine's error.
    void Require(const QString& sql);
    // Gives every row of the table a new key of 32 hex digits in the column.
    void FillKeys(const QString& table, const QString& column);

    [[noreturn]] void Fail(int number, const QString& description) const;

private:
    std::shared_ptr<jet::TableDef> Table(const QString& table);
    // The saved query (a failure when it is missing).
    std::shared_ptr<jet::QueryDef> Query(const QString& name);
    // Whether a collection of the open file holds the name (a failure when none can be read).
    template <class Collection>
    bool Holds(Collection* collection, const QString& name) const;
    [[noreturn]] void FailWithEngineError() const;
    void SetColumn(jet::ColumnInfo& column, const ColumnSetting& setting) const;
    jet::Schema& Schema() const;
    // The table as the schema holds it (a failure when it is missing).
    const jet::TableInfo& TableInfo(const QString& table) const;
    void FillGuids(const QString& table);

    cDAODBServices* m_Database;
    QString m_Name;
};
