// cPredpisy: amounts due and payment links.
#include "KVRZaklad/prescriptions/cPredpisy.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/PredpisyText.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>

namespace {

// Copies the descriptive columns that come with sqlPredpisyArchiv. The recordset must carry all of
// them, so this fill does not suit a query over the plain Predpisy table.
void Details(cPredpisyItem& item, cADODBRecordset& rs)
{
    item.setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
    item.setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
    item.setDumID(EntityRows::Long(rs, QStringLiteral("DumID")));
    item.setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
    item.setKod(EntityRows::Text(rs, QStringLiteral("Kod")));
    item.setKodPopis(EntityRows::Text(rs, QStringLiteral("KodPopis")));
}

// Fill for prescriptions reached through a payment: the details, plus the part of the payment
// linked to this prescription. PlatbaUhrada is the alias given in the query of
// NactiPrirazenePlatby, and a null there becomes 0.
void Linked(cPredpisyItem& item, cADODBRecordset& rs)
{
    Details(item, rs);
    item.setPlatba(vb::CCur(vb::Nz(EntityRows::ColumnValue(rs, QStringLiteral("PlatbaUhrada")), 0)));
}

// A shorter fill than Details: the house ID and the code columns are not copied.
void Payer(cPredpisyItem& item, cADODBRecordset& rs)
{
    item.setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
    item.setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
    item.setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
}

// Row test for LoadRowsOf. An empty IoID accepts every row; otherwise the tenant's GUID must
// match, ignoring letter case. AD_RowGUID is an alias, so the query has to supply it.
bool SamePayer(cADODBRecordset& rs, const QString& IoID)
{
    return IoID.isEmpty()
        || EntityRows::Text(rs, QStringLiteral("AD_RowGUID")).compare(IoID, Qt::CaseInsensitive) == 0;
}

// The conditions of the arguments that are used, in the order of the search.
QStringList Conditions(const QString& prefix, const QString& VS, int Pasport, int Najemnik, const QString& Obdobi)
{
    // An empty text or a 0 means the argument is not used and adds no condition. The prefix names
    // the view in a full SQL statement and is empty for a recordset filter, which takes bare
    // column names.
    QStringList parts;
    if (!VS.isEmpty())
        parts << QStringLiteral("((%1VS) = %2)").arg(prefix, PredpisyText::Literal(VS));
    if (Pasport != 0)
        parts << QStringLiteral("((%1Pasport) = %2)").arg(prefix).arg(Pasport);
    if (Najemnik != 0)
        parts << QStringLiteral("((%1Najemnik) = %2)").arg(prefix).arg(Najemnik);
    if (!Obdobi.isEmpty())
        parts << QStringLiteral("((%1Obdobi) = %2)").arg(prefix, PredpisyText::Literal(Obdobi));
    return parts;
}

} // namespace

// Shared loop of the loading methods: reads from the current row to the end and adds what passes.
// It neither clears the collection nor fires DataLoad; both are left to the caller.
void cPredpisy::LoadRowsOf(cADODBRecordset& rs, Fill fill, bool (*take)(cADODBRecordset&, const QString&),
                           const QString& arg)
{
    while (!rs.isEOF()) {
        if (!take || take(rs, arg)) {
            auto item = std::make_shared<cPredpisyItem>();
            // A row that LoadData turns down is skipped and the loop goes on. The fill runs before
            // Add, so an item enters the collection with its details already set.
            if (item->LoadData(rs)) {
                if (fill)
                    fill(*item, rs);
                Add(item, item->Key());
            }
        }
        EntityRows::MoveNext(rs);
    }
}

// The condition is "not zero", so overpaid prescriptions (KUhrade below 0) are loaded along with
// the unpaid ones; NactiDluzne separates the two.
bool cPredpisy::NactiNeuhrazene(const QString& VariabilniSymbol, int Pasport, int Najemnik, const QString& Obdobi,
                                cADODBRecordset* Recordset, bool NoLoadDetails)
{
    return NactiPodleKUhrade(QStringLiteral("<> 0"), VariabilniSymbol, Pasport, Najemnik, Obdobi, Recordset, NoLoadDetails);
}

bool cPredpisy::NactiDluzne(const QString& VariabilniSymbol, int Pasport, int Najemnik, bool Preplatky)
{
    return NactiPodleKUhrade(Preplatky ? QStringLiteral("< 0") : QStringLiteral("> 0"), VariabilniSymbol, Pasport, Najemnik,
                             QString(), nullptr, false);
}

