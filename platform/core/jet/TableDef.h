#pragma once
// A DAO TableDef: a table of the file, or an attached table (Connect and SourceTableName).
// A new one (Database::createTableDef) collects fields and indexes until TableDefs.Append.
// One that TableDefs lists reads its fields, indexes and properties when first asked for
// anything but its name, so listing the tables (or finding one by name) reads no table.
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
    jet::Fields& Fields();
    jet::Indexes& Indexes();
    jet::Properties& Properties();
    QString Connect() const;
    void setConnect(const QString& connect);
    QString SourceTableName() const;
    void setSourceTableName(const QString& name);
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
    // Binds it to the stored table of its name (spelt as stored), read at the first need.
    void bindLater(std::weak_ptr<Database> db);

private:
    bool fail(int number, const QString& text) const;
    // Reads what bindLater left unread.
    void settle() const;

    QString name_;
    QString connect_;
    QString sourceTableName_;
    int attributes_ = 0;
    bool stored_ = false;
    mutable bool unread_ = false;
    std::weak_ptr<Database> db_;
    jet::Fields fields_;
    jet::Indexes indexes_;
    jet::Properties properties_;
};

} // namespace jet
