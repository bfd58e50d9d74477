// Address book, equipment of flats, suppliers and kinds of services.
#include "KVRdata/schema/BaseSchemaTables.h"

namespace baseschema {

namespace {

// Strings go in pairs, a column name padded with blanks and then its Jet type. A column is added
// or removed as a whole pair, since one string too few would shift all pairs after it. E-MAIL
// needs brackets because SQL would read the hyphen as a minus sign.
const char* const AdresarColumns[] = {
    "ID             ", "COUNTER NOT NULL",
    "Nazev          ", "TEXT(40)",
    "KontaktniOsoba ", "TEXT(40)",
    "Ulice          ", "TEXT(50)",
    "PSC            ", "TEXT(6)",
    "Mesto          ", "TEXT(50)",
    "Stat           ", "TEXT(40)",
    "Telefon1       ", "TEXT(30)",
    "Telefon2       ", "TEXT(30)",
    "Fax            ", "TEXT(30)",
    "[E-MAIL]       ", "TEXT(30)",
    "WWW            ", "TEXT(30)",
    "ICO            ", "TEXT(8)",
    "DIC            ", "TEXT(15)",
    "Banka          ", "TEXT(50)",
    "Ucet           ", "TEXT(30)",
    "Poznamka       ", "MEMO",
    "Zelor          ", "LONG",
};
// Names stand here without the brackets and padding of the column list, so E-MAIL is written bare.
// In this file the first flag is Yes only for TEXT and MEMO columns that may be Null; the third
// member holds a default value, empty where there is none.
const FieldAttributes AdresarAttributes[] = {
    {"Nazev", Flag::Yes, {}, Flag::Unset},
    {"KontaktniOsoba", Flag::Yes, {}, Flag::Unset},
    {"Ulice", Flag::Yes, {}, Flag::Unset},
    {"PSC", Flag::Yes, {}, Flag::Unset},
    {"Mesto", Flag::Yes, {}, Flag::Unset},
    {"Stat", Flag::Yes, {}, Flag::Unset},
    {"Telefon1", Flag::Yes, {}, Flag::Unset},
    {"Telefon2", Flag::Yes, {}, Flag::Unset},
    {"Fax", Flag::Yes, {}, Flag::Unset},
    {"E-MAIL", Flag::Yes, {}, Flag::Unset},
    {"WWW", Flag::Yes, {}, Flag::Unset},
    {"ICO", Flag::Yes, {}, Flag::Unset},
    {"DIC", Flag::Yes, {}, Flag::Unset},
    {"Banka", Flag::Yes, {}, Flag::Unset},
    {"Ucet", Flag::Yes, {}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
};
// An Access input mask has three parts: the mask, 0 to store the literal characters with the
// value, and the placeholder. The stored literals count towards the column width: a PSC such as
// "602 00" takes 3 + 1 + 2 = 6 characters, just filling TEXT(6). DIC takes 3 digits, a hyphen, 8
// required and 2 optional digits, so 12 to 14 of its 15 characters. The doubled backslash is C++
// escaping; the mask itself has one.
const FieldProperty AdresarProperties[] = {
    {"PSC", "InputMask", dbText, "000\\ 00;0;\" \""},
    {"ICO", "InputMask", dbText, "00000000;0;\" \""},
    {"DIC", "InputMask", dbText, "000\\-0000000099;0;\" \""},
};
// The primary key index is itself named ID here, while the other tables in this file have
// PrimaryKey and a second index ID on the same column. Code that picks an index by name has to
// allow for this.
const char* const AdresarIndexes[] = {
    "CREATE INDEX ID ON Adresar (ID) WITH PRIMARY;",
    "CREATE INDEX KontaktniOsoba ON Adresar (KontaktniOsoba);",
    "CREATE INDEX Nazev ON Adresar (Nazev);",
};

// Firma is required, but no constraint here ties it to a row of another table, so the database
// itself does not refuse an unknown number. Prijmeni is the only name part that must be filled in.
const char* const AdresarLideColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Firma    ", "LONG NOT NULL",
    "Titul    ", "TEXT(20)",
    "Jmeno    ", "TEXT(40)",
    "Prijmeni ", "TEXT(40) NOT NULL",
    "Titul2   ", "TEXT(20)",
    "Funkce   ", "TEXT(40)",
    "Telefon  ", "TEXT(30)",
    "Fax      ", "TEXT(30)",
    "[E-MAIL] ", "TEXT(30)",
    "Poznamka ", "MEMO",
};
// Prijmeni is left out, being NOT NULL; the other text columns are all listed.
const FieldAttributes AdresarLideAttributes[] = {
    {"Titul", Flag::Yes, {}, Flag::Unset},
    {"Jmeno", Flag::Yes, {}, Flag::Unset},
    {"Titul2", Flag::Yes, {}, Flag::Unset},
    {"Funkce", Flag::Yes, {}, Flag::Unset},
    {"Telefon", Flag::Yes, {}, Flag::Unset},
    {"Fax", Flag::Yes, {}, Flag::Unset},
    {"E-MAIL", Flag::Yes, {}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
};
const char* const AdresarLideIndexes[] = {
    "CREATE INDEX PrimaryKey ON AdresarLide (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON AdresarLide (ID);",
    "CREATE INDEX Firma ON AdresarLide (Firma);",
    "CREATE INDEX Jmeno ON AdresarLide (Jmeno);",
    "CREATE INDEX Prijmeni ON AdresarLide (Prijmeni);",
};

// Phone, fax, mail and web columns hold 50 characters here but 30 in Adresar, so a value of 31 to
// 50 characters fits a row here and cannot be carried over there whole.
const char* const AdresarPobockyColumns[] = {
    "ID       ", "COUNTER NOT NULL",
    "Firma    ", "LONG NOT NULL",
    "Ulice    ", "TEXT(50)",
    "PSC      ", "TEXT(6)",
    "Mesto    ", "TEXT(50)",
    "Stat     ", "TEXT(40)",
    "Telefon1 ", "TEXT(50)",
    "Telefon2 ", "TEXT(50)",
    "Fax      ", "TEXT(50)",
    "[E-MAIL] ", "TEXT(50)",
    "WWW      ", "TEXT(50)",
    "Poznamka ", "MEMO",
};
const FieldAttributes AdresarPobockyAttributes[] = {
    {"Ulice", Flag::Yes, {}, Flag::Unset},
    {"PSC", Flag::Yes, {}, Flag::Unset},
    {"Mesto", Flag::Yes, {}, Flag::Unset},
    {"Stat", Flag::Yes, {}, Flag::Unset},
    {"Telefon1", Flag::Yes, {}, Flag::Unset},
    {"Telefon2", Flag::Yes, {}, Flag::Unset},
    {"Fax", Flag::Yes, {}, Flag::Unset},
    {"E-MAIL", Flag::Yes, {}, Flag::Unset},
    {"WWW", Flag::Yes, {}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
};
// The same mask as for PSC in Adresar, but a separate copy: a change of the postcode format has to
// be made in both places.
const FieldProperty AdresarPobockyProperties[] = {
    {"PSC", "InputMask", dbText, "000\\ 00;0;\" \""},
};
// The index on Firma is not unique, so one Firma value may have several rows.
const char* const AdresarPobockyIndexes[] = {
    "CREATE INDEX PrimaryKey ON AdresarPobocky (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON AdresarPobocky (ID);",
    "CREATE INDEX Firma ON AdresarPobocky (Firma);",
    "CREATE INDEX Mesto ON AdresarPobocky (Mesto);",
};

const char* const BytyVybaveniColumns[] = {
    "ID            ", "COUNTER NOT NULL",
    "PasportValue  ", "LONG NOT NULL",
    "Umisteni      ", "TEXT(50)",
    "PocetJednotek ", "SINGLE",
    "Porizeni      ", "DATETIME",
    "Oprava        ", "DATETIME",
    "Opotrebeni    ", "SINGLE",
    "Poznamka      ", "MEMO",
};
const FieldAttributes BytyVybaveniAttributes[] = {
    {"Umisteni", Flag::Yes, {}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
};
// These settings concern display only. A DATETIME can still hold a time of day that "Short date"
// does not show, so comparing for an equal date may miss such a row.
const FieldProperty BytyVybaveniProperties[] = {
    {"Porizeni", "Format", dbText, "Short date"},
    {"Oprava", "Format", dbText, "Short date"},
    {"Opotrebeni", "Description", dbText, "%"},
};
const char* const BytyVybaveniIndexes[] = {
    "CREATE INDEX PrimaryKey ON BytyVybaveni (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON BytyVybaveni (ID);",
    "CREATE INDEX PasportValue ON BytyVybaveni (PasportValue);",
    "CREATE INDEX Porizeni ON BytyVybaveni (Porizeni);",
};

// TypDodavky may be Null while Pasport and Adresa may not, so an insert has to give the latter
// two.
const char* const DodavateleColumns[] = {
    "ID         ", "COUNTER NOT NULL",
    "Pasport    ", "LONG NOT NULL",
    "TypDodavky ", "LONG",
    "Adresa     ", "LONG NOT NULL",
    "PlatiOd    ", "DATETIME",
    "PlatiDo    ", "DATETIME",
    "Poznamka   ", "MEMO",
};
// The default is given as text although the column is LONG, unlike the number defaults of
// DruhySluzeb. It makes a row inserted without a kind "ostatní", code 0 in the description below.
const FieldAttributes DodavateleAttributes[] = {
    {"TypDodavky", Flag::Unset, {DefaultKind::Text, "0"}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
};
const FieldProperty DodavateleProperties[] = {
    {"TypDodavky", "Description", dbText, "1 - voda; 2 - teplo; 3 - elektřina; 4 - plyn; 5 - komunální odpad; 0 - ostatní"},
    {"PlatiOd", "Format", dbText, "Short date"},
    {"PlatiDo", "Format", dbText, "Short date"},
};
const char* const DodavateleIndexes[] = {
    "CREATE INDEX PrimaryKey ON Dodavatele (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON Dodavatele (ID);",
    "CREATE INDEX Adresa ON Dodavatele (Adresa);",
    "CREATE INDEX Pasport ON Dodavatele (Pasport);",
    "CREATE INDEX PlatiOd ON Dodavatele (PlatiOd);",
    "CREATE INDEX TypDodavky ON Dodavatele (TypDodavky);",
};

// Kod is both required and unique, with at most 4 characters, so an insert has to bring a code not
// used yet.
const char* const DruhySluzebColumns[] = {
    "ID         ", "COUNTER NOT NULL",
    "Use        ", "BIT",
    "Kod        ", "TEXT(4) NOT NULL",
    "Nazev      ", "TEXT(50) NOT NULL",
    "Poznamka   ", "MEMO",
    "IDKey      ", "TEXT(32)",
    "Pouziti    ", "LONG",
    "Vyuctovani ", "LONG",
};
// Defaults apply only to columns an INSERT does not name; an explicit Null is still accepted, as
// none of these columns is NOT NULL. The seed row names Use and Pouziti but not Vyuctovani, so
// that one depends on the default here.
const FieldAttributes DruhySluzebAttributes[] = {
    {"Use", Flag::Unset, {DefaultKind::Boolean, "True"}, Flag::Unset},
    {"Poznamka", Flag::Yes, {}, Flag::Unset},
    {"Pouziti", Flag::Unset, {DefaultKind::Number, "0"}, Flag::Unset},
    {"Vyuctovani", Flag::Unset, {DefaultKind::Number, "0"}, Flag::Unset},
};
// The nonzero Vyuctovani codes are powers of two, so a sum still shows its parts: 9 can only be 1
// + 8. A new code should therefore be 32, not 17. Pouziti is a plain choice of 0, 1 or 2. The
// value is written as a string even where the property type is dbInteger.
const FieldProperty DruhySluzebProperties[] = {
    {"Use", "Format", dbText, "Yes/No"},
    {"Use", "DisplayControl", dbInteger, "106"},
    {"Pouziti", "Description", dbText, "0 - neurčeno, 1-přímá platba, 2-záloha"},
    {"Vyuctovani", "Description", dbText, "0 - neurčeno, 1-podle osob, 2-poměrová měřidla s poměrem, 4-poměrová měřidla přímo, 8-podlahová plocha, 16-teplá voda"},
};
// Inserted right after the indexes; the statement has no closing semicolon.
const SeedRow DruhySluzebSeed{
    "INSERT INTO DruhySluzeb (Use, Kod, Nazev, IDKey, Pouziti) VALUES (TRUE, '01', 'Ústřední (dálkové) vytápění', '",
    "', 2)"};
// The unique index on Kod is in place before the seed row arrives, so a second insert of code '01'
// would be refused.
const char* const DruhySluzebIndexes[] = {
    "CREATE INDEX PrimaryKey ON DruhySluzeb (ID) WITH PRIMARY;",
    "CREATE INDEX ID ON DruhySluzeb (ID);",
    "CREATE INDEX IDKey ON DruhySluzeb (IDKey);",
    "CREATE UNIQUE INDEX Kod ON DruhySluzeb (Kod);",
    "CREATE INDEX Nazev ON DruhySluzeb (Nazev);",
    "CREATE INDEX Pouziti ON DruhySluzeb (Pouziti);",
    "CREATE INDEX Use ON DruhySluzeb (Use);",
};

} // namespace

// A const object at namespace scope has internal linkage unless it was declared extern before, so
// a new table also needs its declaration in the header to be usable from other sources. The
// members are name, columns, attributes, properties, indexes and seed row.
const Table Adresar{"Adresar", AdresarColumns, AdresarAttributes, AdresarProperties, AdresarIndexes, nullptr};
// The empty braces stand for no properties, so the columns of this table get no mask, format or
// description.
const Table AdresarLide{"AdresarLide", AdresarLideColumns, AdresarLideAttributes, {}, AdresarLideIndexes, nullptr};
const Table AdresarPobocky{"AdresarPobocky", AdresarPobockyColumns, AdresarPobockyAttributes, AdresarPobockyProperties, AdresarPobockyIndexes, nullptr};
const Table BytyVybaveni{"BytyVybaveni", BytyVybaveniColumns, BytyVybaveniAttributes, BytyVybaveniProperties, BytyVybaveniIndexes, nullptr};
const Table Dodavatele{"Dodavatele", DodavateleColumns, DodavateleAttributes, DodavateleProperties, DodavateleIndexes, nullptr};
// The only table here with a seed row. Its statement comes in two halves, and what is put between
// them lands inside the quotes of the IDKey literal: it must hold no bare apostrophe and at most
// 32 characters. The 2 after it is Pouziti, "záloha".
const Table DruhySluzeb{"DruhySluzeb", DruhySluzebColumns, DruhySluzebAttributes, DruhySluzebProperties, DruhySluzebIndexes, &DruhySluzebSeed};

} // namespace baseschema
