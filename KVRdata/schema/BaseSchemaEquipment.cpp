// Equipment of flats, lifts and heating.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Amounts are CURRENCY, a fixed-point type exact to four decimals, whereas Pocet and Opotrebeni
// are SINGLE, which allows fractions but keeps only about seven significant digits.
const char* const VybaveniBytuColumns[] = {
    "ID          ", "COUNTER NOT NULL",
    "Pasport     ", "LONG NOT NULL",
    "Popis       ", "TEXT(50)",
    "Porizeni    ", "DATETIME",
    "Pocet       ", "SINGLE",
    "PorCena     ", "CURRENCY",
    "TypVybaveni ", "LONG",
    "Opotrebeni  ", "SINGLE",
    "Najemne     ", "CURRENCY",
    "PlatiOd     ", "DATETIME",
    "PlatiDo     ", "DATETIME",
    "Poznamka    ", "MEMO",
};
// TypVybaveni has no index, so selecting by kind alone has to scan the table.
const char* const VybaveniBytuIndexes[] = {
    "CREATE INDEX PrimaryKey ON VybaveniBytu (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON VybaveniBytu (ID);",
    "CREATE INDEX Pasport ON VybaveniBytu (Pasport);",
    "CREATE INDEX PlatiOd ON VybaveniBytu (PlatiOd);",
    "CREATE INDEX Porizeni ON VybaveniBytu (Porizeni);",
};

// PasportID may be Null here, while Pasport in VybaveniBytu and Vytapeni may not, so queries
// joining on it have to expect rows without a value.
const char* const VytahyColumns[] = {
    "ID        ", "COUNTER NOT NULL",
    "PasportID ", "LONG",
    "Oznaceni  ", "TEXT(50)",
    "TypVytahu ", "LONG",
    "Poznamka  ", "MEMO",
};
const char* const VytahyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Vytahy (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Vytahy (ID);",
    "CREATE INDEX Oznaceni ON Vytahy (Oznaceni);",
    "CREATE INDEX PasportID ON Vytahy (PasportID);",
};

// Neither Vytah nor PasportID is required, so an amount can be stored with either or both missing;
// the database does not check that they agree.
const char* const VytahyCastkyColumns[] = {
    "ID        ", "COUNTER NOT NULL",
    "Vytah     ", "LONG",
    "PasportID ", "LONG",
    "Castka    ", "CURRENCY",
    "PlatiOd   ", "DATETIME",
    "PlatiDo   ", "DATETIME",
    "Poznamka  ", "MEMO",
};
// The index named Patro covers PasportID; there is no column Patro. Code that opens an index by
// name has to use Patro, not the column name. Vytah has no index.
const char* const VytahyCastkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON VytahyCastky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON VytahyCastky (ID);",
    "CREATE INDEX Patro ON VytahyCastky (PasportID);",
    "CREATE INDEX PlatiOd ON VytahyCastky (PlatiOd);",
};

const char* const VytapeniColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Typ      ", "LONG",
    "Plocha   ", "SINGLE",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// Only the primary key is unique, so several rows with overlapping validity can exist for one
// Pasport.
const char* const VytapeniIndexes[] = {
    "CREATE INDEX PrimaryKey ON Vytapeni (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Vytapeni (ID);",
    "CREATE INDEX Pasport ON Vytapeni (Pasport);",
    "CREATE INDEX PlatiOd ON Vytapeni (PlatiOd);",
    "CREATE INDEX Typ ON Vytapeni (Typ);",
};

} // namespace

// As in the code books, no table here brings attributes, properties or a seed row, so units and
// meanings of codes such as TypVybaveni are not described in the database.
const Table VybaveniBytu{"VybaveniBytu", VybaveniBytuColumns, {}, {}, VybaveniBytuIndexes, nullptr};
const Table Vytahy{"Vytahy", VytahyColumns, {}, {}, VytahyIndexes, nullptr};
const Table VytahyCastky{"VytahyCastky", VytahyCastkyColumns, {}, {}, VytahyCastkyIndexes, nullptr};
const Table Vytapeni{"Vytapeni", VytapeniColumns, {}, {}, VytapeniIndexes, nullptr};

} // namespace baseschema
