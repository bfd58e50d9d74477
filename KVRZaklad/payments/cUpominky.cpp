/*
 * Turns unpaid prescriptions into reminders with penalties, then stores, reloads, lists and
 * deletes them. VytvorUpominky reads the rows in query order and gathers neighbours with the same
 * unit and payer; ZpracujSkupinu nets such a group, filters it, prices its lines and passes the
 * reminder to PridejUpominku. The built reminders wait in the collection until SaveData stores the
 * ticked ones through UlozUpominku, each in a transaction nested in that of the run. The setters
 * must be called before the build, and the penalty settings must stay unchanged until SaveData,
 * which writes them into the letter's terms.
 */
#include "KVRZaklad/payments/cUpominky.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/cUpominkyBehy.h"
#include "KVRZaklad/payments/cUpominkyPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

// The kind of a prescription that is itself a late-payment penalty: no penalty is charged on it.
constexpr int kUpominkyTypPenale = 5;

// Days from the due date to the processing date, as the 16-bit count the penalty uses.
int DnyPoSplatnosti(const QDate& splatnost, const QDate& zpracovani)
{
    // Negative before the due date. Qt answers 0 when a date is invalid, so such a row counts as
    // not late.
    const qint64 days = splatnost.daysTo(zpracovani);
    // A count outside 16 bits (above 32767 days, close to 90 years) throws instead of being cut
    // off; during a build the error stops the whole build, not just this row.
    if (days < std::numeric_limits<qint16>::min() || days > std::numeric_limits<qint16>::max())
        throw vb::VbError(vb::err::Overflow);
    return int(days);
}

// The least per mille penalty: the minimum for each begun 30 days of delay.
vb::Currency UpominkyMinimum(vb::Currency Minimum, int Dny)
{
    // The division counts the completed blocks of 30 days and the 1 adds the begun one: with a
    // minimum of 25, 29 days give 25, 30 days give 50 and 60 days give 75. Both callers rule out
    // zero and negative days first, since day 0 would already cost one minimum.
    return Minimum * qint64(Dny / 30 + 1);
}

} // namespace

// One row of the prescriptions still due, as the build reads it.
struct cUpominky::Radek {
    int ID = 0;
    int Pasport = 0;
    int Najemnik = 0;
    vb::Currency Celkem;
    // Negative for an open credit. ZpracujSkupinu moves it towards zero while setting credits
    // against debts, so after that it is no longer the amount read from the database.
    vb::Currency KUhrade;
    vb::Currency KUhradePriCteni;   // before credits are set against it
    // The highest reminder ordinal the prescription has so far, 0 for none; NastavPredpis receives
    // it when the new line is made.
    int Upominka = 0;
    int TypPredpisu = 0;
    QDate Splatnost;
    QString Nazev;
    QString Dum;
    QString Objekt;
    // The credits set against it, each on the credit's due date.
    QList<Uhrada> Zapocteno;
};

// Assumes the same amount was owed over the whole delay; the overload with dates handles a debt
// that payments lowered on the way. A method other than the two tested here costs nothing.
vb::Currency cUpominky::VypoctiPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, vb::Currency PenaleCastka,
                                      vb::Currency KUhrade, int Dny)
{
    if (Penale == kvrUpominkyPenale_Promile) {
        // Nothing up to the due date itself, which is still in time.
        const vb::Currency minimum = Dny <= 0 ? vb::Currency() : UpominkyMinimum(PenaleMinimum, Dny);
        // For 2000 due at 2.5 per mille, 20 days give 2000 × 50 / 1000 = 100, while 2 days give 10
        // and a minimum of 25 wins. Before the due date the product is negative, and the zero
        // minimum lifts the result to 0.
        const vb::Currency amount =
            vb::MulDiv(KUhrade, vb::Factor(PenalePromile) * qint64(Dny), 1000, 1, vb::Rounding::HalfEven);
        return std::max(amount, minimum);
    }
    // The guard keeps days before the due date from producing a negative charge. The minimum plays
    // no part in this method.
    if (Penale == kvrUpominkyPenale_PevnaCast)
        return Dny < 0 ? vb::Currency() : PenaleCastka * qint64(Dny);
    return vb::Currency();
}

