/*
 * Reads one period's prescriptions with their items and payers, turns them into DBF rows and marks
 * the prescriptions as exported. ExportujPredpisy takes the write lock and runs Exportuj, which
 * loads the data into a Beh, has OtevriTabulky prepare the tables and then takes the prescriptions
 * one by one. ExportujPredpis queues rows in memory and sets the marks inside an open transaction;
 * ZapisDavku writes the queued rows and then commits that transaction. The Beh carries what the
 * steps share, such as the known firms, the last document number and the journal row count.
 */
#include "KVRZaklad/accounting/cPredpisyExportDouble.h"

#include "KVRZaklad/accounting/DoubleTabulka.h"
#include "KVRZaklad/accounting/PredpisyKExportu.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A selected prescription with its nulls already replaced: a null Celkem is 0, a null VS or
// Poznamka an empty text. An empty VS means that the document number will serve as the variable
// symbol.
struct ExportDoublePredpis {
    int ID = 0;
    int Najemnik = 0;
    vb::Currency Celkem;
    QString VS;
    QString Poznamka;
};

// One item gives one FAKTUR line and one UCT2 row. Poradi only orders the items and is not written
// anywhere.
struct ExportDoublePolozka {
    QString Popis;
    vb::Currency Castka;
    QString UcetZelor;
    double Poradi = 0;
};

// Turns a database null into a null QString, so that a single isEmpty() test later covers both a
// null and an empty text.
QString ExportDoubleText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Binds the values to the question marks of the SQL in order. The check on the returned pointer is
// made here, so the callers go straight to reading rows.
std::unique_ptr<jet::Statement> ExportDoubleQuery(jet::Database& database, const QString& sql, const QVariantList& values)
{
    std::unique_ptr<jet::Statement> rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows;
}

