// Code books of regions, groups and flat types; tables of dated values.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Each row carries its names as plain text, with no numbers pointing to other tables, so renaming
// a Kraj means updating all rows that hold it. No name is required.
const char* const RegionyColumns[] = {
    "ID    ", "COUNTER NOT NULL",
    "Kraj  ", "TEXT(50)",
    "Okres ", "TEXT(50)",
    "Obec  ", "TEXT(50)",
};
const char* const RegionyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Regiony (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Regiony (ID);",
    "CREATE INDEX Kraj ON Regiony (Kraj);",
    "CREATE INDEX Obec ON Regiony (Obec);",
    "CREATE INDEX Okres ON Regiony (Okres);",
};

const char* const SkupinyColumns[] = {
    "ID    ", "COUNTER NOT NULL",
    "Nazev ", "TEXT(50)",
};
const char* const SkupinyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Skupiny (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Skupiny (ID);",
    "CREATE INDEX Nazev ON Skupiny (Nazev);",
};

// Rows of different lists can share this table, told apart by the required TableID. The brackets
// are SQL quoting and not part of the name.
const char* const TabulkyColumns[] = {
    "ID        ", "COUNTER NOT NULL",
    "[TableID] ", "LONG NOT NULL",
    "Popis     ", "TEXT(100)",
    "Value1    ", "DOUBLE",
    "Value2    ", "DOUBLE",
    "Poradi    ", "LONG",
    "PlatiOd   ", "DATETIME",
    "PlatiDo   ", "DATETIME",
};
// No index spans TableID together with PlatiOd or Poradi, and none but the primary key is unique,
// so repeated positions or dates within one TableID are accepted.
const char* const TabulkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Tabulky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Tabulky (ID);",
    "CREATE INDEX PlatiOd ON Tabulky (PlatiOd);",
    "CREATE INDEX Poradi ON Tabulky (Poradi);",
    "CREATE INDEX [TableID] ON Tabulky ([TableID]);",
};

// IDKey has the same width as in TypyBytuKody, but no constraint links the two, so the database
// does not check that a key exists there.
const char* const TypBytuColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "IDKey    ", "TEXT(32)",
    "Typ      ", "LONG",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// Pasport is not unique, so one value can have several rows with different validity dates. PlatiOd
// is indexed but PlatiDo is not.
const char* const TypBytuIndexes[] = {
    "CREATE INDEX PrimaryKey ON TypBytu (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON TypBytu (ID);",
    "CREATE INDEX IDKey ON TypBytu (IDKey);",
    "CREATE INDEX Pasport ON TypBytu (Pasport);",
    "CREATE INDEX PlatiOd ON TypBytu (PlatiOd);",
    "CREATE INDEX Typ ON TypBytu (Typ);",
};

const char* const TypyBytuKodyColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "IDKey    ", "TEXT(32)",
    "Kod      ", "TEXT(10) NOT NULL",
    "Popis    ", "TEXT(50)",
    "Poznamka ", "MEMO",
};
// Kod is required but its index is not unique, unlike that of DruhySluzeb, so a repeated code
// raises no error in the database.
const char* const TypyBytuKodyIndexes[] = {
    "CREATE INDEX PrimaryKey ON TypyBytuKody (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON TypyBytuKody (ID);",
    "CREATE INDEX IDKey ON TypyBytuKody (IDKey);",
    "CREATE INDEX Kod ON TypyBytuKody (Kod);",
};

} // namespace

// The two empty braces mean no attributes and no properties, so no table of this file has a
// default value: a column left out of an INSERT stays Null, apart from the counter. The nullptr
// means no seed row.
const Table Regiony{"Regiony", RegionyColumns, {}, {}, RegionyIndexes, nullptr};
const Table Skupiny{"Skupiny", SkupinyColumns, {}, {}, SkupinyIndexes, nullptr};
const Table Tabulky{"Tabulky", TabulkyColumns, {}, {}, TabulkyIndexes, nullptr};
const Table TypBytu{"TypBytu", TypBytuColumns, {}, {}, TypBytuIndexes, nullptr};
const Table TypyBytuKody{"TypyBytuKody", TypyBytuKodyColumns, {}, {}, TypyBytuKodyIndexes, nullptr};

} // namespace baseschema
