/*
 * Copies the type 1 prescriptions of one period from the KVR database into the DBF tables of the
 * DOUBLE accounting and marks them in KVR as exported. Exportuj reads prescriptions, items and
 * payers into a Beh, the state of one run, opens the tables and passes the prescriptions in ID
 * order to ExportujPredpis, which prepares rows without writing them. ZapisDavku writes the
 * prepared rows and only then commits the KVR changes that belong to them. Document numbers, the
 * firm map and the UCT2 row count carry over in Beh from one prescription to the next, so the
 * order of the prescriptions matters.
 */
#include "KVRZaklad/prescriptions/cPredpisyExportDouble.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/PaymentsDatabase.h"
#include "KVRZaklad/prescriptions/DoubleTabulka.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"

#include <QHash>
#include <vector>

namespace {

// A Null Celkem is read as zero and a Null VS or Poznamka as an empty text. An empty VS makes
// ExportujPredpis use the document number in its place.
struct ExportDoublePredpis {
    int ID = 0;
    int Najemnik = 0;
    vb::Currency Celkem;
    QString VS;
    QString Poznamka;
};

// Popis is kept in full here and shortened only when the rows are made, to 25 characters for
// FAKTUR and 40 for UCT2. UcetZelor goes into column D of UCT2.
struct ExportDoublePolozka {
    QString Popis;
    vb::Currency Castka;
    QString UcetZelor;
};

// Null becomes an empty text, so one isEmpty() covers both a Null and a blank entry; the tests on
// VS and Double_Klic rely on that.
QString ExportDoubleText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The callers use the returned statement without testing it, so a failed query has to end in
// Require and must not come back as a null pointer.
std::unique_ptr<jet::Statement> ExportDoubleQuery(jet::Database& database, const QString& sql, const QVariantList& values)
{
    std::unique_ptr<jet::Statement> rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows;
}

// A DBF text as the engine compares it: without the blanks that fill the field.
QString ExportDoubleKey(const QVariant& value)
{
    QString text = ExportDoubleText(value);
    // Only blanks at the end go: "  A1  " becomes "  A1", as leading blanks belong to the key.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

// Lives for one call of ExportujPredpisy. Transakce is the last member and so is destroyed first,
// while the lists and tables still exist.
struct cPredpisyExportDouble::Beh {
    explicit Beh(jet::Database& db) : Database(db) {}
    jet::Database& Database;
    std::vector<ExportDoublePredpis> Predpisy;
    QHash<int, QList<ExportDoublePolozka>> Polozky;
    // By tenant ID. The entries change during the run: a key found or made for a payer is put into
    // Double_Klic, so the payer's next prescription finds the same firm and adds no second ICO
    // row.
    QHash<int, DoublePlatce> Platci;
    int CodePage = 3;
    DoubleTabulka ICO, UCT2, POH1, FAKTUR;
    QHash<QString, QString> Firmy;   // KLIC -> Nazev, as stored in ICO
    // Counts the rows of UCT2 including those prepared but not yet written, because DENIK of the
    // next prescription is derived from it.
    int RadkuUCT2 = 0;
    // The last document number given out; DalsiDoklad raises it before use.
    qint64 Doklad = 0;
    int DelkaDokladu = 0;
    // Obsah and MD come from the DOKLADY row of the chosen document kind and go into UCT2 as read,
    // without Konvertuj.
    QString Obsah;
    QString MD;
    QDate Dosla;
    // Column positions of the rows the run writes, in the order of the names below.
    QList<int> SloupcePOH1, SloupceFAKTUR, SloupceUCT2;
    // The marks of the prescriptions whose rows wait for the next batch.
    std::unique_ptr<EntityTransaction> Transakce;
};

namespace {

// The order is tied to ExportujPredpis: the value at one position goes into the column named at
// the same position. The first 17 names have their own value there and the nine from ZAPLKCS on
// are filled up with 0, so a new column with a value belongs before ZAPLKCS.
const QStringList kExportDoublePOH1{
    QStringLiteral("Datum"), QStringLiteral("DRUH"), QStringLiteral("DOKLAD"), QStringLiteral("ICOODB"), QStringLiteral("NAZODB"),
    QStringLiteral("VYSTAVENA"), QStringLiteral("DOSLA"), QStringLiteral("SPLATNOST"), QStringLiteral("FORUHR"),
    QStringLiteral("PREDMET"), QStringLiteral("KCS"), QStringLiteral("DENIK"), QStringLiteral("ZAKLAD0"), QStringLiteral("USKUT"),
    QStringLiteral("VARIABIL"), QStringLiteral("CENSKUP"), QStringLiteral("STRED"), QStringLiteral("ZAPLKCS"),
    QStringLiteral("DANKCS"), QStringLiteral("DENIKDAN"), QStringLiteral("ZAKLAD5"), QStringLiteral("ZAKLAD23"),
    QStringLiteral("DAN5"), QStringLiteral("DAN23"), QStringLiteral("SLEVAPR"), QStringLiteral("ZALOHAKCS")};
const QStringList kExportDoubleFAKTUR{QStringLiteral("DOKLAD"), QStringLiteral("Nazev"), QStringLiteral("Pocet"),
                                      QStringLiteral("CENA"), QStringLiteral("KCS"), QStringLiteral("DAN")};
// Twelve names for the twelve values of a UCT2 row in ExportujPredpis, matched by position only;
// the six of FAKTUR above work the same way.
const QStringList kExportDoubleUCT2{
    QStringLiteral("Datum"), QStringLiteral("DRUH"), QStringLiteral("DOKLAD"), QStringLiteral("OBSAH"), QStringLiteral("MD"),
    QStringLiteral("D"), QStringLiteral("KCS"), QStringLiteral("SLOZ"), QStringLiteral("VARIABIL"), QStringLiteral("Poznamka"),
    QStringLiteral("PUVRADEK"), QStringLiteral("STRED")};
// Prescriptions whose rows go into DOUBLE in one write each table.
constexpr int kExportDoubleDavka = 500;

// Fills the row's columns in the order of their positions; a column the table lacks is skipped.
void ExportDoubleFill(QVariantList& row, const QList<int>& columns, const QVariantList& values)
{
    // The loop runs over the values, so columns needs at least as many entries. The row has to
    // come from PrazdnyRadek of the table that gave the positions, or the values land in other
    // columns.
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (columns.at(i) >= 0)
            row[columns.at(i)] = values.at(i);
    }
}

} // namespace

cPredpisyExportDouble::cPredpisyExportDouble(QObject* parent) : QObject(parent), m_Generator(&DoubleFirma::GenerovanyKlic)
{
}

cPredpisyExportDouble::~cPredpisyExportDouble() = default;

void cPredpisyExportDouble::ExportujPredpisy()
{
    // Declared outside the lambda so that the tables can still be closed once Trap has returned;
    // it stays null when the database could not be reached.
    std::unique_ptr<Beh> beh;
    modMain::Trap(QStringLiteral("cPredpisyExportDouble.ExportujPredpisy"), [&] {
        beh = std::make_unique<Beh>(PaymentsDatabase::Of(m_ConnectionKVR));
        Exportuj(*beh);
    });
    // Exportuj can end before OtevriTabulky, so Zavri is also called on tables that were never
    // opened.
    if (beh) {
        for (DoubleTabulka* table : {&beh->ICO, &beh->UCT2, &beh->FAKTUR, &beh->POH1})
            table->Zavri();
    }
}

// Gives each period with a type 1 prescription once, in ascending order; with OnlyNew a period
// counts only while one of its prescriptions is unmarked. The condition has to agree with the one
// in Exportuj, otherwise a period is offered that has nothing to export.
QStringList cPredpisyExportDouble::ObdobiKExportu(const std::shared_ptr<cConnection>& Connection, bool OnlyNew)
{
    jet::Database& database = PaymentsDatabase::Of(Connection);
    const QString export_ = OnlyNew ? QStringLiteral(" AND Export = False") : QString();
    auto rows = ExportDoubleQuery(
        database, QStringLiteral("SELECT Obdobi FROM Predpisy WHERE TypPredpisu = 1%1 GROUP BY Obdobi ORDER BY Obdobi;").arg(export_),
        {});
    QStringList periods;
    while (rows->next())
        periods << ExportDoubleText(rows->value(0));
    return periods;
}

void cPredpisyExportDouble::Exportuj(Beh& beh)
{
    const QString export_ = m_OnlyNew ? QStringLiteral(" AND Export = False") : QString();
    // One condition serves both queries, so the items read belong to exactly the prescriptions
    // read. Each query binds the period for its own placeholder.
    const QString vyber = QStringLiteral("Obdobi = ? AND TypPredpisu = 1") + export_;
    auto predpisy = ExportDoubleQuery(
        beh.Database, QStringLiteral("SELECT ID, Najemnik, Celkem, VS, Poznamka FROM Predpisy WHERE %1 ORDER BY ID;").arg(vyber),
        {m_Obdobi});
    while (predpisy->next())
        beh.Predpisy.push_back({predpisy->value(0).toInt(), predpisy->value(1).toInt(), vb::CCur(modMain::Nz(predpisy->value(2))),
                                ExportDoubleText(predpisy->value(3)), ExportDoubleText(predpisy->value(4))});
    const int total = int(beh.Predpisy.size());
    emit ProcessStep(0, total);

    auto polozky = ExportDoubleQuery(
        beh.Database,
        QStringLiteral("SELECT Predpis, Popis, Castka, UcetZelor FROM PredpisyPolozky WHERE Predpis IN "
                       "(SELECT ID FROM Predpisy WHERE %1) ORDER BY Predpis, Poradi;").arg(vyber),
        {m_Obdobi});
    while (polozky->next())
        beh.Polozky[polozky->value(0).toInt()].append({ExportDoubleText(polozky->value(1)),
                                                       vb::CCur(modMain::Nz(polozky->value(2))),
                                                       ExportDoubleText(polozky->value(3))});
    auto platci = ExportDoubleQuery(
        beh.Database,
        QStringLiteral("SELECT ID, Double_Klic, RCICO, SIPO, VariabilniSymbol, ClenskeCislo, TypPoplatnika, Prijmeni, "
                       "Jmeno, ObchJmeno, Ulice, CisloPopisne, PSC, Obec, NazevBanky, Ucet, SmerovyKod, "
                       "SpecifickySymbol, DIC FROM Najemnici ORDER BY ID;"),
        {});
    while (platci->next()) {
        const auto t = [&platci](int column) { return ExportDoubleText(platci->value(column)); };
        // The braces fill DoublePlatce by position: the column order of the SELECT, the indexes
        // here and the field order of that struct have to change together.
        beh.Platci.insert(platci->value(0).toInt(),
                          {platci->value(0).toInt(), t(1), t(2), t(3), t(4), t(5), modMain::Nz(platci->value(6)).toInt(), t(7),
                           t(8), t(9), t(10), t(11), t(12), t(13), t(14), t(15), t(16), t(17), t(18)});
    }

    // Ends the run with a message and no exception, before a table is opened or a prescription is
    // marked.
    if (!m_DoubleData || !m_DoubleData->JoinExportTables()) {
        prompt::msgBox(QStringLiteral("Nelze připojit potřebné tabulky databází účetnictví DOUBLE 9.x!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Export předpisů"));
        return;
    }
    OtevriTabulky(beh);
    // The first day of the period: "202603" gives 1 March 2026.
    beh.Dosla = QDate(m_Obdobi.left(4).toInt(), m_Obdobi.right(2).toInt(), 1);

    // DOUBLE's rows are written in batches, and the marks of a batch are committed only after
    // its rows stand in DOUBLE: a failure leaves no prescription marked without its rows, and
    // the rows of a prescription that fails half way are never written.
    beh.Transakce = std::make_unique<EntityTransaction>(m_ConnectionKVR);
    DoubleTabulka* const tables[] = {&beh.ICO, &beh.POH1, &beh.FAKTUR, &beh.UCT2};
    for (int i = 0; i < total; ++i) {
        // Set on all four tables before each prescription, so that a throw from ExportujPredpis
        // drops just the rows it had prepared itself.
        for (DoubleTabulka* table : tables)
            table->Oznac();
        try {
            ExportujPredpis(beh, i);
        } catch (...) {
            // The rows of the failed prescription go first, then the complete ones before it are
            // written and committed, and only then the error travels on. When the 703rd fails, 500
            // were written by the loop and 202 are written here.
            for (DoubleTabulka* table : tables)
                table->ZahodOdZnacky();
            ZapisDavku(beh);
            throw;
        }
        // i starts at 0, so the first batch closes at i = 499. With 1200 prescriptions the loop
        // writes after 500 and after 1000, and the call behind the loop takes the remaining 200.
        if ((i + 1) % kExportDoubleDavka == 0)
            ZapisDavku(beh);
        emit ProcessStep(i + 1, total);
    }
    ZapisDavku(beh);
    prompt::msgBox(QStringLiteral("Export předpisů plateb dokončen !"), prompt::Buttons::Ok, prompt::Icon::Information,
                   QStringLiteral("Export"));
}

// Opens the four target tables and reads from them what numbering and firm lookup start from. It
// needs beh.Predpisy filled, because the room left for document numbers is checked against their
// count.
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
    beh.SloupcePOH1 = beh.POH1.Sloupce(kExportDoublePOH1);
    beh.SloupceFAKTUR = beh.FAKTUR.Sloupce(kExportDoubleFAKTUR);
    beh.SloupceUCT2 = beh.UCT2.Sloupce(kExportDoubleUCT2);