// A DBF text as the engine compares it: without the blanks that fill the field.
QString ExportDoubleKey(const QVariant& value)
{
    // Only trailing spaces go: "AB  " becomes "AB", " AB" keeps its leading space, and a text of
    // nothing but spaces becomes empty.
    QString text = ExportDoubleText(value);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

// The state of a single run, created by ExportujPredpisy and passed by reference through the
// steps. It keeps a reference to the database, which must outlive it.
struct cPredpisyExportDouble::Beh {
    explicit Beh(jet::Database& db) : Database(db) {}
    jet::Database& Database;
    std::vector<ExportDoublePredpis> Predpisy;
    // Keyed by the prescription's ID; a prescription without items has no entry. Platci below is
    // keyed by the payer's ID, the value a prescription holds in Najemnik.
    QHash<int, QList<ExportDoublePolozka>> Polozky;
    QHash<int, DoublePlatce> Platci;
    int CodePage = 3;
    DoubleTabulka ICO, UCT2, POH1, FAKTUR;
    QHash<QString, QString> Firmy;   // KLIC -> Nazev, as stored in ICO
    // Starts as the count of live UCT2 rows and grows with each row queued, so it runs ahead of
    // the table until the batch is written.
    int RadkuUCT2 = 0;
    // The last number given out, not the next one; DalsiDoklad raises it before use.
    qint64 Doklad = 0;
    int DelkaDokladu = 0;
    QString Obsah;
    QString MD;
    QDate Dosla;
    // The item texts in DOUBLE's bytes, as the invoice line and the journal keep them.
    QHash<QString, std::pair<QByteArray, QByteArray>> TextyPolozek;
    QHash<QString, QByteArray> Ucty;   // the items' accounts in the journal's bytes
    // The marks of the prescriptions whose rows wait for the next batch.
    std::unique_ptr<EntityTransaction> Transakce;
    // The run reads and changes more pages than the usual page cache holds: the prescriptions'
    // pages read by the selection are changed by the marks later.
    std::optional<BulkStatement::HeldPages> Stranky;
    // The statements are declared after Stranky, and members are destroyed in reverse order, so
    // the statements go before the held pages are released.
    std::optional<BulkStatement> Znacky;      // Predpisy: Export, Poznamka, Double_Doklad by ID
    std::optional<BulkStatement> ZnackySVS;   // the same and VS
    std::optional<BulkStatement> Klice;       // Najemnici: Double_Klic by ID
    // The payer's new key (ID, key), stored with the mark once the prescription's rows stand.
    std::optional<std::pair<int, QString>> KlicPlatce;
    int VDavce = 0;   // prescriptions whose rows wait for the next batch
};

namespace {

// The columns of the run's rows: those that hold the same value for the whole run, then those
// each row fills.
const QStringList kExportDoublePOH1Stale{
    QStringLiteral("Datum"), QStringLiteral("DRUH"), QStringLiteral("VYSTAVENA"), QStringLiteral("DOSLA"),
    QStringLiteral("SPLATNOST"), QStringLiteral("FORUHR"), QStringLiteral("PREDMET"), QStringLiteral("USKUT"),
    QStringLiteral("CENSKUP"), QStringLiteral("STRED"), QStringLiteral("ZAPLKCS"), QStringLiteral("DANKCS"),
    QStringLiteral("DENIKDAN"), QStringLiteral("ZAKLAD5"), QStringLiteral("ZAKLAD23"), QStringLiteral("DAN5"),
    QStringLiteral("DAN23"), QStringLiteral("SLEVAPR"), QStringLiteral("ZALOHAKCS")};
// The order of these names is a contract: the values passed to PripravHodnoty in ExportujPredpis
// are matched to them by position. A column added or moved here needs the same change there. The
// same holds for the FAKTUR and UCT2 lists.
const QStringList kExportDoublePOH1{QStringLiteral("DOKLAD"), QStringLiteral("ICOODB"), QStringLiteral("NAZODB"),
                                    QStringLiteral("KCS"), QStringLiteral("DENIK"), QStringLiteral("ZAKLAD0"),
                                    QStringLiteral("VARIABIL")};
const QStringList kExportDoubleFAKTURStale{QStringLiteral("Pocet"), QStringLiteral("DAN")};
const QStringList kExportDoubleFAKTUR{QStringLiteral("DOKLAD"), QStringLiteral("Nazev"), QStringLiteral("CENA"),
                                      QStringLiteral("KCS")};
const QStringList kExportDoubleUCT2Stale{QStringLiteral("Datum"), QStringLiteral("DRUH"), QStringLiteral("OBSAH"),
                                         QStringLiteral("MD"), QStringLiteral("SLOZ"), QStringLiteral("PUVRADEK"),
                                         QStringLiteral("STRED")};
const QStringList kExportDoubleUCT2{QStringLiteral("DOKLAD"), QStringLiteral("D"), QStringLiteral("KCS"),
                                    QStringLiteral("VARIABIL"), QStringLiteral("Poznamka")};
// Prescriptions whose rows go into DOUBLE in one write each table, their marks in one commit.
constexpr int kExportDoubleDavka = 2000;

// Fills the row's columns in the order of their positions; a column the table lacks is skipped.
void ExportDoubleFill(QVariantList& row, const QList<int>& columns, const QVariantList& values)
{
    // With columns {4, -1, 7} and values {a, b, c}, a goes to place 4, b is dropped and c goes to
    // place 7. The row must already have its full width, since assigning by index does not extend
    // it, and columns must be at least as long as values.
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (columns.at(i) >= 0)
            row[columns.at(i)] = values.at(i);
    }
}

} // namespace

cPredpisyExportDouble::cPredpisyExportDouble(QObject* parent)
    : QObject(parent), m_Generator(&DoubleFirma::GenerovanyKlic), m_Davka(kExportDoubleDavka)
{
}

cPredpisyExportDouble::~cPredpisyExportDouble() = default;

