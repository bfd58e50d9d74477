/*
 * Posts the SIPO payments of one period from the KVR data file into the Zelor accounts and marks
 * them as exported. The work is done in two passes over the same code: a first read gathers the
 * clerk's answers without writing, then a second run takes the write lock, reads everything again
 * and posts. Platba carries one payment through both passes, from its prescription to the firm,
 * the symbol and the receivable account; Zauctuj and ZaplatFakturu then write it to Zelor. The
 * payment in hand lives in members of Run that Platba resets. Each posting has its own savepoint
 * inside the run's transactions, so an error drops that payment and keeps the ones before it.
 */
#include "KVRZaklad/accounting/cPrijatePlatbyExport.h"

#include "KVRZaklad/accounting/cPlatbyExportVazby.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

namespace {

// The engine belongs to the program: its errors read "KVR.cPrijatePlatbyExport..." in KVR.LOG.
const kvrlog::ComponentLog& PlatbyExportLog()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVR"), QString::fromLatin1(kvrlog::ProgramLogFile));
    return log;
}

const QString kPlatbyExportTitulek = QStringLiteral("Export");
// Goes into Popis of the document, of its two items and of the invoice's payment row; the ledger
// rows copy it from the items.
const QString kPlatbyExportPopis = QStringLiteral("úhrada nájemného SIPO");

// Turns an engine error into the exception that ends the run. An error without a number still has
// to be raised as one, so 0 is replaced by InvalidProcedureCall.
[[noreturn]] void PlatbyExportFail(const jet::Error& error)
{
    throw vb::VbError(error.number ? error.number : vb::err::InvalidProcedureCall, error.description);
}

// A recordset that failed to open shows up here, at its first use: null and closed both raise
// ObjectNotSet, so callers can work with a plain reference.
jet::Recordset& PlatbyExportNeed(const std::shared_ptr<jet::Recordset>& recordset)
{
    if (!recordset || recordset->State() == jet::ObjectStateEnum::Closed)
        throw vb::VbError(vb::err::ObjectNotSet, QString());
    return *recordset;
}

jet::Recordset& PlatbyExportNeed(const std::shared_ptr<cADODBRecordset>& recordset)
{
    return PlatbyExportNeed(recordset ? recordset->innerRecordset() : nullptr);
}

