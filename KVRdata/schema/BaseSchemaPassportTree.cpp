// The passport tree and the passport records of flats.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Defines the tree table Pasporty and the flat table PasportyByty, each as columns and indexes
// bound into one Table object. Level is stored beside ParentID and not computed from it, so code
// that moves a row has to keep both in step. ParentID may be null, which leaves room for a row
// without a parent.
const char* const PasportyColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "Level         ", "LONG NOT NULL",
    "ParentID      ", "LONG",
    "Caption       ", "TEXT(50)",
    "PasportType   ", "LONG",
    "PasportSource ", "LONG",
    "[Note]        ", "MEMO",
    "Cislo         ", "TEXT(20)",
    "Najemce       ", "TEXT(50)",
};
// Cislo is text, so this index sorts by character: "10" comes before "9".
const char* const PasportyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Pasporty (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Pasporty (ID);",
    "CREATE INDEX Caption ON Pasporty (Caption);",
    "CREATE INDEX Cislo ON Pasporty (Cislo);",
    "CREATE INDEX Level ON Pasporty (Level);",
    "CREATE INDEX ParentID ON Pasporty (ParentID);",
};

// Cislo is a LONG here but TEXT(20) in Pasporty, so joining on it needs a conversion. CisloBytu is
// text and keeps "007", which Cislo would reduce to 7. PocetMistnosti is SINGLE and can hold 2.5.
const char* const PasportyBytyColumns[] = {
    "ID               ", "COUNTER NOT NULL",
    "LevelID          ", "LONG",
    "Nazev            ", "TEXT(100)",
    "Cislo            ", "LONG",
    "PodlahovaPlocha  ", "SINGLE",
    "PocetMistnosti   ", "SINGLE",
    "CisloPasportu    ", "TEXT(50)",
    "FormaBytu        ", "LONG",
    "Poznamka         ", "MEMO",
    "VelikostBytu     ", "TEXT(10)",
    "ObytnaPlocha     ", "SINGLE",
    "OtapenaPlocha    ", "SINGLE",
    "CelkovaPlocha    ", "SINGLE",
    "VariabilniSymbol ", "TEXT(20)",
    "CisloBytu        ", "TEXT(20)",
    "TypBytu          ", "LONG",
};
const char* const PasportyBytyIndexes[] = {
    "CREATE INDEX PrimaryKey ON PasportyByty (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PasportyByty (ID);",
    "CREATE INDEX LevelID ON PasportyByty (LevelID);",
    "CREATE INDEX TypBytu ON PasportyByty (TypBytu);",
    "CREATE INDEX VelikostBytu ON PasportyByty (VelikostBytu);",
};

} // namespace

const Table Pasporty{"Pasporty", PasportyColumns, {}, {}, PasportyIndexes, nullptr};
const Table PasportyByty{"PasportyByty", PasportyBytyColumns, {}, {}, PasportyBytyIndexes, nullptr};

} // namespace baseschema