void cPredpisyExportDouble::ExportujPredpisy()
{
    // Declared outside the trapped block so that the tables can be closed after it, whether the
    // run succeeded or failed. It stays null when the database cannot be obtained.
    std::unique_ptr<Beh> beh;
    modMain::Trap(QStringLiteral("cPredpisyExportDouble.ExportujPredpisy"), [&] {
        beh = std::make_unique<Beh>(BulkDatabase::Of(m_ConnectionKVR));
        // The data file's write lock before the read, held to the run's end: a run at another
        // station waits for this one and then finds its prescriptions exported. The batches
        // that stand in DOUBLE stay marked when a later one fails.
        EntityTransaction zamek(m_ConnectionKVR);
        try {
            Exportuj(*beh);
        } catch (...) {
            // The batch transaction is opened inside the lock's transaction, so it has to end
            // first. Dropping it uncommitted gives up the marks of the unfinished batch, while the
            // commit of the outer one keeps the batches already completed.
            beh->Transakce.reset();
            zamek.Commit();
            throw;
        }
        // ZapisDavku opens a fresh transaction after each commit, so after a complete run an empty
        // one is still open here. After an early return from Exportuj there is none and the reset
        // does nothing.
        beh->Transakce.reset();
        EntityCheck::Require(zamek.Commit(), m_ConnectionKVR->CallError());
    });
    if (beh) {
        for (DoubleTabulka* table : {&beh->ICO, &beh->UCT2, &beh->FAKTUR, &beh->POH1})
            table->Zavri();
    }
}

// With OnlyNew the filter applies before the grouping, so a period stays in the list as long as
// one of its monthly prescriptions is unmarked, even if all the others have been exported.
QStringList cPredpisyExportDouble::ObdobiKExportu(const std::shared_ptr<cConnection>& Connection, bool OnlyNew)
{
    jet::Database& database = BulkDatabase::Of(Connection);
    const QString export_ = OnlyNew ? QStringLiteral(" AND Export = False") : QString();
    auto rows = ExportDoubleQuery(
        database, QStringLiteral("SELECT Obdobi FROM Predpisy WHERE TypPredpisu = 1%1 GROUP BY Obdobi ORDER BY Obdobi;").arg(export_),
        {});
    QStringList periods;
    while (rows->next())
        periods << ExportDoubleText(rows->value(0));
    // Checked after the loop, so that a read that broke off is not taken for a complete list.
    EntityCheck::RequireRead(*rows);
    return periods;
}