    // insert replaces an existing entry, so among rows with the same KLIC the last one gives the
    // name.
    for (const QStringList& firma : beh.ICO.Texty({QStringLiteral("KLIC"), QStringLiteral("Nazev")}))
        beh.Firmy.insert(firma.at(0), firma.at(1));
    beh.RadkuUCT2 = int(beh.UCT2.Texty({}).size());

    // The documents number on from the highest DOKLAD of POH1, in its width.
    QString highest;
    // Tells an empty table from one whose DOKLAD texts are all empty; the second case goes on and
    // fails below as not a number. The comparison is one of texts, which follows the numeric order
    // while the numbers share one width: "0999" is below "1000", but "999" is above it.
    bool any = false;
    for (const QStringList& doklad : beh.POH1.Texty({QStringLiteral("DOKLAD")})) {
        if (!any || doklad.at(0) > highest)
            highest = doklad.at(0);
        any = true;
    }
    if (!any)
        throw vb::VbError(3021, QStringLiteral("Tabulka POH1 neobsahuje žádný doklad, od kterého by číslování pokračovalo."));
    bool number = false;
    beh.Doklad = highest.toLongLong(&number);
    if (!number || beh.Doklad < 0)
        throw vb::VbError(13, QStringLiteral("Číslo dokladu \"%1\" v tabulce POH1 není číslo.").arg(highest));
    beh.DelkaDokladu = int(highest.size());
    // A number that outgrows its width would break DOUBLE's order: stop before writing anything.
    const QString last = QString::number(beh.Doklad + qint64(beh.Predpisy.size()));
    // With "9998" as the highest number, one prescription ends at "9999" and fits, while two end
    // at "10000", five characters for a width of four, and the run stops.
    if (last.size() > beh.DelkaDokladu)
        throw vb::VbError(6, QStringLiteral("Čísla dokladů exportu by přesáhla délku %1 znaků (poslední doklad %2).")
                                 .arg(beh.DelkaDokladu)
                                 .arg(highest));

