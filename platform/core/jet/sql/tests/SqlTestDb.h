#pragma once
// An in-memory SQLite database with the Jet functions, a small Czech fixture and a schema
// lookup over it, for running translated statements and reading their results.
#include "platform/core/jet/sql/SchemaLookup.h"
#include "platform/core/jet/sql/Translator.h"
#include <QHash>
#include <QStringList>
#include <QVariantList>

struct sqlite3;

class SqlTestDb : public jet::sql::SchemaLookup {
public:
    SqlTestDb();
    ~SqlTestDb() override;

    sqlite3* handle() const { return db_; }
    // Runs plain SQLite SQL; fails the test on an error.
    void exec(const QString& sql);
    // Translates and runs a Jet statement with the parameters bound in order. The rows come
    // back as text: columns joined by '|', rows by ';', Null as "NULL", whole REALs as integers.
    QString run(const QString& jetSql, jet::Dialect dialect = jet::Dialect::Dao, const QVariantList& params = {});
    // The SQLite error text of the last run, empty when it succeeded.
    QString lastError() const { return lastError_; }

    void addQuery(const QString& name, const QString& jetText) { queries_.insert(name.toLower(), jetText); }

    jet::sql::ObjectKind objectKind(const QString& name) const override;
    QString queryText(const QString& name) const override;
    std::optional<jet::DataType> columnType(const QString& table, const QString& column) const override;
    QStringList columns(const QString& table) const override;

private:
    sqlite3* db_ = nullptr;
    QHash<QString, QString> queries_;
    QString lastError_;
};
