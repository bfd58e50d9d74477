/*
 * Turns the type 1 prescriptions of one period into Pohoda invoices: an FA row for each
 * prescription, a pUD row for each of its items, and a mark in KVR that carries the ID of the
 * invoice. Exportuj first loads prescriptions, items, payers, address book and number series into
 * a Beh and finds or makes the contract that the rows refer to. Then, inside run.Proved, each
 * prescription gets its own pohoda::Zaznam, confirmed only after its rows and its mark are
 * written. ExportujPredpisy puts an error frame around all this and keeps the outcome in
 * m_Dokonceno.
 */
#include "KVRZaklad/prescriptions/cPredpisyExportPohoda.h"

#include "KVRZaklad/core/accounting/PohodaZapis.h"
#include "KVRZaklad/payments/PaymentsBatch.h"
#include "KVRZaklad/payments/PaymentsDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbFormat.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <map>

namespace {

const QString kPredpisExportText = QStringLiteral("Předpis nájemného");

// Celkem stays a QVariant and goes into three invoice columns just as it was read. An empty VS
// means that Exportuj has to build a symbol.
struct PredpisExportRow {
    int ID = 0;
    int Najemnik = 0;
    QString VS;
    QVariant Celkem;
    QString Poznamka;
};

// The values stay QVariants because Null has a meaning of its own: a Null Popis is replaced by the
// general text and a Null UcetZelor by "000000".
struct PredpisExportPolozka {
    QVariant Castka;
    QVariant Popis;
    QVariant UcetZelor;
};

// An invalid date is written as Null; a valid one becomes midnight of its day.
QVariant PredpisExportDen(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
}

// A zero of type Currency, so that the empty amount columns get the same type as amounts and not
// an integer.
QVariant PredpisExportNula()
{
    return QVariant::fromValue(vb::Currency());
}

// The run writes rows of the same columns again and again: each shape is prepared once. Within
// a run a table's rows differ in their values only (the centre is there for all or for none).
class PredpisExportRadky {
public:
    explicit PredpisExportRadky(jet::Database& db)
        : m_Db(db)
    {
    }
    // Prepares the INSERT at the first row of a shape, runs it with the values in column order and
    // returns the ID of the new row, which Exportuj needs for the FA row and ignores for pUD.
    int Vloz(const QString& table, const pohoda::Sloupce& columns)
    {
        // Table and column count make the key: "FA50" and "pUD17" without a centre, "FA51" and
        // "pUD18" with one. Two column sets of one table with equal counts would share a
        // statement, and the values go in by position, so a table's columns have to come in the
        // same order each time.
        const QString key = table + QString::number(columns.size());
        auto batch = m_Batches.find(key);
        if (batch == m_Batches.end()) {
            QStringList names;
            for (const auto& column : columns)
                names << column.first;
            batch = m_Batches.emplace(key, PaymentsBatch::InsertRow(m_Db, table, names)).first;
        }
        QVariantList values;
        values.reserve(columns.size());
        for (const auto& column : columns)
            values << column.second;
        batch->second.Run(values);
        return int(m_Db.lastInsertId());
    }

private:
    jet::Database& m_Db;
    std::map<QString, PaymentsBatch> m_Batches;
};

} // namespace

// What one run reads once and keeps.
struct cPredpisyExportPohoda::Beh {
    QList<PredpisExportRow> Predpisy;
    // By prescription ID, each list in the order of Poradi.
    QHash<int, QList<PredpisExportPolozka>> Polozky;
    pohoda::Platci Platci;
    pohoda::Adresar Adresar;
    pohoda::CiselnaRada Rada;
    QVariant UMD;   // null while the pre-posting does not exist
    // Month and two-digit year of the period, the last four characters of a symbol: "0326" for
    // "202603".
    QString Pripona;
    // The last sequence number taken in the symbols of the period; it is raised before use.
    qint64 Citac = 0;
};

cPredpisyExportPohoda::cPredpisyExportPohoda() = default;
cPredpisyExportPohoda::~cPredpisyExportPohoda() = default;

