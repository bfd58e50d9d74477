#pragma once
// One node of a parsed criteria text (see Criteria.h).
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/sql/RowAccessor.h"
#include <QList>
#include <memory>
#include <optional>

namespace jet::sql {

class CriteriaNode {
public:
    enum class Kind { Column, Literal, Compare, Like, IsNull, In, Between, And, Or, Not };
    using Ptr = std::shared_ptr<const CriteriaNode>;

    Kind kind = Kind::Literal;
    QString name;      // Column: the column; Compare: the operator
    QString qualifier; // Column: the table it is qualified with, if any
    QVariant literal;  // Literal
    bool negated = false; // Not Like, Is Not Null, Not In, Not Between
    Dialect dialect = Dialect::Dao;
    QList<Ptr> children; // And / Or: all the conditions of one chain

    bool isValue() const { return kind == Kind::Column || kind == Kind::Literal; }
    // Predicates: True, False or Null (unknown).
    std::optional<bool> test(const RowAccessor& row) const;
    // Values: the column's or the literal's value.
    QVariant value(const RowAccessor& row) const;
    QString jetSql() const;
    void collectColumns(QStringList& out) const;
};

} // namespace jet::sql
