#pragma once
// A source of tables and their rows: what a data file of the Windows version holds, read by
// MdbFile from the Jet file itself, or given by tests without one.
//
// Values travel as the engine's values (see platform/core/jet/JetTypes.h): Null as QVariant(),
// Yes/No bool, Byte/Integer/Long int, Single float, Double double, Currency vb::Currency,
// Date/Time QDateTime, Text and Memo QString, OLE and Binary QByteArray. A Decimal column comes
// as its exact digits in a QString ("-12.50"), a Replication ID as "{XXXXXXXX-XXXX-...}".
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace jet {

struct SourceColumn {
    QString name;
    DataType type = DataType::Text;
    int size = 0;                 // characters of a Text column
    bool autoIncrement = false;   // AutoNumber
    bool decimal = false;         // Decimal (type is then Double)
    int precision = 0;
    int scale = 0;
};

struct SourceTable {
    QString name;
    QList<SourceColumn> columns;
};

class TableSource {
public:
    virtual ~TableSource() = default;

    // The user tables with their columns in the file's order.
    virtual QList<SourceTable> tables() = 0;
    // Gives every row of the table, values in the order of its columns, until `row` returns
    // false. False when the table cannot be read to its end (see lastError()).
    virtual bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) = 0;
    virtual Error lastError() const = 0;
};

} // namespace jet