// Example: 600 is still due, 400 was paid 10 days after the due date and processing falls on day
// 20. The debt was 1000 for 10 days and 600 for another 10, which makes 16000 amount-days, or 40
// at 2.5 per mille. The payments come by value because the list is sorted here.
vb::Currency cUpominky::VypoctiPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, vb::Currency PenaleCastka,
                                      vb::Currency KUhrade, const QDate& Splatnost, const QDate& Zpracovani, QList<Uhrada> Uhrady)
{
    const int dny = DnyPoSplatnosti(Splatnost, Zpracovani);
    // Only the per mille charge depends on when payments came, and without delay there are no
    // spans to sum, so the simpler overload answers both cases.
    if (Penale != kvrUpominkyPenale_Promile || dny <= 0)
        return VypoctiPenale(Penale, PenalePromile, PenaleMinimum, PenaleCastka, KUhrade, dny);
    // What was paid by the due date was paid in time; every later payment was still owed up to
    // its day, so the amount-days are summed span by span.
    std::stable_sort(Uhrady.begin(), Uhrady.end(), [](const Uhrada& a, const Uhrada& b) { return a.Datum < b.Datum; });
    // KUhrade is what remains after all payments. Adding back those made after the due date
    // restores the debt as it stood on that date, from which the loop below subtracts them again
    // one by one.
    vb::Currency dluh = KUhrade;
    for (const Uhrada& u : std::as_const(Uhrady))
        if (u.Datum > Splatnost)
            dluh += u.Castka;
    vb::Currency dluhDny;
    QDate od = Splatnost;
    for (const Uhrada& u : std::as_const(Uhrady)) {
        if (u.Datum <= Splatnost)
            continue;
        // A payment dated after the processing date is cut to that date: its amount counts as owed
        // for the whole delay, and no day beyond processing is charged.
        const QDate po = std::min(u.Datum, Zpracovani);
        // Amounts in the list could push the running debt below zero; such a span counts as
        // nothing owed instead of reducing the penalty of the others.
        dluhDny += std::max(dluh, vb::Currency()) * qint64(od.daysTo(po));
        od = po;
        dluh -= u.Castka;
    }
    // The last span runs from the latest payment to the processing date, or over the whole delay
    // when nothing was paid late.
    dluhDny += std::max(dluh, vb::Currency()) * qint64(od.daysTo(Zpracovani));
    // Rounding once over the summed amount-days keeps the result independent of how many payments
    // split the delay.
    const vb::Currency amount = vb::MulDiv(dluhDny, vb::Factor(PenalePromile), 1000, 1, vb::Rounding::HalfEven);
    return std::max(amount, UpominkyMinimum(PenaleMinimum, dny));
}

QDate cUpominky::DatumSplatnosti(const QVariant& Splatno, const QString& Obdobi, int Den)
{
    // With neither a due date nor a period of six characters there is nothing to derive a date
    // from. Today makes the row zero days late, so it carries no penalty.
    if (vb::isNullOrEmpty(Splatno) && Obdobi.size() != 6)
        return QDate::currentDate();
    return cPredpisyItem::DatumSplatnosti(Splatno, Obdobi, Den);
}