// Reads from the current row, so the caller must have positioned the recordset first. A column the
// table lacks raises an error instead of reading as empty.
QVariant PlatbyExportRead(const jet::Recordset& recordset, const QString& column)
{
    const int index = recordset.fieldIndex(column);
    if (index < 0)
        throw vb::VbError(vb::err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    return recordset.value(index);
}

void PlatbyExportWrite(jet::Recordset& recordset, const QString& column, const QVariant& value)
{
    if (!recordset.setValue(column, value))
        PlatbyExportFail(recordset.lastError());
}

void PlatbyExportSave(jet::Recordset& recordset)
{
    if (!recordset.Update())
        PlatbyExportFail(recordset.lastError());
}

// Null and empty become 0, which the code below takes as "no ID": a payment without NajemnikID or
// PredpisID is recognised by that 0.
int PlatbyExportLong(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0 : vb::CLng(value);
}

QString PlatbyExportText(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

// The separator keeps neighbouring parts apart: "1" with "23" and "12" with "3" would otherwise
// both read "123". Parts are compared as text, so a number 57 finds a column holding "57", and
// null equals an empty text.
QString PlatbyExportKey(const QVariantList& parts)
{
    QStringList texts;
    for (const QVariant& part : parts)
        texts << PlatbyExportText(part);
    return texts.join(QChar(0x1f));
}

// The view position of each value of a column, the first row winning.
QHash<QString, int> PlatbyExportIndex(jet::Recordset& recordset, const QStringList& columns)
{
    QList<int> fields;
    for (const QString& column : columns) {
        // Checked once before the walk, because the loop below reads by field number and would
        // have no name left to report.
        fields << recordset.fieldIndex(column);
        if (fields.last() < 0)
            throw vb::VbError(vb::err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    QHash<QString, int> index;
    const int count = recordset.viewCount();
    index.reserve(count);
    // Walked from the end, so that the first of equal keys stands.
    for (int row = count - 1; row >= 0; --row) {
        QVariantList key;
        for (int field : fields)
            key << recordset.value(row, field);
        index.insert(PlatbyExportKey(key), row);
    }
    return index;
}

} // namespace

// ---- one run

class cPrijatePlatbyExport::Run {
public:
    // The clerk's answer to a question about a payment, with what the question rested on.
    struct Odpoved {
        // What the question rested on, as text, such as the candidate IDs "12,15". Odpovez
        // compares it under the lock to see whether the answer still fits.
        QString Co;
        // Empty when no prescription was chosen; the payment is then left out without a message of
        // its own.
        std::optional<int> Predpis;
        std::optional<cPlatbaExportSymbol> Symbol;
    };
    using Odpovedi = QHash<QString, Odpoved>;

    // The first read's run asks the clerk and keeps the answers; the run under the lock takes them.
    Run(cPrijatePlatbyExport& owner, Odpovedi& odpovedi, bool prvni = false)
        : m_Owner(owner), m_Odpovedi(odpovedi), m_Prvni(prvni) {}
    // Closing here also covers a run that ended in an exception: Zavri calls Dokonci, so the
    // payments finished before the error are still committed.
    ~Run() { Zavri(); }

    void Proved();
    // The first read's pass: each question as the run will meet it, nothing written or told.
    void Zeptej();
    // Rolls back the payment in hand and commits what the run posted before it.
    void Dokonci();
    void Zavri();

private:
    std::shared_ptr<cADODBRecordset> OpenKVR(const QString& member, const QString& sql, CursorTypeEnum cursor);
    void Otevri();
    void ZacniBeh();
    // The payers' and prescriptions' lookups, and what is due on each prescription.
    void Indexy();
    // The answer to the question of that kind about the payment: asked in the first read and
    // kept with Co, taken under the lock while the payment gives the same Co; null there when
    // it gives another (another station changed it meanwhile: the payment is left out and told).
    const Odpoved* Odpovez(int platbaID, const char* otazka, const QString& co, const std::function<Odpoved()>& zeptej);
    // One payment can raise more than one question, so the kind is part of the key: payment 17 may
    // have both "17/Predpis" and "17/Ucet".
    static QString Klic(int platbaID, const char* otazka) { return QString::number(platbaID) + QLatin1Char('/') + QLatin1String(otazka); }
    void Platba(int row);
    // The prescription of a payment not linked yet; 0 when none is taken.
    int Propoj(jet::Recordset& platba, int najemnikID);
    int Firma(int najemnik);
    void PridejFirmu(jet::Recordset& osoba, int najemnik);
    void Zauctuj(jet::Recordset& platba, const QVariant& castka);
    void ZaplatFakturu(int invoiceRow, int doklad, int polozka2, const QDate& datum, const QVariant& castka);
    void Provest(const QString& sql, const QVariantList& parameters);
    // A payment left out: the box and the event name it and say why.
    void Chyba(int platbaID, int errNo, const QString& text, bool box);
    // The period as the clerk reads it, "2026 / 12".
    QString Obdobi() const;
    cPlatbaExportInfo Info(jet::Recordset& platba) const;

    cPrijatePlatbyExport& m_Owner;
    // Owned by ExportujPlatby and shared by its two runs: the first fills it, the second reads it.
    Odpovedi& m_Odpovedi;
    // True in the first read. Odpovez then asks, Chyba stays silent, Firma adds nobody and Platba
    // stops before its first write.
    const bool m_Prvni;
    std::shared_ptr<cADODBRecordset> m_Platby, m_Osoby, m_Predpisy, m_Pasporty;
    std::unique_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<jet::Recordset> m_Rada, m_Doklady, m_Polozky, m_Firmy, m_Radky, m_Faktury, m_Uhrady;
    // Whether this Zelor database has a Faktury table. When false, m_Faktury and m_Uhrady stay
    // null and must not be touched.
    bool m_Faktury_ = false;
    // Key text to row position. The first two are filled by Indexy; those over Zelor's tables are
    // built by the first payment that needs them.
    QHash<QString, int> m_OsobyIndex, m_PredpisyIndex, m_FirmyIndex, m_RadkyIndex, m_FakturyIndex;
    // Payer ID to the rows of the period's prescriptions, the starting set for Propoj.
    // Prescriptions without a payer gather under 0, which Propoj turns away before looking.
    QHash<int, QList<int>> m_PredpisyPlatce;
    cPlatbyExportVazby m_Vazby;
    // Tells a firm index not built yet from one built over a table with no rows, which an
    // emptiness test could not.
    bool m_IndexyFirem = false;
    // Run transactions in both files, and the savepoint of the payment in hand.
    bool m_BehZelor = false, m_BehKVR = false, m_PlatbaZelor = false, m_PlatbaKVR = false;
    bool m_Zamek = false;   // the data file held since the read, before the run's work began

    // Working values of the payment in hand.
    QString m_VS, m_UcetPohledavky;
    QVariant m_Stredisko, m_Zakazka;
    // Row positions, with -1 for not found; 0 is a valid row. m_FirmaID is an ID in Zelor, and -1
    // in the first read for a firm the run has yet to add.
    int m_OsobaRow = -1, m_PredpisRow = -1, m_FirmaID = 0;
    // The link found for the payment in hand, written only with its posting.
    int m_NovyPredpis = 0;
    // The payment in hand as the boxes name it.
    QString m_Popis;
    // The run stored a tie as the matching does.
    bool m_Propojeno = false;
};

std::shared_ptr<cADODBRecordset> cPrijatePlatbyExport::Run::OpenKVR(const QString& member, const QString& sql,
                                                                    CursorTypeEnum cursor)
{
    auto recordset = std::make_shared<cADODBRecordset>();
    recordset->setMainConnection(m_Owner.m_ConnectionKVR);
    recordset->setsDataMember(member);
    recordset->OpenRecordset(sql, cursor, adoLockOptimistic);
    return recordset;
}

// Opens the KVR tables over the owner's connection and the Zelor tables through a cDAODBServices
// of this run's own. Both passes call it, so the second one works with what the files hold after
// the lock was taken.
void cPrijatePlatbyExport::Run::Otevri()
{
    const QString obdobi = jet::textLiteral(m_Owner.m_Obdobi);
    // Without m_OnlyNew the payments already exported in the period are selected as well, and
    // Platba makes no difference between them and new ones. The order by Datum decides which
    // payment gets first claim on what is due.
    const QString vyber = m_Owner.m_OnlyNew
        ? QStringLiteral("SELECT * FROM PrijatePlatby WHERE (((ImportSIPO) = True) AND ((ExportZelor) = False) AND ((Obdobi)=%1)) ORDER BY Datum;")
        : QStringLiteral("SELECT * FROM PrijatePlatby WHERE (((ImportSIPO) = True) AND ((Obdobi)=%1)) ORDER BY Datum;");
    m_Platby = OpenKVR(QStringLiteral("PrijatePlatby"), vyber.arg(obdobi), adoOpenDynamic);
    m_Osoby = OpenKVR(QStringLiteral("Najemnici"), QStringLiteral("SELECT * FROM Najemnici ORDER BY ID;"), adoOpenStatic);
    // Only the period's prescriptions are loaded, so a payment linked to one of another period
    // finds no row in Platba and is left out with a message.
    m_Predpisy = OpenKVR(QStringLiteral("Predpisy"),
                         QStringLiteral("SELECT * FROM Predpisy WHERE (((Obdobi) = %1));").arg(obdobi), adoOpenStatic);
    m_Pasporty = OpenKVR(QStringLiteral("Pasporty"), QStringLiteral("SELECT * FROM Pasporty ORDER BY ID;"), adoOpenDynamic);

    m_DAODB = std::make_unique<cDAODBServices>();
    m_DAODB->Init(m_Owner.m_ZelorSource);
    m_Rada = m_DAODB->OpenRecordset(
        QStringLiteral("SELECT * FROM DokladoveRady WHERE ((ID)=%1);").arg(m_Owner.m_DokladovaRada), cDAODBServices::dbOpenDynaset);
    m_Doklady = m_DAODB->OpenRecordset(QStringLiteral("ID"), cDAODBServices::dbOpenDynaset);
    m_Polozky = m_DAODB->OpenRecordset(QStringLiteral("IDPolozky"), cDAODBServices::dbOpenDynaset);
    m_Firmy = m_DAODB->OpenRecordset(QStringLiteral("Adresar"), cDAODBServices::dbOpenDynaset);
    // Ledger lines on the own account of a series with Rada 1. Platba takes from them the
    // receivable account, Stredisko and Zakazka under which a firm's symbol was prescribed. A
    // snapshot keeps its rows while the run adds to HlavniKniha, so the index over it stays right.
    m_Radky = m_DAODB->OpenRecordset(
        QStringLiteral("SELECT HlavniKniha.Firma, HlavniKniha.VS, HlavniKniha.Ucet, HlavniKniha.Stredisko, HlavniKniha.Zakazka"
                       " FROM HlavniKniha INNER JOIN DokladoveRady ON HlavniKniha.DokladovaRada = DokladoveRady.ID"
                       " Where (((HlavniKniha.Ucet) = [DokladoveRady].[Ucet]) And ((DokladoveRady.Rada) = 1))"
                       " ORDER BY HlavniKniha.Firma, HlavniKniha.VS;"),
        cDAODBServices::dbOpenSnapshot);
    // Older Zelor databases keep no invoices.
    jet::TableDefs* tables = m_DAODB->TableDefs();
    m_Faktury_ = tables && tables->contains(QStringLiteral("Faktury"));
    if (m_Faktury_) {
        // The order makes the outcome definite when several invoices share a symbol and period,
        // since the index keeps the first row of equal keys.
        m_Faktury = m_DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Faktury WHERE KVRSign ORDER BY VS, KVRObdobi;"),
                                           cDAODBServices::dbOpenDynaset);
        m_Uhrady = m_DAODB->OpenRecordset(QStringLiteral("FakturyUhrady"), cDAODBServices::dbOpenDynaset);
    }
}

// Turns the lock taken by Proved into the run's transaction on the data file and opens the
// matching one in Zelor. Called only when there are payments to go through.
void cPrijatePlatbyExport::Run::ZacniBeh()
{
    // With the lock held no second BeginTrans is made: the same transaction changes its flag.
    // m_Zamek has to be cleared with it, or Dokonci would go on to roll back a transaction it had
    // just committed.
    m_BehKVR = m_Zamek || (m_Owner.m_ConnectionKVR && m_Owner.m_ConnectionKVR->BeginTrans());
    m_Zamek = false;
    m_BehZelor = m_DAODB->Database() && m_DAODB->BeginTrans();
    Indexy();
}

// The payer and prescription searches run against these.
void cPrijatePlatbyExport::Run::Indexy()
{
    jet::Recordset& osoby = PlatbyExportNeed(m_Osoby);
    m_OsobyIndex = PlatbyExportIndex(osoby, {QStringLiteral("ID")});
    jet::Recordset& predpisy = PlatbyExportNeed(m_Predpisy);
    m_PredpisyIndex = PlatbyExportIndex(predpisy, {QStringLiteral("ID")});
    // The column number is fetched once for the loop. A payer with several units, or several
    // prescriptions for one unit, gets a list with more than one row.
    const int najemnik = predpisy.fieldIndex(QStringLiteral("Najemnik"));
    for (int row = 0; row < predpisy.viewCount(); ++row)
        m_PredpisyPlatce[PlatbyExportLong(predpisy.value(row, najemnik))] << row;
    // From here on m_Vazby answers what is due on a prescription and which payments are shared
    // among several; Propoj relies on it.
    if (m_Owner.m_ConnectionKVR)
        m_Vazby.Nacti(BulkDatabase::Of(m_Owner.m_ConnectionKVR), m_Owner.m_Obdobi);
}

// The order is lock, read, transactions, payments, commit, message. An exception from any payment
// leaves the loop at once, and the destructor then settles the transactions.
void cPrijatePlatbyExport::Run::Proved()
{
    // The data file's write lock before the read, held to the run's end: a run at another
    // station waits for this one and then finds its payments exported.
    m_Zamek = m_Owner.m_ConnectionKVR && m_Owner.m_ConnectionKVR->BeginTrans();
    Otevri();
    jet::Recordset& platby = PlatbyExportNeed(m_Platby);
    // The count is taken once and the loop goes by position, so the rows have to keep their places
    // while Platba sets ExportZelor on them.
    const int celkem = platby.RecordCount();
    int hotovo = 0;
    emit m_Owner.ProcessStep(0, celkem);
    if (celkem > 0)
        ZacniBeh();
    for (int row = 0; row < celkem; ++row) {
        Platba(row);
        emit m_Owner.ProcessStep(++hotovo, celkem);
    }
    // Comes before the closing message, so that the lock is released and no other station waits
    // while the box stands open.
    Dokonci();
    prompt::msgBox(QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nExportováno plateb: %1, vynecháno: %2.")
                       .arg(m_Owner.m_Exportovano)
                       .arg(celkem - m_Owner.m_Exportovano),
                   prompt::Buttons::Ok, prompt::Icon::Information, kPlatbyExportTitulek);
}

// Takes no lock and opens no transaction. The transaction flags therefore stay false, and Dokonci
// has nothing to commit or roll back when this run is destroyed.
void cPrijatePlatbyExport::Run::Zeptej()
{
    Otevri();
    jet::Recordset& platby = PlatbyExportNeed(m_Platby);
    const int celkem = platby.RecordCount();
    // Needed here because ZacniBeh, which builds the indexes for the posting run, is not part of
    // this pass.
    Indexy();
    for (int row = 0; row < celkem; ++row)
        Platba(row);
}

// Handles three situations: with nobody to ask it gives an empty answer, in the first read it asks
// and stores, under the lock it looks the answer up. An empty answer and null differ: the first
// means declined and the caller goes on with it, the second means the payment was already reported
// and the caller just leaves.
const cPrijatePlatbyExport::Run::Odpoved* cPrijatePlatbyExport::Run::Odpovez(int platbaID, const char* otazka, const QString& co,
                                                                             const std::function<Odpoved()>& zeptej)
{
    // Static because its address is handed out and must outlive the call.
    static const Odpoved vynechat;
    const QString klic = Klic(platbaID, otazka);
    if (!m_Owner.m_Dotazy) {
        emit m_Owner.ProcessWindowRefres();
        return &vynechat;
    }
    if (m_Prvni) {
        Odpoved odpoved = zeptej();
        // Set here for each kind of question, so the callbacks can leave the first field of
        // Odpoved empty.
        odpoved.Co = co;
        emit m_Owner.ProcessWindowRefres();
        // The pointer leads into the hash and holds only until the next insert; the callers use it
        // up before another question is put.
        return &*m_Odpovedi.insert(klic, odpoved);
    }
    const auto found = m_Odpovedi.constFind(klic);
    // Both must hold. Candidates "12,15" in the first read and only "15" now mean the clerk chose
    // among something else, so the answer is not used even if it was 15.
    if (found != m_Odpovedi.cend() && found->Co == co)
        return &*found;
    Chyba(platbaID, 2, cPlatbyExportVazby::Zmenena(), true);
    return nullptr;
}

// Collects what the clerk's dialogs show about the payment. The payer's name stays empty when the
// payment has no payer on record, as m_OsobaRow is then -1.
cPlatbaExportInfo cPrijatePlatbyExport::Run::Info(jet::Recordset& platba) const
{
    cPlatbaExportInfo info;
    if (m_OsobaRow >= 0) {
        jet::Recordset& osoby = *m_Osoby->innerRecordset();
        const auto column = [&](const char* name) { return PlatbyExportText(osoby.value(m_OsobaRow, osoby.fieldIndex(QLatin1String(name)))); };
        // Type 1 is named by Prijmeni and Jmeno, other types by ObchJmeno; PridejFirmu makes the
        // same split.
        info.Najemce = PlatbyExportLong(osoby.value(m_OsobaRow, osoby.fieldIndex(QStringLiteral("TypPoplatnika")))) == 1
            ? column("Prijmeni") + QLatin1Char(' ') + column("Jmeno")
            : column("ObchJmeno");
    }
    info.Datum = PlatbyExportRead(platba, QStringLiteral("Datum"));
    info.Obdobi = PlatbyExportText(PlatbyExportRead(platba, QStringLiteral("Obdobi")));
    info.Castka = PlatbyExportRead(platba, QStringLiteral("Castka"));
    return info;
}

// Reports a payment and nothing more: it neither throws nor marks anything, so the caller has to
// leave the payment itself. With box false only the event is sent, which is used where the clerk
// has just declined a dialog.
void cPrijatePlatbyExport::Run::Chyba(int platbaID, int errNo, const QString& text, bool box)
{
    // The first read tells nothing: the run tells what it leaves out.
    if (m_Prvni)
        return;
    const QString zprava = m_Popis + QStringLiteral(":\n") + text;
    if (box)
        prompt::msgBox(zprava, prompt::Buttons::Ok, prompt::Icon::Exclamation, kPlatbyExportTitulek);
    emit m_Owner.ProcessError(
        JoinStringItems({QStringLiteral("ID"), platbaID, QStringLiteral("ErrNo"), errNo, QStringLiteral("Desc"), zprava}));
}

QString cPrijatePlatbyExport::Run::Obdobi() const
{
    return reports::ReportFormat::periodText(m_Owner.m_Obdobi);
}

// Narrows the payer's prescriptions in steps: those of the payment's unit, then those still owed,
// then the only one left or the clerk's choice, and last whether the amount fits. Of three
// prescriptions, one for another unit and one paid off, the third is taken without a question.
// Nothing is written here; Platba stores the link with the posting.
int cPrijatePlatbyExport::Run::Propoj(jet::Recordset& platba, int najemnikID)
{
    const int platbaID = PlatbyExportLong(PlatbyExportRead(platba, QStringLiteral("ID")));
    // Shared among prescriptions by the matching: it has its links, just no single one to post to.
    if (m_Vazby.Propojena(platbaID)) {
        Chyba(platbaID, 2, cPlatbyExportVazby::Rozdelena(), true);
        return 0;
    }
    // Without a payer it matches no prescription: those without one are an empty unit's.
    if (najemnikID == 0 || m_OsobaRow < 0) {
        Chyba(platbaID, 5,
              (najemnikID == 0 ? QStringLiteral("Platba nemá plátce.") : QStringLiteral("Plátce platby není v evidenci osob."))
                  + QStringLiteral(" Platba nebude exportována !"),
              true);
        return 0;
    }
    jet::Recordset& predpisy = *m_Predpisy->innerRecordset();
    const auto column = [&](int row, const char* name) { return predpisy.value(row, predpisy.fieldIndex(QLatin1String(name))); };
    // Only what is still owed takes the payment, and of its unit, as the matching has it.
    const QList<int> jednotky = m_Vazby.Jednotky(PlatbyExportLong(PlatbyExportRead(platba, QStringLiteral("PasportID"))),
                                                 PlatbyExportText(PlatbyExportRead(platba, QStringLiteral("VS"))));
    // Kept apart from kandidati so the message can tell the two cases: no prescription for the
    // unit at all, or some but none still owed.
    QList<int> predpisyPlatce;
    for (int row : m_PredpisyPlatce.value(najemnikID))
        if (cJednotkySymbolu::Patri(jednotky, PlatbyExportLong(column(row, "Pasport"))))
            predpisyPlatce << row;
    QList<int> kandidati;
    for (int row : predpisyPlatce)
        if (m_Vazby.Dluzny(PlatbyExportLong(column(row, "ID"))))
            kandidati << row;
    if (kandidati.isEmpty()) {
        Chyba(platbaID, 1, cPlatbyExportVazby::BezPredpisu(predpisyPlatce.isEmpty(), Obdobi()), true);
        return 0;
    }
    int predpisID = 0;
    // One left of those the clerk chose among is read again too.
    if (kandidati.size() == 1 && !m_Odpovedi.contains(Klic(platbaID, "Predpis"))) {
        predpisID = PlatbyExportLong(column(kandidati.first(), "ID"));
    } else {
        QList<cPlatbaExportPredpis> seznam;
        for (int row : kandidati)
            seznam << cPlatbaExportPredpis{PlatbyExportLong(column(row, "Pasport")), column(row, "Celkem"),
                                           PlatbyExportLong(column(row, "ID")), PlatbyExportText(column(row, "VS"))};
        // The candidate IDs in order, for example "12,15", stand for the question. If another
        // station settles 12 before the lock, the run builds "15", and Odpovez leaves the payment
        // out instead of using an answer given to the longer list.
        QStringList co;
        for (const cPlatbaExportPredpis& predpis : std::as_const(seznam))
            co << QString::number(predpis.ID);
        const Odpoved* vybrany = Odpovez(platbaID, "Predpis", co.join(QLatin1Char(',')), [&] {
            return Odpoved{{}, m_Owner.m_Dotazy->VyberPredpis(Info(platba), seznam, m_Pasporty), {}};
        });
        // Null was already reported by Odpovez; no choice needs no message. Either way 0 tells
        // Platba to drop the payment.
        if (!vybrany || !vybrany->Predpis)
            return 0;
        predpisID = *vybrany->Predpis;
    }
    // More than is due stays for the clerk, as the matching leaves it.
    if (!m_Vazby.Pojme(predpisID, vb::CCur(vb::Nz(PlatbyExportRead(platba, QStringLiteral("Castka")), 0)))) {
        Chyba(platbaID, 1, cPlatbyExportVazby::Vyssi(m_Vazby.KUhrade(predpisID)), true);
        return 0;
    }
    return predpisID;
}

// Adds the payer as a firm in Zelor from the current row of osoby, which Firma has set, and leaves
// the new ID in m_FirmaID.
void cPrijatePlatbyExport::Run::PridejFirmu(jet::Recordset& osoby, int najemnik)
{
    const auto text = [&](const char* name) { return PlatbyExportText(PlatbyExportRead(osoby, QLatin1String(name))); };
    jet::Recordset& firmy = PlatbyExportNeed(m_Firmy);
    if (!firmy.AddNew())
        PlatbyExportFail(firmy.lastError());
    // Zelor's columns are no wider than these: a longer name would be refused.
    if (PlatbyExportLong(PlatbyExportRead(osoby, QStringLiteral("TypPoplatnika"))) == 1) {
        // The second cut covers the joined text, the first only the surname. A surname of 18
        // letters leaves room for the space and one letter of the first name; one of 20 letters
        // fills the column alone.
        PlatbyExportWrite(firmy, QStringLiteral("ZkracenyNazev"),
                          (text("Prijmeni").left(20) + QLatin1Char(' ') + text("Jmeno")).left(20));
        PlatbyExportWrite(firmy, QStringLiteral("Nazev"),
                          (text("Prijmeni").left(40) + QLatin1Char(' ') + text("Jmeno") + QLatin1Char(' ') + text("Titul")).left(40));
    } else {
        PlatbyExportWrite(firmy, QStringLiteral("ZkracenyNazev"), text("ObchJmeno").left(20));
        PlatbyExportWrite(firmy, QStringLiteral("Nazev"), text("ObchJmeno").left(40));
        PlatbyExportWrite(firmy, QStringLiteral("ICO"), text("RCICO").left(8));
        PlatbyExportWrite(firmy, QStringLiteral("DIC"), text("DIC").left(15));
    }
    PlatbyExportWrite(firmy, QStringLiteral("Ulice"), text("Ulice").left(40) + QLatin1Char(' ') + text("CisloPopisne"));
    PlatbyExportWrite(firmy, QStringLiteral("Mesto"), text("Obec").left(40));
    PlatbyExportWrite(firmy, QStringLiteral("PSC"), text("PSC").left(6));
    // The link back to the KVR payer. Firma searches by this column, so without it the next export
    // would add the same payer again.
    PlatbyExportWrite(firmy, QStringLiteral("KVR_Record"), najemnik);
    PlatbyExportSave(firmy);
    // The ID is read back from the stored row, so the recordset first has to move to it.
    if (!firmy.setBookmark(firmy.LastModified()))
        PlatbyExportFail(firmy.lastError());
    m_FirmaID = PlatbyExportLong(PlatbyExportRead(firmy, QStringLiteral("ID")));
    // Lets later payments of the same payer in this run find the firm, as the index is built only
    // once.
    m_FirmyIndex.insert(QString::number(najemnik), firmy.currentIndex());
}

// Finds the Zelor firm of a payer by KVR_Record and adds it when there is none. It runs before the
// payment's savepoint opens, under the run's transaction only, so a firm added here also serves
// the payments that follow.
int cPrijatePlatbyExport::Run::Firma(int najemnik)
{
    jet::Recordset& firmy = PlatbyExportNeed(m_Firmy);
    if (!m_IndexyFirem) {
        m_FirmyIndex = PlatbyExportIndex(firmy, {QStringLiteral("KVR_Record")});
        m_IndexyFirem = true;
    }
    const auto found = m_FirmyIndex.constFind(QString::number(najemnik));
    if (found != m_FirmyIndex.cend())
        return PlatbyExportLong(firmy.value(*found, firmy.fieldIndex(QStringLiteral("ID"))));
    const auto osoba = m_OsobyIndex.constFind(QString::number(najemnik));
    if (osoba == m_OsobyIndex.cend())
        // Nothing to post the payment to: stop before anything of it is written.
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("Plátce předpisu (ID %1) není v adresáři účetnictví ani v evidenci nájemníků.").arg(najemnik));
    // The run adds it; the first read knows only that Zelor has no line of it.
    if (m_Prvni)
        return -1;
    jet::Recordset& osoby = *m_Osoby->innerRecordset();
    // PridejFirmu reads the current row, so the payer has to be made current before the call.
    osoby.setCurrentIndex(*osoba);
    PridejFirmu(osoby, najemnik);
    return m_FirmaID;
}

// Execute reports a refusal by its return value; raising it here makes a refused statement end the
// posting like a failed recordset write does.
void cPrijatePlatbyExport::Run::Provest(const QString& sql, const QVariantList& parameters)
{
    if (!m_DAODB->Execute(sql, parameters)) {
        const int number = m_DAODB->LastError();
        PlatbyExportFail({number, m_DAODB->ErrorDescription()});
    }
}

// Everything up to the m_Prvni test only looks things up or asks, apart from the firm that Firma
// may add; the posting follows in one block. Each early return leaves the payment unmarked, so a
// later export can take it again. Both passes must go the same way through here, or the questions
// asked would not match the answers looked up.
void cPrijatePlatbyExport::Run::Platba(int row)
{
    // These are members, so a value left from the previous payment would be posted with this one,
    // for instance its receivable account when this payment has none.
    m_VS.clear();
    m_UcetPohledavky.clear();
    m_Stredisko = QVariant();
    m_Zakazka = QVariant();
    m_OsobaRow = -1;
    m_PredpisRow = -1;
    m_FirmaID = 0;
    m_NovyPredpis = 0;

    jet::Recordset& platba = *m_Platby->innerRecordset();
    if (!platba.setCurrentIndex(row))
        PlatbyExportFail(platba.lastError());
    const int platbaID = PlatbyExportLong(PlatbyExportRead(platba, QStringLiteral("ID")));
    m_Popis = cPlatbyExportVazby::Popis(PlatbyExportRead(platba, QStringLiteral("Datum")),
                                        PlatbyExportRead(platba, QStringLiteral("Castka")),
                                        PlatbyExportText(PlatbyExportRead(platba, QStringLiteral("VS"))));
    const int najemnikID = PlatbyExportLong(PlatbyExportRead(platba, QStringLiteral("NajemnikID")));
    m_OsobaRow = m_OsobyIndex.value(QString::number(najemnikID), -1);

    int predpisID = PlatbyExportLong(PlatbyExportRead(platba, QStringLiteral("PredpisID")));
    // m_NovyPredpis becomes nonzero only on this path. It later tells a link found now, which has
    // to be stored, from one the payment already had.
    if (predpisID == 0)
        predpisID = m_NovyPredpis = Propoj(platba, najemnikID);
    if (predpisID == 0)
        return;
    m_PredpisRow = m_PredpisyIndex.value(QString::number(predpisID), -1);
    if (m_PredpisRow < 0) {
        Chyba(platbaID, 2, QStringLiteral("Předpis nájemného nenalezen. Platba nebude exportována !"), true);
        return;
    }
    jet::Recordset& predpisy = *m_Predpisy->innerRecordset();
    predpisy.setCurrentIndex(m_PredpisRow);
    // The posting goes to the payer of the prescription, who need not be the NajemnikID of the
    // payment.
    const int najemnik = PlatbyExportLong(PlatbyExportRead(predpisy, QStringLiteral("Najemnik")));
    // Linked before to a month the unit stood empty: nobody to post it to.
    if (najemnik == 0) {
        Chyba(platbaID, 1,
              QStringLiteral("Platba je přiřazena k předpisu měsíce, kdy byla jednotka neobsazená, a ten nemá plátce. "
                             "Platba nebude exportována !"),
              true);
        return;
    }
    const int firma = Firma(najemnik);
    m_FirmaID = firma;

    // The symbol also comes from the prescription, not from the payment, and is written back to
    // the payment once it is posted.
    m_VS = PlatbyExportText(PlatbyExportRead(predpisy, QStringLiteral("VS")));
    if (m_VS.isEmpty()) {
        const Odpoved* odpoved = Odpovez(platbaID, "Symbol", QString::number(predpisID), [&] {
            return Odpoved{{}, {}, m_Owner.m_Dotazy->ZadejSymbol(Info(platba), *m_DAODB, std::nullopt)};
        });
        if (!odpoved)
            return;
        const std::optional<cPlatbaExportSymbol>& zadany = odpoved->Symbol;
        // The clerk's answer brings the account along with the symbol, so the ledger search below
        // is skipped and Stredisko and Zakazka stay empty.
        if (zadany) {
            m_VS = zadany->VariabilniSymbol;
            m_UcetPohledavky = zadany->UcetPohledavky;
        } else {
            Chyba(platbaID, 3, QStringLiteral("Předpis nájemného nemá přidělen VS"), false);
        }
    }
    if (!m_VS.isEmpty() && m_UcetPohledavky.isEmpty()) {
        jet::Recordset& radky = PlatbyExportNeed(m_Radky);
        // Built when first needed. The row count is tested too, so that an empty ledger view does
        // not start a new build for every payment.
        if (m_RadkyIndex.isEmpty() && radky.viewCount() > 0)
            m_RadkyIndex = PlatbyExportIndex(radky, {QStringLiteral("Firma"), QStringLiteral("VS")});
        // Firm 57 with symbol 1234 is looked up by both parts together. A firm known only as -1 in
        // the first read finds no line, which brings up the same account question the run will
        // meet after adding it.
        const auto line = m_RadkyIndex.constFind(PlatbyExportKey({firma, m_VS}));
        if (line != m_RadkyIndex.cend()) {
            radky.setCurrentIndex(*line);
            m_UcetPohledavky = PlatbyExportText(PlatbyExportRead(radky, QStringLiteral("Ucet")));
            m_Stredisko = PlatbyExportRead(radky, QStringLiteral("Stredisko"));
            m_Zakazka = PlatbyExportRead(radky, QStringLiteral("Zakazka"));
        } else {
            // The payer's own firm, not its ID in Zelor: the first read only knows the run adds it.
            const Odpoved* odpoved = Odpovez(platbaID, "Ucet", QString::number(najemnik) + QLatin1Char('/') + m_VS, [&] {
                return Odpoved{{}, {}, m_Owner.m_Dotazy->ZadejSymbol(Info(platba), *m_DAODB, m_VS)};
            });
            if (!odpoved)
                return;
            const std::optional<cPlatbaExportSymbol>& zadany = odpoved->Symbol;
            if (zadany)
                m_UcetPohledavky = zadany->UcetPohledavky;
            else
                Chyba(platbaID, 4,
                      QStringLiteral("Nebyl nalezen předpis v účetnictví a uživatel stornoval zadání čísla účtu pohledávky !"), false);
        }
    }
    // A declined symbol or account ends here: the document needs both.
    if (m_VS.isEmpty() || m_UcetPohledavky.isEmpty())
        return;
    if (m_Prvni) {
        // A tie the run will store leaves less due for the payments after it.
        if (m_NovyPredpis != 0)
            m_Vazby.Zapocti(platbaID, m_NovyPredpis, vb::CCur(vb::Nz(PlatbyExportRead(platba, QStringLiteral("Castka")), 0)));
        return;
    }

    // The payment's writes in both files stand or fall together.
    m_PlatbaZelor = m_BehZelor && m_DAODB->BeginTrans();
    m_PlatbaKVR = m_BehKVR && m_Owner.m_ConnectionKVR->BeginTrans();
    const QVariant castka = PlatbyExportRead(platba, QStringLiteral("Castka"));
    Zauctuj(platba, castka);
    // A new link goes with the posting, stored as the matching stores one: a payment left out
    // keeps what it had.
    if (m_NovyPredpis != 0) {
        PlatbyExportWrite(platba, QStringLiteral("PredpisID"), m_NovyPredpis);
        PlatbyExportWrite(platba, QStringLiteral("PasportID"), PlatbyExportRead(predpisy, QStringLiteral("Pasport")));
    }
    PlatbyExportWrite(platba, QStringLiteral("ExportZelor"), true);
    PlatbyExportWrite(platba, QStringLiteral("VS"), m_VS);
    PlatbyExportSave(platba);
    // After the payment row is saved, the tie itself is stored through m_Vazby, which also lowers
    // what later payments may still take from this prescription.
    if (m_NovyPredpis != 0) {
        m_Vazby.Uloz(BulkDatabase::Of(m_Owner.m_ConnectionKVR), platbaID, m_NovyPredpis, vb::CCur(vb::Nz(castka, 0)));
        m_Propojeno = true;
    }
    if (m_PlatbaZelor && !m_DAODB->CommitTrans())
        PlatbyExportFail(m_DAODB->CallError());
    // Cleared only after the commit went through; a commit that fails throws first and leaves the
    // flag for Dokonci.
    m_PlatbaZelor = false;
    if (m_PlatbaKVR && !m_Owner.m_ConnectionKVR->CommitTrans())
        PlatbyExportFail(m_Owner.m_ConnectionKVR->CallError());
    m_PlatbaKVR = false;
    // Counted last, so a payment that failed on the way is missing from the total the clerk is
    // told and does not by itself cause a notice to other stations.
    ++m_Owner.m_Exportovano;
}

// Writes one payment to Zelor: number, document, two items, ledger rows, change record and, if an
// invoice is found, its settlement. The order matters, as the items need the document's ID, the
// ledger rows are copied from the saved items, and the settlement points to the second item.
// Predpisy must stand on the prescription's row, which Platba sets.
void cPrijatePlatbyExport::Run::Zauctuj(jet::Recordset& platba, const QVariant& castka)
{
    jet::Recordset& predpisy = *m_Predpisy->innerRecordset();
    const QVariant pasport = PlatbyExportRead(predpisy, QStringLiteral("Pasport"));
    const QVariant kvrSign = !vb::isNullOrEmpty(pasport);

    // Number from the series.
    jet::Recordset& rada = PlatbyExportNeed(m_Rada);
    if (!rada.MoveFirst() || rada.isEOF())
        throw vb::VbError(3021, QStringLiteral("No current record."));
    if (!rada.Edit())
        PlatbyExportFail(rada.lastError());
    // The series row keeps the last number used: 41 there gives this document 42 and leaves 42
    // behind. The step lies within the payment's savepoint, so a rollback returns the number and
    // leaves no gap.
    const int cislo = PlatbyExportLong(PlatbyExportRead(rada, QStringLiteral("Doklad"))) + 1;
    PlatbyExportWrite(rada, QStringLiteral("Doklad"), cislo);
    PlatbyExportSave(rada);

    // A date set for the run overrides that of the payment. The month for ObdobiDPH is taken from
    // the result, so 15 March gives 3.
    const QDate datum = vb::CDate(vb::isNullOrEmpty(m_Owner.m_Datum) ? PlatbyExportRead(platba, QStringLiteral("Datum"))
                                                                     : m_Owner.m_Datum).date();
    jet::Recordset& doklady = PlatbyExportNeed(m_Doklady);
    if (!doklady.AddNew())
        PlatbyExportFail(doklady.lastError());
    // MD and DAL carry the same amount, because the document balances: its two items below put
    // that amount once on each side.
    const QList<std::pair<QString, QVariant>> doklad{
        {QStringLiteral("DokladovaRada"), m_Owner.m_DokladovaRada},
        {QStringLiteral("PoradoveCislo"), cislo},
        {QStringLiteral("Datum"), datum},
        {QStringLiteral("Plneni"), datum},
        {QStringLiteral("ObdobiDPH"), datum.month()},
        {QStringLiteral("MD"), castka},
        {QStringLiteral("DAL"), castka},
        {QStringLiteral("Popis"), kPlatbyExportPopis},
        {QStringLiteral("Firma"), m_FirmaID},
        {QStringLiteral("Stredisko"), m_Stredisko},
        {QStringLiteral("Zakazka"), m_Zakazka},
        {QStringLiteral("Uzivatel"), m_Owner.m_UserID},
        {QStringLiteral("KodKVR"), pasport},
        {QStringLiteral("KVRSign"), kvrSign}};
    for (const auto& [column, value] : doklad)
        PlatbyExportWrite(doklady, column, value);
    const QVariant firma = m_FirmaID;
    // Filled only where the table has the column, since PlatbyExportWrite raises an error for a
    // value that cannot be set.
    if (doklady.fieldIndex(QStringLiteral("RowGUID")) >= 0)
        PlatbyExportWrite(doklady, QStringLiteral("RowGUID"), NewGuidString(false));
    PlatbyExportSave(doklady);
    // Moves back to the stored row to learn its ID, which the items, the ledger rows and the
    // change record refer to.
    doklady.setBookmark(doklady.LastModified());
    const int dokladID = PlatbyExportLong(PlatbyExportRead(doklady, QStringLiteral("ID")));

    // The advance invoice of the prescription, if Zelor keeps invoices.
    int fakturaRow = -1;
    if (m_Faktury_) {
        jet::Recordset& faktury = PlatbyExportNeed(m_Faktury);
        if (m_FakturyIndex.isEmpty() && faktury.viewCount() > 0)
            m_FakturyIndex = PlatbyExportIndex(faktury, {QStringLiteral("VS"), QStringLiteral("KVRObdobi"), QStringLiteral("KodKVR")});
        // All three parts must agree: symbol, the payment's period and the unit. With no such
        // invoice the row is -1, and the payment is posted without settling one.
        fakturaRow = m_FakturyIndex.value(
            PlatbyExportKey({m_VS, PlatbyExportRead(platba, QStringLiteral("Obdobi")), pasport}), -1);
    }

    jet::Recordset& polozky = PlatbyExportNeed(m_Polozky);
    // Overwritten on both passes of the loop, so it ends as the ID of the second item, the
    // receivable one.
    int polozka2 = 0;
    // A payment of 1500 gives item 1 with MD 1500 on the run's account and item 2 with DAL 1500 on
    // the receivable account.
    for (int poradi = 1; poradi <= 2; ++poradi) {
        if (!polozky.AddNew())
            PlatbyExportFail(polozky.lastError());
        PlatbyExportWrite(polozky, QStringLiteral("Doklad"), dokladID);
        PlatbyExportWrite(polozky, QStringLiteral("Ucet"), poradi == 1 ? m_Owner.m_Ucet : m_UcetPohledavky);
        PlatbyExportWrite(polozky, poradi == 1 ? QStringLiteral("MD") : QStringLiteral("DAL"), castka);
        PlatbyExportWrite(polozky, QStringLiteral("Popis"), kPlatbyExportPopis);
        PlatbyExportWrite(polozky, QStringLiteral("Stredisko"), m_Stredisko);
        PlatbyExportWrite(polozky, QStringLiteral("Zakazka"), m_Zakazka);
        PlatbyExportWrite(polozky, QStringLiteral("VS"), m_VS);
        PlatbyExportWrite(polozky, QStringLiteral("Firma"), firma);
        PlatbyExportWrite(polozky, QStringLiteral("KodKVR"), pasport);
        PlatbyExportWrite(polozky, QStringLiteral("KVRSign"), kvrSign);
        PlatbyExportWrite(polozky, QStringLiteral("PoradiDoklad"), poradi);
        if (poradi == 2 && fakturaRow >= 0) {
            // The receivable item names the invoice it pays, so that an advance invoice paid
            // off is found for posting below.
            jet::Recordset& faktury = *m_Faktury;
            PlatbyExportWrite(polozky, QStringLiteral("Faktura"), faktury.value(fakturaRow, faktury.fieldIndex(QStringLiteral("ID"))));
            PlatbyExportWrite(polozky, QStringLiteral("Zaloha"),
                              vb::CBool(vb::Nz(faktury.value(fakturaRow, faktury.fieldIndex(QStringLiteral("Zavazek"))), false)));
        }
        PlatbyExportSave(polozky);
        polozky.setBookmark(polozky.LastModified());
        polozka2 = PlatbyExportLong(PlatbyExportRead(polozky, QStringLiteral("ID")));
    }

    // Copies both items into the ledger in one statement, so they must be saved by now. The
    // parameters go by position: date, number as text, series, month, then the document's ID
    // twice, first as the value of InterniDoklady and then as the filter.
    Provest(QStringLiteral("INSERT INTO HlavniKniha (Datum, CisloDokladu, DokladovaRada, Ucet, MD, DAL, Zaklad, [Text], Stredisko, "
                           "Zakazka, VS, Firma, ObdobiDPH, Osvobozeni, InterniDoklady, TypDokladu, IDZaznam, KodKVR, KVRSign) "
                           "SELECT ? As V1, ? As V2, ? As V3, Ucet, MD, DAL, Zaklad, Popis, Stredisko, Zakazka, VS, Firma, ? As V7, "
                           "Osvobozeni, ? As V8, 6 As TypDokladu, IDPolozky.ID, IDPolozky.KodKVR, IDPolozky.KVRSign "
                           "FROM IDPolozky WHERE ((IDPolozky.Doklad)=?)"),
            {datum, QString::number(cislo), m_Owner.m_DokladovaRada, datum.month(), dokladID, dokladID});
    Provest(QStringLiteral("INSERT INTO ZmenyDokladu (Tabulka, Doklad, Datum, [User], Operace, Popis) "
                           "VALUES ('ID', ?, ?, ?, 1, 'Export ze systému KVR')"),
            {dokladID, QDateTime::currentDateTime(), m_Owner.m_UserID});
    if (fakturaRow >= 0)
        ZaplatFakturu(fakturaRow, dokladID, polozka2, datum, castka);
}

// Records the payment against the invoice, updates the invoice's balance and posts an advance
// invoice that is now paid off. It needs the saved items, because the statements below reach the
// invoice through them.
void cPrijatePlatbyExport::Run::ZaplatFakturu(int invoiceRow, int doklad, int polozka2, const QDate& datum, const QVariant& castka)
{
    jet::Recordset& faktury = *m_Faktury;
    jet::Recordset& uhrady = PlatbyExportNeed(m_Uhrady);
    jet::Recordset& rada = *m_Rada;
    if (!uhrady.AddNew())
        PlatbyExportFail(uhrady.lastError());
    PlatbyExportWrite(uhrady, QStringLiteral("Faktura"), faktury.value(invoiceRow, faktury.fieldIndex(QStringLiteral("ID"))));
    PlatbyExportWrite(uhrady, QStringLiteral("DokladovaRada"), m_Owner.m_DokladovaRada);
    // The series recordset still stands on the row Zauctuj has just raised, so this is the number
    // of the document in hand.
    PlatbyExportWrite(uhrady, QStringLiteral("PoradoveCislo"), PlatbyExportRead(rada, QStringLiteral("Doklad")));
    PlatbyExportWrite(uhrady, QStringLiteral("Zdroj"), 3);
    // The statement below joins on this column; with another item's ID it would not reach the
    // invoice from this document.
    PlatbyExportWrite(uhrady, QStringLiteral("IntDoklad"), polozka2);
    PlatbyExportWrite(uhrady, QStringLiteral("HKUcet"), m_UcetPohledavky);
    PlatbyExportWrite(uhrady, QStringLiteral("DatumUhrady"), datum);
    PlatbyExportWrite(uhrady, QStringLiteral("Uhrada"), castka);
    PlatbyExportWrite(uhrady, QStringLiteral("Popis"), kPlatbyExportPopis);
    PlatbyExportWrite(uhrady, QStringLiteral("VS"), m_VS);
    PlatbyExportSave(uhrady);

    // The balance is worked out from Uhrazeno as it was before this payment. With Castka 1500,
    // Uhrazeno 500 and a payment of 1000, Uhrazeno becomes 1500, KUhrade 1500 - 500 - 1000 = 0,
    // and Uhrada gets the payment date. A payment of 400 leaves 600 due and Uhrada null.
    Provest(QStringLiteral(
                "UPDATE IDPolozky INNER JOIN (Faktury INNER JOIN FakturyUhrady ON Faktury.ID = FakturyUhrady.Faktura) "
                "ON IDPolozky.ID = FakturyUhrady.IntDoklad SET Faktury.Uhrazeno = [Faktury].[Uhrazeno]+[FakturyUhrady].[Uhrada], "
                "Faktury.KUhrade = [Faktury].[Castka]-[Faktury].[Uhrazeno]-[FakturyUhrady].[Uhrada], "
                "Faktury.UhrazenoCizi = [Faktury].[UhrazenoCizi]+[FakturyUhrady].[UhradaCizi], "
                "Faktury.KUhradeCizi = [Faktury].[CastkaCizi]-[Faktury].[UhrazenoCizi]-[FakturyUhrady].[UhradaCizi], "
                "Faktury.Uhrada = IIf([Faktury].[Castka]-[Faktury].[Uhrazeno]-[FakturyUhrady].[Uhrada]=0,[FakturyUhrady].[DatumUhrady],Null)"
                " WHERE (((IDPolozky.Doklad)=?));"),
            {doklad});

    // Run after the update, since it selects by the new KUhrade: only an advance invoice with
    // nothing left to pay is posted.
    const std::shared_ptr<jet::Recordset> zalohy = m_DAODB->OpenRecordset(
        QStringLiteral("SELECT IDPolozky.Doklad, ID.Datum, Faktury.ID AS FakturaID"
                       " FROM (ID INNER JOIN IDPolozky ON ID.ID = IDPolozky.Doklad) INNER JOIN Faktury ON IDPolozky.Faktura = Faktury.ID"
                       " WHERE (((IDPolozky.Zaloha)=True) AND ((Faktury.KUhrade)=0) AND ((IDPolozky.Doklad)=?));"),
        cDAODBServices::dbOpenDynaset, {doklad});
    jet::Recordset& vyber = PlatbyExportNeed(zalohy);
    // The IDs are collected and the recordset closed first, so that it is not open over Faktury
    // while the posting works with the same tables.
    QList<int> zalohoveFaktury;
    for (vyber.MoveFirst(); !vyber.isEOF(); vyber.MoveNext())
        zalohoveFaktury << PlatbyExportLong(PlatbyExportRead(vyber, QStringLiteral("FakturaID")));
    vyber.Close();
    for (int faktura : zalohoveFaktury)
        if (!m_Owner.ZauctujZalohovouFakturu(faktura, *m_DAODB))
            throw vb::VbError(m_DAODB->LastError(), m_DAODB->ErrorDescription());
}

// Called at the end of Proved and again from Zavri; the cleared flags make the second call do
// nothing. After an error the inner savepoints have to be rolled back first, so that the commits
// that follow hold only finished payments.
void cPrijatePlatbyExport::Run::Dokonci()
{
    if (m_PlatbaZelor)
        m_DAODB->RollBack();
    if (m_PlatbaKVR)
        m_Owner.m_ConnectionKVR->RollbackTrans();
    m_PlatbaZelor = m_PlatbaKVR = false;
    if (m_BehZelor && m_DAODB->CommitTrans())
        ++m_Owner.m_Commits;
    // The notices go out only after the commit has succeeded, when the changes can be read by
    // those who are told.
    if (m_BehKVR && m_Owner.m_ConnectionKVR->CommitTrans()) {
        ++m_Owner.m_Commits;
        if (m_Owner.m_Exportovano > 0)
            EntityNotifier::Oznam(m_Owner.m_ConnectionKVR, enmZmena::Platby, 0);
        if (m_Propojeno)
            EntityNotifier::Oznam(m_Owner.m_ConnectionKVR, enmZmena::PrirazeniPlateb, 0);
    }
    // Still set only when ZacniBeh did not take the lock over: there were no payments, or opening
    // the tables failed. Nothing was written under it, so it is just let go.
    if (m_Zamek)
        m_Owner.m_ConnectionKVR->RollbackTrans();
    m_BehZelor = m_BehKVR = m_Zamek = false;
}

// Transactions are settled first, then Zelor's recordsets are closed, then its database, and the
// KVR recordsets last. The KVR connection belongs to the owner and is left open.
void cPrijatePlatbyExport::Run::Zavri()
{
    Dokonci();
    for (auto* recordset : {&m_Uhrady, &m_Faktury, &m_Radky, &m_Polozky, &m_Doklady, &m_Firmy, &m_Rada}) {
        // An exception can leave a row half filled after AddNew or Edit; it is dropped before
        // closing.
        if (*recordset) {
            (*recordset)->CancelUpdate();
            (*recordset)->Close();
            recordset->reset();
        }
    }
    if (m_DAODB) {
        m_DAODB->CloseDatabase();
        m_DAODB.reset();
    }
    for (auto* recordset : {&m_Pasporty, &m_Predpisy, &m_Osoby, &m_Platby}) {
        if (*recordset) {
            (*recordset)->CloseMe();
            recordset->reset();
        }
    }
}

// ---- the engine

cPrijatePlatbyExport::cPrijatePlatbyExport(QObject* parent) : QObject(parent) {}

cPrijatePlatbyExport::~cPrijatePlatbyExport() = default;

// Runs the first read when there is someone to ask, then the posting run. Both counters are set to
// zero for each call, so they describe this export alone.
void cPrijatePlatbyExport::ExportujPlatby()
{
    m_Exportovano = 0;
    m_Commits = 0;
    // The clerk answers the questions from a first read, before the lock: no dialog stands while
    // another station waits for the files. What fails there fails again in the run, which tells it.
    Run::Odpovedi odpovedi;
    if (m_Dotazy) {
        try {
            // A temporary, destroyed at the end of the statement: its recordsets and its Zelor
            // database are closed before the posting run takes the lock.
            Run(*this, odpovedi, true).Zeptej();
        } catch (...) {
            // Told by the run.
        }
    }
    // Declared outside the logged call, so the run is still alive when an error leaves Proved and
    // its destructor finishes the transactions afterwards.
    Run run(*this, odpovedi);
    const bool ok = PlatbyExportLog().Frame(QStringLiteral("cPrijatePlatbyExport.ExportujPlatby"), [&run]() { run.Proved(); },
                                            modMain::ErrObject().get());
    Q_UNUSED(ok);
}

// Posts the receivable behind a paid advance invoice to the ledger: marks it as posted, then
// writes its credit lines and its debit line. Returns false once a statement is refused; the
// engine's error stays in DAODB for the caller to read. It opens no transaction and relies on the
// one its caller holds.
bool cPrijatePlatbyExport::ZauctujZalohovouFakturu(int Faktura, cDAODBServices& DAODB)
{
    bool odmitnuto = false;
    std::shared_ptr<jet::Recordset> faktura;
    const auto provest = [&](const QString& sql, const QVariantList& parameters) {
        if (!DAODB.Execute(sql, parameters))
            odmitnuto = true;
    };
    PlatbyExportLog().Frame(
        QStringLiteral("cPrijatePlatbyExport.ZauctujZalohovouFakturu"),
        [&]() {
            faktura = DAODB.OpenRecordset(QStringLiteral("SELECT * FROM Faktury WHERE (((ID)=?));"), cDAODBServices::dbOpenDynaset,
                                          {Faktura});
            // Has to come first, as both inserts copy DatumZauctovani from the receivable. The
            // date is Faktury.Uhrada, which ZaplatFakturu sets when the balance reaches 0.
            provest(QStringLiteral("UPDATE Faktury INNER JOIN Pohledavky ON Faktury.Pohledavka = Pohledavky.ID SET "
                                   "Pohledavky.Zauctovat = True, Pohledavky.DatumZauctovani = [Faktury].[Uhrada] "
                                   "WHERE (((Faktury.ID)=?));"),
                    {Faktura});
            jet::Recordset& radek = PlatbyExportNeed(faktura);
            if (radek.isEOF())
                throw vb::VbError(3021, QStringLiteral("No current record."));
            const int pohledavka = PlatbyExportLong(PlatbyExportRead(radek, QStringLiteral("Pohledavka")));
            // Stops after a refusal, so that no ledger rows are written for a receivable that
            // could not be marked.
            if (odmitnuto)
                return;
            // One DAL row for each account line of the receivable: lines of 1000 and 210 give two
            // rows, each with its own account and its own place in the order.
            provest(QStringLiteral(
                        "INSERT INTO HlavniKniha ( Datum, CisloDokladu, DokladovaRada, Ucet, DAL, [Text], Stredisko, Zakazka, VS, Firma, "
                        "ObdobiDPH, Osvobozeni, Zaklad, Pohledavka, TypDokladu, KodKVR, KVRSign, PoradiDoklad, Mena, Kurz, DALCizi )"
                        " SELECT Pohledavky.DatumZauctovani, Pohledavky.PoradoveCislo, Pohledavky.DokladovaRada, PohledavkyUcty.Ucet, "
                        "PohledavkyUcty.Castka, PohledavkyUcty.Popis, PohledavkyUcty.Stredisko, PohledavkyUcty.Zakazka, "
                        "Pohledavky.VariabilniSymbol, Pohledavky.Firma, Pohledavky.ObdobiDPH, PohledavkyUcty.Osvobozeni, "
                        "PohledavkyUcty.Zaklad, Pohledavky.ID, 1 AS TypDokladu, PohledavkyUcty.KodKVR, PohledavkyUcty.KVRSign, "
                        "PohledavkyUcty.PoradiDoklad, Pohledavky.Mena, Pohledavky.Kurz, Pohledavky.CelkemCizi"
                        " FROM Pohledavky INNER JOIN PohledavkyUcty ON Pohledavky.ID = PohledavkyUcty.Pohledavka"
                        " Where (((Pohledavky.ID) = ?)) ORDER BY PohledavkyUcty.PoradiDoklad;"),
                    {pohledavka});
            if (odmitnuto)
                return;
            // The other side in a single MD row on the account of the receivable's series: 1210
            // against the 1000 and 210 above. It gets the fixed order number 999 and is left out
            // when the receivable has Vystaveni set.
            provest(QStringLiteral(
                        "INSERT INTO HlavniKniha ( Pohledavka, Stredisko, Zakazka, Datum, CisloDokladu, DokladovaRada, Ucet, MD, [Text], "
                        "Firma, ObdobiDPH, TypDokladu, VS, KodKVR, KVRSign, PoradiDoklad, Mena, Kurz, MDCizi )"
                        " SELECT Pohledavky.ID, Pohledavky.Stredisko, Pohledavky.Zakazka, Pohledavky.DatumZauctovani, "
                        "Pohledavky.PoradoveCislo, Pohledavky.DokladovaRada, DokladoveRady.Ucet, Pohledavky.CastkaSDPH, Pohledavky.Popis, "
                        "Pohledavky.Firma, Pohledavky.ObdobiDPH, 1 AS TypDokladu, Pohledavky.VariabilniSymbol, Pohledavky.KodKVR, "
                        "Pohledavky.KVRSign, 999 AS PoradiDoklad, Pohledavky.Mena, Pohledavky.Kurz, Pohledavky.CelkemCizi"
                        " FROM Pohledavky INNER JOIN DokladoveRady ON Pohledavky.DokladovaRada = DokladoveRady.ID"
                        " WHERE (((Pohledavky.ID)=?) AND ((Pohledavky.Vystaveni)=False));"),
                    {pohledavka});
        },
        modMain::ErrObject().get());
    // Outside the logged call, so the recordset is closed after an error as well; it is null when
    // opening it did not succeed.
    if (faktura)
        faktura->Close();
    return !odmitnuto;
}
