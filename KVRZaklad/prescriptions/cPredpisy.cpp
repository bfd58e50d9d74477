/*
 * Stores, deletes and counts prescriptions together with their lines, with transactions nested so
 * that a failed step takes back what belongs to it. A save goes singly through SaveOne, through a
 * held run that HoldRun opens and CloseTempData commits, or through UlozPredpisy, which tries
 * many-row inserts first and then falls back to row by row. Between calls m_Held and m_Run carry
 * the held run; an m_Held that is present but closed marks a run that cannot go on. Deletion runs
 * its statements through Run, which throws, so DeleteRecord and OdstranPredpis wrap it in Trap and
 * answer False.
 */
#include "KVRZaklad/prescriptions/cPredpisy.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/entity/EntityBulkInsert.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/prescriptions/PredpisyText.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// HoldRun opens this over the whole table, so one recordset serves every prescription of a run,
// whether it is added or already stored.
const QString kSaveSQL = QStringLiteral("SELECT * FROM Predpisy ORDER BY ID;");

// The IDs as a list of numbers for IN (...); the values are integers, never text.
QString IdList(const QList<int>& ids)
{
    // The IDs 4, 7 and 9 give "4,7,9". An empty list gives an empty text, which IN () would not
    // accept, so DeletePredpisy returns before it gets that far.
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

} // namespace

cPredpisy::cPredpisy() = default;

cPredpisy::~cPredpisy()
{
    // A run still held when the collection is destroyed is committed here, not rolled back,
    // provided it has not failed.
    CloseTempData();
}

bool cPredpisy::SaveData(const QString& Key, const std::shared_ptr<cPredpisyItem>& NovaPolozka, bool UpdateBatch,
                         bool HoldRecordset)
{
    if (!HoldRecordset)
        return SaveOne(Key, NovaPolozka, UpdateBatch);
    // HoldRun does nothing when m_Held exists, even closed. After FailRun the closed recordset
    // therefore stays in place, the state test below answers False, and no new run starts by
    // accident in the middle of a failed one.
    HoldRun(UpdateBatch);
    if (m_Held->State() != adoStateOpen)
        return false;
    const bool saved = modMain::Trap(Where(QStringLiteral("SaveData")), false,
                                     [&] { return SaveOn(*m_Held, Key, NovaPolozka, UpdateBatch); });
    // Trap has already turned the error into False; FailRun then undoes the whole run and names
    // the unit, taken from the item passed in or else from the one held under Key.
    if (!saved)
        FailRun(NovaPolozka ? NovaPolozka.get() : Item(Key).get());
    return saved;
}

// One prescription stored through its card is told; a save of the whole collection is not.
bool cPredpisy::SaveOne(const QString& Key, const std::shared_ptr<cPredpisyItem>& NovaPolozka, bool UpdateBatch)
{
    if (!cEntityCollectionBase::SaveData(Key, NovaPolozka, UpdateBatch))
        return false;
    // With neither an item nor a key the whole collection was saved, so this stays null and no
    // notice goes out.
    const auto saved = NovaPolozka ? NovaPolozka : Key.isEmpty() ? nullptr : Item(Key);
    if (saved)
        EntityNotifier::Oznam(Connection(), enmZmena::Predpis, saved->ID());
    return true;
}

void cPredpisy::HoldRun(bool UpdateBatch)
{
    if (m_Held)
        return;
    // Created before the connection is tested: without a connection m_Held exists but is closed,
    // and SaveData answers False instead of working on a null pointer.
    m_Held = std::make_shared<cADODBRecordset>();
    if (!Connection())
        return;
    // The transaction comes before the recordset, so that every row written through the recordset
    // falls inside it.
    m_Run = std::make_unique<EntityTransaction>(Connection());
    m_Held->setMainConnection(Connection());
    m_Held->OpenRecordset(kSaveSQL, adoOpenDynamic, UpdateBatch ? adoLockBatchOptimistic : adoLockOptimistic);
}

