// Owners' voting: groups, participants, questions and results.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// A question cannot be stored without its Skupina, while its date and Vysledek may stay Null.
const char* const HlasovaniOtazkyColumns[] = {
    "ID             ", "COUNTER NOT NULL",
    "RowGUID        ", "TEXT(32)",
    "Skupina        ", "LONG NOT NULL",
    "Otazka         ", "TEXT(100)",
    "Popis          ", "MEMO",
    "DatumHlasovani ", "DATETIME",
    "Vysledek       ", "LONG",
    "Poznamka       ", "MEMO",
};
// The index on RowGUID is not UNIQUE, so it speeds lookups but does not itself refuse a repeated
// value.
const char* const HlasovaniOtazkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON HlasovaniOtazky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON HlasovaniOtazky (ID);",
    "CREATE INDEX DatumHlasovani ON HlasovaniOtazky (DatumHlasovani);",
    "CREATE INDEX Otazka ON HlasovaniOtazky (Otazka);",
    "CREATE INDEX RowGUID ON HlasovaniOtazky (RowGUID);",
    "CREATE INDEX Skupina ON HlasovaniOtazky (Skupina);",
};

// Nothing but the counter is required, so a group can be stored without a name or a PocetHlasu.
const char* const HlasovaniSkupinyColumns[] = {
    "ID         ", "COUNTER NOT NULL",
    "RowGUID    ", "TEXT(32)",
    "Nazev      ", "TEXT(100)",
    "PocetHlasu ", "LONG",
    "Poznamka   ", "MEMO",
};
const char* const HlasovaniSkupinyIndexes[] = {
    "CREATE INDEX PrimaryKey ON HlasovaniSkupiny (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON HlasovaniSkupiny (ID);",
    "CREATE INDEX Nazev ON HlasovaniSkupiny (Nazev);",
    "CREATE INDEX RowGUID ON HlasovaniSkupiny (RowGUID);",
};

// Pasport and Najemce may both be Null; only Skupina is required. PocetHlasu stands here as well
// as in HlasovaniSkupiny, and nothing in these definitions keeps the two in step.
const char* const HlasovaniUcastniciColumns[] = {
    "ID         ", "COUNTER NOT NULL",
    "RowGUID    ", "TEXT(32)",
    "Skupina    ", "LONG NOT NULL",
    "Pasport    ", "LONG",
    "Najemce    ", "LONG",
    "PocetHlasu ", "LONG",
    "PlatiOd    ", "DATETIME",
    "PlatiDo    ", "DATETIME",
    "Smazano    ", "BIT",
    "Poznamka   ", "MEMO",
};
// IDSmazano is the one index here, apart from PrimaryKey, whose name differs from its column,
// Smazano. Pasport and Najemce have no index.
const char* const HlasovaniUcastniciIndexes[] = {
    "CREATE INDEX PrimaryKey ON HlasovaniUcastnici (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON HlasovaniUcastnici (ID);",
    "CREATE INDEX PlatiOd ON HlasovaniUcastnici (PlatiOd);",
    "CREATE INDEX RowGUID ON HlasovaniUcastnici (RowGUID);",
    "CREATE INDEX Skupina ON HlasovaniUcastnici (Skupina);",
    "CREATE INDEX IDSmazano ON HlasovaniUcastnici (Smazano);",
};

// Otazka is a required LONG here, while HlasovaniOtazky has a TEXT(100) column of the same name,
// so the two must not be compared with each other. Vysledek may be Null.
const char* const HlasovaniVysledkyColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "RowGUID  ", "TEXT(32)",
    "Otazka   ", "LONG NOT NULL",
    "Ucastnik ", "LONG NOT NULL",
    "Vysledek ", "LONG",
};
// Otazka and Ucastnik are indexed separately and neither index is UNIQUE, so the table itself
// accepts several rows for one pair of them.
const char* const HlasovaniVysledkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON HlasovaniVysledky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON HlasovaniVysledky (ID);",
    "CREATE INDEX Otazka ON HlasovaniVysledky (Otazka);",
    "CREATE INDEX RowGUID ON HlasovaniVysledky (RowGUID);",
    "CREATE INDEX Ucastnik ON HlasovaniVysledky (Ucastnik);",
    "CREATE INDEX Vysledek ON HlasovaniVysledky (Vysledek);",
};

} // namespace

// Each of these joins a table name with its own columns and indexes; no array is shared, so a
// change to one list touches one table.
const Table HlasovaniOtazky{"HlasovaniOtazky", HlasovaniOtazkyColumns, {}, {}, HlasovaniOtazkyIndexes, nullptr};
const Table HlasovaniSkupiny{"HlasovaniSkupiny", HlasovaniSkupinyColumns, {}, {}, HlasovaniSkupinyIndexes, nullptr};
const Table HlasovaniUcastnici{"HlasovaniUcastnici", HlasovaniUcastniciColumns, {}, {}, HlasovaniUcastniciIndexes, nullptr};
const Table HlasovaniVysledky{"HlasovaniVysledky", HlasovaniVysledkyColumns, {}, {}, HlasovaniVysledkyIndexes, nullptr};

} // namespace baseschema
