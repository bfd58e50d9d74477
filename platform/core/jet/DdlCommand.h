#pragma once
// One Jet data-definition statement, parsed (see DdlParser).
#include "platform/core/jet/SchemaTypes.h"

namespace jet {

struct DdlCommand {
    enum class Kind {
        CreateTable,
        DropTable,
        CreateIndex,
        DropIndex,
        AddColumns,
        DropColumn,
        AlterColumn,
        AddConstraint,     // indexes / relations of `table` after the fact
        DropConstraint,    // an index or a relation named `name`
    };
    Kind kind = Kind::CreateTable;
    TableInfo table;                 // name always; columns and indexes where the kind has them
    QString name;                    // the index, column or constraint named by the statement
    QList<RelationInfo> relations;   // FOREIGN KEY / REFERENCES clauses
};

} // namespace jet