void cPredpisy::FailRun(const cPredpisyItem* Predpis)
{
    m_Run.reset();   // rolls back everything the run stored
    if (m_Held)
        m_Held->CloseMe();
    const QString unit = Predpis ? PredpisyText::Jednotka(*Predpis) : QString();
    // Thrown inside Trap, the message is reported the way other errors are and does not leave this
    // method. Outside a held run m_Run and m_Held are null, and reporting is all that happens
    // here.
    modMain::Trap(Where(QStringLiteral("SaveData")), [&] {
        throw vb::VbError(vb::err::InvalidProcedureCall, PredpisyText::BehVracen(unit));
    });
}

void cPredpisy::CloseTempData()
{
    if (!m_Held)
        return;
    // After a failure m_Run is already gone, so nothing is committed. A commit that fails is
    // reported through Trap, and releasing m_Run and m_Held still follows, which lets the next
    // HoldRun start afresh.
    if (m_Run && m_Held->State() == adoStateOpen && !m_Run->Commit())
        modMain::Trap(Where(QStringLiteral("CloseTempData")),
                      [&] { EntityCheck::Require(false, Connection()->CallError()); });
    m_Run.reset();
    m_Held->CloseMe();
    m_Held.reset();
}

bool cPredpisy::UlozPredpis(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset)
{
    if (!Predpis || !Connection())
        return false;
    // The run has to be opened first: its transaction is then the outer one and the one below
    // nests in it. In the other order the run would lie inside a transaction that ends with this
    // call.
    if (HoldRecordset)
        HoldRun(false);
    EntityTransaction transaction(Connection());
    return UlozSRadky(Predpis, HoldRecordset, false) && transaction.Commit();
}

bool cPredpisy::UlozSRadky(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset, bool VBehu)
{
    // Read before the save, because storing the row ends its state as new, and the choice of how
    // to store the lines below depends on what it was before.
    const bool novy = Predpis->NewRecord();
    if (!SavePredpis(Predpis, HoldRecordset))
        return false;
    const auto polozky = Predpis->Polozky();
    polozky->setConnection(Connection());
    // Lines of an existing prescription are saved as edits; those of a new one are inserted,
    // through QuickInsertInRun when the monthly run's transaction already covers them.
    const bool radky = !novy ? polozky->SaveData() : VBehu ? polozky->QuickInsertInRun() : polozky->QuickInsert(false);
    if (!radky) {
        if (HoldRecordset)
            FailRun(Predpis.get());
        return false;
    }
    return true;
}

bool cPredpisy::SavePredpis(const std::shared_ptr<cPredpisyItem>& Predpis, bool HoldRecordset)
{
    if (HoldRecordset)
        return SaveData(QString(), Predpis, false, true);
    if (Predpis->NewRecord()) {
        if (!Predpis->Insert(*Connection()))
            return false;
        // Added only after the INSERT has succeeded, so a refused row never enters the collection.
        Add(Predpis, Predpis->Key());
        return true;
    }
    // A prescription the collection holds is saved by its key; one it does not hold is passed as
    // the item itself.
    return Item(Predpis->Key()) ? SaveData(Predpis->Key()) : SaveData(QString(), Predpis);
}

