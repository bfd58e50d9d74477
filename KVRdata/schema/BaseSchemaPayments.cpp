// Prescriptions, their items and the payments received.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Lays out prescriptions, their items and received payments as three constant tables. Items carry
// the number of their prescription in Predpis, and a payment can carry one in PredpisID. No
// relation enforces either link, so code that deletes a prescription must deal with its items and
// payments itself.
const char* const PredpisyColumns[] = {
    "ID          ", "COUNTER NOT NULL",
    "Pasport     ", "LONG NOT NULL",
    "Obdobi      ", "TEXT(6) NOT NULL",
    "Najemnik    ", "LONG NOT NULL",
    "DatumTvorby ", "DATETIME",
    "Celkem      ", "CURRENCY",
    "Mena        ", "TEXT(5)",
    "Poznamka    ", "MEMO",
    "Export      ", "BIT",
    "VS          ", "TEXT(10)",
};
// No unique index covers Pasport, Obdobi and Najemnik together, so creating the same prescription
// twice gives two rows unless the caller checks first.
const char* const PredpisyIndexes[] = {
    "CREATE INDEX PrimaryKey ON Predpisy (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Predpisy (ID);",
    "CREATE INDEX Export ON Predpisy (Export);",
    "CREATE INDEX Najemnik ON Predpisy (Najemnik);",
    "CREATE INDEX Obdobi ON Predpisy (Obdobi);",
    "CREATE INDEX Pasport ON Predpisy (Pasport);",
};

// Items have no Mena column; it exists only on the Predpisy row. Celkem there is stored
// separately, so changing a Castka here does not update it.
const char* const PredpisyPolozkyColumns[] = {
    "ID         ", "COUNTER NOT NULL",
    "Predpis    ", "LONG NOT NULL",
    "Popis      ", "TEXT(100)",
    "Poradi     ", "LONG",
    "Castka     ", "CURRENCY",
    "KodSIPO    ", "TEXT(3)",
    "UcetZelor  ", "TEXT(6)",
    "DruhSluzby ", "LONG",
    "Osvobozeni ", "LONG",
    "Pouziti    ", "LONG",
};
const char* const PredpisyPolozkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON PredpisyPolozky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PredpisyPolozky (ID);",
    "CREATE INDEX DruhSluzby ON PredpisyPolozky (DruhSluzby);",
    "CREATE INDEX Poradi ON PredpisyPolozky (Poradi);",
    "CREATE INDEX Pouziti ON PredpisyPolozky (Pouziti);",
    "CREATE INDEX Predpis ON PredpisyPolozky (Predpis);",
};

// All three links and Obdobi may be null, unlike in Predpisy, so a payment can be stored before it
// is matched to anything. Mena holds three characters here and five in Predpisy: a four-character
// value fits there but not here.
const char* const PrijatePlatbyColumns[] = {
    "ID          ", "COUNTER NOT NULL",
    "PredpisID   ", "LONG",
    "NajemnikID  ", "LONG",
    "PasportID   ", "LONG",
    "Datum       ", "DATETIME",
    "Obdobi      ", "TEXT(6)",
    "Doklad      ", "TEXT(10)",
    "Castka      ", "CURRENCY",
    "Mena        ", "TEXT(3)",
    "KodSIPO     ", "TEXT(3)",
    "Poznamka    ", "MEMO",
    "ImportSIPO  ", "BIT",
    "ImportZelor ", "BIT",
    "ExportZelor ", "BIT",
    "VS          ", "TEXT(10)",
};
// Of the three import and export flags only ExportZelor has an index; filters on the other two
// need another indexed column to avoid a scan.
const char* const PrijatePlatbyIndexes[] = {
    "CREATE INDEX PrimaryKey ON PrijatePlatby (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON PrijatePlatby (ID);",
    "CREATE INDEX Datum ON PrijatePlatby (Datum);",
    "CREATE INDEX Doklad ON PrijatePlatby (Doklad);",
    "CREATE INDEX ExportZelor ON PrijatePlatby (ExportZelor);",
    "CREATE INDEX NajemnikID ON PrijatePlatby (NajemnikID);",
    "CREATE INDEX Obdobi ON PrijatePlatby (Obdobi);",
    "CREATE INDEX PasportID ON PrijatePlatby (PasportID);",
    "CREATE INDEX PredpisID ON PrijatePlatby (PredpisID);",
};

} // namespace

const Table Predpisy{"Predpisy", PredpisyColumns, {}, {}, PredpisyIndexes, nullptr};
const Table PredpisyPolozky{"PredpisyPolozky", PredpisyPolozkyColumns, {}, {}, PredpisyPolozkyIndexes, nullptr};
const Table PrijatePlatby{"PrijatePlatby", PrijatePlatbyColumns, {}, {}, PrijatePlatbyIndexes, nullptr};

} // namespace baseschema
