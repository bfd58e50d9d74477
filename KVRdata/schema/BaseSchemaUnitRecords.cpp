// Time-bounded records of a passport node: trustees, rent regime, categories, toilets, bathrooms.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Entries come in pairs, a column name and then its type, so one string left out would shift each
// later name into a type's place. The names are padded to one width, and those spaces are part of
// the strings.
const char* const DuvernikColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Jmeno    ", "TEXT(100)",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// PrimaryKey and ID both index the same column. The index on Pasport is not UNIQUE, so one
// passport can have many records here, even with the same PlatiOd.
const char* const DuvernikIndexes[] = {
    "CREATE INDEX PrimaryKey ON Duvernik (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Duvernik (ID);",
    "CREATE INDEX Pasport ON Duvernik (Pasport);",
    "CREATE INDEX PlatiOd ON Duvernik (PlatiOd);",
};

// The repair fund's notes of a passport.
const char* const FondOpravColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "RowGUID  ", "TEXT(32)",
    "Pasport  ", "LONG NOT NULL",
    "Poznamka ", "MEMO",
};
// These records carry no dates, so there is no PlatiOd to index, and ID is covered by the primary
// key alone.
const char* const FondOpravIndexes[] = {
    "CREATE INDEX PrimaryKey ON FondOprav (ID) WITH PRIMARY;",
    "CREATE INDEX Pasport ON FondOprav (Pasport);",
    "CREATE INDEX RowGUID ON FondOprav (RowGUID);",
};

// Besides the counter only Pasport must be filled: a record can be stored without Forma and with
// either date Null.
const char* const FormaNajemnehoColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Forma    ", "LONG",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
const char* const FormaNajemnehoIndexes[] = {
    "CREATE INDEX PrimaryKey ON FormaNajemneho (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON FormaNajemneho (ID);",
    "CREATE INDEX Forma ON FormaNajemneho (Forma);",
    "CREATE INDEX Pasport ON FormaNajemneho (Pasport);",
    "CREATE INDEX PlatiOd ON FormaNajemneho (PlatiOd);",
};

const char* const KategorieColumns[] = {
    "ID        ", "COUNTER NOT NULL",
    "Pasport   ", "LONG NOT NULL",
    "Kategorie ", "LONG",
    "PlatiOd   ", "DATETIME",
    "PlatiDo   ", "DATETIME",
    "Poznamka  ", "MEMO",
};
// The LONG column Kategorie, which shares the table's name, has no index, unlike Forma in
// FormaNajemneho.
const char* const KategorieIndexes[] = {
    "CREATE INDEX PrimaryKey ON Kategorie (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Kategorie (ID);",
    "CREATE INDEX Pasport ON Kategorie (Pasport);",
    "CREATE INDEX PlatiOd ON Kategorie (PlatiOd);",
};

// Toilets and bathrooms have the same columns.
const char* const KlozetColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Typ      ", "LONG",
    "Plocha   ", "SINGLE",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
const char* const KlozetIndexes[] = {
    "CREATE INDEX PrimaryKey ON Klozet (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Klozet (ID);",
    "CREATE INDEX Pasport ON Klozet (Pasport);",
    "CREATE INDEX PlatiOd ON Klozet (PlatiOd);",
    "CREATE INDEX Typ ON Klozet (Typ);",
};

// The columns can be shared with Klozet but the index statements cannot, because each names its
// table after ON. A new index meant for both tables has to be added to both lists.
const char* const KoupelnaIndexes[] = {
    "CREATE INDEX PrimaryKey ON Koupelna (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Koupelna (ID);",
    "CREATE INDEX Pasport ON Koupelna (Pasport);",
    "CREATE INDEX PlatiOd ON Koupelna (PlatiOd);",
    "CREATE INDEX Typ ON Koupelna (Typ);",
};

} // namespace

// The name given first must be the one its index statements use after ON, since nothing here
// derives one from the other.
const Table Duvernik{"Duvernik", DuvernikColumns, {}, {}, DuvernikIndexes, nullptr};
const Table FondOprav{"FondOprav", FondOpravColumns, {}, {}, FondOpravIndexes, nullptr};
const Table FormaNajemneho{"FormaNajemneho", FormaNajemnehoColumns, {}, {}, FormaNajemnehoIndexes, nullptr};
const Table Kategorie{"Kategorie", KategorieColumns, {}, {}, KategorieIndexes, nullptr};
const Table Klozet{"Klozet", KlozetColumns, {}, {}, KlozetIndexes, nullptr};
// Koupelna takes KlozetColumns, so a column added or retyped there changes both tables.
const Table Koupelna{"Koupelna", KlozetColumns, {}, {}, KoupelnaIndexes, nullptr};

} // namespace baseschema