// The order matters: everything is read from the application's database first, then DOUBLE's
// tables are opened and checked, and only then does the loop begin. Each early return leaves
// before a row is queued or a mark set.
void cPredpisyExportDouble::Exportuj(Beh& beh)
{
    beh.Stranky.emplace(beh.Database);
    QList<PredpisyKExportu::Predpis> predpisy = PredpisyKExportu::Nacti(beh.Database, m_Obdobi, m_OnlyNew);
    const QString vynechane = PredpisyKExportu::Vynechane(beh.Database, PredpisyKExportu::Neobsazene(predpisy), m_Obdobi);
    // A prescription that cannot be exported stops the period before anything is written.
    if (PredpisyKExportu::Odmitni(beh.Database, predpisy, m_Obdobi))
        return;
    for (const PredpisyKExportu::Predpis& predpis : predpisy)
        beh.Predpisy.push_back({predpis.ID, predpis.Najemnik, vb::CCur(vb::Nz(predpis.Celkem, 0)),
                                ExportDoubleText(predpis.VS), ExportDoubleText(predpis.Poznamka)});
    const int total = int(beh.Predpisy.size());
    emit ProcessStep(0, total);

    // The period's items, each prescription's put in the order of Poradi.
    QSet<int> vybrane;
    // The query below selects items by period alone, so it also returns those of prescriptions
    // left out of the selection, for example ones already exported when m_OnlyNew is set. This set
    // filters them out.
    for (const ExportDoublePredpis& predpis : beh.Predpisy)
        vybrane.insert(predpis.ID);
    auto polozky = ExportDoubleQuery(
        beh.Database,
        QStringLiteral("SELECT PredpisyPolozky.Predpis, PredpisyPolozky.Poradi, PredpisyPolozky.Popis, PredpisyPolozky.Castka, "
                       "PredpisyPolozky.UcetZelor FROM PredpisyPolozky INNER JOIN Predpisy ON PredpisyPolozky.Predpis = "
                       "Predpisy.ID WHERE Predpisy.Obdobi = ?;"),
        {m_Obdobi});
    while (polozky->next()) {
        const int predpis = polozky->value(0).toInt();
        if (!vybrane.contains(predpis))
            continue;
        // A missing Poradi counts as minus infinity and sorts first. The sort is stable, so items
        // with equal values keep the order in which they were read: 2, null, 1 becomes null, 1, 2.
        const QVariant poradi = polozky->value(1);
        beh.Polozky[predpis].append({ExportDoubleText(polozky->value(2)), vb::CCur(vb::Nz(polozky->value(3), 0)),
                                     ExportDoubleText(polozky->value(4)),
                                     poradi.isNull() ? -std::numeric_limits<double>::infinity() : poradi.toDouble()});
    }
    EntityCheck::RequireRead(*polozky);
    for (QList<ExportDoublePolozka>& seznam : beh.Polozky)
        std::stable_sort(seznam.begin(), seznam.end(),
                         [](const ExportDoublePolozka& a, const ExportDoublePolozka& b) { return a.Poradi < b.Poradi; });
    // All payers are read, not just those of the period. The values below fill DoublePlatce by
    // position, so the column list and the t(n) calls must change together.
    auto platci = ExportDoubleQuery(
        beh.Database,
        QStringLiteral("SELECT ID, Double_Klic, RCICO, SIPO, VariabilniSymbol, ClenskeCislo, TypPoplatnika, Prijmeni, "
                       "Jmeno, ObchJmeno, Ulice, CisloPopisne, PSC, Obec, NazevBanky, Ucet, SmerovyKod, "
                       "SpecifickySymbol, DIC FROM Najemnici ORDER BY ID;"),
        {});
    while (platci->next()) {
        const auto t = [&platci](int column) { return ExportDoubleText(platci->value(column)); };
        beh.Platci.insert(platci->value(0).toInt(),
                          {platci->value(0).toInt(), t(1), t(2), t(3), t(4), t(5), vb::Nz(platci->value(6), 0).toInt(), t(7),
                           t(8), t(9), t(10), t(11), t(12), t(13), t(14), t(15), t(16), t(17), t(18)});
    }
    EntityCheck::RequireRead(*platci);

    if (!m_DoubleData || !m_DoubleData->JoinExportTables()) {
        prompt::msgBox(QStringLiteral("Nelze připojit potřebné tabulky databází účetnictví DOUBLE 9.x!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Export předpisů"));
        return;
    }
    // The period is YYYYMM, so "202403" gives 1 March 2024.
    beh.Dosla = QDate(m_Obdobi.left(4).toInt(), m_Obdobi.right(2).toInt(), 1);
    OtevriTabulky(beh);
    // A prescription with its own VS keeps it, and its VS index entry is left alone.
    const QStringList znacky{QStringLiteral("Export"), QStringLiteral("Poznamka"), QStringLiteral("Double_Doklad")};
    beh.Znacky.emplace(BulkStatement::Update(beh.Database, QStringLiteral("Predpisy"), znacky, QStringLiteral("ID")));
    beh.ZnackySVS.emplace(BulkStatement::Update(beh.Database, QStringLiteral("Predpisy"),
                                                znacky + QStringList{QStringLiteral("VS")}, QStringLiteral("ID")));
    beh.Klice.emplace(
        BulkStatement::Update(beh.Database, QStringLiteral("Najemnici"), {QStringLiteral("Double_Klic")}, QStringLiteral("ID")));

    // DOUBLE's rows are written in batches, and the marks of a batch are committed only after
    // its rows stand in DOUBLE: a failure leaves no prescription marked without its rows, and
    // the rows of a prescription that fails half way are never written.
    beh.Transakce = std::make_unique<EntityTransaction>(m_ConnectionKVR);
    DoubleTabulka* const tables[] = {&beh.ICO, &beh.POH1, &beh.FAKTUR, &beh.UCT2};
    // Oznac remembers where each table's queue stands before a prescription. If it fails, its own
    // rows are cut off back to that point, the complete ones before it are still written and
    // marked, and the exception goes on to end the run.
    for (int i = 0; i < total; ++i) {
        for (DoubleTabulka* table : tables)
            table->Oznac();
        try {
            ExportujPredpis(beh, i);
        } catch (...) {
            for (DoubleTabulka* table : tables)
                table->ZahodOdZnacky();
            ZapisDavku(beh);
            throw;
        }
        ++beh.VDavce;
        // With batches of 2000 and 4500 prescriptions, this writes after 2000 and 4000, and the
        // call after the loop writes the last 500. setDavka keeps the divisor at 1 or more.
        if ((i + 1) % m_Davka == 0)
            ZapisDavku(beh);
        // Counts prescriptions prepared; those of a batch still open are not in DOUBLE yet.
        emit ProcessStep(i + 1, total);
    }
    ZapisDavku(beh);
    prompt::msgBox(cNeobsazeneMesice::Ukonceni(QStringLiteral("Export předpisů plateb dokončen !"), vynechane),
                   prompt::Buttons::Ok, prompt::Icon::Information,
                   QStringLiteral("Export"));
}

