/*
 * Queues receivables with their account lines, ledger rows, change records and invoices in memory,
 * then writes them with batched statements. Keys come from counters before the rows exist, so the
 * number Pohledavka returns can go straight into the account lines, debits, change records and
 * invoices that belong to it. Nothing is inserted until Zapis, which stores receivables and
 * account lines before the rows derived from them. Credits and invoices are queued only as key
 * pairs, and SQL copies the rest from the stored rows.
 */
#include "KVRZaklad/core/accounting/cPredpisyExportDavka.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/payments/PaymentsBatch.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/sql/Translator.h"

namespace {

// A table name cannot be a bound parameter, so it enters the SQL text as a quoted identifier.
QString PredpisyExportDavkaId(const QString& Name)
{
    return jet::sql::quoteIdentifier(Name);
}

// Rows copied by one statement.
constexpr qsizetype kPredpisyExportDavkaKopie = 200;

} // namespace

// The counters are read once here, so the three tables must get no rows from elsewhere before
// Zapis. NextKey queries through m_Zelor, which therefore has to be declared before the counters:
// members are initialised in the order of their declaration.
cPredpisyExportDavka::cPredpisyExportDavka(jet::Database& Zelor, bool Zauctovat)
    : m_Zelor(Zelor)
    , m_Zauctovat(Zauctovat)
    , m_NextPohledavka(NextKey(QStringLiteral("Pohledavky")))
    , m_NextUcet(NextKey(QStringLiteral("PohledavkyUcty")))
    , m_NextRadek(NextKey(QStringLiteral("HlavniKniha")))
{
}

// The values passed to Pohledavka must follow this order, without the ID, which is put in front
// there: 18 values, or 20 with Zauctovat. The two extra columns stand last, so the positions of
// the others do not depend on the flag.
QStringList cPredpisyExportDavka::ReceivableColumns(bool Zauctovat)
{
    QStringList columns{QStringLiteral("TypDokladu"), QStringLiteral("DokladovaRada"), QStringLiteral("PoradoveCislo"),
                        QStringLiteral("VariabilniSymbol"), QStringLiteral("Vystaveni"), QStringLiteral("Vystaveno"),
                        QStringLiteral("Plneni"), QStringLiteral("ObdobiDPH"), QStringLiteral("Splatno"),
                        QStringLiteral("Firma"), QStringLiteral("Stredisko"), QStringLiteral("Zakazka"),
                        QStringLiteral("Popis"), QStringLiteral("CastkaSDPH"), QStringLiteral("Castka"),
                        QStringLiteral("Uzivatel"), QStringLiteral("KodKVR"), QStringLiteral("KVRSign")};
    if (Zauctovat)
        columns << QStringLiteral("Zauctovat") << QStringLiteral("DatumZauctovani");
    return columns;
}

// Order of the ten values passed to Ucet. The first is the key that Pohledavka returned; the
// credit copy in Zapis joins the line to its receivable by it.
QStringList cPredpisyExportDavka::LineColumns()
{
    return {QStringLiteral("Pohledavka"), QStringLiteral("Ucet"),       QStringLiteral("Castka"),
            QStringLiteral("Popis"),      QStringLiteral("Stredisko"),  QStringLiteral("Zakazka"),
            QStringLiteral("Osvobozeni"), QStringLiteral("KodKVR"),     QStringLiteral("KVRSign"),
            QStringLiteral("PoradiDoklad")};
}

// Order of the 15 values passed to Md. A debit brings its own date, document number and codes,
// whereas a credit takes them from stored rows.
QStringList cPredpisyExportDavka::DebitColumns()
{
    return {QStringLiteral("Pohledavka"),    QStringLiteral("Stredisko"), QStringLiteral("Zakazka"),
            QStringLiteral("Datum"),         QStringLiteral("CisloDokladu"), QStringLiteral("DokladovaRada"),
            QStringLiteral("Ucet"),          QStringLiteral("MD"),        QStringLiteral("Text"),
            QStringLiteral("Firma"),         QStringLiteral("ObdobiDPH"), QStringLiteral("TypDokladu"),
            QStringLiteral("VS"),            QStringLiteral("KodKVR"),    QStringLiteral("KVRSign")};
}

// The counter continues after the highest key the table has held, rows deleted since included.
qint32 cPredpisyExportDavka::NextKey(const QString& Table) const
{
    const jet::TableInfo* table = m_Zelor.schema().table(Table);
    EntityCheck::Require(table != nullptr, {jet::err::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(Table)});
    // With a recorded sequence of 120 and a highest ID of 117 the result is 121; a table with
    // neither gives 1. Each coalesce is needed because SQLite's max of several arguments is null
    // as soon as one of them is null.
    auto rows = m_Zelor.queryNative(
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE), 0), "
                       "coalesce((SELECT max(ID) FROM %1), 0)) + 1")
            .arg(PredpisyExportDavkaId(table->name)),
        {table->name});
    EntityCheck::Require(rows && rows->next(), m_Zelor.lastError());
    return qint32(rows->value(0).toLongLong());
}

