#pragma once
// A DAO TableDef: a table of the file, or an attached table (Connect and SourceTableName).
// A new one (Database::createTableDef) collects fields and indexes until TableDefs.Append.
#include "platform/core/jet/Fields.h"
#include "platform/core/jet/Indexes.h"
#include "platform/core/jet/Properties.h"

namespace jet {

class TableDef {
public:
    explicit TableDef(const QString& name = QString());

    QString Name() const { return name_; }
    // Only before the table is appended (3219 afterwards).
    bool setName(const QString& name);
    jet::Fields& Fields() { return fields_; }
    jet::Indexes& Indexes() { return indexes_; }
    jet::Properties& Properties() { return properties_; }
    QString Connect() const { return connect_; }
    void setConnect(const QString& connect) { connect_ = connect; }
    QString SourceTableName() const { return sourceTableName_; }
    void setSourceTableName(const QString& name) { sourceTableName_ = name; }
    int Attributes() const;
    void setAttributes(int attributes) { attributes_ = attributes; }
    // Points an attached table at its (new) Connect and source and reads it again.
    bool RefreshLink();

    std::shared_ptr<Field> CreateField(const QString& name = QString(), DataType type = DataType::Text, int size = 0);
    std::shared_ptr<Index> CreateIndex(const QString& name = QString());
    std::shared_ptr<Property> CreateProperty(const QString& name = QString(), int type = int(DataType::Text),
                                             const QVariant& value = QVariant());

    TableInfo info() const;
    bool isStored() const { return stored_; }
    // The database a new definition will be appended to.
    void setDatabase(std::weak_ptr<Database> db) { db_ = std::move(db); }
    // Binds the definition to the stored table of its name and reads it.
    void bindTo(std::weak_ptr<Database> db);

private:
    bool fail(int number, const QString& text) const;

    QString name_;
    QString connect_;
    QString sourceTableName_;
    int attributes_ = 0;
    bool stored_ = false;
    std::weak_ptr<Database> db_;
    jet::Fields fields_;
    jet::Indexes indexes_;
    jet::Properties properties_;
};

} // namespace jet
