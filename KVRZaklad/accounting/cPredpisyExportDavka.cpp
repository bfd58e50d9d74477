#include "KVRZaklad/accounting/cPredpisyExportDavka.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/sql/Translator.h"

#include <algorithm>

namespace {

QString PredpisyExportDavkaId(const QString& Name)
{
    return jet::sql::quoteIdentifier(Name);
}

QStringList PredpisyExportDavkaNames(std::initializer_list<const char*> Names)
{
    QStringList names;
    for (const char* name : Names)
        names << QString::fromLatin1(name);
    return names;
}

// Rows written or copied by one statement.
constexpr qsizetype kPredpisyExportDavkaKopie = 200;

} // namespace

cPredpisyExportDavka::cPredpisyExportDavka(jet::Database& Zelor, const Run& Beh)
    : m_Zelor(Zelor)
    , m_Beh(Beh)
    , m_NextPohledavka(NextKey(QStringLiteral("Pohledavky")))
    , m_NextUcet(NextKey(QStringLiteral("PohledavkyUcty")))
    , m_NextRadek(NextKey(QStringLiteral("HlavniKniha")))
    , m_NextZmena(NextKey(QStringLiteral("ZmenyDokladu")))
    , m_FirstPohledavka(m_NextPohledavka)
    , m_FirstUcet(m_NextUcet)
{
    m_Pohledavky.Columns = PredpisyExportDavkaNames(
        {"ID", "PoradoveCislo", "VariabilniSymbol", "Splatno", "Firma", "CastkaSDPH", "Castka", "KodKVR"});
    m_Ucty.Columns =
        PredpisyExportDavkaNames({"ID", "Pohledavka", "Ucet", "Castka", "Popis", "Osvobozeni", "KodKVR", "PoradiDoklad"});
    m_Dal.Columns = PredpisyExportDavkaNames(
        {"ID", "Pohledavka", "CisloDokladu", "Ucet", "DAL", "Text", "VS", "Firma", "Osvobozeni", "KodKVR"});
    m_Md.Columns = PredpisyExportDavkaNames({"ID", "Pohledavka", "CisloDokladu", "MD", "Firma", "VS", "KodKVR"});
    m_Zmeny.Columns = PredpisyExportDavkaNames({"ID", "Doklad", "Datum"});
}

// The counter continues after the highest key the table has held, rows deleted since included.
qint32 cPredpisyExportDavka::NextKey(const QString& Table) const
{
    const jet::TableInfo* table = m_Zelor.schema().table(Table);
    EntityCheck::Require(table != nullptr, {jet::err::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(Table)});
    auto rows = m_Zelor.queryNative(
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE), 0), "
                       "coalesce((SELECT max(ID) FROM %1), 0)) + 1")
            .arg(PredpisyExportDavkaId(table->name)),
        {table->name});
    EntityCheck::Require(rows && rows->next(), m_Zelor.lastError());
    return qint32(rows->value(0).toLongLong());
}

qint32 cPredpisyExportDavka::Pohledavka(qint32 PoradoveCislo, const QString& VS, const QVariant& Splatno, qint32 Firma,
                                        const QVariant& Celkem, const QVariant& KodKVR)
{
    const qint32 id = m_NextPohledavka++;
    m_Pohledavky.Values << QVariantList{id, PoradoveCislo, VS, Splatno, Firma, Celkem, Celkem, KodKVR};
    return id;
}

qint32 cPredpisyExportDavka::Ucet(qint32 Pohledavka, const QVariant& Ucet, const QVariant& Castka, const QVariant& Popis,
                                  const QVariant& Osvobozeni, const QVariant& KodKVR, qint32 n)
{
    const qint32 id = m_NextUcet++;
    m_Ucty.Values << QVariantList{id, Pohledavka, Ucet, Castka, Popis, Osvobozeni, KodKVR, n};
    return id;
}

// A credit line is the account line's amount, text and codes on the receivable's document: taken
// from the rows the batch holds, as they will be stored.
void cPredpisyExportDavka::Dal(qint32 Ucet)
{
    const QVariantList& ucet = m_Ucty.Values.at(Ucet - m_FirstUcet);
    const QVariantList& pohledavka = m_Pohledavky.Values.at(ucet.at(1).toInt() - m_FirstPohledavka);
    m_Dal.Values << QVariantList{m_NextRadek++,      pohledavka.at(0), pohledavka.at(1), ucet.at(2), ucet.at(3),
                                 ucet.at(4),         pohledavka.at(2), pohledavka.at(4), ucet.at(5), ucet.at(6)};
}

void cPredpisyExportDavka::Md(qint32 Pohledavka, const QString& CisloDokladu, const QVariant& Castka, qint32 Firma,
                              const QString& VS, const QVariant& KodKVR)
{
    m_Md.Values << QVariantList{m_NextRadek++, Pohledavka, CisloDokladu, Castka, Firma, VS, KodKVR};
}

void cPredpisyExportDavka::Zmena(qint32 Pohledavka, const QVariant& Datum)
{
    m_Zmeny.Values << QVariantList{m_NextZmena++, Pohledavka, Datum};
}

void cPredpisyExportDavka::Faktura(qint32 Pohledavka, const QString& RowGUID)
{
    m_Faktury << QVariantList{Pohledavka, RowGUID};
}