bool cUpominky::Vybran(const Radek& radek, const QDate& zpracovani) const
{
    // An m_Vyber value not tested below selects nothing. The age limit is inclusive: with m_Dny at
    // 10, a prescription 10 days late is taken and one 9 days late is not. The amount limit looks
    // at what is left after credits, because ZpracujSkupinu sets them off before asking.
    bool taken = false;
    if (m_Vyber == kvrUpominkyVyber_VsechnyPredpisy || m_Vyber == kvrUpominkyVyber_DleObjektu)
        taken = true;
    else if (m_Vyber == kvrUpominkyVyber_StarsiNez)
        taken = radek.Splatnost.daysTo(zpracovani) >= m_Dny;
    if (taken && m_Podminka == kvrUpominkyPodminka_NedoplatkyJednotlive && radek.KUhrade < m_PodminkaCastka)
        taken = false;
    return taken;
}

void cUpominky::PridejUpominku(const TypedPtr& upominka)
{
    // A group whose debts were all covered by credits or filtered out by Vybran has no lines and
    // yields no reminder.
    if (upominka->Polozek() == 0)
        return;
    // This limit applies to the total of the chosen lines, whereas the one in Vybran applies to
    // each prescription alone.
    if (m_Podminka == kvrUpominkyPodminka_NedoplatkyZaObjekt && upominka->KUhrade() < m_PodminkaCastka)
        return;
    Add(upominka, upominka->Key());
}

