/*
 * Writes the Pohoda rows of exported prescriptions: receivables, their items, ledger rows for both
 * sides and change records through five bulk inserts, then the invoices by copying the receivables
 * inside the database. Values shared by the run are fixed in the statements at construction, so a
 * batch brings just the columns that differ. Priprav converts a batch's rows for the statements,
 * Zapis runs them and gathers the keys for the invoices, and Dokonci flushes and makes the
 * invoices. Dokonci has to follow the last Zapis of a batch, because the invoices are read back
 * from Pohledavky.
 */
#include "KVRZaklad/accounting/cPredpisyExportZapis.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Statement.h"

#include <algorithm>

namespace {

// Rows copied by one statement.
constexpr qsizetype kPredpisyExportZapisKopie = 200;

// Goes into the receivable's Popis and the MD row's Text, and reaches the invoice's Popis through
// the copy in Dokonci; DAL rows bring a Text of their own.
const QString kPredpisyExportZapisText = QStringLiteral("předpis nájemného");

// Names are read as Latin-1, so a column name with characters beyond that set would come out
// garbled.
QStringList PredpisyExportZapisNames(std::initializer_list<const char*> Names)
{
    QStringList names;
    for (const char* name : Names)
        names << QString::fromLatin1(name);
    return names;
}

QVariantList PredpisyExportZapisPohledavky(const cPredpisyExportZapis::Run& Beh)
{
    // Matched by position with the fixed column names the constructor lists for Pohledavky, so
    // both lists must change together. ObdobiDPH is the month of Plneni: 15 March gives 3.
    QVariantList values{1,
                        Beh.DokladovaRada,
                        false,
                        Beh.Vystaveno,
                        Beh.Plneni,
                        Beh.Plneni.month(),
                        Beh.Stredisko,
                        Beh.Zakazka,
                        kPredpisyExportZapisText,
                        Beh.Uzivatel,
                        true};
    // These two must stay last, since Insert can drop column names from the end only.
    if (Beh.Zauctovat)
        values << true << Beh.Plneni;
    return values;
}

} // namespace

BulkStatement cPredpisyExportZapis::Insert(jet::Database& Zelor, const QString& Table,
                                           std::initializer_list<const char*> Own,
                                           std::initializer_list<const char*> Fixed, const QVariantList& Values)
{
    QStringList fixed = PredpisyExportZapisNames(Fixed);
    // Fixed names beyond the number of values are cut off. Pohledavky lists 13 fixed names;
    // without Zauctovat there are 11 values, so Zauctovat and DatumZauctovani are left out of the
    // statement.
    return BulkStatement::Insert(Zelor, Table, PredpisyExportZapisNames(Own), fixed.mid(0, Values.size()), Values);
}

// Every value goes in as the column keeps it, as a statement bound by the column's type stores it.
cPredpisyExportZapis::cPredpisyExportZapis(jet::Database& Zelor, const Run& Beh)
    : m_Zelor(Zelor),
      m_Beh(Beh),
      m_Pohledavky(
          Insert(Zelor, QStringLiteral("Pohledavky"),
                 {"ID", "PoradoveCislo", "VariabilniSymbol", "Splatno", "Firma", "CastkaSDPH", "Castka", "KodKVR"},
                 {"TypDokladu", "DokladovaRada", "Vystaveni", "Vystaveno", "Plneni", "ObdobiDPH", "Stredisko",
                  "Zakazka", "Popis", "Uzivatel", "KVRSign", "Zauctovat", "DatumZauctovani"},
                 PredpisyExportZapisPohledavky(Beh))),
      m_Ucty(Insert(Zelor, QStringLiteral("PohledavkyUcty"),
                    {"ID", "Pohledavka", "Ucet", "Castka", "Popis", "Osvobozeni", "KodKVR", "PoradiDoklad"},
                    {"Stredisko", "Zakazka", "KVRSign"}, {Beh.Stredisko, Beh.Zakazka, true})),
      m_Dal(Insert(Zelor, QStringLiteral("HlavniKniha"),
                   {"ID", "Pohledavka", "CisloDokladu", "Ucet", "DAL", "Text", "VS", "Firma", "Osvobozeni", "KodKVR"},
                   {"Stredisko", "Zakazka", "Datum", "DokladovaRada", "ObdobiDPH", "TypDokladu", "KVRSign"},
                   {Beh.Stredisko, Beh.Zakazka, Beh.Plneni, Beh.DokladovaRada, Beh.Plneni.month(), 1, true})),
      m_Md(Insert(
          Zelor, QStringLiteral("HlavniKniha"), {"ID", "Pohledavka", "CisloDokladu", "MD", "Firma", "VS", "KodKVR"},
          {"Stredisko", "Zakazka", "Datum", "DokladovaRada", "Ucet", "Text", "ObdobiDPH", "TypDokladu", "KVRSign"},
          {Beh.Stredisko, Beh.Zakazka, Beh.Plneni, Beh.DokladovaRada, Beh.UcetRady, kPredpisyExportZapisText,
           Beh.Plneni.month(), 1, true})),
      m_Zmeny(Insert(
          Zelor, QStringLiteral("ZmenyDokladu"), {"ID", "Doklad", "Datum"}, {"Tabulka", "User", "Operace", "Popis"},
          {QStringLiteral("Pohledavky"), Beh.Uzivatel, 1, QStringLiteral("Export předpisu nájemného se systému KVR")}))
{
}