    DoubleTabulka doklady;
    doklady.Otevri(QStringLiteral("DOKLADY"), m_DoubleData->TableFile(QStringLiteral("DOKLADY")), beh.CodePage);
    bool found = false;
    for (const QStringList& druh : doklady.Texty({QStringLiteral("KLIC"), QStringLiteral("Nazev"), QStringLiteral("MD")})) {
        // The chosen kind is compared without its trailing blanks, and the first matching row is
        // taken.
        if (druh.at(0) == ExportDoubleKey(m_DruhDokladu)) {
            beh.Obsah = druh.at(1);
            beh.MD = druh.at(2);
            found = true;
            break;
        }
    }
    if (!found)
        throw vb::VbError(3021, QStringLiteral("Druh dokladu \"%1\" v účetnictví DOUBLE 9.x neexistuje.").arg(m_DruhDokladu));
}

// Needs an open beh.Transakce on entry and leaves a new one for the next batch. It also runs with
// nothing prepared, for example at the end of a run whose last batch was full.
void cPredpisyExportDouble::ZapisDavku(Beh& beh)
{
    DoubleTabulka* const tables[] = {&beh.ICO, &beh.POH1, &beh.FAKTUR, &beh.UCT2};
    QList<std::pair<DoubleTabulka*, int>> written;
    try {
        // Each count is noted as soon as its table is written, so the catch knows what to take
        // back: when FAKTUR fails, ICO and POH1 are in the list and UCT2 has not been tried.
        for (DoubleTabulka* table : tables)
            written.append({table, table->Zapis()});
    } catch (...) {
        // DOUBLE keeps no transactions: the rows of the batch already written are flagged deleted.
        for (const auto& [table, count] : written)
            table->OdstranPosledni(count);
        // Given up without Commit, so that the marks of the batch do not outlast the rows just
        // taken back.
        beh.Transakce.reset();
        throw;
    }
    EntityCheck::Require(beh.Transakce->Commit(), m_ConnectionKVR->CallError());
    beh.Transakce = std::make_unique<EntityTransaction>(m_ConnectionKVR);
}