// Needs beh.Predpisy filled and beh.Dosla set, because the number check uses the count and the
// invoice template the date. It fails with an exception before any row is queued.
void cPredpisyExportDouble::OtevriTabulky(Beh& beh)
{
    beh.CodePage = int(m_DoubleData->CodePage());
    const auto open = [&](DoubleTabulka& table, const QString& name) {
        table.Otevri(name, m_DoubleData->TableFile(name), beh.CodePage);
    };
    open(beh.ICO, QStringLiteral("ICO"));
    open(beh.UCT2, QStringLiteral("UCT2"));
    open(beh.POH1, QStringLiteral("POH1"));
    open(beh.FAKTUR, QStringLiteral("FAKTUR"));
    for (const QStringList& firma : beh.ICO.Texty({QStringLiteral("KLIC"), QStringLiteral("Nazev")}))
        beh.Firmy.insert(firma.at(0), firma.at(1));
    beh.RadkuUCT2 = beh.UCT2.ZivychRadku();

    // The documents number on from the highest DOKLAD of POH1, in its width.
    const std::optional<QString> nejvyssi = beh.POH1.Nejvyssi(QStringLiteral("DOKLAD"));
    const QString highest = nejvyssi.value_or(QString());
    // An empty POH1 is refused, since both the starting number and its width are taken from the
    // highest document.
    if (!nejvyssi)
        throw vb::VbError(3021, QStringLiteral("Tabulka POH1 neobsahuje žádný doklad, od kterého by číslování pokračovalo."));
    bool number = false;
    beh.Doklad = highest.toLongLong(&number);
    if (!number || beh.Doklad < 0)
        throw vb::VbError(13, QStringLiteral("Číslo dokladu \"%1\" v tabulce POH1 není číslo.").arg(highest));
    beh.DelkaDokladu = int(highest.size());
    // A number that outgrows its width would break DOUBLE's order: stop before writing anything.
    const QString last = QString::number(beh.Doklad + qint64(beh.Predpisy.size()));
    if (last.size() > beh.DelkaDokladu)
        throw vb::VbError(6, QStringLiteral("Čísla dokladů exportu by přesáhla délku %1 znaků (poslední doklad %2).")
                                 .arg(beh.DelkaDokladu)
                                 .arg(highest));

    DoubleTabulka doklady;
    doklady.Otevri(QStringLiteral("DOKLADY"), m_DoubleData->TableFile(QStringLiteral("DOKLADY")), beh.CodePage);
    bool found = false;
    // Looks for the chosen document kind; its name and MD account go into each journal row. The
    // first match wins, and an unknown kind stops the run.
    for (const QStringList& druh : doklady.Texty({QStringLiteral("KLIC"), QStringLiteral("Nazev"), QStringLiteral("MD")})) {
        if (druh.at(0) == ExportDoubleKey(m_DruhDokladu)) {
            beh.Obsah = druh.at(1);
            beh.MD = druh.at(2);
            found = true;
            break;
        }
    }
    if (!found)
        throw vb::VbError(3021, QStringLiteral("Druh dokladu \"%1\" v účetnictví DOUBLE 9.x neexistuje.").arg(m_DruhDokladu));

    const QVariant stred = m_Stredisko.isEmpty() ? QVariant() : QVariant(m_Stredisko);
    // These ten values match the first ten names of kExportDoublePOH1Stale by position, Datum to
    // STRED. The loop below adds nine zeros to reach its nineteen.
    QVariantList hlavicka{m_Vystaveno,
                          m_DruhDokladu,
                          m_Vystaveno,
                          beh.Dosla,
                          m_Splatno,
                          DoubleFirma::Konvertuj(QStringLiteral("Převodní příkaz"), beh.CodePage),
                          DoubleFirma::Konvertuj(QStringLiteral("Předpis měsíční platby"), beh.CodePage),
                          m_Plneni,
                          m_CenovaSkupina,
                          stred};
    // The columns from ZAPLKCS on hold 0.
    while (hlavicka.size() < kExportDoublePOH1Stale.size())
        hlavicka << 0;
    // Builds a table's template once: an empty row with the run's fixed values filled in, plus the
    // positions of the columns that change. Later PripravHodnoty calls then pass just the changing
    // values.
    const auto sablona = [](DoubleTabulka& table, const QStringList& stale, const QVariantList& hodnoty,
                            const QStringList& promenne) {
        QVariantList radek = table.PrazdnyRadek();
        ExportDoubleFill(radek, table.Sloupce(stale), hodnoty);
        table.Sablona(radek, table.Sloupce(promenne));
    };
    sablona(beh.POH1, kExportDoublePOH1Stale, hlavicka, kExportDoublePOH1);
    sablona(beh.FAKTUR, kExportDoubleFAKTURStale, {1, 0}, kExportDoubleFAKTUR);
    sablona(beh.UCT2, kExportDoubleUCT2Stale, {m_Vystaveno, m_DruhDokladu, beh.Obsah, beh.MD, true, 0, stred},
            kExportDoubleUCT2);
}

