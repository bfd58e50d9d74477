#pragma once
// The pieces every upgrade step is made of: lookups that tell whether an object is there,
// statements, column properties, new tables and relations. A failure that ends the step is
// raised as vb::VbError with the engine's number and text; the step's handler reports it.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class cDAODBServices;
namespace jet {
class Recordset;
class Schema;
class TableDef;
struct ColumnInfo;
}

// One column a step adds or makes: its DDL type and the properties set afterwards. An invalid
// default and an empty text or a display control 0 mean "not set".
struct UpgradeField {
    QString name;
    QString type;
    QVariant defaultValue = {};
    QString format = {};
    QString description = {};
    int displayControl = 0;
};

class cUpgradeSchema {
public:
    explicit cUpgradeSchema(cDAODBServices& services);

    cDAODBServices& services() { return m_Services; }

    bool hasTable(const QString& table);
    // The table must exist (else the step fails); true when it has the column.
    bool hasColumn(const QString& table, const QString& column);
    bool hasRelation(const QString& name);
    bool hasQuery(const QString& name);
    std::shared_ptr<jet::TableDef> tableDef(const QString& table);

    // A statement whose failure the services object reports and the step goes past.
    void execute(const QString& sql);
    // A statement whose failure ends the step (an index, a table, a data move).
    void require(const QString& sql);

    void SetFieldProperties(jet::TableDef& TableDef, const QString& Field,
                            const std::optional<QVariant>& DefaultValue = std::nullopt,
                            const std::optional<QString>& Format = std::nullopt,
                            const std::optional<QString>& Description = std::nullopt,
                            const std::optional<int>& DisplayControl = std::nullopt);
    // Sets the properties of the fields, all in one change of the table.
    void setProperties(const QString& table, const QList<UpgradeField>& fields);
    // Adds a property to a column being changed; a property of that name there already raises.
    static void AppendProperty(jet::ColumnInfo& column, const QString& name, int type, const QVariant& value);
    // One ALTER TABLE per field; their properties are left as the engine makes them.
    void appendColumns(const QString& table, const QList<UpgradeField>& fields);
    // One ALTER TABLE per field, then their properties.
    void addColumns(const QString& table, const QList<UpgradeField>& fields);
    // A block guarded by its first field: when the table lacks it, adds the fields and runs
    // the data statement (whose failure ends the step). False when the block was skipped.
    bool addColumnBlock(const QString& table, const QList<UpgradeField>& fields, const QString& update = QString());
    // CREATE TABLE, its indexes, then the properties of its columns.
    void createTable(const QString& table, const QString& createSql, const QStringList& indexSql,
                     const QList<UpgradeField>& fields);
    // A relation from Table.ID to ForeignTable.ForeignName, made when it is missing.
    void ensureRelation(const QString& name, const QString& table, const QString& foreignTable,
                        int attributes, const QString& foreignName);
    void deleteRelation(const QString& name);

    // Gives a table the column RowGUID with its index and fills it on every row. A missing
    // table raises; any other failure is reported here and gives false.
    bool TableAddFieldGUID(const QString& Table);

    // Adds the settings row Name (UserID 0) to the open ParametryKVR recordset when missing; a
    // row that is there keeps its value and type.
    static void ensureSetting(jet::Recordset& rs, const QString& name, int valueType,
                              const QVariant& valueLong = QVariant());

    // Gives every row from the current one on a new RowGUID. False at the first failed call,
    // whose error the recordset keeps.
    static bool fillRowGuids(jet::Recordset& rs);

    [[noreturn]] void fail();

private:
    void fillGuids(const QString& table);
    // The open file's schema (null when it cannot be opened).
    jet::Schema* schema();

    cDAODBServices& m_Services;
};
