// cPrijatePlatby: joining a payment to the prescriptions the clerk chooses, from the matching
// window or from the payment's card.
#include "KVRZaklad/payments/cPrijatePlatby.h"

#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "platform/core/jet/Database.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"

namespace {

// What a join changes on the payment, to put back after a failure.
struct PrirazeniPuvodni {
    int PredpisID;
    int PasportID;
    QString Obdobi;
    explicit PrirazeniPuvodni(const cPrijatePlatbyItem& payment)
        : PredpisID(payment.PredpisID()), PasportID(payment.PasportID()), Obdobi(payment.Obdobi())
    {
    }
    // Runs after a failed join, when PripojPlatbu has already emptied the payment's earlier links,
    // so the links built for the join are cleared here and no older ones come back.
    void Vrat(cPrijatePlatbyItem& payment) const
    {
        payment.setPredpisID(PredpisID);
        payment.setPasportID(PasportID);
        payment.setObdobi(Obdobi);
        payment.PredpisyPlatby()->Clear();
    }
};

} // namespace

// With Nova the item inserts its own row and then enters the collection, and Key is not looked at;
// without it the changed item under Key is written over its stored row. PripojPlatbu and
// UlozPlatbu call this inside their transaction and leave without a commit when it returns false.
bool cPrijatePlatby::UlozRadek(const QString& Key, const TypedPtr& Nova)
{
    if (Nova) {
        if (!Nova->Insert(*Connection()))
            return false;
        // Added after the insert has succeeded, so a refused row leaves the collection as it was.
        Add(Nova, Nova->Key(), true);
        return true;
    }
    const int id = Item(Key) ? Item(Key)->ID() : 0;
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection(), QStringLiteral("SELECT * FROM PrijatePlatby WHERE ID = %1 ORDER BY ID;").arg(id),
                     adoOpenDynamic, adoLockOptimistic);
    const bool saved = SaveOn(rs, Key, nullptr, false);
    rs.CloseMe();
    return saved;
}

// Refills the payment's candidate prescriptions and returns how many there are. The searches go
// from the narrowest to wider ones, and the payment's state is brought into line with the count at
// the end.
int cPrijatePlatby::NactiKandidaty(const QString& Key)
{
    const TypedPtr payment = Item(Key);
    if (!payment)
        return 0;
    const auto predpisy = payment->Predpisy();
    predpisy->Clear();
    // In this state nothing is searched: the candidates stay emptied and the state is left alone.
    if (payment->PredpisJoinState() == kvrPrijatePlatbyJoin_NeniNajemce)
        return 0;
    if (!predpisy->Connection())
        predpisy->setConnection(Connection());
    const auto search = [&](const char* text, const QString& vs, int pasport, int najemnik, const QString& obdobi) {
        StatusText.Raise(QString::fromUtf8(text));
        predpisy->NactiNeuhrazene(vs, pasport, najemnik, obdobi);
        return predpisy->Count() > 0;
    };
    const int najemnik = payment->NajemnikID();
    // The first search with a result ends the chain. A payer with one unpaid prescription in the
    // payment's period and three in other periods gets a count of 1, not 4, because the search by
    // payer alone is not reached.
    const bool found =
        search("Vyhledávání předpisů podle kódu období ...", QString(), 0, najemnik, payment->Obdobi())
        || (!payment->VS().isEmpty() && search("Vyhledávání předpisů podle VS ...", payment->VS(), 0, najemnik, QString()))
        || search("Vyhledávání předpisů podle nájemníka ...", QString(), 0, najemnik, QString());
    // The payer's own searches found nothing: what is due on its unit, whoever is the payer.
    if (!found && payment->PasportID() != 0)
        search("Vyhledávání předpisů podle pasportu ...", QString(), payment->PasportID(), 0, QString());
    StatusText.Raise(QString());
    const int count = predpisy->Count();
    // Three candidates make the state More and none makes it Nobody. A single one changes nothing,
    // so a payment marked VyssiPlatba keeps the mark that PripojVyssiPlatby looks for.
    const enmPredpisJoinStates state = payment->PredpisJoinState();
    if (count > 1 && state != kvrPrijatePlatbyJoin_More)
        ChangeState(Key, kvrPrijatePlatbyJoin_More);
    else if (count == 0 && state != kvrPrijatePlatbyJoin_Nobody)
        ChangeState(Key, kvrPrijatePlatbyJoin_Nobody);
    return count;
}