// Raises the counter, then pads it with zeros to the width of the highest number found: after
// "0998" comes "0999".
QString cPredpisyExportDouble::DalsiDoklad(Beh& beh)
{
    ++beh.Doklad;
    return QString::number(beh.Doklad).rightJustified(beh.DelkaDokladu, u'0');
}

// Prepares one POH1 header and, for each item, one row in FAKTUR and one in UCT2, all joined by
// the document number. The KVR update stands last, so a throw before it leaves this prescription
// unmarked.
void cPredpisyExportDouble::ExportujPredpis(Beh& beh, int index)
{
    const ExportDoublePredpis& predpis = beh.Predpisy.at(size_t(index));
    auto platce = beh.Platci.find(predpis.Najemnik);
    if (platce == beh.Platci.end())
        throw vb::VbError(3021, QStringLiteral("Plátce předpisu %1 (osoba %2) není v evidenci nájemníků.")
                                    .arg(predpis.ID)
                                    .arg(predpis.Najemnik));
    // Has to come before the header is built: it returns a key that is in beh.Firmy, from which
    // the header takes the firm's name.
    const QString klic = Firma(beh, *platce);
    const QString doklad = DalsiDoklad(beh);
    const QString variabil = predpis.VS.isEmpty() ? doklad : predpis.VS;
    const bool stredisko = !m_Stredisko.isEmpty();

    const QVariant stred = stredisko ? QVariant(m_Stredisko) : QVariant();
    const QVariant celkem = QVariant::fromValue(predpis.Celkem);
    QVariantList hlavicka = beh.POH1.PrazdnyRadek();
    // DENIK points at the first UCT2 row of this prescription: with 100 rows counted and three
    // items it is 101, and the next prescription gets 104.
    QVariantList hodnoty{m_Vystaveno, m_DruhDokladu, doklad, klic, beh.Firmy.value(klic), m_Vystaveno, beh.Dosla, m_Splatno,
                         DoubleFirma::Konvertuj(QStringLiteral("Převodní příkaz"), beh.CodePage),
                         DoubleFirma::Konvertuj(QStringLiteral("Předpis měsíční platby"), beh.CodePage), celkem,
                         beh.RadkuUCT2 + 1, celkem, m_Plneni, variabil, m_CenovaSkupina, stred};
    // The columns from ZAPLKCS on hold 0.
    while (hodnoty.size() < kExportDoublePOH1.size())
        hodnoty << 0;
    ExportDoubleFill(hlavicka, beh.SloupcePOH1, hodnoty);
    beh.POH1.Priprav(hlavicka);

    // A prescription without items yields an empty list and gets its header alone.
    const QList<ExportDoublePolozka> polozky = beh.Polozky.value(predpis.ID);
    for (const ExportDoublePolozka& polozka : polozky) {
        const QVariant castka = QVariant::fromValue(polozka.Castka);
        QVariantList radek = beh.FAKTUR.PrazdnyRadek();
        ExportDoubleFill(radek, beh.SloupceFAKTUR,
                         {doklad, DoubleFirma::Konvertuj(polozka.Popis.left(25), beh.CodePage), 1, castka, castka, 0});
        beh.FAKTUR.Priprav(radek);
    }
    for (const ExportDoublePolozka& polozka : polozky) {
        QVariantList radek = beh.UCT2.PrazdnyRadek();
        ExportDoubleFill(radek, beh.SloupceUCT2,
                         {m_Vystaveno, m_DruhDokladu, doklad, beh.Obsah, beh.MD, polozka.UcetZelor,
                          QVariant::fromValue(polozka.Castka), true, variabil,
                          DoubleFirma::Konvertuj(polozka.Popis.left(40), beh.CodePage), 0, stred});
        beh.UCT2.Priprav(radek);
        ++beh.RadkuUCT2;
    }

    // With an empty VS and document "0999" the old note is preceded by the line "VS=0999;", and
    // "0999" is stored as the VS as well.
    const QString poznamka = QStringLiteral("VS=") + variabil + QStringLiteral(";\r\n") + predpis.Poznamka;
    EntityCheck::Require(beh.Database.execute(QStringLiteral("UPDATE Predpisy SET Export = True, Poznamka = ?, VS = ?, "
                                                             "Double_Doklad = ? WHERE ID = ?;"),
                                              {poznamka, variabil, doklad, predpis.ID}, jet::Dialect::Ado),
                         beh.Database.lastError());
}

