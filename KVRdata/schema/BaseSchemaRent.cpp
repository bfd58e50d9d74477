// Tenants, the person register and the rent records.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Describes eight tables around tenancy and rent, each a pair of constant lists bound into a Table
// object at the end. Najemnici is the person register, and Najemce ties a Najemnik number to a
// Pasport number for a span of dates. The rent tables repeat the Pasport number with their own
// PlatiOd and PlatiDo, except NajemneDefinice and NajemneSlozky, which hold single items. The
// engine checks neither the numbers nor the date spans, so that is left to the code that writes
// the rows.
const char* const NajemceColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Najemnik ", "LONG NOT NULL",
    "PlatiOd  ", "DATETIME",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// PlatiDo has no index, so a search for the row valid on a given day narrows by Pasport or PlatiOd
// first. A null PlatiDo fails a test such as PlatiDo >= day, so a query that wants open rows needs
// an Is Null branch.
const char* const NajemceIndexes[] = {
    "CREATE INDEX PrimaryKey ON Najemce (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Najemce (ID);",
    "CREATE INDEX Najemnik ON Najemce (Najemnik);",
    "CREATE INDEX Pasport ON Najemce (Pasport);",
    "CREATE INDEX PlatiOd ON Najemce (PlatiOd);",
};

// ZakladniUcet and ZakladniSIPO have the same widths, 6 and 3, as UcetZelor and KodSIPO in the
// item tables; widen them together if values pass between them.
const char* const NajemneColumns[] = {
    "ID           ", "COUNTER NOT NULL",
    "Pasport      ", "LONG NOT NULL",
    "PlatiOd      ", "DATETIME",
    "PlatiDo      ", "DATETIME",
    "Zakladni     ", "BIT",
    "ZakladniUcet ", "TEXT(6)",
    "ZakladniSIPO ", "TEXT(3)",
    "Sablona      ", "LONG",
    "Poznamka     ", "MEMO",
    "Osvobozeni   ", "LONG",
    "RowGUID      ", "TEXT(32)",
    "Marked       ", "BIT",
};
const char* const NajemneIndexes[] = {
    "CREATE INDEX PrimaryKey ON Najemne (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Najemne (ID);",
    "CREATE INDEX Marked ON Najemne (Marked);",
    "CREATE INDEX Pasport ON Najemne (Pasport);",
    "CREATE INDEX PlatiOd ON Najemne (PlatiOd);",
    "CREATE INDEX RowGUID ON Najemne (RowGUID);",
    "CREATE INDEX Sablona ON Najemne (Sablona);",
};

// Ten columns, from Nazev to Pouziti, match NajemneSlozky in name, type and width. Keep the two
// lists alike: if Nazev grew to 150 here only, a name of 120 characters would no longer fit there.
const char* const NajemneDefiniceColumns[] = {
    "ID           ", "COUNTER NOT NULL",
    "Parent       ", "LONG",
    "Nazev        ", "TEXT(100)",
    "Poradi       ", "LONG",
    "Castka       ", "CURRENCY",
    "Mena         ", "TEXT(5)",
    "KodSIPO      ", "TEXT(3)",
    "UcetZelor    ", "TEXT(6)",
    "DruhSluzby   ", "LONG",
    "Osvobozeni   ", "LONG",
    "VybaveniBytu ", "BIT",
    "Pouziti      ", "LONG",
};
const char* const NajemneDefiniceIndexes[] = {
    "CREATE INDEX PrimaryKey ON NajemneDefinice (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON NajemneDefinice (ID);",
    "CREATE INDEX DruhSluzby ON NajemneDefinice (DruhSluzby);",
    "CREATE INDEX Parent ON NajemneDefinice (Parent);",
    "CREATE INDEX Poradi ON NajemneDefinice (Poradi);",
    "CREATE INDEX Pouziti ON NajemneDefinice (Pouziti);",
};

