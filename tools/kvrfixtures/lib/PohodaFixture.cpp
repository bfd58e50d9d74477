// The Pohoda data file: the chart of accounts (pOS) and the tables of the invoice export and the
// payments import.
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/kvrfixtures/lib/FixtureDatabase.h"

namespace kvrfixtures {

namespace {

// Copies number and name from ChartOfAccounts and drops the Zelor flag, so 311000 and 321000
// appear here like any other account. The autonumber follows the list: 211000 gets ID 1, 311000
// gets 4 and 648000, the last, gets 16. Inserting an account in the middle moves the IDs of all
// behind it.
FixtureTable ChartTable()
{
    QList<QVariantList> rows;
    for (const Account& account : ChartOfAccounts())
        rows << QVariantList{account.Ucet, account.Nazev};
    return FixtureTable(QStringLiteral("pOS"), {IdColumn(), QStringLiteral("Ucet TEXT(10)"), QStringLiteral("Nazev TEXT(60)")})
        .rows({QStringLiteral("Ucet"), QStringLiteral("Nazev")}, rows);
}

// VAT classifications with their types: those of types for expenses are not offered for rent.
FixtureTable VatTypeTable()
{
    // The order matters: income becomes ID 1 and expense ID 2, and VatTable refers to these
    // numbers.
    return FixtureTable(QStringLiteral("sDPHTp"), {IdColumn(), QStringLiteral("SText TEXT(48)"), QStringLiteral("Vydaj BIT")})
        .rows({QStringLiteral("SText"), QStringLiteral("Vydaj")}, {{QStringLiteral("Příjmy"), false}, {QStringLiteral("Výdaje"), true}});
}

// RefTpDph holds the ID of a row in sDPHTp as a plain number, with no relation declared in the
// database. The first three rows point to 1, income, and "PD" points to 2, expense, so a filter on
// Vydaj through the type leaves three of the four. Swapping the two types would turn that result
// round without any error.
FixtureTable VatTable()
{
    // Each text starts with a short code, then a blank, then the description. "UDzahr" stands
    // before "UD", so a search by the bare prefix UD would meet the wrong row first; the code has
    // to be compared up to the blank.
    return FixtureTable(QStringLiteral("sDPH"), {IdColumn(), QStringLiteral("SText TEXT(48)"), QStringLiteral("RefTpDph LONG")})
        .rows({QStringLiteral("SText"), QStringLiteral("RefTpDph")},
              {{QStringLiteral("UDzahr Zahraniční plnění"), 1}, {QStringLiteral("UD Plnění"), 1},
               {QStringLiteral("UN Nezahrnovat do DPH"), 1}, {QStringLiteral("PD Přijaté plnění"), 2}});
}

// Number series: 24 marks the series of issued invoices, 7 those of internal documents.
FixtureTable SeriesTable()
{
    // The third row reads like internal documents but carries 25, so it belongs to neither group:
    // RelCrAg = 24 finds two rows and 7 finds only the fourth. Choosing a series by its text
    // instead of its number would go astray here. Cislo is a text column, which keeps the leading
    // zeros of "0001".
    return FixtureTable(QStringLiteral("sCRady"), {IdColumn(), QStringLiteral("SText TEXT(48)"), QStringLiteral("IDS TEXT(10)"),
                                                   QStringLiteral("Cislo TEXT(10)"), QStringLiteral("RelCrAg LONG")})
        .rows({QStringLiteral("SText"), QStringLiteral("IDS"), QStringLiteral("Cislo"), QStringLiteral("RelCrAg")},
              {{QStringLiteral("Nájemné"), QStringLiteral("NA"), QStringLiteral("0001"), 24},
               {QStringLiteral("Vydané faktury"), QStringLiteral("FV"), QStringLiteral("0001"), 24},
               {QStringLiteral("Interní doklady"), QStringLiteral("ID"), QStringLiteral("0001"), 25},
               {QStringLiteral("Úhrady SIPO"), QStringLiteral("INT"), QStringLiteral("0001"), 7}});
}

// Pre-posting types: 6 marks those of issued invoices, 4 those of internal documents.
FixtureTable PrePostingTable()
{
    // A filter on RelPkAg = 6 gives two rows, 4 gives one, and the row with 7 falls outside both.
    // The code "3Fv" is also the beginning of "3Fvz", so the codes must be compared whole. UD is
    // NULL, not an empty text, except in the SIPO payment, which names both accounts: 221000 in
    // UMD and 311000 in UD. All accounts used here exist in ChartOfAccounts, and a change there
    // should keep them.
    return FixtureTable(QStringLiteral("pPK"), {IdColumn(), QStringLiteral("SText TEXT(48)"), QStringLiteral("UMD TEXT(10)"),
                                                QStringLiteral("RelPkAg LONG"), QStringLiteral("IDS TEXT(10)"), QStringLiteral("UD TEXT(10)")})
        .rows({QStringLiteral("SText"), QStringLiteral("UMD"), QStringLiteral("RelPkAg"), QStringLiteral("IDS"), QStringLiteral("UD")},
              {{QStringLiteral("Předpis nájemného"), QStringLiteral("311000"), 6, QStringLiteral("3Fv"), QVariant()},
               {QStringLiteral("Předpis záloh na služby"), QStringLiteral("355000"), 6, QStringLiteral("3Fvz"), QVariant()},
               {QStringLiteral("Přijatá faktura"), QStringLiteral("321000"), 7, QStringLiteral("1Fp"), QVariant()},
               {QStringLiteral("Úhrada nájemného SIPO"), QStringLiteral("221000"), 4, QStringLiteral("2Int"), QStringLiteral("311000")}});
}

// Two centres, which get the IDs 1 and 2; IDS is the short text code, not the key.
FixtureTable CentreTable()
{
    return FixtureTable(QStringLiteral("sSTR"), {IdColumn(), QStringLiteral("IDS TEXT(10)"), QStringLiteral("SText TEXT(48)")})
        .rows({QStringLiteral("IDS"), QStringLiteral("SText")},
              {{QStringLiteral("SPR"), QStringLiteral("Správa domů")},
               {QStringLiteral("BD1"), QStringLiteral("Bytový dům Lipová 12")}});
}

// Starts empty. UNIQUE travels as a column option behind the type, so the number is kept unique
// without a call to index: a second contract with the same Cislo is refused. Its 20 characters
// match CisloZAK in the invoices, entries and internal documents.
FixtureTable ContractTable()
{
    return FixtureTable(QStringLiteral("sZAK"), {IdColumn(), QStringLiteral("Cislo TEXT(20) UNIQUE"), QStringLiteral("SText TEXT(48)"),
                                                 QStringLiteral("Ucetni TEXT(10)"), QStringLiteral("Creator TEXT(10)")});
}

// Starts empty. The widths of Firma, Ulice, Obec, PSC, ICO and DIC equal those in FA and pINT, so
// an address taken from here fits into a document uncut. Widening one of them means widening it in
// all three tables.
FixtureTable AddressTable()
{
    return FixtureTable(QStringLiteral("AD"),
                        {IdColumn(), QStringLiteral("IoID TEXT(40)"), QStringLiteral("Firma TEXT(48)"), QStringLiteral("Jmeno TEXT(32)"),
                         QStringLiteral("ICO TEXT(10)"), QStringLiteral("DIC TEXT(14)"), QStringLiteral("Ulice TEXT(32)"),
                         QStringLiteral("Obec TEXT(35)"), QStringLiteral("PSC TEXT(7)")});
}

// Starts empty. The unique index covers RelCR and Cislo together: "0001" may occur once in series
// 1 and once in series 2, but a second "0001" in series 1 is refused. The index over RelCR and
// VarSym allows repeats, so several invoices of one series can share a variable symbol.
FixtureTable InvoiceTable()
{
    QStringList columns{IdColumn()};
    // Columns are grouped by type, as Columns gives one type to a whole list of names. RelPk is a
    // SHORT here, up to 32767, but a LONG in pINT, so the two tables can't share one list. Amounts
    // are CURRENCY, which is exact to four decimals, unlike a floating-point type.
    columns << Columns({QStringLiteral("RefUcet"), QStringLiteral("RelPk"), QStringLiteral("RelTpDPH"), QStringLiteral("RelTpFak"),
                        QStringLiteral("RelForUh"), QStringLiteral("ZaokrFV"), QStringLiteral("Sel"), QStringLiteral("Polozky"),
                        QStringLiteral("TpStorn"), QStringLiteral("Lock")},
                       QStringLiteral("SHORT"))
            << Columns({QStringLiteral("RelCR"), QStringLiteral("RefAD"), QStringLiteral("RefStr")}, QStringLiteral("LONG"))
            << Columns({QStringLiteral("Cislo"), QStringLiteral("VarSym"), QStringLiteral("CisloZAK")}, QStringLiteral("TEXT(20)"))
            << Columns({QStringLiteral("Datum"), QStringLiteral("DatUcP"), QStringLiteral("DatSplat"), QStringLiteral("DatZdPln"),
                        QStringLiteral("DatLikv")},
                       QStringLiteral("DATETIME"))
            << Columns({QStringLiteral("Kc0"), QStringLiteral("Kc1"), QStringLiteral("KcDPH1"), QStringLiteral("Kc2"),
                        QStringLiteral("KcDPH2"), QStringLiteral("KcZaloha"), QStringLiteral("KcCelkem"), QStringLiteral("KcLikv"),
                        QStringLiteral("KcU"), QStringLiteral("KcZaokr"), QStringLiteral("KcP"), QStringLiteral("Cm0"),
                        QStringLiteral("CmCelkem"), QStringLiteral("CmLikv"), QStringLiteral("CmU"), QStringLiteral("CmZaokr")},
                       QStringLiteral("CURRENCY"))
            << Columns({QStringLiteral("SText"), QStringLiteral("Firma"), QStringLiteral("Firma2")}, QStringLiteral("TEXT(48)"))
            << Columns({QStringLiteral("Ulice"), QStringLiteral("Ulice2")}, QStringLiteral("TEXT(32)"))
            << Columns({QStringLiteral("Obec"), QStringLiteral("Obec2")}, QStringLiteral("TEXT(35)"))
            << Columns({QStringLiteral("PSC"), QStringLiteral("PSC2")}, QStringLiteral("TEXT(7)"))
            << Columns({QStringLiteral("ICO"), QStringLiteral("KonstSym"), QStringLiteral("Ucetni"), QStringLiteral("Creator")},
                       QStringLiteral("TEXT(10)"))
            << QStringLiteral("DIC TEXT(14)") << QStringLiteral("Pozn MEMO");
    // An invoice number is unique within its number series.
    return FixtureTable(QStringLiteral("FA"), columns)
        .index(QStringLiteral("CisloRady"), {QStringLiteral("RelCR"), QStringLiteral("Cislo")})
        .plainIndex(QStringLiteral("VarSymRady"), {QStringLiteral("RelCR"), QStringLiteral("VarSym")});
}

// Starts empty and has no index besides the key, so one document can have any number of entries. A
// row carries a single amount, Kc, with the two accounts UMD and UD beside it; both are as wide as
// Ucet in the chart, ten characters.
FixtureTable EntryTable()
{
    QStringList columns{IdColumn()};
    columns << Columns({QStringLiteral("TpUD"), QStringLiteral("RelDruhUD")}, QStringLiteral("SHORT"))
            << QStringLiteral("Datum DATETIME")
            << Columns({QStringLiteral("OrderFld"), QStringLiteral("RelUdAg"), QStringLiteral("RelAgID"), QStringLiteral("RefStr"),
                        QStringLiteral("RefAD")},
                       QStringLiteral("LONG"))
            << Columns({QStringLiteral("Cislo"), QStringLiteral("CisloZAK"), QStringLiteral("ParSym")}, QStringLiteral("TEXT(20)"))
            << Columns({QStringLiteral("SText"), QStringLiteral("Firma")}, QStringLiteral("TEXT(48)"))
            << Columns({QStringLiteral("UMD"), QStringLiteral("UD"), QStringLiteral("Ucetni"), QStringLiteral("Creator")},
                       QStringLiteral("TEXT(10)"))
            << QStringLiteral("Kc CURRENCY");
    return FixtureTable(QStringLiteral("pUD"), columns);
}

// Payments of documents: 18 an issued invoice, 27 and 28 the paying bank and cash documents.
FixtureTable PaymentTable()
{
    // Starts empty. Nothing but ID is unique, so an invoice can be paid in several parts, each
    // with its own row. Both ends of a payment are stored as a pair of numbers, RelAgH with RelIDH
    // and RelAgU with RelIDU; an ID alone would be ambiguous, since each table numbers its rows
    // from 1.
    QStringList columns{IdColumn()};
    columns << QStringLiteral("DatumU DATETIME")
            << Columns({QStringLiteral("RelAgH"), QStringLiteral("RelIDH"), QStringLiteral("RelAgU"), QStringLiteral("RelIDU")},
                       QStringLiteral("LONG"))
            << Columns({QStringLiteral("CisloH"), QStringLiteral("VarSymH"), QStringLiteral("CisloU")}, QStringLiteral("TEXT(20)"))
            << QStringLiteral("KcU CURRENCY") << QStringLiteral("BZavaz BIT") << QStringLiteral("Pozn MEMO")
            << Columns({QStringLiteral("CmH"), QStringLiteral("CmU"), QStringLiteral("KcKRozd")}, QStringLiteral("CURRENCY"));
    return FixtureTable(QStringLiteral("Uhrady"), columns);
}

// Internal documents: the SIPO payments posted against issued invoices.
FixtureTable PohodaInternalDocumentTable()
{
    // Starts empty. It resembles FA but is not a copy: DatSplat, KcLikv and Pozn, for example, are
    // absent, and no index covers VarSym. A statement written for FA can therefore fail here on an
    // unknown column.
    QStringList columns{IdColumn()};
    columns << Columns({QStringLiteral("RefStr"), QStringLiteral("RelPk"), QStringLiteral("RelCR"), QStringLiteral("RefAD")},
                       QStringLiteral("LONG"))
            << Columns({QStringLiteral("RelTpDPH"), QStringLiteral("RelTpFak"), QStringLiteral("Lock")}, QStringLiteral("SHORT"))
            << Columns({QStringLiteral("Cislo"), QStringLiteral("VarSym"), QStringLiteral("CisloZAK")}, QStringLiteral("TEXT(20)"))
            << Columns({QStringLiteral("Datum"), QStringLiteral("DatUcP"), QStringLiteral("DatZdPln")}, QStringLiteral("DATETIME"))
            << Columns({QStringLiteral("Kc0"), QStringLiteral("Kc1"), QStringLiteral("KcDPH1"), QStringLiteral("Kc2"),
                        QStringLiteral("KcDPH2"), QStringLiteral("KcCelkem"), QStringLiteral("KcU")},
                       QStringLiteral("CURRENCY"))
            << Columns({QStringLiteral("SText"), QStringLiteral("Firma")}, QStringLiteral("TEXT(48)"))
            << QStringLiteral("Ulice TEXT(32)") << QStringLiteral("Obec TEXT(35)") << QStringLiteral("PSC TEXT(7)")
            << Columns({QStringLiteral("ICO"), QStringLiteral("Ucetni"), QStringLiteral("Creator")}, QStringLiteral("TEXT(10)"))
            << QStringLiteral("DIC TEXT(14)");
    // A document number is unique within its number series.
    return FixtureTable(QStringLiteral("pINT"), columns)
        .index(QStringLiteral("CisloRadyInt"), {QStringLiteral("RelCR"), QStringLiteral("Cislo")});
}

} // namespace

// All twelve tables are described in memory before the file is created. Six come with rows: pOS,
// sCRady, pPK, sSTR, sDPHTp and sDPH; the other six are left empty. No table declares a relation
// to another, so their order in the list is free, even for sDPH and the types it points to.
bool WritePohodaDatabase(const QString& fileName, jet::Error* error)
{
    return WriteDatabase(fileName,
                         {ChartTable(), SeriesTable(), PrePostingTable(), CentreTable(), ContractTable(), AddressTable(),
                          InvoiceTable(), EntryTable(), PaymentTable(), VatTypeTable(), VatTable(), PohodaInternalDocumentTable()},
                         error);
}

} // namespace kvrfixtures