qint32 cPredpisyExportDavka::Pohledavka(const QVariantList& Values)
{
    const qint32 id = m_NextPohledavka++;
    m_Pohledavky << (QVariantList{id} + Values);
    return id;
}

qint32 cPredpisyExportDavka::Ucet(const QVariantList& Values)
{
    const qint32 id = m_NextUcet++;
    m_Ucty << (QVariantList{id} + Values);
    return id;
}

// Takes the key returned by the method Ucet, not a ledger account number. Debits and credits draw
// on one counter, so ledger IDs follow the order of the calls: from 501, Md, Dal, Dal get 501, 502
// and 503.
void cPredpisyExportDavka::Dal(qint32 Ucet)
{
    m_Dal << QVariantList{Ucet, m_NextRadek++};
}

void cPredpisyExportDavka::Md(const QVariantList& Values)
{
    m_Md << (QVariantList{m_NextRadek++} + Values);
}

// The six values match the column list in Zapis by position; the table name and the operation 1
// are the same for each change record.
void cPredpisyExportDavka::Zmena(qint32 Pohledavka, const QVariant& Datum, qint32 User)
{
    m_Zmeny << QVariantList{QStringLiteral("Pohledavky"), Pohledavka, Datum, User, 1,
                            QStringLiteral("Export předpisu nájemného se systému KVR")};
}

void cPredpisyExportDavka::Faktura(qint32 Pohledavka, const QString& RowGUID)
{
    m_Faktury << QVariantList{Pohledavka, RowGUID};
}

void cPredpisyExportDavka::Write(const QString& Table, const QStringList& Columns, const QList<QVariantList>& Rows)
{
    if (Rows.isEmpty())
        return;
    PaymentsBatch batch = PaymentsBatch::Insert(m_Zelor, Table, Columns);
    for (const QVariantList& row : Rows)
        batch.Run(row);
    batch.Flush();
}

// Rows copied by INSERT ... SELECT from the rows of Keys, pairs of a source key and a value of
// the new row: Sql holds %1 for the pairs, Leading are its parameters before them.
void cPredpisyExportDavka::Copy(const QString& Sql, const QVariantList& Leading, const QList<QVariantList>& Keys)
{
    // 450 keys go out as statements of 200, 200 and 50 pairs, which keeps a statement to 400 bound
    // values besides Leading. With no keys no statement runs.
    for (qsizetype from = 0; from < Keys.size(); from += kPredpisyExportDavkaKopie) {
        const qsizetype to = std::min(Keys.size(), from + kPredpisyExportDavkaKopie);
        QStringList pairs;
        QVariantList values = Leading;
        for (qsizetype i = from; i < to; ++i) {
            pairs << QStringLiteral("(?, ?)");
            // Appends the two elements of the pair one by one, not the pair as a single value, to
            // match its two placeholders.
            values << Keys.at(i);
        }
        EntityCheck::Require(m_Zelor.executeNative(Sql.arg(pairs.join(QStringLiteral(", "))), values), m_Zelor.lastError());
    }
}

// The queues are not emptied here, so a second call would insert the same keys again.
void cPredpisyExportDavka::Zapis(const QString& Obdobi)
{
    // Receivables and account lines must be stored before the copies below: their inner joins
    // yield no row, and no error, for a key that is not in the table yet.
    Write(QStringLiteral("Pohledavky"), QStringList{QStringLiteral("ID")} + ReceivableColumns(m_Zauctovat), m_Pohledavky);
    Write(QStringLiteral("PohledavkyUcty"), QStringList{QStringLiteral("ID")} + LineColumns(), m_Ucty);
    // A credit line is the account line's amount, text and codes on the receivable's document.
    Copy(QStringLiteral("INSERT INTO HlavniKniha (Datum, CisloDokladu, DokladovaRada, Ucet, DAL, \"Text\", Stredisko, "
                        "Zakazka, VS, Firma, ObdobiDPH, Osvobozeni, Pohledavka, TypDokladu, KodKVR, KVRSign, ID) "
                        "SELECT p.Plneni, p.PoradoveCislo, p.DokladovaRada, u.Ucet, u.Castka, u.Popis, u.Stredisko, "
                        "u.Zakazka, p.VariabilniSymbol, p.Firma, p.ObdobiDPH, u.Osvobozeni, p.ID, 1, u.KodKVR, u.KVRSign, "
                        "k.column2 FROM (VALUES %1) AS k INNER JOIN PohledavkyUcty AS u ON u.ID = k.column1 "
                        "INNER JOIN Pohledavky AS p ON p.ID = u.Pohledavka ORDER BY k.column2"),
         {}, m_Dal);
    // Debits are inserted after the credits even where their IDs are lower; the IDs were fixed
    // when the rows were queued.
    Write(QStringLiteral("HlavniKniha"), QStringList{QStringLiteral("ID")} + DebitColumns(), m_Md);
    Write(QStringLiteral("ZmenyDokladu"),
          {QStringLiteral("Tabulka"), QStringLiteral("Doklad"), QStringLiteral("Datum"), QStringLiteral("User"),
           QStringLiteral("Operace"), QStringLiteral("Popis")},
          m_Zmeny);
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
         {Obdobi}, m_Faktury);
}