// PlatiOd is required here, as in NajemneSlevy and NajemZakladni, while Najemce and Najemne let it
// be null.
const char* const NajemneDruhColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Typ      ", "LONG",
    "PlatiOd  ", "DATETIME NOT NULL",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
// Neither date index is unique and overlaps are not refused: for one Pasport, a row for January to
// June and another for June to December are both stored, and June then matches twice.
const char* const NajemneDruhIndexes[] = {
    "CREATE INDEX PrimaryKey ON NajemneDruh (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON NajemneDruh (ID);",
    "CREATE INDEX Pasport ON NajemneDruh (Pasport);",
    "CREATE INDEX PlatiOd ON NajemneDruh (PlatiOd);",
};

// Procento has no range or unit in the schema: 10 and 0.1 are both accepted, so writer and reader
// must share one convention.
const char* const NajemneSlevyColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Pasport  ", "LONG NOT NULL",
    "Popis    ", "TEXT(50)",
    "Procento ", "SINGLE",
    "PlatiOd  ", "DATETIME NOT NULL",
    "PlatiDo  ", "DATETIME",
    "Poznamka ", "MEMO",
};
const char* const NajemneSlevyIndexes[] = {
    "CREATE INDEX PrimaryKey ON NajemneSlevy (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON NajemneSlevy (ID);",
    "CREATE INDEX Pasport ON NajemneSlevy (Pasport);",
    "CREATE INDEX PlatiOd ON NajemneSlevy (PlatiOd);",
};

// Differs from NajemneDefinice by pointing to its owner through Najemne, which may be null, and by
// having a RowGUID. Its 32 characters hold a GUID as bare hex digits; the form with hyphens needs
// 36.
const char* const NajemneSlozkyColumns[] = {
    "ID           ", "COUNTER NOT NULL",
    "Najemne      ", "LONG",
    "Nazev        ", "TEXT(100)",
    "Poradi       ", "LONG",
    "Castka       ", "CURRENCY",
    "Mena         ", "TEXT(5)",
    "KodSIPO      ", "TEXT(3)",
    "UcetZelor    ", "TEXT(6)",
    "DruhSluzby   ", "LONG",
    "Osvobozeni   ", "LONG",
    "VybaveniBytu ", "BIT",
    "Pouziti      ", "LONG",
    "RowGUID      ", "TEXT(32)",
};
// The index named Parent covers the Najemne column, since this table has no Parent column.
const char* const NajemneSlozkyIndexes[] = {
    "CREATE INDEX PrimaryKey ON NajemneSlozky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON NajemneSlozky (ID);",
    "CREATE INDEX DruhSluzby ON NajemneSlozky (DruhSluzby);",
    "CREATE INDEX Parent ON NajemneSlozky (Najemne);",
    "CREATE INDEX Poradi ON NajemneSlozky (Poradi);",
    "CREATE INDEX Pouziti ON NajemneSlozky (Pouziti);",
    "CREATE INDEX RowGUID ON NajemneSlozky (RowGUID);",
};