// Makes one line per item: the amount, two blanks, the description. Without items the text is
// empty. Each line holds at least twelve characters, so the test for an empty text is true for the
// first one only.
QString cPredpisyExportPohoda::PoznamkaPolozek(const QList<std::pair<QVariant, QVariant>>& CastkaPopis)
{
    QString text;
    for (const auto& [castka, popis] : CastkaPopis) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        const QString amount = vb::Format(castka, QStringLiteral("Standard"));
        // The amount always fills ten characters, which keeps the descriptions in one column:
        // eight characters get two blanks in front, and of a longer text the last ten stay.
        text += (amount.size() > 10 ? amount.right(10) : amount.rightJustified(10)) + QStringLiteral("  ")
                + (popis.isNull() ? kPredpisExportText : popis.toString());
    }
    return text;
}

// "202603" gives "Nájemné za období 2026 / 03". It relies on the six-digit form that Exportuj
// checks before the contract is made.
QString cPredpisyExportPohoda::TextZakazky(const QString& Obdobi)
{
    return QStringLiteral("Nájemné za období ") + Obdobi.left(4) + QStringLiteral(" / ") + Obdobi.mid(4, 2);
}

void cPredpisyExportPohoda::ExportujPredpisy()
{
    m_Dokonceno = pohoda::Log().Frame(QStringLiteral("cPredpisyExportPohoda.ExportujPredpisy"), [this] { Exportuj(); },
                                      modMain::ErrObject().get());
    // A period with nothing to export ends Exportuj without an error, so it is not told apart from
    // a completed export here.
    if (m_Dokonceno && m_ZpravaNaKonci)
        prompt::msgBox(QStringLiteral("Export předpisů nájemného ukončen !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Export"));
}

namespace {

void NactiExportPredpisy(jet::Database& data, const QString& obdobi, bool onlyNew, QList<PredpisExportRow>& predpisy)
{
    const QString sql = QStringLiteral("SELECT ID, Najemnik, VS, Celkem, Poznamka FROM Predpisy WHERE ")
                        + (onlyNew ? QStringLiteral("Export = False AND ") : QString())
                        + QStringLiteral("Obdobi = ? AND TypPredpisu = 1 ORDER BY ID;");
    auto rows = data.query(sql, jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, data.lastError());
    while (rows->next())
        predpisy << PredpisExportRow{rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toString(), rows->value(3),
                                     rows->value(4).toString()};
    // The loop ends when next() gives false, which alone does not say that all rows were read;
    // without this check a broken read would pass for a complete list and export only part of the
    // period.
    EntityCheck::Require(rows->error().number == 0, rows->error());
}

// Reads the items of all type 1 prescriptions of the period, also of those that onlyNew leaves
// out; Exportuj asks by prescription ID, so their lists stay unused. The order by Poradi decides
// the lines of the note and the order of the pUD rows.
void NactiExportPolozky(jet::Database& data, const QString& obdobi, QHash<int, QList<PredpisExportPolozka>>& polozky)
{
    auto rows = data.query(QStringLiteral("SELECT PredpisyPolozky.Predpis, PredpisyPolozky.Castka, PredpisyPolozky.Popis, "
                                          "PredpisyPolozky.UcetZelor FROM PredpisyPolozky INNER JOIN Predpisy ON "
                                          "PredpisyPolozky.Predpis = Predpisy.ID WHERE Predpisy.Obdobi = ? AND "
                                          "Predpisy.TypPredpisu = 1 ORDER BY PredpisyPolozky.Predpis, PredpisyPolozky.Poradi;"),
                           jet::Dialect::Ado, {obdobi});
    EntityCheck::Require(rows != nullptr, data.lastError());
    while (rows->next())
        polozky[rows->value(0).toInt()] << PredpisExportPolozka{rows->value(1), rows->value(2), rows->value(3)};
    EntityCheck::Require(rows->error().number == 0, rows->error());
}

// The sequence of the highest symbol of the series that is six characters and the suffix.
qint64 NejvyssiExportSymbol(jet::Database& pohoda, int rada, const QString& pripona)
{
    // The series may hold the invoices of many years: its symbols are walked from the highest
    // down (an index of Pohoda's) with plain SQLite functions, to the first of the period.
    auto rows = pohoda.queryNative(QStringLiteral("SELECT VarSym FROM FA WHERE RelCR = ?1 AND length(VarSym) = 10 AND "
                                                  "substr(VarSym, 7) = ?2 ORDER BY VarSym DESC LIMIT 1;"),
                                   {rada, pripona});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    const QString max = rows->next() ? rows->value(0).toString() : QString();
    EntityCheck::Require(rows->error().number == 0, rows->error());
    if (max.isEmpty())
        return 0;
    bool number = false;
    const qint64 sequence = max.left(6).toLongLong(&number);
    if (!number)
        throw vb::VbError(vb::err::TypeMismatch,
                          QStringLiteral("Variabilní symbol %1 v účetnictví Pohoda nezačíná číslem.").arg(max));
    return sequence;
}

// A missing row is not an error here: the Null it returns becomes one in Exportuj at the first
// item that needs the value, so prescriptions without items do not depend on it.
QVariant NactiExportUMD(jet::Database& pohoda, int predkontace)
{
    auto rows = pohoda.query(QStringLiteral("SELECT UMD FROM pPK WHERE ID = ?;"), jet::Dialect::Ado, {predkontace});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    if (rows->next())
        return QVariant(rows->value(0).toString());
    EntityCheck::Require(rows->error().number == 0, rows->error());
    return QVariant();
}

// The contract of the period, made when missing; it stays even when nothing is exported.
QString NajdiZakazku(jet::Database& pohoda, const QString& obdobi)
{
    const QString cislo = QStringLiteral("KVR") + obdobi;
    auto rows = pohoda.query(QStringLiteral("SELECT Cislo FROM sZAK WHERE Cislo = ?;"), jet::Dialect::Ado, {cislo});
    EntityCheck::Require(rows != nullptr, pohoda.lastError());
    const bool found = rows->next();
    EntityCheck::Require(rows->error().number == 0, rows->error());
    if (found)
        return rows->value(0).toString();
    // Releases the read statement before the same database is written.
    rows.reset();
    pohoda::Vloz(pohoda, QStringLiteral("sZAK"),
                 {{QStringLiteral("Cislo"), cislo},
                  {QStringLiteral("SText"), cPredpisyExportPohoda::TextZakazky(obdobi)},
                  {QStringLiteral("Ucetni"), QStringLiteral("@")},
                  {QStringLiteral("Creator"), QStringLiteral("@")}});
    return cislo;
}

} // namespace