// Without a Recordset it queries the archive view itself. With one it runs no query and only
// filters the rows the caller already holds, so a caller can search the same data repeatedly.
bool cPredpisy::NactiPodleKUhrade(const QString& KUhrade, const QString& VariabilniSymbol, int Pasport, int Najemnik,
                                  const QString& Obdobi, cADODBRecordset* Recordset, bool NoLoadDetails)
{
    cADODBRecordset own;
    const bool loaded = modMain::Trap(Where(QStringLiteral("NactiNeuhrazene")), false, [&] {
        Clear();
        cADODBRecordset* rs = Recordset;
        if (!rs) {
            const QStringList parts = Conditions(QStringLiteral("sqlPredpisyArchiv."), VariabilniSymbol, Pasport,
                                                 Najemnik, Obdobi);
            // Three brackets open here and two close; the last one closes just before ORDER BY, so
            // the added conditions stay inside the WHERE expression.
            QString sql = QStringLiteral("SELECT sqlPredpisyArchiv.* From sqlPredpisyArchiv Where "
                                         "(((sqlPredpisyArchiv.KUhrade) %1)").arg(KUhrade);
            for (const QString& part : parts)
                sql += QStringLiteral(" And ") + part;
            sql += QStringLiteral(") ORDER BY sqlPredpisyArchiv.Obdobi, sqlPredpisyArchiv.Dum;");
            EntityRows::Open(own, Connection(), sql);
            rs = &own;
        } else {
            const QStringList parts = QStringList{QStringLiteral("((KUhrade) %1)").arg(KUhrade)}
                + Conditions(QString(), VariabilniSymbol, Pasport, Najemnik, Obdobi);
            EntityRows::Require(rs->setFilter(parts.join(QStringLiteral(" AND "))), *rs);
        }
        LoadRowsOf(*rs, NoLoadDetails ? nullptr : &Details);
        // Filter 0 removes the criteria, so the caller gets its recordset back with all rows
        // showing. A filter it had set before the call is not put back.
        if (Recordset)
            EntityRows::Require(Recordset->setFilter(0), *Recordset);
        return true;
    });
    // Only the recordset opened here is closed; one passed in stays open and belongs to the
    // caller.
    own.CloseMe();
    if (loaded)
        Fire(DataLoad);
    return loaded;
}

// Resets the amounts assigned in memory; the database is not touched. Items already at zero are
// passed over, so ItemChanged fires only for real changes.
void cPredpisy::OdstranitPlatby()
{
    for (const auto& item : *this) {
        const auto predpis = Typed(item);
        if (predpis->Platba() == vb::Currency())
            continue;
        predpis->setPlatba(vb::Currency());
        Fire(ItemChanged, item);
    }
}

// Sets the amount as given, without comparing it with KUhrade or the rest of the payment;
// OznacDilPlatby does that before it calls here. An unknown key returns false.
bool cPredpisy::OznacPlatbu(const QString& Key, vb::Currency Platba)
{
    const auto item = Item(Key);
    if (!item)
        return false;
    item->setPlatba(Platba);
    Fire(ItemChanged, std::static_pointer_cast<cEntityItem>(item));
    return true;
}

vb::Currency cPredpisy::PouzitePlatby() const
{
    vb::Currency sum;
    for (const auto& item : *this)
        sum += Typed(item)->Platba();
    return sum;
}

// Assigns to one prescription as much of the payment Castka as is left and still due, and returns
// that amount. With Castka 1000, 700 used on other items, 200 already on this one and KUhrade 500,
// the rest is 1000 - (900 - 200) = 300, and 300 is assigned.
vb::Currency cPredpisy::OznacDilPlatby(const QString& Key, vb::Currency Castka)
{
    const auto item = Item(Key);
    if (!item)
        return vb::Currency();
    // The item's own earlier amount is taken out of the used sum, so assigning again replaces it
    // instead of counting it twice.
    const vb::Currency rest = Castka - (PouzitePlatby() - item->Platba());
    const vb::Currency amount = std::min(std::max(rest, vb::Currency()), item->KUhrade());
    // Reached when the payment is used up or the prescription has nothing due, including a
    // negative KUhrade. The item is left as it was and no event fires.
    if (amount <= vb::Currency())
        return vb::Currency();
    OznacPlatbu(Key, amount);
    return amount;
}

bool cPredpisy::NactiPrirazenePlatby(int Platba)
{
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("NactiPrirazenePlatby")), false, [&] {
        Clear();
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT sqlPredpisyArchiv.*, PredpisyPlatby.Uhrada AS PlatbaUhrada FROM "
                                        "sqlPredpisyArchiv INNER JOIN PredpisyPlatby ON sqlPredpisyArchiv.ID = "
                                        "PredpisyPlatby.Predpis Where (((PredpisyPlatby.Platba) = %1)) ORDER BY "
                                        "sqlPredpisyArchiv.Obdobi;")
                             .arg(Platba));
        LoadRowsOf(rs, &Linked);
        return true;
    });
    rs.CloseMe();
    if (loaded)
        Fire(DataLoad);
    return loaded;
}

