#pragma once
// What a recordset knows of one of its columns.
#include "platform/core/jet/JetTypes.h"

#include <QString>

namespace jet {

struct FieldInfo {
    QString name;                  // as the SELECT names it
    DataType type = DataType::Text;
    int size = 0;                  // characters of TEXT(n); 0 otherwise
    bool typeKnown = false;        // false for an expression of unknown type (values kept raw)
    bool autoIncrement = false;
    QString baseTable;             // "" for an expression
    QString baseColumn;
    bool key = false;              // part of its base table's primary key

    bool updatable() const { return !baseTable.isEmpty() && !autoIncrement; }
    // DefinedSize as ADO reports it: characters of text, bytes of the fixed types.
    int definedSize() const;
};

} // namespace jet