// The dates and amounts of the payments linked to the prescriptions still due, for the
// penalty's spans.
QHash<int, QList<cUpominky::Uhrada>> cUpominky::NactiUhrady() const
{
    QHash<int, QList<Uhrada>> out;
    // The other penalty methods ignore payment dates, so the query is spared and each lookup in
    // the empty hash gives an empty list.
    if (m_Penale != kvrUpominkyPenale_Promile)
        return out;
    cADODBRecordset rs;
    rs.setMainConnection(Connection());
    rs.OpenRecordset(QStringLiteral("SELECT PredpisyPlatby.Predpis, PrijatePlatby.Datum, PredpisyPlatby.Uhrada FROM "
                                    "(PredpisyPlatby INNER JOIN PrijatePlatby ON PredpisyPlatby.Platba = PrijatePlatby.ID) "
                                    "INNER JOIN Predpisy ON PredpisyPlatby.Predpis = Predpisy.ID WHERE "
                                    "(((Predpisy.KUhrade) > 0) AND ((Predpisy.Potvrzeno) = FALSE));"),
                     adoOpenForwardOnly, adoLockReadOnly);
    EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
    while (!rs.isEOF()) {
        const QDateTime datum = vb::CDate(vb::Nz(rs.Fields()->Item(QStringLiteral("Datum")).Value(), QVariant()));
        // A payment without a date is left out. Since it is then never added back to the debt, the
        // penalty treats it as paid in time.
        if (datum.isValid())
            out[EntityRows::Long(rs, QStringLiteral("Predpis"))].append(
                {datum.date(), vb::CCur(vb::Nz(rs.Fields()->Item(QStringLiteral("Uhrada")).Value(), 0))});
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return out;
}

// One unit and payer: the open credits (negative amounts due) paid into what is due, oldest
// due first; then the reminder of what stays due, unless the balance is not positive.
void cUpominky::ZpracujSkupinu(QList<Radek>& Skupina, const QHash<int, QList<Uhrada>>& Uhrady)
{
    if (Skupina.isEmpty())
        return;
    // The rows are the group's own from here on; the caller's list starts the next group.
    QList<Radek> radky = std::move(Skupina);
    Skupina.clear();
    // The group shares one unit and payer, so its first row can supply the reminder's heading.
    const Radek& prvni = radky.front();
    const TypedPtr current = CreateItem();
    current->setPasport(prvni.Pasport);
    current->setObjekt(prvni.Objekt);
    current->setDum(prvni.Dum);
    current->setNajemce(prvni.Najemnik);
    current->setNazev(prvni.Nazev);
    current->setDatumZpracovani(vb::Date());
    current->Polozky()->setConnection(Connection());
    vb::Currency saldo;
    // These point into radky, which must not grow, shrink or be reordered while they are in use;
    // only the pointer lists are sorted.
    QList<Radek*> dluhy;
    QList<Radek*> preplatky;
    for (Radek& radek : radky) {
        saldo += radek.KUhrade;
        (radek.KUhrade > vb::Currency() ? dluhy : preplatky).append(&radek);
    }
    // Checked on the whole group before any filter. For debts of 500 and 300 with a credit of 200
    // the balance is 600 and the work goes on; with a credit of 800 the payer gets no reminder.
    if (saldo <= vb::Currency())
        return;
    const auto starsi = [](const Radek* a, const Radek* b) { return a->Splatnost < b->Splatnost; };
    std::stable_sort(dluhy.begin(), dluhy.end(), starsi);
    std::stable_sort(preplatky.begin(), preplatky.end(), starsi);
    auto preplatek = preplatky.begin();
    for (Radek* dluh : std::as_const(dluhy)) {
        while (preplatek != preplatky.end() && dluh->KUhrade > vb::Currency()) {
            // A credit is stored as a negative amount, hence the sign change. With 500 due and a
            // credit of -200 the step is 200: the debt falls to 300, the credit reaches 0 and the
            // next credit takes over. A credit larger than the debt keeps its remainder for the
            // next debt.
            const vb::Currency zapocet = std::min(dluh->KUhrade, -(*preplatek)->KUhrade);
            dluh->KUhrade -= zapocet;
            (*preplatek)->KUhrade += zapocet;
            // Recorded like a payment, so a credit that fell due after the debt leaves the full
            // amount subject to penalty until that day.
            dluh->Zapocteno.append({(*preplatek)->Splatnost, zapocet});
            if ((*preplatek)->KUhrade >= vb::Currency())
                ++preplatek;
        }
        // The selection comes after the set-off, so credits also go to older debts that the filter
        // then leaves out.
        if (dluh->KUhrade <= vb::Currency() || !Vybran(*dluh, current->DatumZpracovani()))
            continue;
        auto line = current->Polozky()->CreateItem();
        if (!line->NastavPredpis(dluh->ID, dluh->Celkem, dluh->KUhrade, dluh->Upominka))
            throw vb::VbError(vb::err::Overflow);
        line->setKUhradePriCteni(dluh->KUhradePriCteni);
        // The payments from the database and the credits just set off form one list; both lowered
        // the debt on a known day and KUhrade is already net of them.
        line->setPenale(dluh->TypPredpisu == kUpominkyTypPenale
                            ? vb::Currency()
                            : VypoctiPenale(m_Penale, m_PenalePromile, m_PenaleMinimum, m_PenaleCastka, dluh->KUhrade, dluh->Splatnost,
                                            current->DatumZpracovani(), Uhrady.value(dluh->ID) + dluh->Zapocteno));
        // The line must be complete before it is added, because the reminder's totals are taken
        // from it through the NewRecord event and PridejUpominku decides by those totals.
        current->Polozky()->Add(line, line->Key());
    }
    PridejUpominku(current);
}

void cUpominky::VytvorUpominky()
{
    Clear();
    m_Neprirazene.clear();
    // Declared outside the trapped block so that it can also be closed after an error.
    cADODBRecordset rs;
    const bool built = modMain::Trap(Where(QStringLiteral("VytvorUpominky")), false, [&] {
        const QHash<int, QList<Uhrada>> uhrady = NactiUhrady();
        // The credits come with what is due, to be set against it.
        QString sql = QStringLiteral("SELECT sqlPredpisyArchiv.* From sqlPredpisyArchiv"
                                     " Where (((sqlPredpisyArchiv.KUhrade) <> 0) AND ((Potvrzeno) = FALSE)");
        if (m_Vyber == kvrUpominkyVyber_DleObjektu)
            sql += QStringLiteral(" AND ((DumID)=%1)").arg(m_Pasport);
        sql += QStringLiteral(") ORDER BY sqlPredpisyArchiv.Nazev, sqlPredpisyArchiv.Dum, sqlPredpisyArchiv.Objekt, "
                              "sqlPredpisyArchiv.Obdobi;");
        rs.setMainConnection(Connection());
        // A static cursor is used because the progress bar needs RecordCount, which ADO may report
        // as -1 for a forward-only one.
        rs.OpenRecordset(sql, adoOpenStatic, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        InitProgressBar.Raise(float(rs.RecordCount()));
        QList<Radek> skupina;
        while (!rs.isEOF()) {
            Radek radek;
            radek.ID = EntityRows::Long(rs, QStringLiteral("ID"));
            radek.Pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
            radek.Najemnik = EntityRows::Long(rs, QStringLiteral("Najemnik"));
            radek.Celkem = vb::CCur(vb::Nz(rs.Fields()->Item(QStringLiteral("Celkem")).Value(), 0));
            radek.KUhrade = vb::CCur(vb::Nz(rs.Fields()->Item(QStringLiteral("KUhrade")).Value(), 0));
            radek.KUhradePriCteni = radek.KUhrade;
            radek.Upominka = EntityRows::Long(rs, QStringLiteral("Upominka"));
            radek.TypPredpisu = EntityRows::Long(rs, QStringLiteral("TypPredpisu"));
            radek.Splatnost = DatumSplatnosti(rs.Fields()->Item(QStringLiteral("Splatno")).Value(),
                                              EntityRows::Text(rs, QStringLiteral("Obdobi")), m_SplatnostDen);
            radek.Nazev = EntityRows::Text(rs, QStringLiteral("Nazev"));
            radek.Dum = EntityRows::Text(rs, QStringLiteral("Dum"));
            radek.Objekt = EntityRows::Text(rs, QStringLiteral("Objekt"));
            // The cursor moves on as soon as the row is copied, so the skip below cannot leave the
            // loop standing on the same row.
            EntityRows::MoveNext(rs);
            UpdateBar.Raise();
            // A month the unit stood empty has no payer: nobody is to be reminded of it.
            if (radek.Najemnik == 0)
                continue;
            // A group ends where the unit or payer differs from the row before, so the grouping
            // depends on the ORDER BY above.
            if (!skupina.isEmpty()
                && (skupina.front().Pasport != radek.Pasport || skupina.front().Najemnik != radek.Najemnik))
                ZpracujSkupinu(skupina, uhrady);
            skupina.append(radek);
        }
        rs.CloseMe();
        // The last group has no following row to close it. With no rows at all the list is empty
        // and the call returns at once.
        ZpracujSkupinu(skupina, uhrady);
        NajdiNeprirazene();
        return true;
    });
    rs.CloseMe();
    if (built)
        DataLoad.Raise();
}

void cUpominky::NajdiNeprirazene()
{
    // A payer with reminders for several units is looked up once. When there are no reminders, or
    // the payments cannot be read, the list stays empty as VytvorUpominky left it.
    QSet<int> platci;
    for (const auto& item : Items())
        platci.insert(Typed(item)->Najemce());
    cNeprirazenePlatby neprirazene;
    if (!platci.isEmpty() && neprirazene.Nacti(Connection()))
        m_Neprirazene = neprirazene.Vyber(platci);
}

bool cUpominky::UlozUpominku(const TypedPtr& upominka)
{
    bool stored = false;
    {
        EntityTransaction transaction(Connection());
        // The ordinals and what is due as the file holds them under the write lock: another
        // run or payment since this run read them counts.
        if (!upominka->Polozky()->Connection())
            upominka->Polozky()->setConnection(Connection());
        if (!upominka->Polozky()->PodleSouboru(upominka->Nazev(), m_Vynechane))
            return false;
        // PodleSouboru may have changed or dropped lines, so the totals are rebuilt before the
        // reminder's own row is written.
        upominka->PrepoctiSoucty();
        // When no line is left, the reminder is unticked and nothing is written for it. This
        // counts as success, so the rest of the run goes on.
        if (upominka->Polozky()->Count() == 0) {
            upominka->setItemCheck(false);
            return transaction.Commit();
        }
        // The order matters: saving the reminder gives it the ID that IDAssigned hands to its
        // lines, the lines are inserted next, and then the prescriptions are updated. The first
        // step that fails skips the rest, including the commit.
        stored = cEntityCollectionBase::SaveData(upominka->Key()) && upominka->Polozky()->QuickInsert(false)
                 && upominka->Polozky()->AktualizujPredpisy() && transaction.Commit();
    }
    // Nothing of a failed reminder stays stored, so it is new again.
    if (!stored && !upominka->NewRecord())
        upominka->setNewRecord(true);
    return stored;
}

bool cUpominky::SaveData(const QString& ReportKey, const QString& Nadpis, const QString& UpominkaText)
{
    InitProgressBar.Raise(float(Count()));
    m_Vynechane.clear();
    // Stays false when no reminder is ticked, so an empty run is not committed.
    bool result = false;
    QList<TypedPtr> stored;
    // One moment names the whole run; the letter carries the penalty's terms.
    const QDateTime ted = vb::Now();
    // Drops the milliseconds. The shared value also keeps the run together in SeznamUpominek,
    // which groups by this time and the run key; differing times would split one run into several
    // rows.
    const QDateTime cas(ted.date(), QTime(ted.time().hour(), ted.time().minute(), ted.time().second()));
    const QString text = cUpominkyBehy::TextDopisu(
        UpominkaText, cUpominkyBehy::PodminkyPenale(m_Penale, m_PenalePromile, m_PenaleMinimum,
                                                   vb::Format(QVariant::fromValue(m_PenaleCastka), QStringLiteral("Standard"))));
    {
        // The run is stored whole or not at all, so that storing it again never doubles it.
        EntityTransaction run(Connection());
        for (const auto& item : Items()) {
            const TypedPtr upominka = Typed(item);
            if (upominka->ItemCheck()) {
                upominka->setReportKey(ReportKey);
                upominka->setNadpis(Nadpis);
                upominka->setTextUpominka(text);
                upominka->setCasZpracovani(cas);
                result = UlozUpominku(upominka);
                if (!result)
                    break;
                stored.append(upominka);
            }
            UpdateBar.Raise();
        }
        if (result)
            result = run.Commit();
    }
    // These reminders finished their own nested transactions, but without the run's commit they
    // are not stored. Marking them new lets a later SaveData insert them again; the one that
    // failed was already reset by UlozUpominku.
    if (!result) {
        for (const TypedPtr& upominka : stored)
            upominka->setNewRecord(true);
    }
    DataLoad.Raise();
    return result;
}

bool cUpominky::LoadData(const QString& ReportKey)
{
    if (!Connection())
        return false;
    // Run keys are made by the program; anything else never reaches the SQL.
    static const QRegularExpression runKey(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!runKey.match(ReportKey).hasMatch()) {
        modMain::WriteLog(Where(QStringLiteral("LoadData")) + QStringLiteral(": Neplatný klíč zpracování upomínek."), true, 48);
        return false;
    }
    // Cleared only after the key has passed, so a refused key leaves the current reminders in
    // place.
    Clear();
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        rs.setMainConnection(Connection());
        // Both joins are inner ones: a stored reminder whose payer or unit is no longer found by
        // them is not loaded.
        rs.OpenRecordset(QStringLiteral("SELECT Upominky.*, sqlNajemnici.Nazev, sqlPasporFullPath.Dum, "
                                        "sqlPasporFullPath.Objekt, sqlPasporFullPath.DumID FROM (Upominky INNER JOIN "
                                        "sqlNajemnici ON Upominky.Najemce = sqlNajemnici.ID) INNER JOIN sqlPasporFullPath "
                                        "ON Upominky.Pasport = sqlPasporFullPath.ID WHERE (((ReportKey)='%1')) "
                                        "ORDER BY Upominky.ID;")
                             .arg(ReportKey),
                         adoOpenForwardOnly, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        while (!rs.isEOF()) {
            auto upominka = CreateItem();
            if (upominka->LoadData(rs)) {
                // The name, unit and house are not columns of Upominky, so they are copied from
                // the joined fields of the same row.
                upominka->setNazev(EntityRows::Text(rs, QStringLiteral("Nazev")));
                upominka->setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
                upominka->setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
                upominka->Polozky()->setConnection(Connection());
                Add(upominka, upominka->Key());
            }
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    if (loaded && EnableEvents())
        DataLoad.Raise();
    return loaded;
}

bool cUpominky::DeleteRecord(const QString& Key)
{
    // Only a reminder present in the collection can be deleted, because its ID is taken from
    // there.
    const TypedPtr upominka = Item(Key);
    if (!upominka)
        return false;
    const bool deleted = modMain::Trap(Where(QStringLiteral("DeleteRecord")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        EntityTransaction transaction(Connection());
        const QVariantList id{upominka->ID()};
        EntityCheck::Require(database.execute(QStringLiteral("DELETE FROM UpominkyPredpisy WHERE Upominka = ?;"), id,
                                              jet::Dialect::Ado),
                             database.lastError());
        EntityCheck::Require(database.execute(QStringLiteral("DELETE FROM Upominky WHERE ID = ?;"), id, jet::Dialect::Ado),
                             database.lastError());
        // The prescriptions of the deleted lines count only the reminders that remain.
        EntityCheck::Require(
            database.execute(QStringLiteral("UPDATE Predpisy SET Upominka = Nz((SELECT Max(UpominkyPredpisy.Poradi) FROM "
                                            "UpominkyPredpisy WHERE UpominkyPredpisy.Predpis = Predpisy.ID), 0) "
                                            "WHERE Predpisy.Upominka <> Nz((SELECT Max(UpominkyPredpisy.Poradi) FROM "
                                            "UpominkyPredpisy WHERE UpominkyPredpisy.Predpis = Predpisy.ID), 0);"),
                             jet::Dialect::Ado),
            database.lastError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (!deleted)
        return false;
    // The item leaves memory only after the commit, so a failed deletion keeps it in the
    // collection.
    Remove(Key);
    if (EnableEvents())
        ItemDeleted.Raise(upominka);
    return true;
}

bool cUpominky::SeznamUpominek(QList<QVariantList>& aVarItems) const
{
    cADODBRecordset rs;
    const bool listed = modMain::Trap(Where(QStringLiteral("SeznamUpominek")), false, [&] {
        rs.setMainConnection(Connection());
        rs.OpenRecordset(QStringLiteral("SELECT Upominky.DatumZpracovani, Upominky.ReportKey, Min(Upominky.ID) AS Prvni, "
                                        "First(Upominky.TextUpominka) AS Text From Upominky GROUP BY "
                                        "Upominky.DatumZpracovani, Upominky.ReportKey ORDER BY Upominky.DatumZpracovani DESC, "
                                        "Min(Upominky.ID) DESC;"),
                         adoOpenStatic, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        // No stored run gives false, the same answer as an error, and leaves the caller's list
        // unchanged.
        if (rs.RecordCount() == 0)
            return false;
        QList<QVariantList> rows;
        while (!rs.isEOF()) {
            // cUpominkyBehy::Popisy reads these columns by position, so their order must match it.
            rows.append({rs.Fields()->Item(0).Value(), rs.Fields()->Item(1).Value(), rs.Fields()->Item(2).Value(),
                         rs.Fields()->Item(3).Value()});
            EntityRows::MoveNext(rs);
        }
        aVarItems = rows;
        return true;
    });
    rs.CloseMe();
    return listed;
}
