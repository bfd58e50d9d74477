// Building, floor and space records, attribute templates and values.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Holds the layouts of five tables, each a column list and an index list joined in a Table object
// at the end. The lists have static storage, so the spans in those objects stay valid for the
// whole run. PasportyDum has fixed columns, while PasportyHodnoty stores one named value per row.
// The links between rows are plain LONG numbers with no declared relation, so deleting a row
// leaves the rows that carry its number in place.
const char* const PasportyDumColumns[] = {
    "ID              ", "COUNTER NOT NULL",
    "Nazev           ", "TEXT(100)",
    "Group           ", "BIT NOT NULL",
    "Kraj            ", "LONG",
    "Okres           ", "LONG",
    "Obec            ", "LONG",
    "TypDomu         ", "LONG",
    "Vlastnictvi     ", "LONG",
    "Ulice           ", "TEXT(50)",
    "CisloPopisne    ", "TEXT(10)",
    "CisloOrientacni ", "TEXT(10)",
    "PocetBudov      ", "LONG",
    "Kategorie       ", "LONG",
    "Poznamka        ", "MEMO",
};
// Six of the seven LONG columns are indexed; PocetBudov is not, so a filter on it alone has to
// scan the table.
const char* const PasportyDumIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyDum (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyDum (ID);",
    "CREATE INDEX Group ON PasportyDum (Group);",
    "CREATE INDEX Kategorie ON PasportyDum (Kategorie);",
    "CREATE INDEX Kraj ON PasportyDum (Kraj);",
    "CREATE INDEX Nazev ON PasportyDum (Nazev);",
    "CREATE INDEX Obec ON PasportyDum (Obec);",
    "CREATE INDEX Okres ON PasportyDum (Okres);",
    "CREATE INDEX TypDomu ON PasportyDum (TypDomu);",
    "CREATE INDEX Ulice ON PasportyDum (Ulice);",
    "CREATE INDEX Vlastnictvi ON PasportyDum (Vlastnictvi);",
};

// ValueType is required but all six value columns may be null. The engine accepts a row with none
// or several of them filled, so reader and writer must agree on which column a ValueType uses.
// ValueName holds at most 20 characters.
const char* const PasportyHodnotyColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "PasportID     ", "LONG NOT NULL",
    "GroupID       ", "LONG",
    "ValueName     ", "TEXT(20) NOT NULL",
    "ValueType     ", "LONG NOT NULL",
    "ValueLong     ", "LONG",
    "ValueDouble   ", "DOUBLE",
    "ValueString   ", "MEMO",
    "ValueCurrency ", "CURRENCY",
    "ValueDate     ", "DATETIME",
    "ValueMemo     ", "MEMO",
};
// The index called UserID covers PasportID. Index names are separate from column names, so
// dropping it needs the name UserID. Nothing makes PasportID with ValueName unique; a writer that
// wants one value per name must look for an existing row first.
const char* const PasportyHodnotyIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyHodnoty (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyHodnoty (ID);",
    "CREATE INDEX GroupID ON PasportyHodnoty (GroupID);",
    "CREATE INDEX UserID ON PasportyHodnoty (PasportID);",
    "CREATE INDEX ValueName ON PasportyHodnoty (ValueName);",
};

// Nazev is required here, though it may be null in PasportyDum and PasportyProstory. PasportID may
// be null, so a row can exist without one.
const char* const PasportyPatraColumns[] = {
    "ID        ", "COUNTER NOT NULL",
    "PasportID ", "LONG",
    "Nazev     ", "TEXT(100) NOT NULL",
    "Level     ", "LONG",
    "[Key]     ", "TEXT(20)",
    "Byty      ", "LONG",
    "Prostory  ", "LONG",
};
// Key is a reserved word in Jet SQL, so it needs brackets both as index name and as column name.
const char* const PasportyPatraIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyPatra (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyPatra (ID);",
    "CREATE INDEX [Key] ON PasportyPatra ([Key]);",
    "CREATE INDEX Level ON PasportyPatra (Level);",
    "CREATE INDEX Nazev ON PasportyPatra (Nazev);",
    "CREATE INDEX PasportID ON PasportyPatra (PasportID);",
};

// A Jet BIT column cannot hold null: Child and Show become False when an INSERT omits them, as no
// default is declared. Parent can stay null.
const char* const PasportyPolozkyColumns[] = {
    "ID          ", "COUNTER NOT NULL",
    "TypPasportu ", "LONG NOT NULL",
    "Parent      ", "LONG",
    "Child       ", "BIT",
    "Nazev       ", "TEXT(50)",
    "[Key]       ", "TEXT(20)",
    "ValueType   ", "LONG",
    "Rozmer      ", "TEXT(10)",
    "Poradi      ", "LONG",
    "Show        ", "BIT",
    "Poznamka    ", "MEMO",
    "UserDefine  ", "LONG",
};
// The index on [Key] is not unique, so the same key can occur twice, even under one TypPasportu.
const char* const PasportyPolozkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyPolozky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyPolozky (ID);",
    "CREATE INDEX [Key] ON PasportyPolozky ([Key]);",
    "CREATE INDEX Parent ON PasportyPolozky (Parent);",
    "CREATE INDEX Poradi ON PasportyPolozky (Poradi);",
    "CREATE INDEX TypPasportu ON PasportyPolozky (TypPasportu);",
};

const char* const PasportyProstoryColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "LevelID       ", "LONG",
    "Nazev         ", "TEXT(100)",
    "Cislo         ", "LONG",
    "CisloPasportu ", "TEXT(50)",
    "Poznamka      ", "MEMO",
};
const char* const PasportyProstoryIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyProstory (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyProstory (ID);",
    "CREATE INDEX LevelID ON PasportyProstory (LevelID);",
};

} // namespace

// Each list is passed as a span that takes its length from the array, so a new column or index
// needs no count changed here.
const Table PasportyDum{"PasportyDum", PasportyDumColumns, {}, {}, PasportyDumIndexes, nullptr};
const Table PasportyHodnoty{"PasportyHodnoty", PasportyHodnotyColumns, {}, {}, PasportyHodnotyIndexes, nullptr};
const Table PasportyPatra{"PasportyPatra", PasportyPatraColumns, {}, {}, PasportyPatraIndexes, nullptr};
const Table PasportyPolozky{"PasportyPolozky", PasportyPolozkyColumns, {}, {}, PasportyPolozkyIndexes, nullptr};
const Table PasportyProstory{"PasportyProstory", PasportyProstoryColumns, {}, {}, PasportyProstoryIndexes, nullptr};

} // namespace baseschema