// Leaves the gathered invoice keys alone; the result takes effect once it is passed to Zapis.
cPredpisyExportZapis::Kus cPredpisyExportZapis::Priprav(const cPredpisyExportDavka::Kus& Rows) const
{
    Kus kus;
    m_Pohledavky.Store(Rows.Pohledavky, kus.Pohledavky);
    m_Ucty.Store(Rows.Ucty, kus.Ucty);
    m_Dal.Store(Rows.Dal, kus.Dal);
    m_Md.Store(Rows.Md, kus.Md);
    m_Zmeny.Store(Rows.Zmeny, kus.Zmeny);
    // The invoice pairs go along unconverted, as Copy binds them itself.
    kus.Faktury = Rows.Faktury;
    return kus;
}

void cPredpisyExportZapis::Zapis(Kus&& Rows)
{
    m_Pohledavky.RunStored(Rows.Pohledavky);
    m_Ucty.RunStored(Rows.Ucty);
    m_Dal.RunStored(Rows.Dal);
    m_Md.RunStored(Rows.Md);
    m_Zmeny.RunStored(Rows.Zmeny);
    // Kept until Dokonci as a flat list: receivable ID, then the new invoice's RowGUID.
    m_Faktury << Rows.Faktury;
}

// Rows copied by INSERT ... SELECT from the rows of Keys, pairs of a source key and a value of
// the new row one after another: Sql holds %1 for the pairs, Leading are its parameters before them.
void cPredpisyExportZapis::Copy(const QString& Sql, const QVariantList& Leading, const QVariantList& Keys)
{
    const qsizetype count = Keys.size() / 2;
    // With 450 pairs this runs three statements, of 200, 200 and 50 pairs; with no keys it runs
    // none.
    for (qsizetype from = 0; from < count; from += kPredpisyExportZapisKopie) {
        const qsizetype to = std::min(count, from + kPredpisyExportZapisKopie);
        QStringList pairs;
        QVariantList values = Leading;
        for (qsizetype i = from; i < to; ++i)
            pairs << QStringLiteral("(?, ?)");
        // Parameters are bound by position, so Leading comes first: its placeholder stands in the
        // SELECT list, ahead of the pairs. The third round of 450 pairs takes 100 values starting
        // at index 800.
        values << Keys.mid(from * 2, (to - from) * 2);
        auto st = m_Zelor.queryNativeUnchecked(Sql.arg(pairs.join(QStringLiteral(", "))));
        for (int i = 0; i < values.size(); ++i) jet::bindNatural(st->handle(), i + 1, values.at(i));
        while (st->next()) {}
        // Checked after the stepping, since the insert does its work there and an error ends the
        // loop just as completion does.
        EntityCheck::Require(!st->error(), st->error());
    }
}

void cPredpisyExportZapis::Dokonci()
{
    // Must precede the copy: its inner join would silently skip a pair whose receivable is not yet
    // in the table.
    for (BulkStatement* statement : {&m_Pohledavky, &m_Ucty, &m_Dal, &m_Md, &m_Zmeny})
        statement->Flush();
    // The receivable's columns the export leaves to the table's defaults come along into the invoice.
    Copy(QStringLiteral(
             "INSERT INTO Faktury (RowGUID, Typ, Zdroj, Pohledavka, DokladovaRada, PoradoveCislo, HKUcet, Firma, "
             "Stredisko, "
             "Zakazka, NadpisFaktury, Zavazek, VS, Popis, Vystaveno, Plneni, Splatno, Castka, KUhrade, Mena, Kurz, "
             "CastkaCizi, KUhradeCizi, KodKVR, KVRSign, KVRObdobi) "
             "SELECT k.column2, 1, 1, p.ID, p.DokladovaRada, p.PoradoveCislo, r.Ucet, p.Firma, p.Stredisko, p.Zakazka, "
             "p.NadpisFaktury, r.Zalohy, p.VariabilniSymbol, p.Popis, p.Vystaveno, p.Plneni, p.Splatno, p.CastkaSDPH, "
             "p.CastkaSDPH, p.Mena, p.Kurz, p.CelkemCizi, p.CelkemCizi, p.KodKVR, p.KVRSign, ? "
             "FROM (VALUES %1) AS k INNER JOIN Pohledavky AS p ON p.ID = k.column1 "
             "INNER JOIN DokladoveRady AS r ON p.DokladovaRada = r.ID ORDER BY p.ID"),
         {m_Beh.Obdobi}, m_Faktury);
    // Otherwise a further Dokonci would insert the same invoices again.
    m_Faktury.clear();
}