bool cPredpisy::UlozPredpisy(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy)
{
    if (!Connection())
        return false;
    // Left uncommitted on any failure below, this transaction rolls back when it goes out of
    // scope.
    EntityTransaction run(Connection());
    QList<std::shared_ptr<cPredpisyItem>> stored;
    bool ok = true;
    // Row by row only when the many-row store cannot be used or refused a row: the same rows
    // then fail with the unit named.
    const bool naraz = UlozNoveNaraz(Predpisy, run);
    if (naraz)
        stored = Predpisy;
    for (const auto& predpis : naraz ? QList<std::shared_ptr<cPredpisyItem>>() : Predpisy) {
        // Listed before its save is tried, so that the prescription that fails is also reset
        // below, since its row may be stored by the time a line is refused.
        if (predpis->NewRecord())
            stored << predpis;
        // The run's transaction holds every prescription: none needs a savepoint of its own.
        if (!UlozSRadky(predpis, false, true)) {
            FailRun(predpis.get());
            ok = false;
            break;
        }
    }
    if (ok)
        OznamObdobi(Predpisy);
    ok = ok && modMain::Trap(Where(QStringLiteral("UlozPredpisy")), false, [&] {
        EntityCheck::Require(run.Commit(), Connection()->CallError());
        return true;
    });
    if (!ok) {
        // Rolled back: the new prescriptions of the run are new again, in memory too.
        for (const auto& predpis : stored) {
            // Removed first, while the prescription still has the key it was added under; after
            // that it and its lines go back to the unsaved state, so the same list can be stored
            // again.
            Remove(predpis->Key());
            predpis->setNewRecord(true);
            predpis->Polozky()->PrevezmiPredpis(0);
        }
    }
    return ok;
}

void cPredpisy::OznamObdobi(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy) const
{
    QList<int> obdobi;
    // Three prescriptions of 202401 and one of 202402 give two notices. A period that is not a
    // number becomes 0, the value DeletePredpisy uses for a period not known.
    for (const auto& predpis : Predpisy)
        if (const int o = predpis->Obdobi().toInt(); !obdobi.contains(o))
            obdobi << o;
    for (const int o : obdobi)
        EntityNotifier::Oznam(Connection(), enmZmena::PredpisyObdobi, o);
}

bool cPredpisy::UlozNoveNaraz(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy, const EntityTransaction& Run)
{
    if (!Run.IsOpen())
        return false;
    QList<std::shared_ptr<cEntityItem>> items;
    for (const auto& predpis : Predpisy) {
        // One prescription that is not new, or that already has an ID, sends the whole list to the
        // row by row path; the list is never split between the two.
        if (!predpis->NewRecord() || predpis->ID() != 0)
            return false;
        items << predpis;
    }
    // A savepoint of its own: a refused row takes back the rows of the statements before it.
    EntityTransaction naraz(Connection());
    try {
        jet::Database& database = BulkDatabase::Of(*Connection());
        // The prescriptions go in before their lines, which refer to them.
        EntityBulkInsert::Store(*Connection(), items);
        BulkStatement radky =
            BulkStatement::Insert(database, QStringLiteral("PredpisyPolozky"), cPredpisyPolozkyItem::InsertColumns());
        for (const auto& predpis : Predpisy)
            predpis->Polozky()->InsertLinesInto(radky);
        // Flushed inside the try and before the commit, so that a line refused only now still
        // takes back the whole attempt.
        radky.Flush();
    } catch (const vb::VbError&) {
        return UlozNoveVraceno(Predpisy);
    }
    if (!naraz.Commit())
        return UlozNoveVraceno(Predpisy);
    // The collection is touched only once the savepoint is committed, so a refused attempt has
    // nothing to remove from it. Should the outer run fail later, UlozPredpisy takes these out
    // again.
    for (const auto& predpis : Predpisy) {
        Add(predpis, predpis->Key());
        predpis->Polozky()->setConnection(Connection());
        predpis->Polozky()->DataLoad.Raise();
    }
    return true;
}

bool cPredpisy::UlozNoveVraceno(const QList<std::shared_ptr<cPredpisyItem>>& Predpisy)
{
    for (const auto& predpis : Predpisy)
        predpis->Polozky()->PrevezmiPredpis(0);
    return false;
}

bool cPredpisy::DeleteRecord(const QString& Key)
{
    const auto item = Item(Key);
    if (!item)
        return false;
    const bool deleted = modMain::Trap(Where(QStringLiteral("DeleteRecord")), false,
                                       [&] { return DeletePredpisy({item->ID()}, item->Obdobi().toInt()); });
    if (!deleted)
        return false;
    // The local item keeps the prescription alive after it leaves the collection, so the listeners
    // of ItemDeleted still receive it whole.
    Remove(Key);
    Fire(ItemDeleted, std::static_pointer_cast<cEntityItem>(item));
    return true;
}