// Recomputes the stored KUhrade of the loaded prescriptions from their payment links: Celkem 5000
// with links of 2000 and 1500 leaves 1500. The items in memory are not updated.
bool cPredpisy::AktualizujUhrady()
{
    return modMain::Trap(Where(QStringLiteral("AktualizujUhrady")), false, [&] {
        if (Count() == 0)
            return true;
        EntityTransaction transaction(Connection());
        for (const auto& item : *this) {
            // A sum over no links is null; Nz turns it into 0 below, so an unpaid prescription
            // owes its full Celkem.
            const QVariant paid = Scalar(QStringLiteral("SELECT Sum(PredpisyPlatby.Uhrada) AS Celkem From "
                                                        "PredpisyPlatby WHERE (((PredpisyPlatby.Predpis)=%1));")
                                             .arg(item->ID()));
            Run(QStringLiteral("UPDATE Predpisy SET Predpisy.KUhrade = ([Predpisy.Celkem] - %1) WHERE "
                               "(((Predpisy.ID)=%2));")
                    .arg(modMain::Utils().SQLNumber(vb::Nz(paid, 0)))
                    .arg(item->ID()));
        }
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

// Does for the whole table what AktualizujUhrady does for the loaded items, with set statements
// instead of a query per row.
bool cPredpisy::AktualizujUhradyVsech(int& PocetZaznamu)
{
    return modMain::Trap(Where(QStringLiteral("AktualizujUhradyVsech")), false, [&] {
        EntityTransaction transaction(Connection());
        // The last update joins only prescriptions that have links. Without this reset, one whose
        // last link was removed would keep its old, lower balance.
        Run(QStringLiteral("UPDATE Predpisy SET Predpisy.KUhrade = [Celkem];"));
        // Rows left from an earlier run would join again in the last update, so the work table is
        // emptied before it is filled.
        Run(QStringLiteral("DELETE tmpPredpisyUhrady.* FROM tmpPredpisyUhrady;"));
        Run(QStringLiteral("INSERT INTO tmpPredpisyUhrady ( Predpis, Uhrazeno ) SELECT PredpisyPlatby.Predpis, "
                           "Sum(PredpisyPlatby.Uhrada) AS SumOfUhrada From PredpisyPlatby GROUP BY "
                           "PredpisyPlatby.Predpis ORDER BY PredpisyPlatby.Predpis;"));
        QVariant affected;
        EntityCheck::Require(Connection()->Execute(QStringLiteral("UPDATE Predpisy INNER JOIN tmpPredpisyUhrady ON "
                                                                  "Predpisy.ID = tmpPredpisyUhrady.Predpis SET "
                                                                  "Predpisy.KUhrade = [Celkem]-[Uhrazeno];"),
                                                   &affected, 1),
                             Connection()->CallError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        // Counts the prescriptions with payment links only; those merely reset to Celkem are not
        // included.
        PocetZaznamu = vb::CLng(vb::Nz(affected, 0));
        return true;
    });
}

// Looks for the prescriptions a payment belongs to, first by PohodaFA and then by the variable
// symbol. It returns true even when nothing is found, so the caller has to look at the count, and
// it fires no DataLoad.
bool cPredpisy::NactiPredpisyUhradyPohoda(int PohodaFA, const QString& VarSym, const QString& IoID)
{
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("NactiPredpisyUhradyPohoda")), false, [&] {
        Clear();
        if (PohodaFA != 0) {
            EntityRows::Open(rs, Connection(),
                             QStringLiteral("SELECT sqlPredpisyArchiv.* FROM sqlPredpisyArchiv WHERE (((PohodaFA)=%1));")
                                 .arg(PohodaFA));
            LoadRowsOf(rs, &Payer);
            // Closed so that the same recordset can be opened again for the second search.
            rs.CloseMe();
        }
        // True both when PohodaFA was 0 and when it matched nothing. This search is narrower than
        // the first: only type 1 with an amount still due, oldest period first.
        if (Count() == 0) {
            EntityRows::Open(rs, Connection(),
                             QStringLiteral("SELECT sqlPredpisyArchiv.*, Najemnici.RowGUID AS AD_RowGUID FROM "
                                            "sqlPredpisyArchiv INNER JOIN Najemnici ON sqlPredpisyArchiv.Najemnik = "
                                            "Najemnici.ID WHERE (((sqlPredpisyArchiv.VS)=%1) AND "
                                            "((sqlPredpisyArchiv.KUhrade)>0) AND ((sqlPredpisyArchiv.TypPredpisu)=1)) "
                                            "ORDER BY sqlPredpisyArchiv.Obdobi;")
                                 .arg(PredpisyText::Literal(VarSym)));
            // The query matches the symbol alone; SamePayer then drops the rows of other tenants
            // who share it.
            LoadRowsOf(rs, &Payer, &SamePayer, IoID);
        }
        return true;
    });
    rs.CloseMe();
    return loaded;
}