// Finishes a batch: the four tables first, then the commit of the marks. Also called after a
// failed prescription, when VDavce counts just the complete ones before it.
void cPredpisyExportDouble::ZapisDavku(Beh& beh)
{
    DoubleTabulka* const tables[] = {&beh.ICO, &beh.POH1, &beh.FAKTUR, &beh.UCT2};
    QList<std::pair<DoubleTabulka*, int>> written;
    try {
        for (DoubleTabulka* table : tables) {
            if (m_PredZapisem)
                m_PredZapisem(table->Jmeno());
            // A table enters the list only after its write returns. If FAKTUR fails, the list
            // holds ICO and POH1, and VratDavku takes back as many rows from each as Zapis
            // reported.
            written.append({table, table->Zapis()});
        }
    } catch (const vb::VbError& error) {
        // The error keeps its number, and its text gains the count of prescriptions left unmarked.
        // VDavce must therefore still hold the batch's count here.
        VratDavku(beh, written);
        throw vb::VbError(error.number(), error.description()
                                              + QStringLiteral(" Předpisy poslední dávky (%1) nejsou označeny jako exportované, "
                                                               "jejich již zapsané řádky jsou v DOUBLE 9.x označeny jako smazané.")
                                                    .arg(beh.VDavce));
    } catch (...) {
        VratDavku(beh, written);
        throw;
    }
    EntityCheck::Require(beh.Transakce->Commit(), m_ConnectionKVR->CallError());
    // The next batch's marks need an open transaction, so a new one starts at once.
    beh.Transakce = std::make_unique<EntityTransaction>(m_ConnectionKVR);
    beh.VDavce = 0;
}