bool cPredpisy::OdstranPredpis(int ID)
{
    return modMain::Trap(Where(QStringLiteral("OdstranPredpis")), false, [&] { return DeletePredpisy({ID}); });
}

bool cPredpisy::DeletePredpisy(const QList<int>& ids, int Obdobi)
{
    if (ids.isEmpty())
        return true;
    const QString in = IdList(ids);
    // Counted and asked before the transaction opens, so no write lock is held while the question
    // waits for its answer.
    const PredpisyText::Vazby vazby = VazbyPredpisu(in);
    if (!vazby.Zadne()) {
        const auto answer = prompt::msgBox(PredpisyText::SmazatSVazbami(int(ids.size()), vazby), prompt::Buttons::YesNo,
                                           prompt::Icon::Question, PredpisyText::OdstraneniTitulek(), 2);
        if (answer != prompt::Answer::Yes)
            return false;
    }
    EntityTransaction transaction(Connection());
    // Counted again under the write lock: what another station linked since the question is
    // not removed without a word.
    if (const PredpisyText::Vazby ted = VazbyPredpisu(in); !(ted == vazby))
        EntityReread::Refuse(PredpisyText::ZmenenyVazby(vazby, ted));
    // The order matters: whatever refers to the prescriptions is removed or released first, and
    // their own rows go last. The reminder lines must be filled while the join to Predpisy still
    // finds its rows, and before their Predpis is cleared.
    Run(QStringLiteral("DELETE FROM PredpisyPolozky WHERE Predpis IN (%1);").arg(in));
    Run(QStringLiteral("DELETE FROM PredpisyPlatby WHERE Predpis IN (%1);").arg(in));
    Run(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = NULL WHERE PredpisID IN (%1);").arg(in));
    // A reminder keeps what it asked for and reprints it as sent: its line takes the
    // prescription's period, text, kind and due date. A closing may make its result again.
    Run(QStringLiteral("UPDATE UpominkyPredpisy INNER JOIN Predpisy ON UpominkyPredpisy.Predpis = Predpisy.ID SET "
                       "UpominkyPredpisy.Obdobi = Predpisy.Obdobi, UpominkyPredpisy.Popis = Predpisy.Popis, "
                       "UpominkyPredpisy.TypPredpisu = Predpisy.TypPredpisu, UpominkyPredpisy.Splatno = Predpisy.Splatno "
                       "WHERE Predpisy.ID IN (%1);")
            .arg(in));
    Run(QStringLiteral("UPDATE UpominkyPredpisy SET Predpis = NULL WHERE Predpis IN (%1);").arg(in));
    Run(QStringLiteral("UPDATE VyuctovaniZaverkaPolozky SET Predpis = 0 WHERE Predpis IN (%1);").arg(in));
    Run(QStringLiteral("DELETE FROM Predpisy WHERE ID IN (%1);").arg(in));
    // Sent at the commit: an open archive reads its rows again, a payment card its links to
    // the one prescription.
    EntityNotifier::Oznam(Connection(), enmZmena::PredpisyObdobi, Obdobi);
    if (ids.size() == 1)
        EntityNotifier::Oznam(Connection(), enmZmena::Predpis, ids.first());
    EntityCheck::Require(transaction.Commit(), Connection()->CallError());
    return true;
}

PredpisyText::Vazby cPredpisy::VazbyPredpisu(const QString& in) const
{
    PredpisyText::Vazby vazby;
    vazby.Plateb = vb::CLng(vb::Nz(Scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis IN (%1);").arg(in)), 0));
    if (vazby.Plateb > 0)
        vazby.Uhrazeno =
            vb::CCur(vb::Nz(Scalar(QStringLiteral("SELECT Sum(Uhrada) FROM PredpisyPlatby WHERE Predpis IN (%1);").arg(in)), 0));
    // Counts reminders, not their lines: one reminder that names prescriptions 11 and 12, both
    // being deleted, counts as 1.
    vazby.Upominek = vb::CLng(vb::Nz(
        Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Upominka FROM UpominkyPredpisy WHERE Predpis IN (%1));").arg(in)),
        0));
    // The closing set by setZaverkaOdstranuje is left out. When closing 7 deletes its own results,
    // only payments, reminders or another closing can bring up the question.
    vazby.Zaverek = vb::CLng(vb::Nz(
        Scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Zaverka FROM VyuctovaniZaverkaPolozky WHERE Predpis IN (%1) "
                              "AND Zaverka <> %2);")
                   .arg(in)
                   .arg(m_ZaverkaOdstranuje)),
        0));
    return vazby;
}

