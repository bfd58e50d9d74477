/*
 * Loads, saves and deletes payments received, and links payments without a prescription to those
 * still due. A matching run reads the due prescriptions and unlinked payments into a Run, matches
 * them in memory, stores the outcome and then holds what stayed unlinked with the reason. Loads by
 * filter go through LoadRows and ReadPayments, with conditions and order passed in members.
 * Deleting a payment also recalculates the prescriptions it paid. Lookups of Pohoda payments share
 * one set in memory until CloseTempData drops it.
 */
#include "KVRZaklad/payments/cPrijatePlatby.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/cJednotkySymbolu.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/PrijatePlatbyPrenos.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cWriteScope.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>

#include <algorithm>
#include <QRegularExpression>

namespace {

// The names a caller's filter or sort may use. LoadData hands them to the filter parser and
// OrderBy checks each term against them, so a column added to the view has to be added here before
// either can use it.
const QStringList& ViewColumns()
{
    static const QStringList columns{
        QStringLiteral("ID"),          QStringLiteral("RowGUID"),      QStringLiteral("PredpisID"),
        QStringLiteral("NajemnikID"),  QStringLiteral("PasportID"),    QStringLiteral("Datum"),
        QStringLiteral("Obdobi"),      QStringLiteral("Doklad"),       QStringLiteral("Castka"),
        QStringLiteral("Mena"),        QStringLiteral("KodSIPO"),      QStringLiteral("Poznamka"),
        QStringLiteral("ImportSIPO"),  QStringLiteral("ImportZelor"),  QStringLiteral("ExportZelor"),
        QStringLiteral("VS"),          QStringLiteral("Popis"),        QStringLiteral("Vystavil"),
        QStringLiteral("PohodaUhrada"), QStringLiteral("Export"),      QStringLiteral("Import"),
        QStringLiteral("Nazev"),       QStringLiteral("Dum"),          QStringLiteral("Objekt"),
        QStringLiteral("DumID"),       QStringLiteral("ObjektID")};
    return columns;
}

// "ORDER BY a, sqlPrijatePlatby.b DESC" over the view's own columns; empty when refused.
QString OrderBy(const QString& SortBy)
{
    // "ORDER BY datum desc, [Doklad]" becomes " ORDER BY sqlPrijatePlatby.[datum] DESC,
    // sqlPrijatePlatby.[Doklad]". The leading words are optional, so "Datum" alone works too.
    QString text = SortBy.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    static const QRegularExpression head(QStringLiteral("^ORDER\\s+BY\\s+"), QRegularExpression::CaseInsensitiveOption);
    text.remove(head);
    static const QRegularExpression term(QStringLiteral("^(?:sqlPrijatePlatby\\.)?\\[?(\\w+)\\]?(?:\\s+(ASC|DESC))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList terms;
    // One term that is not a plain column of the view refuses the whole order. So does an empty
    // term, as in "Datum,,Doklad", because the pattern needs a name.
    for (const QString& part : text.split(QLatin1Char(','))) {
        const auto match = term.match(part.trimmed());
        const QString column = match.captured(1);
        if (!match.hasMatch() || !ViewColumns().contains(column, Qt::CaseInsensitive))
            return QString();
        terms << QStringLiteral("sqlPrijatePlatby.[%1]%2").arg(column, match.captured(2).isEmpty() ? QString()
                                                                        : QStringLiteral(" ") + match.captured(2).toUpper());
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

} // namespace


// A prescription still due, as the run sees it: its amount falls as payments are linked.
struct cPrijatePlatby::Due {
    int ID = 0;
    QString Obdobi;
    // 0 when the prescription names no unit.
    int Pasport = 0;
    QString VS;
    vb::Currency KUhrade;
    // Set by Link and read by Store, which updates just the prescriptions marked here.
    bool Changed = false;
};

// An unlinked payment as the run reads it: only what the rules look at.
struct cPrijatePlatby::Received {
    int ID = 0;
    int Najemnik = 0;
    // Empty when the payment names no period; Match then accepts a prescription of any period.
    QString Obdobi;
    vb::Currency Castka;
    QString VS;
    // 0 when the payment names no unit; Link then fills it from the prescription.
    int Pasport = 0;
};

// What one matching run gathers before it writes: the prescriptions still due by payer (each
// payer's in period order), the links made, the payments they settle and the reason of each
// payment left unlinked.
struct cPrijatePlatby::Run {
    // Match and Store take pointers into these lists, so nothing may be added to or removed from
    // them while those pointers are in use.
    QHash<int, QList<Due>> DueByPayer;
    cJednotkySymbolu Units;
    QList<Received> Unlinked;
    struct Vazba {
        int Predpis;
        int Platba;
        vb::Currency Uhrada;
    };
    QList<Vazba> Links;
    struct Assigned {
        int Platba;
        int Predpis;
        int Pasport;
        QString VS;   // written only when the payment had none (an indexed column)
        bool NewVS;
    };
    QList<Assigned> Payments;
    // By payment ID. HoldUnlinked uses it both to select the payments it shows and to give each
    // its reason.
    QHash<int, enmPredpisJoinStates> Left;
};

cPrijatePlatby::cPrijatePlatby() = default;

// Gives the links of the payment the connection of this collection, as CreateItem does for a
// payment made there; without it they would have no database to load from or save to.
void cPrijatePlatby::Adopt(cEntityItem& Item)
{
    static_cast<cPrijatePlatbyItem&>(Item).PredpisyPlatby()->setConnection(Connection());
}


bool cPrijatePlatby::LoadData(int RecordID, int Predpis, int Najemnik, int Pasport, const QString& OtherFilter,
                              const QString& SortBy)
{
    // Payments are appended: the held ones stay.
    if (!Connection())
        return false;
    QStringList terms;
    // A record ID replaces the conditions on prescription, payer and unit. OtherFilter is still
    // added to it, so the payment must meet that as well.
    if (RecordID != 0) {
        terms << QStringLiteral("((ID)=%1)").arg(RecordID);
    } else {
        if (Predpis != 0)
            terms << QStringLiteral("((PredpisID)=%1)").arg(Predpis);
        if (Najemnik != 0)
            terms << QStringLiteral("((NajemnikID)=%1)").arg(Najemnik);
        if (Pasport != 0)
            terms << QStringLiteral("((PasportID)=%1)").arg(Pasport);
    }
    const QString where = Where(QStringLiteral("LoadData"));
    if (!OtherFilter.trimmed().isEmpty()) {
        // The filter is parsed and written out again by jetSql, not pasted in as typed. One that
        // does not parse ends the load with a logged message before any payment is read.
        const jet::sql::Criteria filter = jet::sql::Criteria::parse(OtherFilter, jet::Dialect::Ado, ViewColumns());
        if (!filter.isValid()) {
            modMain::WriteLog(where + QStringLiteral(": Filtr plateb nelze použít: ") + filter.error().description, true, 48);
            return false;
        }
        terms << QStringLiteral("(") + filter.jetSql() + QStringLiteral(")");
    }
    // The default order is by date and document. A given SortBy replaces it as a whole, and one
    // that OrderBy refuses stops the load instead of falling back to this.
    m_LoadOrder = QStringLiteral(" ORDER BY sqlPrijatePlatby.Datum, sqlPrijatePlatby.Doklad");
    if (!SortBy.trimmed().isEmpty()) {
        m_LoadOrder = OrderBy(SortBy);
        if (m_LoadOrder.isEmpty()) {
            modMain::WriteLog(where + QStringLiteral(": Řazení plateb nelze použít: ") + SortBy, true, 48);
            return false;
        }
    }
    // Without any condition this is empty and LoadRows reads the whole view.
    m_LoadWhere = terms.join(QStringLiteral(" AND "));
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(where, false, [&] {
        LoadRows(rs);
        return true;
    });
    // ReadPayments closes the recordset at its own end, which an error skips; the recordset is
    // declared outside the trap so that it can be closed here in either case.
    rs.CloseMe();
    if (loaded && EnableEvents())
        DataLoad.Raise();
    return loaded;
}

// Builds its query from m_LoadWhere and m_LoadOrder, so LoadData has to set both beforehand.
void cPrijatePlatby::LoadRows(cADODBRecordset& rs)
{
    QString sql = QStringLiteral("SELECT * FROM sqlPrijatePlatby");
    if (!m_LoadWhere.isEmpty())
        sql += QStringLiteral(" WHERE (") + m_LoadWhere + QStringLiteral(")");
    ReadPayments(rs, sql + m_LoadOrder + QStringLiteral(";"), false);
}

// Reads the rows of either query into held payments. withPlatba may be true only for a query that
// selects PlatbaUhrada, as the one in NactiPrirazenePredpisy does; the plain view has no such
// column in its list.
void cPrijatePlatby::ReadPayments(cADODBRecordset& rs, const QString& sql, bool withPlatba)
{
    rs.setMainConnection(Connection());
    rs.OpenRecordset(sql, adoOpenForwardOnly, adoLockOptimistic);
    EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
    while (!rs.isEOF()) {
        auto item = std::make_shared<cPrijatePlatbyItem>();
        if (item->LoadData(rs, true)) {
            item->setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
            item->setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
            item->setDumID(EntityRows::Long(rs, QStringLiteral("DumID")));
            item->setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
            if (withPlatba)
                item->setPlatba(vb::CCur(vb::Nz(rs.Fields()->Item(QStringLiteral("PlatbaUhrada")).Value(), 0)));
            Add(item, item->Key());
        }
        // Outside the condition above, so a row the item could not load is passed over and the
        // loop still moves on.
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

// OnlyNew matters just for a save of the whole collection; a given key or item goes straight to
// the base class. For the whole collection the payments already stored are marked to be skipped,
// and the base class then saves as usual.
bool cPrijatePlatby::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch, bool OnlyNew)
{
    if (!OnlyNew || NovaPolozka || !Key.isEmpty())
        return cEntityCollectionBase::SaveData(Key, NovaPolozka, UpdateBatch);
    for (const auto& item : Items())
        Typed(item)->setSkipsSave(!item->NewRecord());
    const bool saved = cEntityCollectionBase::SaveData(QString(), nullptr, UpdateBatch);
    // The marks are cleared whether or not the save succeeded; left in place, they would make a
    // later full save pass over these payments.
    for (const auto& item : Items())
        Typed(item)->setSkipsSave(false);
    return saved;
}

// Deletes the payment with its links and recalculates the affected prescriptions in one
// transaction, so the amounts due cannot end up out of step with the links.
bool cPrijatePlatby::OdstranPlatbu(int ID)
{
    if (!Connection())
        return false;
    const auto run = [this](const QString& sql) {
        EntityCheck::Require(Connection()->Execute(sql, nullptr, -1), Connection()->CallError());
    };
    const bool deleted = modMain::Trap(Where(QStringLiteral("OdstranPlatbu")), false, [&] {
        EntityTransaction transaction(Connection());
        // The prescriptions the stored links name, whether or not the payment is held.
        QList<int> predpisy;
        cADODBRecordset rs;
        // Has to be read before the links are deleted, since afterwards nothing tells which
        // prescriptions need recalculating.
        EntityRows::Open(rs, Connection(), QStringLiteral("SELECT DISTINCT Predpis FROM PredpisyPlatby WHERE Platba=%1;").arg(ID),
                         adoOpenStatic, adoLockReadOnly);
        for (; !rs.isEOF(); EntityRows::MoveNext(rs))
            predpisy << EntityRows::Long(rs, QStringLiteral("Predpis"));
        rs.CloseMe();
        run(QStringLiteral("DELETE FROM PredpisyPlatby WHERE Platba=%1;").arg(ID));
        run(QStringLiteral("DELETE FROM PrijatePlatby WHERE ID=%1;").arg(ID));
        // What each of them still has paid by the links that remain.
        for (const int predpis : predpisy) {
            EntityRows::Open(rs, Connection(),
                             QStringLiteral("SELECT Sum(Uhrada) AS Uhrazeno FROM PredpisyPlatby WHERE Predpis=%1;").arg(predpis),
                             adoOpenStatic, adoLockReadOnly);
            // With Celkem 1000 and links of 300 and 700, deleting the payment of 700 leaves 300
            // paid and 700 due. If no link remains the sum is Null, which Nz turns into 0, and the
            // full 1000 is due again.
            const QVariant paid = rs.isEOF() ? QVariant() : EntityRows::ColumnValue(rs, QStringLiteral("Uhrazeno"));
            rs.CloseMe();
            run(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem - %1 WHERE ID=%2;")
                    .arg(modMain::Utils().SQLNumber(vb::Nz(paid, 0)))
                    .arg(predpis));
        }
        EntityNotifier::Oznam(Connection(), enmZmena::PlatbaOdstranena, ID);
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // The held payment is removed only after the commit, so a failed deletion leaves the list
    // showing what the database still has.
    if (deleted) {
        if (const auto held = FindItem(ID))
            Remove(held->Key());
    }
    return deleted;
}

// Replaces the held payments, where LoadData appends. The join adds the part of each payment that
// goes to this prescription: of a payment of 1500 split into 1000 and 500, Castka stays 1500 while
// Platba gets the 500 linked here.
bool cPrijatePlatby::NactiPrirazenePredpisy(int Predpis)
{
    Clear();
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("NactiPrirazenePredpisy")), false, [&] {
        ReadPayments(rs,
                     QStringLiteral("SELECT sqlPrijatePlatby.*, PredpisyPlatby.Uhrada AS PlatbaUhrada FROM sqlPrijatePlatby "
                                    "INNER JOIN PredpisyPlatby ON sqlPrijatePlatby.ID = PredpisyPlatby.Platba "
                                    "Where (((PredpisyPlatby.Predpis) = %1)) ORDER BY sqlPrijatePlatby.Datum;")
                         .arg(Predpis),
                     true);
        return true;
    });
    rs.CloseMe();
    if (loaded)
        DataLoad.Raise();
    return loaded;
}

QSet<cPrijatePlatby::UhradaPohody> cPrijatePlatby::UhradyPohody() const
{
    jet::Database& database = BulkDatabase::Of(Connection());
    auto rows = database.query(QStringLiteral("SELECT PohodaUhrada, Datum FROM PrijatePlatby WHERE PohodaUhrada Is Not Null;"),
                               jet::Dialect::Ado, {});
    EntityCheck::Require(rows != nullptr, database.lastError());
    QSet<UhradaPohody> imported;
    while (rows->next())
        imported.insert(KlicUhradyPohody(rows->value(0).toInt(), rows->value(1).toDate()));
    // A read that breaks off ends the loop just like the last row does. This check keeps a partial
    // set from passing for a complete one, which would make imported payments look new.
    EntityCheck::RequireRead(*rows);
    return imported;
}

// The answer comes from the set read at the first call. Payments stored after that are not in it
// until CloseTempData is called and the next lookup reads the table again.
bool cPrijatePlatby::NajdiPlatbuPohoda(int PohodaUhrada, const QDate& Datum)
{
    return modMain::Trap(Where(QStringLiteral("NajdiPlatbuPohoda")), false, [&] {
        // One read of the imported documents, answered from memory: a filter over the whole
        // table for every Pohoda payment of a month would read it thousands of times.
        if (!m_Pohoda)
            m_Pohoda = std::make_shared<QSet<UhradaPohody>>(UhradyPohody());
        return MaUhraduPohody(*m_Pohoda, PohodaUhrada, Datum);
    });
}

void cPrijatePlatby::CloseTempData()
{
    // Call this when a series of lookups ends or the stored payments have changed; the next
    // NajdiPlatbuPohoda then builds a new set.
    m_Pohoda.reset();
}

// An empty text leaves the item's own value untouched. The payment is not added to the collection;
// the caller does that.
cPrijatePlatby::TypedPtr cPrijatePlatby::CreateItem(const QString& Popis, const QString& Vystavil) const
{
    auto item = std::make_shared<cPrijatePlatbyItem>();
    if (!Popis.isEmpty())
        item->setPopis(Popis);
    if (!Vystavil.isEmpty())
        item->setVystavil(Vystavil);
    item->PredpisyPlatby()->setConnection(Connection());
    return item;
}

// Counts the rows stored in the database, whatever this collection holds. The result is 0 after a
// failure too.
int cPrijatePlatby::PocetDokladuSIPO(const QString& Doklad) const
{
    return modMain::Trap(Where(QStringLiteral("PocetDokladuSIPO")), 0, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        auto rows = database.query(QStringLiteral("SELECT Count(*) AS Pocet FROM PrijatePlatby WHERE Doklad = ?;"),
                                   jet::Dialect::Ado, {Doklad});
        EntityCheck::Require(rows != nullptr, database.lastError());
        return rows->next() ? vb::Nz(rows->value(0), 0).toInt() : 0;
    });
}

// Changes the state on the held payment and tells the listeners; nothing is written to the
// database. An unknown key is ignored.
void cPrijatePlatby::ChangeState(const QString& Key, enmPredpisJoinStates State)
{
    const TypedPtr payment = Item(Key);
    if (!payment)
        return;
    payment->setPredpisJoinState(State);
    ItemChanged.Raise(payment);
}

namespace {

// The payments with no link; the same rows in the same order for both reads of a run.
const char* const kNeprirazeneFrom = "FROM PrijatePlatby LEFT JOIN PredpisyPlatby ON PrijatePlatby.ID = PredpisyPlatby.Platba ";
// A payment without a link has Null in the joined Platba column. HoldUnlinked uses this part with
// a FROM of its own that adds the payer's name, so that FROM must keep the same left join to
// PredpisyPlatby.
const char* const kNeprirazeneWhere = "WHERE (((PredpisyPlatby.Platba) Is Null)) ORDER BY PrijatePlatby.ID;";

} // namespace

bool cPrijatePlatby::NactiNeprirazenePlatby()
{
    StatusText.Raise(QStringLiteral("Připojení k databázi ..."));
    cADODBRecordset rs;
    const bool matched = modMain::Trap(Where(QStringLiteral("NactiNeprirazenePlatby")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        const BulkStatement::HeldPages held(database);
        Run run;
        {
            // What is due and what is unlinked is read under the write lock: a run at another
            // workstation waits, then finds the links of this one made and makes none twice.
            cWriteScope scope(Connection());
            EntityCheck::Require(scope.IsOpen(), Connection()->CallError());
            ReadDue(run);
            run.Units.Nacti(database);
            ReadUnlinked(run);
            InitProgress.Raise(int(run.Unlinked.size()));
            // Payments are matched one after another in ID order, and each sees the amounts
            // already lowered by those before it. Changing the order could change which payment
            // gets a prescription.
            for (const Received& payment : run.Unlinked) {
                const enmPredpisJoinStates state = Match(run, payment);
                // Match answers Unknow for a payment it has linked; any other state is the reason
                // it stays unlinked.
                if (state != kvrPrijatePlatbyJoin_Unknow)
                    run.Left.insert(payment.ID, state);
                UpdateProgress.Raise();
            }
            StatusText.Raise(QStringLiteral("Uložení vytvořených vazeb ..."));
            Store(run);
            EntityCheck::Require(scope.Commit(), Connection()->CallError());
        }
        // Runs after the write scope has ended, so other workstations wait for the matching and
        // storing but not for the filling of this list.
        HoldUnlinked(run, rs);
        return true;
    });
    rs.CloseMe();
    if (matched)
        DataLoad.Raise();
    // Clears the status text after a failure as well.
    StatusText.Raise(QString());
    return matched;
}

void cPrijatePlatby::ReadDue(Run& run) const
{
    jet::Database& database = BulkDatabase::Of(Connection());
    // A credit or a paid prescription takes no payment.
    auto due = database.query(QStringLiteral("SELECT ID, Najemnik, Obdobi, Pasport, VS, KUhrade FROM Predpisy "
                                             "WHERE (Predpisy.KUhrade > 0) ORDER BY Predpisy.Obdobi, Predpisy.ID;"),
                              jet::Dialect::Ado);
    EntityCheck::Require(due != nullptr, database.lastError());
    // The rows come ordered by period and ID, and appending keeps that order within each payer's
    // list. A prescription without a payer falls under 0, where Match does not look. KUhrade needs
    // no replacement for Null because the condition on it already leaves Null out.
    while (due->next()) {
        Due row{due->value(0).toInt(), due->value(2).toString(), vb::Nz(due->value(3), 0).toInt(),
                due->value(4).isNull() ? QString() : due->value(4).toString(), vb::CCur(due->value(5))};
        run.DueByPayer[vb::Nz(due->value(1), 0).toInt()].append(row);
    }
    EntityCheck::Require(!due->error(), due->error());
}

void cPrijatePlatby::ReadUnlinked(Run& run) const
{
    jet::Database& database = BulkDatabase::Of(Connection());
    auto rows = database.query(QStringLiteral("SELECT PrijatePlatby.ID, PrijatePlatby.NajemnikID, PrijatePlatby.Obdobi, "
                                              "PrijatePlatby.Castka, PrijatePlatby.VS, PrijatePlatby.PasportID ")
                                   + QLatin1String(kNeprirazeneFrom) + QLatin1String(kNeprirazeneWhere),
                               jet::Dialect::Ado);
    EntityCheck::Require(rows != nullptr, database.lastError());
    // Null becomes 0 or an empty text, which Match and Link read as "not given".
    while (rows->next()) {
        const QVariant obdobi = rows->value(2);
        const QVariant vs = rows->value(4);
        run.Unlinked.append({rows->value(0).toInt(), vb::Nz(rows->value(1), 0).toInt(),
                             obdobi.isNull() ? QString() : obdobi.toString(), vb::CCur(vb::Nz(rows->value(3), 0)),
                             vs.isNull() ? QString() : vs.toString(), vb::Nz(rows->value(5), 0).toInt()});
    }
    EntityCheck::Require(!rows->error(), rows->error());
}

// Decides one payment: it is linked to the single prescription that fits, or to the one of several
// whose amount due equals it. In other cases nothing is linked and the returned state says why: no
// payer, no candidate, several candidates, or a payment above what is due.
enmPredpisJoinStates cPrijatePlatby::Match(Run& run, const Received& payment)
{
    const int payer = payment.Najemnik;
    if (payer == 0)
        return kvrPrijatePlatbyJoin_NeniNajemce;
    // A payment of a unit, named or by the symbol a unit carries, pays only that unit's.
    const QList<int> units = run.Units.Jednotky(payment.Pasport, payment.VS);
    // Pointers, not copies, because Link lowers the amount in the run itself.
    QList<Due*> candidates;
    const QString& obdobi = payment.Obdobi;
    // The amount is tested again although ReadDue took only positive ones, since a payment earlier
    // in this run may have brought it to 0.
    for (Due& due : run.DueByPayer[payer])
        if (due.KUhrade > vb::Currency() && (obdobi.isEmpty() || due.Obdobi == obdobi)
            && cJednotkySymbolu::Patri(units, due.Pasport))
            candidates.append(&due);
    const vb::Currency amount = payment.Castka;
    if (candidates.size() == 1) {
        // A part payment is accepted: 400 on a prescription of 1000 leaves 600 due, and it remains
        // a candidate for the next payment. A payment of 1200 is not split; it stays unlinked as
        // too high.
        if (amount <= candidates.front()->KUhrade) {
            Link(run, payment, *candidates.front());
            return kvrPrijatePlatbyJoin_Unknow;
        }
        return kvrPrijatePlatbyJoin_VyssiPlatba;
    }
    if (candidates.size() > 1) {
        // Among several only an equal amount decides. With 500 and 800 due, a payment of 800 goes
        // to the second and one of 600 stays unlinked. If two are equal, the earlier period takes
        // it, because the list is in period order.
        for (Due* due : candidates)
            if (due->KUhrade == amount) {
                Link(run, payment, *due);
                return kvrPrijatePlatbyJoin_Unknow;
            }
        return kvrPrijatePlatbyJoin_More;
    }
    return kvrPrijatePlatbyJoin_Nobody;
}

// Records the link in the run and changes nothing in the database; Store writes it later.
void cPrijatePlatby::Link(Run& run, const Received& payment, Due& prescription)
{
    run.Links.append({prescription.ID, payment.ID, payment.Castka});
    // A payment with its own variable symbol keeps it, and one with its unit keeps the unit.
    const bool newVS = payment.VS.isEmpty();
    // The payment's own unit comes before the prescription's. NewVS tells Store which of its two
    // UPDATE statements to use, so a symbol that is already there is not rewritten.
    run.Payments.append({payment.ID, prescription.ID, payment.Pasport != 0 ? payment.Pasport : prescription.Pasport,
                         newVS ? prescription.VS : payment.VS, newVS});
    // Must be lowered here, not in Store, because the next payment is matched against what
    // remains.
    prescription.KUhrade = prescription.KUhrade - payment.Castka;
    prescription.Changed = true;
}

void cPrijatePlatby::Store(Run& run) const
{
    jet::Database& database = BulkDatabase::Of(Connection());
    // Payments, amounts due and links are committed together, so a failure cannot leave a payment
    // marked as settled without its link.
    EntityTransaction transaction(Connection());
    {
        // Prepared once each, bound row by row: a run writes hundreds of thousands of rows.
        const QStringList columns{QStringLiteral("PredpisID"), QStringLiteral("PasportID")};
        BulkStatement payments = BulkStatement::Update(database, QStringLiteral("PrijatePlatby"), columns, QStringLiteral("ID"));
        BulkStatement paymentsVS = BulkStatement::Update(database, QStringLiteral("PrijatePlatby"),
                                                         columns + QStringList{QStringLiteral("VS")}, QStringLiteral("ID"));
        // The values follow the order of the statement's columns, with the ID that selects the row
        // last. A unit of 0 and an empty symbol are stored as Null.
        for (const auto& p : run.Payments) {
            const QVariant pasport = p.Pasport != 0 ? QVariant(p.Pasport) : QVariant();
            if (!p.NewVS)
                payments.Run({p.Predpis, pasport, p.Platba});
            else
                paymentsVS.Run({p.Predpis, pasport, p.VS.isEmpty() ? QVariant() : QVariant(p.VS), p.Platba});
        }
        BulkStatement amounts =
            BulkStatement::Update(database, QStringLiteral("Predpisy"), {QStringLiteral("KUhrade")}, QStringLiteral("ID"));
        // In the order of their rows: the pages are read and written once, one after another.
        QList<const Due*> changed;
        // A prescription paid by several payments appears here once with its final amount, so it
        // is updated once however many links it got.
        for (const auto& list : run.DueByPayer)
            for (const Due& due : list)
                if (due.Changed)
                    changed.append(&due);
        std::sort(changed.begin(), changed.end(), [](const Due* a, const Due* b) { return a->ID < b->ID; });
        for (const Due* due : changed)
            amounts.Run({QVariant::fromValue(due->KUhrade), due->ID});
        BulkStatement links = BulkStatement::Insert(database, QStringLiteral("PredpisyPlatby"),
                                                    cPredpisyPlatbyItem::InsertColumns());
        // Each link gets a new RowGUID here, as the run keeps only the two IDs and the amount.
        for (const auto& link : run.Links)
            links.Run(cPredpisyPlatbyItem::InsertValues(NewGuidString(false), link.Predpis, link.Platba, link.Uhrada));
        // The inserts must be flushed before the commit below, so that the links belong to the
        // same transaction as the payments and amounts.
        links.Flush();
    }
    // A run that linked nothing sends no notice. The notice covers the whole run, so it carries 0
    // and not the ID of one payment.
    if (!run.Payments.isEmpty())
        EntityNotifier::Oznam(Connection(), enmZmena::PrirazeniPlateb, 0);
    EntityCheck::Require(transaction.Commit(), Connection()->CallError());
}

void cPrijatePlatby::HoldUnlinked(Run& run, cADODBRecordset& rs)
{
    // The links are stored: the payments still without one are those the run left.
    rs.setMainConnection(Connection());
    // The join to sqlNajemnici is a left one, so a payment without a payer is still listed, with
    // an empty name. Such payments are among those the run leaves unlinked.
    rs.OpenRecordset(QStringLiteral("SELECT PrijatePlatby.*, sqlNajemnici.Nazev FROM (PrijatePlatby LEFT JOIN "
                                    "PredpisyPlatby ON PrijatePlatby.ID = PredpisyPlatby.Platba) LEFT JOIN "
                                    "sqlNajemnici ON PrijatePlatby.NajemnikID = sqlNajemnici.ID ")
                         + QLatin1String(kNeprirazeneWhere),
                     adoOpenForwardOnly, adoLockReadOnly);
    EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
    while (!rs.isEOF()) {
        auto payment = std::make_shared<cPrijatePlatbyItem>();
        if (payment->LoadData(rs, false)) {
            // The reason is looked up by ID, so the list shows what the run found and does not
            // judge the payment again.
            const auto left = run.Left.constFind(payment->ID());
            // A payment stored since the run read them waits for the next run.
            if (left != run.Left.constEnd()) {
                payment->setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
                payment->setPredpisJoinState(*left);
                Add(payment, payment->Key());
            }
        }
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

// The transfer class does the work on this connection; today's date is passed in from here.
QString cPrijatePlatby::Uhrady_Export(const QString& App_Path) const
{
    return PrijatePlatbyPrenos(Connection()).Export(App_Path, QDate::currentDate());
}

// The transfer class gets just the connection, so imported payments do not appear among the held
// ones until they are loaded.
bool cPrijatePlatby::Uhrady_Import(const QString& FileName, PrijatePlatbyPrenos::Pocty* Vysledek) const
{
    return PrijatePlatbyPrenos(Connection()).Import(FileName, Vysledek);
}