void cPredpisyExportDouble::VratDavku(Beh& beh, const QList<std::pair<DoubleTabulka*, int>>& Zapsano)
{
    // DOUBLE keeps no transactions: the rows of the batch already written are flagged deleted,
    // and the batch's marks are rolled back.
    for (const auto& [table, count] : Zapsano)
        table->OdstranPosledni(count);
    beh.Transakce.reset();
}

// Pads with zeros to the width found in POH1: after 41 with a width of 6 comes "000042".
// OtevriTabulky has already made sure that no number of the run outgrows the width.
QString cPredpisyExportDouble::DalsiDoklad(Beh& beh)
{
    ++beh.Doklad;
    return QString::number(beh.Doklad).rightJustified(beh.DelkaDokladu, u'0');
}

// Queues the rows of one prescription and sets its mark last, so a failure while the rows are
// being made comes before any change to Predpisy or Najemnici.
void cPredpisyExportDouble::ExportujPredpis(Beh& beh, int index)
{
    const ExportDoublePredpis& predpis = beh.Predpisy.at(size_t(index));
    // The iterator gives access to the stored payer, not a copy: a key that Firma puts into it is
    // found again by the payer's next prescription in the run.
    auto platce = beh.Platci.find(predpis.Najemnik);
    if (platce == beh.Platci.end())
        throw vb::VbError(3021, QStringLiteral("Plátce předpisu %1 (osoba %2) není v evidenci nájemníků.")
                                    .arg(predpis.ID)
                                    .arg(predpis.Najemnik));
    beh.KlicPlatce.reset();
    const QString klic = Firma(beh, *platce);
    const QString doklad = DalsiDoklad(beh);
    const QString variabil = predpis.VS.isEmpty() ? doklad : predpis.VS;
    const QVariant celkem = QVariant::fromValue(predpis.Celkem);
    // DENIK receives the number of the invoice's first journal row. With 500 rows counted it is
    // 501; three items raise the count to 503, and the next invoice gets 504.
    beh.POH1.PripravHodnoty({doklad, klic, beh.Firmy.value(klic), celkem, beh.RadkuUCT2 + 1, celkem, variabil});

    const QList<ExportDoublePolozka> polozky = beh.Polozky.value(predpis.ID);
    QList<std::pair<QByteArray, QByteArray>> texty;
    // The texts each line repeats, in the lines' bytes once.
    const QByteArray dokladFAKTUR = beh.FAKTUR.Bajty(doklad);
    const QByteArray dokladUCT2 = beh.UCT2.Bajty(doklad);
    const QByteArray variabilUCT2 = beh.UCT2.Bajty(variabil);
    for (const ExportDoublePolozka& polozka : polozky) {
        // Item texts repeat across prescriptions, so each is cut and converted once per run. The
        // key is the whole text; the stored pair holds its first 25 characters for FAKTUR and
        // first 40 for UCT2.
        auto text = beh.TextyPolozek.find(polozka.Popis);
        if (text == beh.TextyPolozek.end())
            text = beh.TextyPolozek.insert(
                polozka.Popis, {beh.FAKTUR.Bajty(DoubleFirma::Konvertuj(polozka.Popis.left(25), beh.CodePage)),
                                beh.UCT2.Bajty(DoubleFirma::Konvertuj(polozka.Popis.left(40), beh.CodePage))});
        texty << text.value();
        const QVariant castka = QVariant::fromValue(polozka.Castka);
        beh.FAKTUR.PripravHodnoty({dokladFAKTUR, text->first, castka, castka});
    }
    // Runs by index because texty was filled in the same order as polozky, which pairs each
    // journal row with the text of its own item.
    for (qsizetype i = 0; i < polozky.size(); ++i) {
        const ExportDoublePolozka& polozka = polozky.at(i);
        auto ucet = beh.Ucty.constFind(polozka.UcetZelor);
        if (ucet == beh.Ucty.constEnd())
            ucet = beh.Ucty.insert(polozka.UcetZelor, beh.UCT2.Bajty(polozka.UcetZelor));
        beh.UCT2.PripravHodnoty({dokladUCT2, *ucet, QVariant::fromValue(polozka.Castka), variabilUCT2, texty.at(i).second});
        ++beh.RadkuUCT2;
    }

    if (beh.KlicPlatce) {
        // KlicPlatce holds the ID first, but the UPDATE takes the key first and the ID last, hence
        // the swap.
        beh.Klice->Run({beh.KlicPlatce->second, beh.KlicPlatce->first});
        beh.KlicPlatce.reset();
    }
    const QString poznamka = QStringLiteral("VS=") + variabil + QStringLiteral(";\r\n") + predpis.Poznamka;
    // The values follow the statement's columns with the ID at the end. A prescription without a
    // VS has its document number stored as VS, so a later export finds it and keeps it.
    if (predpis.VS.isEmpty())
        beh.ZnackySVS->Run({true, poznamka, doklad, variabil, predpis.ID});
    else
        beh.Znacky->Run({true, poznamka, doklad, predpis.ID});
}

