#pragma once
// Parses Jet DDL: CREATE TABLE, CREATE [UNIQUE] INDEX … [WITH PRIMARY | DISALLOW NULL |
// IGNORE NULL], DROP TABLE, DROP INDEX x ON t, ALTER TABLE … ADD/DROP/ALTER [COLUMN] and
// ADD/DROP CONSTRAINT.
#include "platform/core/jet/DdlCommand.h"
#include "platform/core/jet/sql/Token.h"

#include <optional>

namespace jet {

class DdlParser {
public:
    // Whether the statement is DDL that the engine itself runs (CREATE/DROP/ALTER).
    static bool isDdl(const QString& jetSql);
    // The parsed statement, or nullopt with `error` set (3134 / 3259).
    static std::optional<DdlCommand> parse(const QString& jetSql, Error* error);

private:
    explicit DdlParser(QList<sql::Token> tokens);

    std::optional<DdlCommand> statement();
    bool createTable(DdlCommand& cmd);
    bool createIndex(DdlCommand& cmd, bool unique);
    bool alterTable(DdlCommand& cmd);
    bool columnDefinition(DdlCommand& cmd, ColumnInfo& column, bool forAlter);
    bool columnType(ColumnInfo& column);
    bool columnConstraint(DdlCommand& cmd, ColumnInfo& column, const QString& constraintName);
    bool tableConstraint(DdlCommand& cmd);
    bool nameList(QList<IndexField>& fields, bool withOrder);
    bool indexOptions(IndexInfo& index);
    QString defaultValue();

    const sql::Token& peek(int ahead = 0) const;
    bool word(QStringView w);
    bool punct(QStringView p);
    bool expectWord(QStringView w);
    bool expectPunct(QStringView p);
    std::optional<QString> name();
    bool fail(int number, const QString& text);

    QList<sql::Token> tokens_;
    int pos_ = 0;
    Error error_;
};

} // namespace jet