// Every value goes in as the column keeps it, as a statement bound by the column's type stores it.
// The rows' values are handed over to the statement.
void cPredpisyExportDavka::Insert(const QString& Table, Rows& Own, const Rows& Fixed)
{
    const QVariantList fixed = Fixed.Columns.isEmpty() ? QVariantList() : Fixed.Values.at(0);
    BulkStatement rows = BulkStatement::Insert(m_Zelor, Table, Own.Columns, Fixed.Columns, fixed);
    for (QVariantList& row : Own.Values)
        rows.Run(std::move(row));
    rows.Flush();
}

// Rows copied by INSERT ... SELECT from the rows of Keys, pairs of a source key and a value of
// the new row: Sql holds %1 for the pairs, Leading are its parameters before them.
void cPredpisyExportDavka::Copy(const QString& Sql, const QVariantList& Leading, const QList<QVariantList>& Keys)
{
    for (qsizetype from = 0; from < Keys.size(); from += kPredpisyExportDavkaKopie) {
        const qsizetype to = std::min(Keys.size(), from + kPredpisyExportDavkaKopie);
        QStringList pairs;
        QVariantList values = Leading;
        for (qsizetype i = from; i < to; ++i) {
            pairs << QStringLiteral("(?, ?)");
            values << Keys.at(i);
        }
        EntityCheck::Require(m_Zelor.executeNative(Sql.arg(pairs.join(QStringLiteral(", "))), values), m_Zelor.lastError());
    }
}

void cPredpisyExportDavka::Zapis()
{
    const QVariant mesic = m_Beh.Plneni.month();
    Rows pohledavky{PredpisyExportDavkaNames({"TypDokladu", "DokladovaRada", "Vystaveni", "Vystaveno", "Plneni", "ObdobiDPH",
                                              "Stredisko", "Zakazka", "Popis", "Uzivatel", "KVRSign"}),
                    {{1, m_Beh.DokladovaRada, false, m_Beh.Vystaveno, m_Beh.Plneni, mesic, m_Beh.Stredisko, m_Beh.Zakazka,
                      QStringLiteral("předpis nájemného"), m_Beh.Uzivatel, true}}};
    if (m_Beh.Zauctovat) {
        pohledavky.Columns << QStringLiteral("Zauctovat") << QStringLiteral("DatumZauctovani");
        pohledavky.Values[0] << true << m_Beh.Plneni;
    }
    Insert(QStringLiteral("Pohledavky"), m_Pohledavky, pohledavky);
    Insert(QStringLiteral("PohledavkyUcty"), m_Ucty,
           {PredpisyExportDavkaNames({"Stredisko", "Zakazka", "KVRSign"}), {{m_Beh.Stredisko, m_Beh.Zakazka, true}}});
    const QVariantList kniha{m_Beh.Stredisko, m_Beh.Zakazka, m_Beh.Plneni, m_Beh.DokladovaRada, mesic, 1, true};
    Insert(QStringLiteral("HlavniKniha"), m_Dal,
           {PredpisyExportDavkaNames({"Stredisko", "Zakazka", "Datum", "DokladovaRada", "ObdobiDPH", "TypDokladu", "KVRSign"}),
            {kniha}});
    Insert(QStringLiteral("HlavniKniha"), m_Md,
           {PredpisyExportDavkaNames(
                {"Stredisko", "Zakazka", "Datum", "DokladovaRada", "Ucet", "Text", "ObdobiDPH", "TypDokladu", "KVRSign"}),
            {{m_Beh.Stredisko, m_Beh.Zakazka, m_Beh.Plneni, m_Beh.DokladovaRada, m_Beh.UcetRady,
              QStringLiteral("předpis nájemného"), mesic, 1, true}}});
    Insert(QStringLiteral("ZmenyDokladu"), m_Zmeny,
           {PredpisyExportDavkaNames({"Tabulka", "User", "Operace", "Popis"}),
            {{QStringLiteral("Pohledavky"), m_Beh.Uzivatel, 1, QStringLiteral("Export předpisu nájemného se systému KVR")}}});
    // The receivable's columns the export leaves to the table's defaults come along into the invoice.
    Copy(QStringLiteral(
             "INSERT INTO Faktury (RowGUID, Typ, Zdroj, Pohledavka, DokladovaRada, PoradoveCislo, HKUcet, Firma, Stredisko, "
             "Zakazka, NadpisFaktury, Zavazek, VS, Popis, Vystaveno, Plneni, Splatno, Castka, KUhrade, Mena, Kurz, "
             "CastkaCizi, KUhradeCizi, KodKVR, KVRSign, KVRObdobi) "
             "SELECT k.column2, 1, 1, p.ID, p.DokladovaRada, p.PoradoveCislo, r.Ucet, p.Firma, p.Stredisko, p.Zakazka, "
             "p.NadpisFaktury, r.Zalohy, p.VariabilniSymbol, p.Popis, p.Vystaveno, p.Plneni, p.Splatno, p.CastkaSDPH, "
             "p.CastkaSDPH, p.Mena, p.Kurz, p.CelkemCizi, p.CelkemCizi, p.KodKVR, p.KVRSign, ? "
             "FROM (VALUES %1) AS k INNER JOIN Pohledavky AS p ON p.ID = k.column1 "
             "INNER JOIN DokladoveRady AS r ON p.DokladovaRada = r.ID ORDER BY p.ID"),
         {m_Beh.Obdobi}, m_Faktury);
}