// Returns the key of the payer's firm in DOUBLE. A payer with a stored key is looked up by it
// after conversion to DOUBLE's code page, one without by RCICO as it stands. When neither is among
// the known firms, a new firm is made.
QString cPredpisyExportDouble::Firma(Beh& beh, DoublePlatce& platce)
{
    QString hledany;
    if (platce.Double_Klic.isEmpty()) {
        if (beh.Firmy.isEmpty())
            return NovaFirma(beh, platce);
        hledany = platce.RCICO;
    } else {
        hledany = DoubleFirma::Konvertuj(platce.Double_Klic, beh.CodePage);
    }
    if (!beh.Firmy.contains(hledany))
        return NovaFirma(beh, platce);
    // Found by RCICO: the link is remembered in memory for the payer's further prescriptions, and
    // in KlicPlatce for ExportujPredpis to store.
    if (platce.Double_Klic.isEmpty()) {
        platce.Double_Klic = codepage::CzechLetters::KonvertCZ_CZ(hledany, beh.CodePage, 3);
        beh.KlicPlatce.emplace(platce.ID, platce.Double_Klic);
    }
    return hledany;
}

QString cPredpisyExportDouble::NovaFirma(Beh& beh, DoublePlatce& platce)
{
    QString klic = DoubleFirma::Klic(platce, beh.CodePage, m_Generator);
    // A made-up key must not fall on a firm DOUBLE holds already.
    for (int attempt = 0; beh.Firmy.contains(ExportDoubleKey(klic)) && attempt < 100; ++attempt) {
        if (!DoubleFirma::JeGenerovany(platce))
            break;
        klic = DoubleFirma::Klic(platce, beh.CodePage, m_Generator);
    }
    const QVariantMap radek = DoubleFirma::RadekICO(platce, klic, beh.CodePage);
    beh.ICO.Priprav(beh.ICO.Radek(radek));
    klic = ExportDoubleKey(klic);
    // The ICO row is merely queued, so the firm is added to the known ones here; later
    // prescriptions find it before the batch is written. The name comes from the row itself, which
    // gives NAZODB in POH1 the same text as ICO.
    beh.Firmy.insert(klic, ExportDoubleKey(radek.value(QStringLiteral("Nazev"))));
    platce.Double_Klic = klic;
    beh.KlicPlatce.emplace(platce.ID, platce.Double_Klic);
    return klic;
}