// Only ID is required, so the engine accepts a person with neither Prijmeni nor ObchJmeno.
// Number-like columns such as PSC and RCICO are text, which keeps leading zeros and separators.
// Jet type names ignore case, so Text(6) equals TEXT(6).
const char* const NajemniciColumns[] = {
    "ID               ", "COUNTER NOT NULL",
    "TypPoplatnika    ", "LONG",
    "Jmeno            ", "TEXT(15)",
    "Prijmeni         ", "TEXT(20)",
    "Titul            ", "TEXT(15)",
    "ObchJmeno        ", "TEXT(35)",
    "Obec             ", "TEXT(45)",
    "CastObce         ", "TEXT(45)",
    "Ulice            ", "TEXT(40)",
    "CisloOrientacni  ", "TEXT(6)",
    "CisloPopisne     ", "Text(6)",
    "PSC              ", "TEXT(6)",
    "RCICO            ", "TEXT(12)",
    "SIPO             ", "TEXT(10)",
    "DIC              ", "TEXT(15)",
    "Poznamka         ", "MEMO",
    "Zelor            ", "LONG",
    "ClenskeCislo     ", "TEXT(10)",
    "VariabilniSymbol ", "TEXT(20)",
    "DruhClenstvi     ", "LONG",
    "DatumClenstviOd  ", "DATETIME",
    "DatumClenstviDo  ", "DATETIME",
    "ClenskyPodil     ", "CURRENCY",
};
// PrijmeniJmeno sorts by Prijmeni first, so it serves a search by Prijmeni alone or with Jmeno,
// but not by Jmeno alone.
const char* const NajemniciIndexes[] = {
    "CREATE INDEX PrimaryKey ON Najemnici (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Najemnici (ID);",
    "CREATE INDEX ClenskeCislo ON Najemnici (ClenskeCislo);",
    "CREATE INDEX DatumClenstviOd ON Najemnici (DatumClenstviOd);",
    "CREATE INDEX DruhClenstvi ON Najemnici (DruhClenstvi);",
    "CREATE INDEX PrijmeniJmeno ON Najemnici (Prijmeni, Jmeno);",
};

// SlevaKvalita, Poloha and Prirazka are each a SINGLE paired with a CURRENCY column ending in KC.
// Both halves are stored and neither is recomputed by the engine, so a change to one must be
// written to the other. CURRENCY keeps four decimals exactly; a third is stored as 0.3333.
const char* const NajemZakladniColumns[] = {
    "ID             ", "COUNTER NOT NULL",
    "Pasport        ", "LONG NOT NULL",
    "Najem          ", "CURRENCY",
    "PlatiOd        ", "DATETIME NOT NULL",
    "PlatiDo        ", "DATETIME",
    "Poznamka       ", "MEMO",
    "KoefRustu      ", "SINGLE",
    "NajemM2        ", "CURRENCY",
    "NajemM2Old     ", "CURRENCY",
    "ZapPlocha      ", "SINGLE",
    "NajemZaklad    ", "CURRENCY",
    "NajemVybaveni  ", "CURRENCY",
    "SlevaKvalita   ", "SINGLE",
    "SlevaKvalitaKC ", "CURRENCY",
    "Poloha         ", "SINGLE",
    "PolohaKC       ", "CURRENCY",
    "Prirazka       ", "SINGLE",
    "PrirazkaKC     ", "CURRENCY",
};
const char* const NajemZakladniIndexes[] = {
    "CREATE INDEX PrimaryKey ON NajemZakladni (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON NajemZakladni (ID);",
    "CREATE INDEX Pasport ON NajemZakladni (Pasport);",
    "CREATE INDEX PlatiOd ON NajemZakladni (PlatiOd);",
};

} // namespace

const Table Najemce{"Najemce", NajemceColumns, {}, {}, NajemceIndexes, nullptr};
const Table Najemne{"Najemne", NajemneColumns, {}, {}, NajemneIndexes, nullptr};
const Table NajemneDefinice{"NajemneDefinice", NajemneDefiniceColumns, {}, {}, NajemneDefiniceIndexes, nullptr};
const Table NajemneDruh{"NajemneDruh", NajemneDruhColumns, {}, {}, NajemneDruhIndexes, nullptr};
const Table NajemneSlevy{"NajemneSlevy", NajemneSlevyColumns, {}, {}, NajemneSlevyIndexes, nullptr};
const Table NajemneSlozky{"NajemneSlozky", NajemneSlozkyColumns, {}, {}, NajemneSlozkyIndexes, nullptr};
const Table Najemnici{"Najemnici", NajemniciColumns, {}, {}, NajemniciIndexes, nullptr};
// The empty attribute and property spans leave the columns as CREATE TABLE makes them, and the
// null seed means no row is inserted.
const Table NajemZakladni{"NajemZakladni", NajemZakladniColumns, {}, {}, NajemZakladniIndexes, nullptr};

} // namespace baseschema