std::shared_ptr<cPredpisyItem> cPredpisy::CreateItem() const
{
    auto item = std::make_shared<cPredpisyItem>();
    item->Polozky()->setConnection(Connection());
    return item;
}

std::shared_ptr<cPredpisy> cPredpisy::Clone() const
{
    // Only the connection and the items are carried over; a held run and the closing set by
    // setZaverkaOdstranuje stay with the original.
    auto copy = std::make_shared<cPredpisy>();
    copy->setConnection(Connection());
    for (const auto& item : *this) {
        const auto clone = Typed(item)->Clone();
        copy->Add(clone, clone->Key());
    }
    return copy;
}

int cPredpisy::CountRecord(const QString& Obdobi, int TypPredpisu)
{
    // A result of 0 means either no prescriptions or a query that failed, as Trap answers 0 for an
    // error.
    return modMain::Trap(Where(QStringLiteral("CountRecord")), 0, [&] {
        const QString typ = TypPredpisu == 0 ? QString() : QStringLiteral(" AND ((Predpisy.TypPredpisu)=%1)").arg(TypPredpisu);
        const QVariant count = Scalar(QStringLiteral("SELECT Count(Predpisy.ID) AS Pocet From Predpisy WHERE "
                                                     "(((Predpisy.Obdobi)=%1)%2);")
                                          .arg(PredpisyText::Literal(Obdobi), typ));
        return vb::CLng(vb::Nz(count, 0));
    });
}

QString cPredpisy::NejnovejsiObdobi(int TypPredpisu)
{
    // The length test keeps other texts out of the maximum: as text "99" would sort above
    // "202401". An empty result also stands for a failed query.
    return modMain::Trap(Where(QStringLiteral("NejnovejsiObdobi")), QString(), [&] {
        // Six digits each: their text order is their order as numbers.
        const QVariant obdobi = Scalar(QStringLiteral("SELECT Max(Predpisy.Obdobi) AS Posledni FROM Predpisy WHERE "
                                                      "Predpisy.TypPredpisu = %1 AND Len(Predpisy.Obdobi) = 6;")
                                           .arg(TypPredpisu));
        return vb::isNullOrEmpty(obdobi) ? QString() : obdobi.toString();
    });
}

void cPredpisy::SpustitUdalost(int Udalost)
{
    if (Udalost == enmPredpisyEvent_DataLoad)
        Fire(DataLoad);
}

void cPredpisy::Run(const QString& sql) const
{
    if (!Connection())
        throw vb::VbError(vb::err::ObjectNotSet);
    // Throws instead of answering False, so DeletePredpisy stops at the first refused statement
    // and its transaction is never committed.
    EntityCheck::Require(Connection()->Execute(sql, nullptr, 1), Connection()->CallError());
}

QVariant cPredpisy::Scalar(const QString& sql) const
{
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection(), sql, adoOpenForwardOnly, adoLockReadOnly);
    // The value is taken before the recordset closes. No row gives an empty QVariant, and callers
    // turn that or a Null into 0 through Nz.
    const QVariant value = rs.isEOF() ? QVariant() : rs.Fields()->Item(0).Value();
    rs.CloseMe();
    return value;
}
