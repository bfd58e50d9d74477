#pragma once
// What every historic upgrade step does to the data file: existence tests, statements, column
// settings, relations and settings rows. A failure of the step's own work throws
// HistoricStep::Failure, which Run turns into the step's error line; a failed statement is
// reported by the services object and the step goes on.
#include "jet/JetTypes.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class cDAODBServices;
namespace jet {
class Field;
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

    // Enforced, deletes cascade, left join.
    static constexpr int kCascadeLeft = 16781312;

    HistoricStep(cDAODBServices* db, const QString& name);

    // Runs the body; a failure writes "KVRdata.cAgendaVerzeOld.<name>: <n> - <text>", shows it
    // and gives false.
    bool Run(const std::function<void()>& body);

    bool HasTable(const QString& table);
    // The table must exist (a failure otherwise).
    bool HasColumn(const QString& table, const QString& column);
    bool HasRelation(const QString& name);
    bool HasQuery(const QString& name);

    // Through the services object; a failure is reported there, and the result only tells it.
    bool Execute(const QString& sql);
    // Each in turn; false when any failed.
    bool ExecuteAll(std::initializer_list<const char*> statements);
    // The column after a refresh of the table's fields (a failure when missing).
    std::shared_ptr<jet::Field> Column(const QString& table, const QString& column);
    void Apply(const QString& table, std::initializer_list<ColumnSetting> settings);
    // True when the group was added.
    bool AddColumns(const ColumnGroup& group);
    void CreateRelation(const QString& name, const QString& table, const QString& foreignTable,
                        const QString& foreignField, int attributes = kCascadeLeft);
    // Creates the saved query when none of that name exists.
    void CreateQuery(const QString& name, const QString& sql);
    // Gives an existing saved query a new text (a failure when it is missing).
    void SetQuerySql(const QString& name, const QString& sql);
    // Adds each settings row whose name no row of ParametryKVR has, whatever its user.
    void AddSettings(std::initializer_list<SettingRow> rows);
    // An updatable recordset (a failure when it cannot be opened).
    std::shared_ptr<jet::Recordset> Open(const QString& sql);
    // A recordset call that failed is a failure with the recordset's error.
    void Check(const jet::Recordset& rs, bool ok) const;
    // Gives the table a RowGUID column, indexed and filled in every row. A missing table is a
    // failure of the calling step; a later error is logged here and gives false.
    bool TableAddFieldGUID(const QString& table);

    [[noreturn]] void Fail(int number, const QString& description) const;

private:
    std::shared_ptr<jet::TableDef> Table(const QString& table);
    // Whether a collection of the open file holds the name (a failure when none can be read).
    template <class Collection>
    bool Holds(Collection* collection, const QString& name) const;
    [[noreturn]] void FailWithEngineError() const;
    void SetColumn(jet::Field& field, const ColumnSetting& setting);
    void FillGuids(const QString& table);

    cDAODBServices* m_db;
    QString m_name;
};
