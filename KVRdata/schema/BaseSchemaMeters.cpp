// Meters, their readings and reading protocols, and the rooms of a unit.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Describes four tables as constant data: column lists of name and type pairs, and index
// statements, which leave the anonymous namespace only through the Table objects at the end.
// tables() hands out pointers to those objects, and database creation walks them in that order.
// None of the four occurs in relations(), so the engine does not check that a Meridlo, Protokol or
// Pasport number has a matching row.
const char* const MeridlaColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "Pasport       ", "LONG NOT NULL",
    "Popis         ", "TEXT(100)",
    "Urceni        ", "LONG",
    "Montaz        ", "DATETIME",
    "Poznamka      ", "MEMO",
    "VyrobniCislo  ", "TEXT(20)",
    "RokOvereni    ", "LONG",
    "DobaPlatnosti ", "LONG",
    "PocatecniStav ", "SINGLE",
    "KonecnyStav   ", "SINGLE",
    "Demontaz      ", "DATETIME",
    "RowGUID       ", "TEXT(32)",
};
// Jet ignores case in names, so pasport finds the Pasport column. The ID index repeats the primary
// key's column without adding a constraint.
const char* const MeridlaIndexes[] = {
    "CREATE INDEX PrimaryKey ON Meridla (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Meridla (ID);",
    "CREATE INDEX Demontaz ON Meridla (Demontaz);",
    "CREATE INDEX pasport ON Meridla (pasport);",
    "CREATE INDEX RowGUID ON Meridla (RowGUID);",
    "CREATE INDEX Urceni ON Meridla (Urceni);",
};

// Hodnota is single precision, about seven digits: 123456.78 is kept as 123456.78125. A row may
// lack Hodnota or Protokol, but not Meridlo or Odecet.
const char* const MeridlaHodnotyColumns[] = {
    "ID           ", "COUNTER NOT NULL",
    "Meridlo      ", "LONG NOT NULL",
    "Hodnota      ", "SINGLE",
    "Odecet       ", "DATETIME NOT NULL",
    "Poznamka     ", "MEMO",
    "PrvniHodnota ", "BIT",
    "Protokol     ", "LONG",
    "RowGUID      ", "TEXT(32)",
};
// Apart from the primary key no index is unique, so two rows with the same Meridlo and Odecet are
// both accepted.
const char* const MeridlaHodnotyIndexes[] = {
    "CREATE INDEX PrimaryKey ON MeridlaHodnoty (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON MeridlaHodnoty (ID);",
    "CREATE INDEX Meridlo ON MeridlaHodnoty (Meridlo);",
    "CREATE INDEX Odecet ON MeridlaHodnoty (Odecet);",
    "CREATE INDEX Protokol ON MeridlaHodnoty (Protokol);",
    "CREATE INDEX RowGUID ON MeridlaHodnoty (RowGUID);",
};

const char* const MeridlaProtokolColumns[] = {
    "ID          ", "COUNTER NOT NULL",
    "RowGUID     ", "TEXT(32)",
    "Pasport     ", "LONG NOT NULL",
    "TypMeridla  ", "LONG",
    "DatumOdectu ", "DATETIME",
    "Poznamka    ", "MEMO",
};
const char* const MeridlaProtokolIndexes[] = {
    "CREATE INDEX PrimaryKey ON MeridlaProtokol (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON MeridlaProtokol (ID);",
    "CREATE INDEX DatumOdectu ON MeridlaProtokol (DatumOdectu);",
    "CREATE INDEX Pasport ON MeridlaProtokol (Pasport);",
    "CREATE INDEX RowGUID ON MeridlaProtokol (RowGUID);",
    "CREATE INDEX TypMeridla ON MeridlaProtokol (TypMeridla);",
};

// The four Plocha columns are independent; the schema derives none from another, so a writer sets
// each one it needs.
const char* const MistnostiColumns[] = {
    "ID             ", "COUNTER NOT NULL",
    "Pasport        ", "LONG NOT NULL",
    "Poradi         ", "LONG",
    "Popis          ", "TEXT(50)",
    "SkutPlocha     ", "SINGLE",
    "ZapPlocha      ", "SINGLE",
    "PodlPlocha     ", "SINGLE",
    "VytapenaPlocha ", "SINGLE",
    "Poznamka       ", "MEMO",
};
const char* const MistnostiIndexes[] = {
    "CREATE INDEX PrimaryKey ON Mistnosti (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Mistnosti (ID);",
    "CREATE INDEX Pasport ON Mistnosti (Pasport);",
    "CREATE INDEX Poradi ON Mistnosti (Poradi);",
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// object would be local to this unit and the pointer in Order could not link.
const Table Meridla{"Meridla", MeridlaColumns, {}, {}, MeridlaIndexes, nullptr};
const Table MeridlaHodnoty{"MeridlaHodnoty", MeridlaHodnotyColumns, {}, {}, MeridlaHodnotyIndexes, nullptr};
const Table MeridlaProtokol{"MeridlaProtokol", MeridlaProtokolColumns, {}, {}, MeridlaProtokolIndexes, nullptr};
const Table Mistnosti{"Mistnosti", MistnostiColumns, {}, {}, MistnostiIndexes, nullptr};

} // namespace baseschema
