// Residents, co-residents and the relation of the tenant to a unit.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Defines three tables that record facts about a unit over time, each row tied to a Pasport number
// and a span from PlatiOd to PlatiDo. Both dates may be null in all three, so queries by date must
// handle missing bounds. PocetObyvatel is also the name of a column in the table PocetObyvatel,
// and being SINGLE it can hold a count such as 2.5.
const char* const PocetObyvatelColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "Pasport       ", "LONG NOT NULL",
    "PocetObyvatel ", "SINGLE",
    "PlatiOd       ", "DATETIME",
    "PlatiDo       ", "DATETIME",
    "Poznamka      ", "MEMO",
};
const char* const PocetObyvatelIndexes[] = {
    "CREATE INDEX PrimaryKey ON PocetObyvatel (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PocetObyvatel (ID);",
    "CREATE INDEX Pasport ON PocetObyvatel (Pasport);",
    "CREATE INDEX PlatiOd ON PocetObyvatel (PlatiOd);",
};

const char* const SpolubydliciColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Jmeno    ", "TEXT(50)",
    "RC       ", "TEXT(12)",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// Unlike the other two tables here, this one has no index on PlatiOd; a date filter relies on
// Pasport to narrow the rows.
const char* const SpolubydliciIndexes[] = {
    "CREATE INDEX PrimaryKey ON Spolubydlici (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Spolubydlici (ID);",
    "CREATE INDEX Pasport ON Spolubydlici (Pasport);",
};

const char* const VztahNajemceColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Vztah    ", "LONG",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// Vztah is indexed but may be null, and several rows for one Pasport can share the same value.
const char* const VztahNajemceIndexes[] = {
    "CREATE INDEX PrimaryKey ON VztahNajemce (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON VztahNajemce (ID);",
    "CREATE INDEX Pasport ON VztahNajemce (Pasport);",
    "CREATE INDEX PlatiOd ON VztahNajemce (PlatiOd);",
    "CREATE INDEX Vztah ON VztahNajemce (Vztah);",
};

} // namespace

const Table PocetObyvatel{"PocetObyvatel", PocetObyvatelColumns, {}, {}, PocetObyvatelIndexes, nullptr};
const Table Spolubydlici{"Spolubydlici", SpolubydliciColumns, {}, {}, SpolubydliciIndexes, nullptr};
const Table VztahNajemce{"VztahNajemce", VztahNajemceColumns, {}, {}, VztahNajemceIndexes, nullptr};

} // namespace baseschema