// Looks the payer up in ICO by the stored Double_Klic, or by RCICO when there is none. A key that
// is not in the map, even a stored one, leads to NovaFirma, which replaces it.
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
    if (platce.Double_Klic.isEmpty()) {
        // The firm was found by RCICO, so its key is kept with the payer and later lookups go by
        // Double_Klic. Since those convert the stored key to the table's code page, it is
        // converted back before it is stored.
        platce.Double_Klic = codepage::CzechLetters::KonvertCZ_CZ(hledany, beh.CodePage, 3);
        EntityCheck::Require(beh.Database.execute(QStringLiteral("UPDATE Najemnici SET Double_Klic = ? WHERE ID = ?;"),
                                                  {platce.Double_Klic, platce.ID}, jet::Dialect::Ado),
                             beh.Database.lastError());
    }
    return hledany;
}

// Prepares an ICO row for the payer and makes its key known at once, in Firmy for other payers and
// in platce and KVR for this one, although the row itself reaches DOUBLE only with the batch.
QString cPredpisyExportDouble::NovaFirma(Beh& beh, DoublePlatce& platce)
{
    QString klic = DoubleFirma::Klic(platce, beh.CodePage, m_Generator);
    // A made-up key must not fall on a firm DOUBLE holds already.
    for (int attempt = 0; beh.Firmy.contains(ExportDoubleKey(klic)) && attempt < 100; ++attempt) {
        // A key that JeGenerovany does not report as made up is not drawn again; a made-up one is
        // retried at most 100 times.
        if (!DoubleFirma::JeGenerovany(platce))
            break;
        klic = DoubleFirma::Klic(platce, beh.CodePage, m_Generator);
    }
    const QVariantMap radek = DoubleFirma::RadekICO(platce, klic, beh.CodePage);
    beh.ICO.Priprav(beh.ICO.Radek(radek));
    // The ICO row took the key just as Klic made it. From here on it is used without trailing
    // blanks, the form in which the map is searched.
    klic = ExportDoubleKey(klic);
    beh.Firmy.insert(klic, ExportDoubleKey(radek.value(QStringLiteral("Nazev"))));
    platce.Double_Klic = klic;
    EntityCheck::Require(beh.Database.execute(QStringLiteral("UPDATE Najemnici SET Double_Klic = ? WHERE ID = ?;"),
                                              {platce.Double_Klic, platce.ID}, jet::Dialect::Ado),
                         beh.Database.lastError());
    return klic;
}