// Reading, checking and the contract come before run.Proved, the invoices inside it. An exception
// ends the run at the prescription where it occurs; ExportujPredpisy frames it.
void cPredpisyExportPohoda::Exportuj()
{
    jet::Database& data = PaymentsDatabase::Of(m_ConnectionKVR);
    Beh beh;
    NactiExportPredpisy(data, m_Obdobi, m_OnlyNew, beh.Predpisy);
    const int total = int(beh.Predpisy.size());
    int done = 0;
    if (ProcessStep)
        ProcessStep(0, total);
    NactiExportPolozky(data, m_Obdobi, beh.Polozky);
    beh.Platci.Nacti(data);
    jet::Database& pohodaDb = PaymentsDatabase::Of(m_ConnectionPohoda);
    // Checked before the period is cut up: the suffix, the contract number and the contract text
    // all take its characters by position.
    if (m_Obdobi.size() != 6 || !std::all_of(m_Obdobi.begin(), m_Obdobi.end(), [](QChar c) { return c.isDigit(); }))
        throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Období \"%1\" není ve tvaru RRRRMM.").arg(m_Obdobi));
    beh.Pripona = m_Obdobi.mid(4, 2) + m_Obdobi.mid(2, 2);
    // Read once and then counted on in memory, so the symbols made in this run do not have to be
    // searched for again.
    beh.Citac = NejvyssiExportSymbol(pohodaDb, m_DokladovaRada, beh.Pripona);
    beh.Adresar.Nacti(pohodaDb);
    beh.UMD = NactiExportUMD(pohodaDb, m_Predkontace);
    m_Zakazka = NajdiZakazku(pohodaDb, m_Obdobi);
    // Left only after the contract exists; the number series is not read when there is nothing to
    // number.
    if (beh.Predpisy.isEmpty())
        return;
    beh.Rada.Nacti(pohodaDb, m_DokladovaRada);

    // The run touches more pages of both files than their usual caches hold.
    const PaymentsBatch::HeldPages dataPages(data);
    const PaymentsBatch::HeldPages pohodaPages(pohodaDb);
    PredpisExportRadky radky(pohodaDb);
    // Run takes the values in the order of these columns, with the ID of the prescription last.
    PaymentsBatch oznaceni = PaymentsBatch::Update(data, QStringLiteral("Predpisy"),
                                                   {QStringLiteral("Export"), QStringLiteral("Poznamka"), QStringLiteral("VS"),
                                                    QStringLiteral("PohodaFA")},
                                                   QStringLiteral("ID"));
    pohoda::Beh run(data, pohodaDb);
    run.Proved([&] {
        for (const PredpisExportRow& predpis : std::as_const(beh.Predpisy)) {
            // Covers one prescription in both databases. Any throw before Potvrd leaves it
            // unconfirmed.
            pohoda::Zaznam zaznam(data, pohodaDb);
            // A prescription whose tenant is not among the payers stops the export, as the invoice
            // takes its address from the payer's firm.
            const pohoda::Platce* platce = beh.Platci.Najdi(predpis.Najemnik);
            if (!platce)
                throw vb::VbError(3021, QStringLiteral("Nájemník (ID %1) předpisu %2 není v evidenci osob.")
                                            .arg(predpis.Najemnik)
                                            .arg(predpis.ID));
            const pohoda::Firma firma = beh.Adresar.Zajisti(pohodaDb, *platce);
            // Each prescription takes a symbol of the sequence, also one that keeps its own.
            ++beh.Citac;
            QString varSym = predpis.VS;
            if (varSym.isEmpty()) {
                // A seventh digit would make the symbol eleven characters long, and
                // NejvyssiExportSymbol, which looks for ten, would no longer find it. Only
                // prescriptions that need a new symbol are stopped.
                if (beh.Citac > 999999)
                    throw vb::VbError(vb::err::Overflow,
                                      QStringLiteral("Variabilní symboly období %1 jsou vyčerpány.").arg(beh.Pripona));
                varSym = QString::number(beh.Citac).rightJustified(6, QLatin1Char('0')) + beh.Pripona;
            }
            const QString cislo = beh.Rada.Dalsi(pohodaDb);
            // Empty for a prescription without items, which then gets an FA row with an empty note
            // and no pUD rows.
            const QList<PredpisExportPolozka> polozky = beh.Polozky.value(predpis.ID);
            QList<std::pair<QVariant, QVariant>> poznamka;
            for (const PredpisExportPolozka& polozka : polozky)
                poznamka << std::pair{polozka.Castka, polozka.Popis};

            // The whole total goes into Kc0, KcCelkem and KcLikv, while the other amount columns
            // are set to zero explicitly. A column added here only under some condition would
            // change the shape that PredpisExportRadky prepares.
            pohoda::Sloupce fa{{QStringLiteral("RefUcet"), 2},     {QStringLiteral("RelPk"), 1},     {QStringLiteral("RelTpDPH"), 5},
                               {QStringLiteral("RelTpFak"), 5},    {QStringLiteral("RelForUh"), 1},  {QStringLiteral("ZaokrFV"), 0},
                               {QStringLiteral("Sel"), -1},        {QStringLiteral("Polozky"), 0},   {QStringLiteral("Cislo"), cislo},
                               {QStringLiteral("RelCR"), m_DokladovaRada},
                               {QStringLiteral("VarSym"), varSym}, {QStringLiteral("SText"), kPredpisExportText},
                               {QStringLiteral("Datum"), PredpisExportDen(m_Vystaveno)},
                               {QStringLiteral("DatUcP"), PredpisExportDen(m_Vystaveno)},
                               {QStringLiteral("DatSplat"), PredpisExportDen(m_Splatno)},
                               {QStringLiteral("DatZdPln"), PredpisExportDen(m_Plneni)},
                               {QStringLiteral("Kc0"), predpis.Celkem}};
            for (const char* zero : {"Kc1", "KcDPH1", "Kc2", "KcDPH2", "KcZaloha"})
                fa << std::pair{QString::fromLatin1(zero), PredpisExportNula()};
            fa << std::pair{QStringLiteral("KcCelkem"), predpis.Celkem} << std::pair{QStringLiteral("KcLikv"), predpis.Celkem};
            for (const char* zero : {"KcU", "KcZaokr", "KcP", "Cm0", "CmCelkem", "CmLikv", "CmU", "CmZaokr"})
                fa << std::pair{QString::fromLatin1(zero), PredpisExportNula()};
            fa << std::pair{QStringLiteral("KonstSym"), QStringLiteral("0308")} << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")}
               << std::pair{QStringLiteral("Creator"), QStringLiteral("@")} << std::pair{QStringLiteral("TpStorn"), 0}
               << std::pair{QStringLiteral("RefAD"), firma.ID} << std::pair{QStringLiteral("Firma"), firma.Firma}
               << std::pair{QStringLiteral("Ulice"), firma.Ulice} << std::pair{QStringLiteral("PSC"), firma.PSC}
               << std::pair{QStringLiteral("Obec"), firma.Obec} << std::pair{QStringLiteral("ICO"), firma.ICO}
               << std::pair{QStringLiteral("DIC"), firma.DIC} << std::pair{QStringLiteral("Firma2"), firma.Firma}
               << std::pair{QStringLiteral("Ulice2"), firma.Ulice} << std::pair{QStringLiteral("PSC2"), firma.PSC}
               << std::pair{QStringLiteral("Obec2"), firma.Obec};
            // Without a centre the column is left out and not written as Null. m_Stredisko stays
            // the same through the loop, so all FA rows of a run have one shape.
            if (!m_Stredisko.isNull())
                fa << std::pair{QStringLiteral("RefStr"), m_Stredisko};
            fa << std::pair{QStringLiteral("CisloZAK"), m_Zakazka} << std::pair{QStringLiteral("Pozn"), PoznamkaPolozek(poznamka)}
               << std::pair{QStringLiteral("Lock"), -1};
            // Has to come before the items, which carry this ID in RelAgID, and before the mark,
            // which stores it in PohodaFA.
            const int faID = radky.Vloz(QStringLiteral("FA"), fa);

            int poradi = 0;
            for (const PredpisExportPolozka& polozka : polozky) {
                // Tested inside the loop so that it only stops a prescription that has items; the
                // FA row just inserted is then left unconfirmed with its Zaznam.
                if (beh.UMD.isNull())
                    throw vb::VbError(3021, QStringLiteral("Předkontace %1 v účetnictví Pohoda neexistuje.").arg(m_Predkontace));
                // OrderFld counts from 1 within each invoice. The description is cut to 48
                // characters here, while the note of the invoice keeps it whole.
                pohoda::Sloupce ud{{QStringLiteral("TpUD"), 0},
                                   {QStringLiteral("RelDruhUD"), 0},
                                   {QStringLiteral("Datum"), PredpisExportDen(m_Vystaveno)},
                                   {QStringLiteral("Cislo"), cislo},
                                   {QStringLiteral("OrderFld"), ++poradi},
                                   {QStringLiteral("RelUdAg"), 18},
                                   {QStringLiteral("RelAgID"), faID},
                                   {QStringLiteral("SText"), (polozka.Popis.isNull() ? kPredpisExportText : polozka.Popis.toString()).left(48)},
                                   {QStringLiteral("UMD"), beh.UMD},
                                   {QStringLiteral("UD"), polozka.UcetZelor.isNull() ? QStringLiteral("000000") : polozka.UcetZelor.toString()},
                                   {QStringLiteral("Kc"), polozka.Castka}};
                if (!m_Stredisko.isNull())
                    ud << std::pair{QStringLiteral("RefStr"), m_Stredisko};
                ud << std::pair{QStringLiteral("CisloZAK"), m_Zakazka} << std::pair{QStringLiteral("ParSym"), varSym}
                   << std::pair{QStringLiteral("RefAD"), firma.ID} << std::pair{QStringLiteral("Firma"), firma.Firma}
                   << std::pair{QStringLiteral("Ucetni"), QStringLiteral("@")} << std::pair{QStringLiteral("Creator"), QStringLiteral("@")};
                radky.Vloz(QStringLiteral("pUD"), ud);
            }

            // The mark goes with the invoice: both stay or neither.
            oznaceni.Run({true, QStringLiteral("VS=") + varSym + QStringLiteral(";\r\n") + predpis.Poznamka,
                          predpis.VS.isEmpty() ? varSym : predpis.VS, faID, predpis.ID});
            // The record is confirmed first, the address book and the number series after it. A
            // throw on the way skips all three, so neither of the two confirms a firm or a number
            // whose invoice did not stay.
            zaznam.Potvrd();
            beh.Adresar.Potvrd();
            beh.Rada.Potvrd();
            // The callback is optional and is tested before each call. done is raised only inside
            // the call, after the prescription has been confirmed.
            if (ProcessStep)
                ProcessStep(++done, total);
        }
    });
}
