// The Zelor accounting database (chart of accounts, code lists and the tables the exports write)
// and Zelor's system database of users.
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/kvrfixtures/lib/FixtureDatabase.h"
#include "tools/kvrfixtures/lib/ZelorCodesFixture.h"

namespace kvrfixtures {

using namespace Qt::StringLiterals;

namespace {

// Kinds of series: 1 receivables, 5 payments; TreeIndent 2 a series row, 1 a heading.
FixtureTable ZelorSeriesTable()
{
    // IdColumn() supplies the key column, and the rows below leave it out of their column list.
    QStringList columns{IdColumn()};
    columns << u"Kod TEXT(10)"_s << u"Nazev TEXT(50)"_s << Columns({u"Rada"_s, u"TreeIndent"_s, u"Doklad"_s}, u"LONG"_s)
            << u"Ucet TEXT(10)"_s << u"Zalohy BIT"_s;
    // Values are matched to the seven names by position, so a new column needs a value in each
    // row. POHL is the heading (TreeIndent 1) and has a Null account; the three series under it
    // carry TreeIndent 2 and an account. ZF is the one row with Zalohy set, which gives readers
    // both cases to tell apart.
    return FixtureTable(u"DokladoveRady"_s, columns)
        .rows({u"Kod"_s, u"Nazev"_s, u"Rada"_s, u"TreeIndent"_s, u"Doklad"_s, u"Ucet"_s, u"Zalohy"_s},
              {{u"POHL"_s, u"Pohledávky"_s, 1, 1, 0, QVariant(), false},
               {u"FV"_s, u"Předpisy nájemného"_s, 1, 2, 0, u"311000"_s, false},
               {u"ZF"_s, u"Zálohové faktury"_s, 1, 2, 0, u"324000"_s, true},
               {u"SIPO"_s, u"Úhrady SIPO"_s, 5, 2, 0, u"221000"_s, false}});
}

FixtureTable ZelorAddressTable()
{
    // The address book gets columns but no rows, so a test that needs a firm has to insert it
    // first.
    QStringList columns{IdColumn()};
    columns << u"ZkracenyNazev TEXT(20)"_s << u"Nazev TEXT(100)"_s << u"ICO TEXT(8)"_s << u"DIC TEXT(15)"_s
            << u"Ulice TEXT(60)"_s << u"Mesto TEXT(40)"_s << u"PSC TEXT(6)"_s << u"KVR_Record LONG"_s;
    return FixtureTable(u"Adresar"_s, columns);
}

// Columns common to the headers of Pohledavky, Faktury and ID. A change here alters all three
// tables, and none of them may declare one of these names again, for example a second Popis.
QStringList DocumentColumns()
{
    return Columns({u"DokladovaRada"_s, u"PoradoveCislo"_s, u"Firma"_s, u"Stredisko"_s, u"Zakazka"_s, u"KodKVR"_s}, u"LONG"_s)
        << u"Popis TEXT(100)"_s << u"KVRSign BIT"_s;
}

FixtureTable ReceivableTable()
{
    // The amounts here have no DEFAULT, unlike those of Faktury, so an insert that leaves out
    // Castka stores Null and not 0.
    QStringList columns{IdColumn()};
    columns << DocumentColumns() << Columns({u"TypDokladu"_s, u"ObdobiDPH"_s, u"Uzivatel"_s}, u"LONG"_s)
            << u"VariabilniSymbol TEXT(20)"_s << Columns({u"Vystaveni"_s, u"Zauctovat"_s}, u"BIT"_s)
            << Columns({u"Vystaveno"_s, u"Plneni"_s, u"Splatno"_s, u"DatumZauctovani"_s}, u"DATETIME"_s)
            << Columns({u"CastkaSDPH"_s, u"Castka"_s, u"CelkemCizi"_s}, u"CURRENCY"_s) << u"NadpisFaktury TEXT(50)"_s
            << u"Mena TEXT(3)"_s << u"Kurz DOUBLE"_s;
    return FixtureTable(u"Pohledavky"_s, columns);
}

// Columns common to the line tables PohledavkyUcty, HlavniKniha and IDPolozky. Zaklad alone has a
// default: an insert that names neither Zaklad nor the amounts added by the callers gets 0 in the
// first and Null in the others.
QStringList LineColumns()
{
    return Columns({u"Stredisko"_s, u"Zakazka"_s, u"Osvobozeni"_s, u"KodKVR"_s, u"PoradiDoklad"_s}, u"LONG"_s)
        << u"Ucet TEXT(10)"_s << u"Zaklad CURRENCY DEFAULT 0"_s << u"KVRSign BIT"_s;
}

FixtureTable ReceivableLineTable()
{
    QStringList columns{IdColumn()};
    // Pohledavka is a plain LONG without a constraint, so a line can be stored before, or without,
    // the receivable it names.
    columns << LineColumns() << u"Pohledavka LONG"_s << u"Castka CURRENCY"_s << u"Popis TEXT(50)"_s;
    return FixtureTable(u"PohledavkyUcty"_s, columns);
}

FixtureTable LedgerTable()
{
    QStringList columns{IdColumn()};
    // The references to other records are plain LONG columns too; the database does not check that
    // a ledger row's Firma or Pohledavka exists.
    columns << LineColumns() << u"Datum DATETIME"_s << u"CisloDokladu TEXT(20)"_s
            << Columns({u"DokladovaRada"_s, u"Firma"_s, u"ObdobiDPH"_s, u"InterniDoklady"_s, u"Pohledavka"_s,
                        u"TypDokladu"_s, u"IDZaznam"_s},
                       u"LONG"_s)
            << Columns({u"MD"_s, u"DAL"_s, u"MDCizi"_s, u"DALCizi"_s}, u"CURRENCY"_s) << u"Text TEXT(100)"_s
            << u"VS TEXT(20)"_s << u"Mena TEXT(3)"_s << u"Kurz DOUBLE"_s;
    return FixtureTable(u"HlavniKniha"_s, columns);
}

FixtureTable ZelorInvoiceTable()
{
    QStringList columns{IdColumn()};
    // The type text handed to Columns may carry a DEFAULT clause, which then applies to every name
    // in that list: all six amounts start at 0 when an insert omits them. Kurz has no default and
    // stays Null.
    columns << DocumentColumns() << u"RowGUID TEXT(32)"_s << Columns({u"Typ"_s, u"Zdroj"_s, u"Pohledavka"_s}, u"LONG"_s)
            << u"HKUcet TEXT(10)"_s << u"NadpisFaktury TEXT(50)"_s << u"Zavazek BIT"_s << u"VS TEXT(20)"_s
            << Columns({u"Vystaveno"_s, u"Plneni"_s, u"Splatno"_s, u"Uhrada"_s}, u"DATETIME"_s)
            << Columns({u"Castka"_s, u"KUhrade"_s, u"Uhrazeno"_s, u"CastkaCizi"_s, u"KUhradeCizi"_s, u"UhrazenoCizi"_s},
                       u"CURRENCY DEFAULT 0"_s)
            << u"Mena TEXT(3)"_s << u"Kurz DOUBLE"_s << u"KVRObdobi TEXT(6)"_s;
    return FixtureTable(u"Faktury"_s, columns);
}

FixtureTable InvoicePaymentTable()
{
    QStringList columns{IdColumn()};
    // This table does not use DocumentColumns(); it spells out DokladovaRada and PoradoveCislo
    // itself, so a change to the shared list does not reach it.
    columns << Columns({u"Faktura"_s, u"DokladovaRada"_s, u"PoradoveCislo"_s, u"Zdroj"_s, u"IntDoklad"_s}, u"LONG"_s)
            << u"HKUcet TEXT(10)"_s << u"DatumUhrady DATETIME"_s << Columns({u"Uhrada"_s, u"UhradaCizi"_s}, u"CURRENCY DEFAULT 0"_s)
            << u"Popis TEXT(100)"_s << u"VS TEXT(20)"_s;
    return FixtureTable(u"FakturyUhrady"_s, columns);
}

// Internal documents.
FixtureTable InternalDocumentTable(bool withRowGuid)
{
    QStringList columns{IdColumn()};
    columns << DocumentColumns() << Columns({u"Datum"_s, u"Plneni"_s}, u"DATETIME"_s)
            << Columns({u"ObdobiDPH"_s, u"Uzivatel"_s}, u"LONG"_s) << Columns({u"MD"_s, u"DAL"_s}, u"CURRENCY"_s);
    // The optional column goes last, so both shapes of the table agree in all the columns before
    // it.
    if (withRowGuid)
        columns << u"RowGUID TEXT(32)"_s;
    return FixtureTable(u"ID"_s, columns);
}

FixtureTable InternalItemTable()
{
    QStringList columns{IdColumn()};
    columns << LineColumns() << Columns({u"Doklad"_s, u"Firma"_s, u"Faktura"_s}, u"LONG"_s)
            << Columns({u"MD"_s, u"DAL"_s}, u"CURRENCY"_s) << u"Popis TEXT(100)"_s << u"VS TEXT(20)"_s << u"Zaloha BIT"_s;
    return FixtureTable(u"IDPolozky"_s, columns);
}

FixtureTable ChangeLogTable()
{
    return FixtureTable(u"ZmenyDokladu"_s, {IdColumn(), u"Tabulka TEXT(30)"_s, u"Doklad LONG"_s, u"Datum DATETIME"_s,
                                            u"User LONG"_s, u"Operace LONG"_s, u"Popis TEXT(100)"_s});
}

// Firm settings of user 0: centres in use (-1), contracts not.
FixtureTable FirmSettingsTable()
{
    // The rows leave out ValueText, which has no default and therefore stays Null; the setting is
    // carried by ValueLong alone.
    return FixtureTable(u"ParametryFirmy"_s,
                        {IdColumn(), u"UserID LONG"_s, u"ValueName TEXT(50)"_s, u"ValueLong LONG"_s, u"ValueText TEXT(255)"_s})
        .rows({u"UserID"_s, u"ValueName"_s, u"ValueLong"_s},
              {{0, u"UctovatStrediska"_s, -1}, {0, u"UctovatZakazky"_s, 0}});
}

// Gives Strediska and Zakazky the same shape. Each row holds a code and then its name, and a code
// must fit in five characters, as "BD1" does.
FixtureTable CodeTable(const QString& name, const QList<QVariantList>& rows)
{
    return FixtureTable(name, {IdColumn(), u"Kod TEXT(5)"_s, u"Nazev TEXT(50)"_s}).rows({u"Kod"_s, u"Nazev"_s}, rows);
}

FixtureTable ZelorChartTable()
{
    // The rows come from the ChartOfAccounts() list, so an account added there appears here
    // without an edit. The three values must stay in the order of the column list given to rows()
    // below.
    QList<QVariantList> rows;
    for (const Account& account : ChartOfAccounts())
        rows << QVariantList{account.Ucet, account.Nazev, account.BlockedInZelor};
    return FixtureTable(u"UcetniOsnova"_s, {IdColumn(), u"Ucet TEXT(10)"_s, u"Nazev TEXT(60)"_s, u"Blokovat BIT"_s})
        .rows({u"Ucet"_s, u"Nazev"_s, u"Blokovat"_s}, rows);
}

// Codes of several kinds; kind 2 are the exemptions a rent item carries (one code is no
// whole number).
FixtureTable TypesAndCodesTable()
{
    // Kod is a text column because "9A" is no number. A code is unique only within its Typ:
    // looking up "1" without the kind finds both "Osvobozeno od DPH" (kind 2) and "Druh dokladu"
    // (kind 1), so the last row shows whether a reader filters by kind.
    return FixtureTable(u"TypyAKody"_s, {IdColumn(), u"Typ LONG"_s, u"Kod TEXT(10)"_s, u"Text TEXT(50)"_s})
        .rows({u"Typ"_s, u"Kod"_s, u"Text"_s},
              {{2, u"0"_s, u"Bez osvobození"_s}, {2, u"1"_s, u"Osvobozeno od DPH"_s}, {2, u"2"_s, u"Mimo předmět daně"_s},
               {2, u"9A"_s, u"Zvláštní režim"_s}, {1, u"1"_s, u"Druh dokladu"_s}});
}

FixtureTable UserTable()
{
    QList<QVariantList> rows;
    // Each user keeps the ID from ZelorUsers(), which is why the key below is declared as a plain
    // LONG and filled by the rows. A null password is replaced by a non-null string, so the column
    // holds a text instead of Null.
    for (const ZelorUserRow& user : ZelorUsers())
        rows << QVariantList{user.ID, user.Jmeno, user.User, user.Password.isNull() ? u""_s : user.Password};
    return FixtureTable(u"Uzivatele"_s, {u"ID LONG PRIMARY KEY"_s, u"Jmeno TEXT(50)"_s, u"User TEXT(20)"_s, u"Password TEXT(20)"_s})
        .rows({u"ID"_s, u"Jmeno"_s, u"User"_s, u"Password"_s}, rows);
}

} // namespace

// Writes the database with a default-constructed ZelorShape, whose member defaults decide about
// the optional table and column.
bool WriteZelorDatabase(const QString& fileName, jet::Error* error)
{
    return WriteZelorDatabase(fileName, ZelorShape{}, error);
}

bool WriteZelorDatabase(const QString& fileName, const ZelorShape& shape, jet::Error* error)
{
    // The definitions are only collected here; WriteDatabase gets them as one list at the end. The
    // list has 15 tables without Faktury and 16 with it.
    QList<FixtureTable> tables{ZelorSeriesTable(), ZelorAddressTable(), ReceivableTable(), ReceivableLineTable(),
                               LedgerTable()};
    // FakturyUhrady is added below in either case, so a database without Faktury still has the
    // payments table.
    if (shape.Faktury)
        tables << ZelorInvoiceTable();
    // The second switch of the shape changes a column and not the set of tables: it adds RowGUID
    // to the internal documents.
    tables << InvoicePaymentTable() << InternalDocumentTable(shape.InterniDokladyRowGUID) << InternalItemTable()
           << ChangeLogTable() << FirmSettingsTable()
           << CodeTable(u"Strediska"_s, {{u"SPR"_s, u"Správa domů"_s}, {u"BD1"_s, u"Bytový dům Lipová 12"_s}})
           << CodeTable(u"Zakazky"_s, {{u"OPR"_s, u"Opravy střechy"_s}}) << ZelorChartTable() << TypesAndCodesTable()
           << ZelorCodesTable();
    return WriteDatabase(fileName, tables, error);
}

// Users go into a file of their own with Uzivatele as its single table, so the caller must pass
// another file name than for the accounting database.
bool WriteZelorSystemDatabase(const QString& fileName, jet::Error* error)
{
    return WriteDatabase(fileName, {UserTable()}, error);
}

} // namespace kvrfixtures
