#pragma once
// The closing ORDER BY of a SELECT done in memory once its rows are read. SQLite sorting a large
// result through the Czech collation held the whole result twice and compared names letter by
// letter (most of the time of opening a year's prescriptions); here each different text gets its
// collation key once. The statement runs without its ORDER BY, each term added as a hidden
// column at the end of its select list, read as SQLite stores it; the rows are then put in
// SQLite's order for them: Null, numbers by value, texts by JETCZ, binary data by bytes.
// Rows level on every term keep the order they were read in (SQLite leaves it open).
#include "platform/core/jet/recordset/FieldInfo.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace jet {

class ResultOrder {
public:
    // The order of a Jet statement when it can be done here: one SELECT (no UNION, TOP, DISTINCT,
    // grouping, crosstab, INTO or PARAMETERS) closing with ORDER BY terms that hold neither a
    // parameter nor a column number. Otherwise an invalid order, and the statement runs as it is.
    static ResultOrder of(const QString& jetSql);

    bool isValid() const { return terms_ > 0; }
    // The statement without its ORDER BY, the terms as its last result columns.
    const QString& unorderedSql() const { return sql_; }
    int hiddenColumns() const { return terms_; }
    // Puts the rows in order by the hidden columns, then drops those from the rows and the fields.
    void apply(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows) const;

private:
    QString sql_;
    int terms_ = 0;
    std::vector<bool> descending_;
};

} // namespace jet
