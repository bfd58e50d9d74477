// Zelor accounting codes and the settings of a data file.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Defines a table of codes per unit and tenant and a table of named settings, both without
// declared relations. PasportCaption is as wide as Pasporty.Caption, so a full caption fits.
const char* const ZelorKVRIDColumns[] = {
    "ID             ", "COUNTER NOT NULL",
    "Pasport        ", "LONG NOT NULL",
    "PasportCaption ", "TEXT(50)",
    "Najemce        ", "LONG",
    "NajemceCaption ", "TEXT(50)",
    "ItemIDString   ", "TEXT(25) NOT NULL",
};
// ItemIDString is required but its index is not unique, so the engine does not stop two rows from
// sharing one code.
const char* const ZelorKVRIDIndexes[] = {
    "CREATE INDEX PrimaryKey ON ZelorKVRID (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON ZelorKVRID (ID);",
    "CREATE INDEX ItemIDString ON ZelorKVRID (ItemIDString);",
    "CREATE INDEX Najemce ON ZelorKVRID (Najemce);",
    "CREATE INDEX Pasport ON ZelorKVRID (Pasport);",
};

// UserID may be null, and UserID with ValueName is not unique: saving a setting twice by INSERT
// leaves two rows, so a writer should update an existing one.
const char* const ParametryKVRColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "UserID        ", "LONG",
    "ValueName     ", "TEXT(20) NOT NULL",
    "ValueType     ", "LONG NOT NULL",
    "ValueLong     ", "LONG",
    "ValueDouble   ", "DOUBLE",
    "ValueString   ", "MEMO",
    "ValueCurrency ", "CURRENCY",
};
const char* const ParametryKVRIndexes[] = {
    "CREATE INDEX PrimaryKey ON ParametryKVR (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON ParametryKVR (ID);",
    "CREATE INDEX UserID ON ParametryKVR (UserID);",
    "CREATE INDEX ValueName ON ParametryKVR (ValueName);",
};

} // namespace

const Table ZelorKVRID{"ZelorKVRID", ZelorKVRIDColumns, {}, {}, ZelorKVRIDIndexes, nullptr};
const Table ParametryKVR{"ParametryKVR", ParametryKVRColumns, {}, {}, ParametryKVRIndexes, nullptr};

} // namespace baseschema
