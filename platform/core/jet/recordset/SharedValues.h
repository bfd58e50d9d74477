#pragma once
// Values repeat down the columns of a large result: texts (names, periods, addresses, accounts)
// anywhere in it, dates and amounts in runs of rows. While one result is read, a column's value
// equal to one read before is the same converted value, not a new conversion and copy. A column
// whose texts are mostly different stops keeping them, so keys and notes cost only the first rows.
// Dates are kept by value: a year of prescriptions holds few different ones.
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/StoredValue.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace jet {

class SharedValues {
public:
    explicit SharedValues(const std::vector<FieldInfo>& fields);
    // The value of a column of the current result row, converted by the column's type.
    QVariant value(sqlite3_stmt* stmt, int column);
    // The same of a value copied out of the row. A value its type cannot hold (money beyond
    // its range) reads as Null and is kept as the result's damage.
    QVariant value(const StoredValue& stored, int column);

    // The first value that could not be read: its column, its row (from 1, the rows read in
    // column order) and VB's error number of the conversion.
    struct Damage {
        int column = 0;
        qint64 row = 0;
        int error = 0;
    };
    const std::optional<Damage>& damage() const { return damage_; }

private:
    struct Column {
        std::unordered_map<std::string_view, QString> texts;
        std::deque<QByteArray> keys;   // the bytes the views above point into
        std::string_view lastKey;      // the text of the row before, when kept: runs of rows repeat it
        QString lastText;
        int textsSeen = 0;
        bool sharingTexts = true;
        int lastType = 0;              // SQLite's type of the value before; 0 for none
        qint64 lastBits = 0;           // its integer, or the bits of its double
        QVariant last;                 // and what it converted to
        // Dates converted before (through the local time zone, which is slow): stored as
        // integers, and as doubles by their bits.
        std::unordered_map<qint64, QVariant> dates[2];
    };
    QVariant converted(Column& column, const FieldInfo& field, const StoredValue& value, qint64 bits);
    QString text(Column& column, const StoredValue& value);
    void noteText(Column& column);

    QVariant convertedValue(const StoredValue& stored, int column);

    const std::vector<FieldInfo>& fields_;
    std::vector<Column> columns_;
    qint64 rows_ = 0;
    std::optional<Damage> damage_;
};

} // namespace jet