// The keys are looked up in payment->Predpisy(), so the candidates must be loaded beforehand, as
// NactiKandidaty does. The payment and its links are changed in memory first and then stored in
// one transaction.
bool cPrijatePlatby::PripojPlatbu(const QString& Key, const QStringList& PredpisyKeys)
{
    const TypedPtr payment = Item(Key);
    if (!payment || PredpisyKeys.isEmpty() || !Connection())
        return false;
    // Taken before the first setter, as the loop below may overwrite all three values.
    const PrirazeniPuvodni puvodni(*payment);
    const auto links = payment->PredpisyPlatby();
    links->setConnection(Connection());
    links->Clear();
    const bool single = PredpisyKeys.size() == 1;
    for (const QString& key : PredpisyKeys) {
        const auto predpis = payment->Predpisy()->Item(key);
        if (!predpis) {
            puvodni.Vrat(*payment);
            return false;
        }
        auto link = std::make_shared<cPredpisyPlatbyItem>();
        link->setPredpis(predpis->ID());
        link->setPlatba(payment->ID());
        // The link takes over the amount marked on the prescription at this moment, so the payment
        // must be divided among the candidates before the call.
        link->setUhrada(predpis->Platba());
        link->setKUhradePriVyberu(predpis->KUhrade());
        links->Add(link, link->Key());
        // A single prescription dictates the period. With several, the payment's own period stays,
        // and an empty one is filled from the first: 202401 and 202402 chosen together give
        // 202401.
        if (single || payment->Obdobi().isEmpty())
            payment->setObdobi(predpis->Obdobi());
        payment->setPasportID(predpis->Pasport());
        // With several prescriptions no single ID can stand on the payment; it gets 0 and the
        // links alone say which they are.
        payment->setPredpisID(single ? predpis->ID() : 0);
    }
    const bool joined = modMain::Trap(Where(QStringLiteral("PripojPlatbu")), false, [&] {
        // The row, the links and the amounts due stand or fall together.
        EntityTransaction transaction(Connection());
        links->OverPredpisy(payment->ID());
        // AktualizujPredpisy recomputes the prescriptions from the stored links, so the links must
        // be written before it. A false from one of these steps skips the commit, which takes the
        // row back as well.
        if (!UlozRadek(Key, nullptr) || !links->QuickInsert() || !links->AktualizujPredpisy())
            return false;
        EntityNotifier::Oznam(Connection(), enmZmena::PrirazeniPlateb, payment->ID());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (!joined) {
        puvodni.Vrat(*payment);
        return false;
    }
    // From here on Key finds nothing in this collection.
    Remove(Key);
    return true;
}

// Joins without the clerk the payments in state VyssiPlatba whose excess over the amount due is
// below Tolerance, and returns how many were joined. The limit itself is out: with 5000 due and a
// tolerance of 100, a payment of 5099 is joined and one of 5100 is left.
int cPrijatePlatby::PripojVyssiPlatby(vb::Currency Tolerance)
{
    // The keys first: every join removes its payment from the collection.
    QStringList higher;
    for (const auto& item : Items())
        if (Typed(item)->PredpisJoinState() == kvrPrijatePlatbyJoin_VyssiPlatba)
            higher << item->Key();
    int joined = 0;
    for (const QString& key : higher) {
        const TypedPtr payment = Item(key);
        // The candidates are loaded anew for each payment, since a join made a moment ago may have
        // settled one of them.
        if (!payment || NactiKandidaty(key) != 1)
            continue;
        const auto predpisy = payment->Predpisy();
        const auto predpis = cPredpisy::Typed(predpisy->Items().front());
        // The unit's prescription of another payer is the clerk's to choose, never joined by itself.
        if (predpis->Najemnik() != payment->NajemnikID() || payment->Castka() - predpis->KUhrade() >= Tolerance)
            continue;
        // Old marks go first, then the whole payment is marked on the one prescription.
        // PripojPlatbu reads that mark, so this must come before it.
        predpisy->OdstranitPlatby();
        predpisy->OznacPlatbu(predpis->Key(), payment->Castka());
        if (PripojPlatbu(key, {predpis->Key()}))
            ++joined;
    }
    return joined;
}

bool cPrijatePlatby::UlozPlatbu(const TypedPtr& Platba, bool NahraditVazby)
{
    if (!Platba || !Connection())
        return false;
    // Read before the insert, because the steps below still need to know that the payment was new.
    const bool novy = Platba->NewRecord();
    const auto links = Platba->PredpisyPlatby();
    links->setConnection(Connection());
    const QString doklad = Platba->Doklad();
    const bool saved = modMain::Trap(Where(QStringLiteral("UlozPlatbu")), false, [&] {
        EntityTransaction transaction(Connection());
        // A proposed number that another payment has taken meanwhile is exchanged for the next
        // one. A number the clerk typed differs from the proposal and is kept, even when it exists
        // already.
        if (novy && !doklad.isEmpty() && doklad == Platba->NavrzenyDoklad()
            && EntityReread::Number(Connection(), QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE Doklad = ?;"), {doklad}) > 0)
            Platba->setDoklad(DalsiDoklad());
        if (!(novy ? UlozRadek(QString(), Platba) : UlozRadek(Platba->Key(), nullptr)))
            return false;
        if (novy || NahraditVazby) {
            // A new payment's ID is known once its row is stored, so the links get it here and not
            // earlier.
            links->setPlatba(Platba->ID());
            // The stored links go; their prescriptions are recomputed from what remains.
            cPredpisyPlatby stare;
            stare.setConnection(Connection());
            if (!novy) {
                // Links read with the payment are the stored ones: only the new ones stay.
                QStringList loaded;
                for (const auto& link : links->Items())
                    if (!link->NewRecord())
                        loaded << link->Key();
                for (const QString& key : loaded)
                    links->Remove(key);
                // Loaded before the DELETE; afterwards nothing would tell which prescriptions have
                // lost a link.
                if (!stare.LoadData(0, Platba->ID()))
                    return false;
                jet::Database& database = BulkDatabase::Of(Connection());
                EntityCheck::Require(database.execute(QStringLiteral("DELETE FROM PredpisyPlatby WHERE Platba = ?;"),
                                                      {Platba->ID()}, jet::Dialect::Ado),
                                     database.lastError());
            }
            links->OverPredpisy(Platba->ID());
            // Both recomputations wait until the new links are stored. A prescription in the old
            // links and not in the new ones is reached through stare alone.
            if (!links->QuickInsert() || !links->AktualizujPredpisy() || !stare.AktualizujPredpisy())
                return false;
        }
        EntityNotifier::Oznam(Connection(), enmZmena::Platba, Platba->ID());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // The row is gone with the transaction, so the item becomes new again with its former number;
    // otherwise the next save would try to update a row that does not exist.
    if (!saved && novy) {
        const bool held = Item(Platba->Key()) != nullptr;
        Platba->setDoklad(doklad);
        Platba->setNewRecord(true);
        if (held)
            Remove(Platba->Key());
    }
    return saved;
}
