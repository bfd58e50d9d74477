#include "KVRZaklad/core/accounting/cPredpisyExportDavka.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/payments/PaymentsBatch.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/sql/Translator.h"

namespace {

QString PredpisyExportDavkaId(const QString& Name)
{
    return jet::sql::quoteIdentifier(Name);
}

// Invoices written by one statement: a batch's receivables are at most a few hundred.
constexpr qsizetype kPredpisyExportDavkaFaktury = 200;

} // namespace

cPredpisyExportDavka::cPredpisyExportDavka(jet::Database& Zelor, bool Zauctovat)
    : m_Zelor(Zelor)
    , m_Zauctovat(Zauctovat)
    , m_NextPohledavka(NextKey(QStringLiteral("Pohledavky")))
    , m_NextRadek(NextKey(QStringLiteral("HlavniKniha")))
{
}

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

QStringList cPredpisyExportDavka::LineColumns()
{
    return {QStringLiteral("Pohledavka"), QStringLiteral("Ucet"),       QStringLiteral("Castka"),
            QStringLiteral("Popis"),      QStringLiteral("Stredisko"),  QStringLiteral("Zakazka"),
            QStringLiteral("Osvobozeni"), QStringLiteral("KodKVR"),     QStringLiteral("KVRSign"),
            QStringLiteral("PoradiDoklad")};
}

QStringList cPredpisyExportDavka::CreditColumns()
{
    return {QStringLiteral("Datum"),      QStringLiteral("CisloDokladu"), QStringLiteral("DokladovaRada"),
            QStringLiteral("Ucet"),       QStringLiteral("DAL"),          QStringLiteral("Text"),
            QStringLiteral("Stredisko"),  QStringLiteral("Zakazka"),      QStringLiteral("VS"),
            QStringLiteral("Firma"),      QStringLiteral("ObdobiDPH"),    QStringLiteral("Osvobozeni"),
            QStringLiteral("Pohledavka"), QStringLiteral("TypDokladu"),   QStringLiteral("KodKVR"),
            QStringLiteral("KVRSign")};
}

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

void cPredpisyExportDavka::Ucet(const QVariantList& Values)
{
    m_Ucty << Values;
}

void cPredpisyExportDavka::Dal(const QVariantList& Values)
{
    m_Dal << (QVariantList{m_NextRadek++} + Values);
}

void cPredpisyExportDavka::Md(const QVariantList& Values)
{
    m_Md << (QVariantList{m_NextRadek++} + Values);
}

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

// The receivable's columns the export leaves to the table's defaults come along into the invoice.
void cPredpisyExportDavka::WriteInvoices(const QString& Obdobi, qsizetype From, qsizetype To)
{
    QStringList keys;
    QVariantList values{Obdobi};
    for (qsizetype i = From; i < To; ++i) {
        keys << QStringLiteral("(?, ?)");
        values << m_Faktury.at(i);
    }
    const QString sql = QStringLiteral(
        "INSERT INTO Faktury (RowGUID, Typ, Zdroj, Pohledavka, DokladovaRada, PoradoveCislo, HKUcet, Firma, Stredisko, "
        "Zakazka, NadpisFaktury, Zavazek, VS, Popis, Vystaveno, Plneni, Splatno, Castka, KUhrade, Mena, Kurz, CastkaCizi, "
        "KUhradeCizi, KodKVR, KVRSign, KVRObdobi) "
        "SELECT k.column2, 1, 1, p.ID, p.DokladovaRada, p.PoradoveCislo, r.Ucet, p.Firma, p.Stredisko, p.Zakazka, "
        "p.NadpisFaktury, r.Zalohy, p.VariabilniSymbol, p.Popis, p.Vystaveno, p.Plneni, p.Splatno, p.CastkaSDPH, "
        "p.CastkaSDPH, p.Mena, p.Kurz, p.CelkemCizi, p.CelkemCizi, p.KodKVR, p.KVRSign, ? "
        "FROM (VALUES %1) AS k INNER JOIN Pohledavky AS p ON p.ID = k.column1 "
        "INNER JOIN DokladoveRady AS r ON p.DokladovaRada = r.ID ORDER BY p.ID");
    EntityCheck::Require(m_Zelor.executeNative(sql.arg(keys.join(QStringLiteral(", "))), values), m_Zelor.lastError());
}

void cPredpisyExportDavka::Zapis(const QString& Obdobi)
{
    Write(QStringLiteral("Pohledavky"), QStringList{QStringLiteral("ID")} + ReceivableColumns(m_Zauctovat), m_Pohledavky);
    Write(QStringLiteral("PohledavkyUcty"), LineColumns(), m_Ucty);
    Write(QStringLiteral("HlavniKniha"), QStringList{QStringLiteral("ID")} + CreditColumns(), m_Dal);
    Write(QStringLiteral("HlavniKniha"), QStringList{QStringLiteral("ID")} + DebitColumns(), m_Md);
    Write(QStringLiteral("ZmenyDokladu"),
          {QStringLiteral("Tabulka"), QStringLiteral("Doklad"), QStringLiteral("Datum"), QStringLiteral("User"),
           QStringLiteral("Operace"), QStringLiteral("Popis")},
          m_Zmeny);
    for (qsizetype from = 0; from < m_Faktury.size(); from += kPredpisyExportDavkaFaktury)
        WriteInvoices(Obdobi, from, std::min(m_Faktury.size(), from + kPredpisyExportDavkaFaktury));
}
