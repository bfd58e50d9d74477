#pragma once
// The restricted expression language of list filters, saved selections and the
// recordset criteria (ADO Filter / Find, DAO FindFirst): known columns, literals
// (numbers, 'text', "text", #dates#, True/False, Null), comparisons, Like, Is [Not] Null,
// In (...), Between, And / Or / Not and parentheses. Anything else (functions,
// subqueries, statements, unknown names) is refused with a clear message.
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/sql/RowAccessor.h"
#include <QStringList>
#include <memory>

namespace jet::sql {

class CriteriaNode;

class Criteria {
public:
    Criteria();
    ~Criteria();
    Criteria(const Criteria&);
    Criteria& operator=(const Criteria&);
    Criteria(Criteria&&) noexcept;
    Criteria& operator=(Criteria&&) noexcept;

    // Parses a criteria text. `knownColumns` empty: any name is taken as a column
    // (checked against the row when matching); else names must be among them.
    // Like takes the dialect's wildcards (Ado: % _, Dao: * ? # [..]).
    static Criteria parse(const QString& text, Dialect dialect, const QStringList& knownColumns = {});

    bool isValid() const { return !error_ && root_; }
    const Error& error() const { return error_; }
    // Column names the criteria read (as written).
    QStringList columns() const;

    // Whether the row meets the criteria (Null comparisons are false, as in SQL).
    bool matches(const RowAccessor& row) const;
    // The criteria as a Jet SQL expression, names [bracketed] and literals rebuilt,
    // safe to put after WHERE in a Jet statement in the same dialect.
    QString jetSql() const;

private:
    std::shared_ptr<const CriteriaNode> root_;
    Error error_;
};

// Shorthand for the recordsets.
inline Criteria parseCriteria(const QString& text, Dialect dialect, const QStringList& knownColumns = {})
{
    return Criteria::parse(text, dialect, knownColumns);
}

} // namespace jet::sql
