/*
 * Turns a meter's readings into its initial and final state and into consumption by month. Rozepis
 * is the centre: it loads the readings if none are held and, by m_MetodaOdectu, treats them either
 * as states of a running register (Kumulovane) or as amounts used in periods of their own
 * (ZaObdobi); HodnotaObdobi and SpotrebaMesicu read their answers from its result. The
 * calculations rely on the order LoadRows gives, the initial reading first and the rest by date.
 * Months are "YYYYMM" texts, so comparing them as strings compares them in time.
 */
#include "KVRZaklad/costs/cMeridlaHodnoty.h"

#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbRound.h"

#include <algorithm>
#include <vector>

void cMeridlaHodnoty::setProtokol(int value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setProtokol(value);
}

bool cMeridlaHodnoty::LoadData(int MeridloID, int ProtokolID)
{
    // Kept for LoadRows, which looks at it only when no meter is bound. The calls with 0, 0 in
    // this class therefore load by the meter already set.
    m_LoadProtokol = ProtokolID;
    return cEntityCollection::LoadData(MeridloID);
}

void cMeridlaHodnoty::LoadRows(cADODBRecordset& rs)
{
    QString condition;
    if (Meridlo() != 0)
        condition = QStringLiteral("((Meridlo)=%1)").arg(Meridlo());
    else if (m_LoadProtokol != 0)
        condition = QStringLiteral("((Protokol)=%1)").arg(m_LoadProtokol);
    else
        throw vb::VbError(vb::err::InvalidProcedureCall);   // neither a meter nor a protocol
    // In Access SQL True is -1 and False is 0, so the ascending sort puts the initial reading
    // first, whatever its date.
    ReadRows(rs, QStringLiteral("SELECT * FROM MeridlaHodnoty WHERE %1 ORDER BY PrvniHodnota, Odecet;").arg(condition));
}

void cMeridlaHodnoty::QuickInsert()
{
    if (!Connection())
        throw vb::VbError(vb::err::ObjectNotSet);
    EntityTransaction transaction(Connection());
    for (const ItemPtr& item : Items())
        EntityCheck::Require(Connection()->Execute(Typed(item)->CreateInsertSQL(), nullptr, 1), Connection()->CallError());
    EntityCheck::Require(transaction.Commit(), Connection()->CallError());
    // The marks change only after the commit; after a failure the readings still count as new and
    // can be inserted again.
    for (const ItemPtr& item : Items())
        item->setNewRecord(false);
}

bool cMeridlaHodnoty::StoreInitial(float hodnota, const QVariant& datum)
{
    const TypedPtr item = CreateItem();
    item->setMeridlo(Meridlo());
    item->setHodnota(hodnota);
    item->setOdecet(datum);
    item->setPrvniHodnota(true);
    return SaveData(QString(), item, false);
}

bool cMeridlaHodnoty::VytvorPocatecniStav(const cMeridlaItem& MeridlaItem)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.VytvorPocatecniStav"), false, [&] {
        const TypedPtr item = CreateItem();
        // Takes the ID from the meter handed in, as this runs right after a new meter was stored,
        // when the collection itself need not be bound to it yet.
        item->setMeridlo(MeridlaItem.ID());
        item->setHodnota(MeridlaItem.PocatecniStav());
        item->setOdecet(MeridlaItem.Montaz());
        item->setPrvniHodnota(true);
        return SaveData(QString(), item, false);
    });
}

void cMeridlaHodnoty::Reload()
{
    // The base class reads only into an empty collection, so without the clearing nothing would be
    // read again.
    Clear();
    LoadData(0, 0);
}

// Leaves hodnota untouched when there is no initial reading, so the callers' 0 stays. With
// several, the last one in the collection's order wins.
bool cMeridlaHodnoty::Pocatecni(float& hodnota) const
{
    bool found = false;
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->PrvniHodnota()) {
            hodnota = Typed(item)->Hodnota();
            found = true;
        }
    }
    return found;
}

float cMeridlaHodnoty::KonecnyStav(const QVariant& PocatecniStav, const QVariant& DatumMontaze)
{
    m_PocatecniStav = 0;
    m_KonecnyStav = 0;
    // Set to failed first: an error that Trap catches skips the rest and leaves it so, and only a
    // run to the end can clear it.
    m_Selhalo = true;
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.KonecnyStav"), 0.0f, [&] {
        Reload();
        bool stored = true;
        // With no initial reading stored, an initial state of 120 and a valid installation date, a
        // reading of 120 is stored. The final state is then 120, or 180 if readings of 150 and 180
        // follow it.
        if (!Pocatecni(m_PocatecniStav) && vb::IsNumeric(PocatecniStav)
            && !vb::isNullOrEmpty(DatumMontaze) && vb::IsDate(DatumMontaze)) {
            m_PocatecniStav = vb::CSng(PocatecniStav);
            stored = StoreInitial(m_PocatecniStav, DatumMontaze);
            // Read again so that the new reading takes its place at the front; the last item then
            // remains the latest reading.
            Reload();
        }
        if (Count() > 0)
            m_KonecnyStav = Typed(Items().last())->Hodnota();
        m_Selhalo = !stored;
        return m_KonecnyStav;
    });
}

// Works out the same states as KonecnyStav but writes nothing: a missing initial reading is only
// remembered in m_Navrh, for UlozNavrh to store when the meter is saved. Each call drops the
// proposal before it, and without a connection or a meter the result is 0.
float cMeridlaHodnoty::NavrhKonecnehoStavu(const QVariant& PocatecniStav, const QVariant& DatumMontaze)
{
    m_PocatecniStav = 0;
    m_KonecnyStav = 0;
    m_Navrh.reset();
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.KonecnyStav"), 0.0f, [&] {
        if (!Connection() || Meridlo() == 0)
            return 0.0f;
        Reload();
        if (!Pocatecni(m_PocatecniStav) && vb::IsNumeric(PocatecniStav)
            && !vb::isNullOrEmpty(DatumMontaze) && vb::IsDate(DatumMontaze)) {
            m_PocatecniStav = vb::CSng(PocatecniStav);
            m_Navrh = Navrh{m_PocatecniStav, DatumMontaze};
        }
        // The initial reading comes first, so any stored reading is later than the proposal.
        m_KonecnyStav = Count() > 0 ? Typed(Items().last())->Hodnota() : m_PocatecniStav;
        return m_KonecnyStav;
    });
}

bool cMeridlaHodnoty::UlozNavrh()
{
    if (!m_Navrh)
        return true;
    const Navrh navrh = *m_Navrh;
    if (!StoreInitial(navrh.Hodnota, navrh.Datum))
        return false;
    // Dropped only once stored: a failed save keeps the proposal for another try, and a second
    // call after a good one adds no duplicate.
    m_Navrh.reset();
    return true;
}

float cMeridlaHodnoty::HodnotaObdobi(const QString& ObdobiOd, const QString& ObdobiDo, bool& BylOdecet,
                                    const QString& ObdobiPolozky, const KonceNajmu& Konce)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.HodnotaObdobi"), 0.0f, [&] {
        // The outputs are reset before any work, so an error on the way does not leave the values
        // of an earlier call.
        BylOdecet = false;
        m_ObdobiPocatecni = 0;
        m_ObdobiKonecny = 0;
        const Rozpis rozpis = Rozepis(ObdobiOd, ObdobiDo, Konce);
        // Even for one month the whole period is split first, so the month's share agrees with
        // SpotrebaMesicu. A month outside the period gives a default Mesic and no error.
        if (!ObdobiPolozky.isEmpty()) {
            const Mesic mesic = rozpis.PoMesicich.value(ObdobiPolozky);
            BylOdecet = mesic.Odecet;
            m_ObdobiPocatecni = mesic.Pocatecni;
            m_ObdobiKonecny = mesic.Konecny;
            return mesic.Spotreba;
        }
        BylOdecet = rozpis.Odecet;
        m_ObdobiPocatecni = rozpis.Pocatecni;
        m_ObdobiKonecny = rozpis.Konecny;
        return float(vb::RoundHalfEven(rozpis.Celkem, 3));
    });
}

cMeridlaHodnoty::Mesice cMeridlaHodnoty::SpotrebaMesicu(const QString& ObdobiOd, const QString& ObdobiDo,
                                                        const KonceNajmu& Konce)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.SpotrebaMesicu"), Mesice(),
                         [&] { return Rozepis(ObdobiOd, ObdobiDo, Konce).PoMesicich; });
}

cMeridlaHodnoty::Rozpis cMeridlaHodnoty::Rozepis(const QString& ObdobiOd, const QString& ObdobiDo, const KonceNajmu& Konce)
{
    if (Count() == 0)
        LoadData(0, 0);
    if (m_MetodaOdectu == kvrMeridlaMetodaOdectu_Kumulovane)
        return Kumulovane(ObdobiOd, ObdobiDo, Konce);
    if (m_MetodaOdectu == kvrMeridlaMetodaOdectu_Obdobi)
        return ZaObdobi(ObdobiOd, ObdobiDo);
    // Any other method gives an empty result without even the months in it.
    return {};
}

namespace {

QDate MesicDatum(const QString& obdobi)
{
    // A text that is no month, such as "202413", gives an invalid date, which the callers test
    // for.
    return QDate::fromString(obdobi + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
}

// The months "RRRRMM" from..to; none when either is not a month.
QStringList MesiceObdobi(const QString& from, const QString& to)
{
    QStringList months;
    const QDate last = MesicDatum(to);
    // Both ends are included: "202411" to "202502" gives four months. A start after the end gives
    // none, which KrokMesice relies on.
    for (QDate d = MesicDatum(from); d.isValid() && last.isValid() && d <= last; d = d.addMonths(1))
        months << d.toString(QStringLiteral("yyyyMM"));
    return months;
}

QString MesicDalsi(const QString& obdobi)
{
    const QDate d = MesicDatum(obdobi);
    // "202412" gives "202501". An invalid month gives an empty text, which sorts before every
    // month and so loses to ObdobiOd in KrokMesice.
    return d.isValid() ? d.addMonths(1).toString(QStringLiteral("yyyyMM")) : QString();
}

// `value` in equal parts over `months`, each to four places and adding up to it; the register
// state at each month's end goes from `from` to `to` alike.
void RozdelMesicum(QMap<QString, double>& podily, QMap<QString, double>& stavy, const QStringList& months, double value,
                   double from, double to)
{
    const qsizetype n = months.size();
    double before = 0;
    for (qsizetype k = 1; k <= n; ++k) {
        // Rounds the running total, not each part, so rounding errors cannot add up: 10 over three
        // months runs 3.3333, 6.6667, 10 and gives 3.3333, 3.3334, 3.3333.
        const double upTo = vb::RoundHalfEven(value * double(k) / double(n), 4);
        // Shares are added because several readings can fall in one month, while the state below
        // is overwritten so that the month ends on its last reading.
        podily[months.at(k - 1)] += upTo - before;
        before = upTo;
        stavy[months.at(k - 1)] = k == n ? to : vb::RoundHalfEven(from + (to - from) * double(k) / double(n), 4);
    }
}

// The period a reading counts for: the leaver's last month when it was taken on a hand-over day
// of a tenancy that ended within a later month, else its own. A reading of its own month before
// the period closed the period before and opens this one, whoever left on its day; one of the
// period moved to a leaver's month before it counts for the period's first month.
QString ObdobiOdectu(const cMeridlaHodnotyItem& item, const cMeridlaHodnoty::KonceNajmu& Konce, const QString& first)
{
    const QString obdobi = item.OdecetObdobi();
    // A reading from before the period is returned as it is, ahead of the hand-over lookup, so it
    // can still serve as the opening one.
    if (Konce.isEmpty() || obdobi < first || vb::isNullOrEmpty(item.Odecet()) || !vb::IsDate(item.Odecet()))
        return obdobi;
    const auto konec = Konce.constFind(vb::CDate(item.Odecet()).date());
    if (konec == Konce.cend())
        return obdobi;
    // A hand-over only moves a reading back, never forward. With the day mapped to "202501", a
    // reading of "202502" counts for "202501", but for "202502" if the period starts there.
    const QString mesic = *konec < obdobi ? *konec : obdobi;
    return mesic < first ? first : mesic;
}

// The months what runs between two readings goes to: those after the earlier one's up to the
// later one's, within the period; the later one's when both are of one month.
QStringList KrokMesice(const QString& od, const QString& az, const QString& ObdobiOd)
{
    // From "202501" to "202504" the months are February to April. From "202410" to "202501" in a
    // period starting "202501" only January is left, and it takes the whole difference. Two
    // readings of "202503" give an empty range, hence the fallback to that month.
    QStringList mezi = MesiceObdobi(std::max(MesicDalsi(od), ObdobiOd), az);
    if (mezi.isEmpty())
        mezi << az;
    return mezi;
}

// What runs between two readings: a register reset gives none.
double KrokSpotreba(double od, double az)
{
    // From 980 to 15 the difference is negative and counts as 0; the next step starts again from
    // 15.
    return std::max(0.0, vb::RoundHalfEven(az - od, 3));
}

bool OdecetVeDnech(const cMeridlaHodnotyItem& item, const QDate& od, const QDate& az)
{
    // Initial readings and those without a valid date never mark a hand-over; both end days count
    // as inside.
    if (item.PrvniHodnota() || vb::isNullOrEmpty(item.Odecet()) || !vb::IsDate(item.Odecet()))
        return false;
    const QDate den = vb::CDate(item.Odecet()).date();
    return den >= od && den <= az;
}

} // namespace

// Finds the readings that open and close one tenancy's part and adds up the steps between them.
// There is no answer when the readings are not cumulative, when either reading is missing, or when
// a step cannot be assigned whole to one month of the period.
std::optional<cMeridlaHodnoty::Cast> cMeridlaHodnoty::SpotrebaCasti(const QString& ObdobiOd, const QString& ObdobiDo,
                                                                     const KonceNajmu& Konce, const Predani& Casti)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.SpotrebaCasti"), std::optional<Cast>(), [&]() -> std::optional<Cast> {
        if (Count() == 0)
            LoadData(0, 0);
        if (m_MetodaOdectu != kvrMeridlaMetodaOdectu_Kumulovane)
            return std::nullopt;
        const QList<ItemPtr>& items = Items();
        qsizetype otevreni = -1;
        qsizetype uzavreni = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const cMeridlaHodnotyItem& item = *Typed(items.at(i));
            // The latest match in each window wins. A reading that fits both windows counts as the
            // opening one, and closing readings are looked for only once an opening one is found.
            if (OdecetVeDnech(item, Casti.PrevzetiOd, Casti.PrevzetiDo))
                otevreni = i;
            else if (otevreni >= 0 && OdecetVeDnech(item, Casti.PredaniOd, Casti.PredaniDo))
                uzavreni = i;
        }
        if (otevreni < 0 || uzavreni < 0)
            return std::nullopt;
        Cast cast{.Pocatecni = Typed(items.at(otevreni))->Hodnota(), .Konecny = Typed(items.at(uzavreni))->Hodnota()};
        // Each step of it as the period's split counts it: it must fall whole within one month.
        for (qsizetype j = otevreni + 1; j <= uzavreni; ++j) {
            const cMeridlaHodnotyItem& a = *Typed(items.at(j - 1));
            const cMeridlaHodnotyItem& b = *Typed(items.at(j));
            const QString mesic = ObdobiOdectu(b, Konce, ObdobiOd);
            const QStringList mezi = KrokMesice(ObdobiOdectu(a, Konce, ObdobiOd), mesic, ObdobiOd);
            // From 100 in March to 130 in April the step is 30 and belongs to April. From 100 in
            // March to 160 in June it would spread over three months, so no exact part can be
            // given.
            if (mezi.size() != 1 || mesic < ObdobiOd || mesic > ObdobiDo)
                return std::nullopt;
            const double krok = KrokSpotreba(double(a.Hodnota()), double(b.Hodnota()));
            cast.Spotreba = float(vb::RoundHalfEven(double(cast.Spotreba) + krok, 4));
            // Steps may belong to different months; the last one's month stays.
            cast.Mesic = mesic;
        }
        return cast;
    });
}

// The period starts at the meter's last reading of a month before it (the reading that closed
// the period before), for every unit alike; a meter without one starts at its initial reading
// (fitted within the period: the register stood at its initial state), else at its first one.
// What runs between two readings goes to the months after the earlier one up to the later one's
// in equal parts (to the later one's month when both are of one month); readings inside the
// period only split the consumption. A register reset gives no negative consumption.
cMeridlaHodnoty::Rozpis cMeridlaHodnoty::Kumulovane(const QString& ObdobiOd, const QString& ObdobiDo,
                                                    const KonceNajmu& Konce) const
{
    const QStringList months = MesiceObdobi(ObdobiOd, ObdobiDo);
    Rozpis rozpis;
    // Every month is entered up front, so months without a reading also appear in the result.
    for (const QString& month : months)
        rozpis.PoMesicich.insert(month, {});
    struct Stav {
        QString Obdobi;
        double Hodnota;
    };
    std::vector<Stav> stavy;
    std::optional<size_t> otevreni;
    std::optional<size_t> pocatecni;
    std::optional<size_t> prvni;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        const QString obdobi = ObdobiOdectu(*item, Konce, ObdobiOd);
        // Readings after the period are dropped, so nothing is estimated for the months after the
        // last reading within it.
        if (obdobi > ObdobiDo)
            continue;
        stavy.push_back({obdobi, double(item->Hodnota())});
        // Overwritten on each pass, so the last reading before the period remains, while the two
        // candidates below keep their first match.
        if (obdobi < ObdobiOd)
            otevreni = stavy.size() - 1;
        else if (!prvni)
            prvni = stavy.size() - 1;
        if (obdobi >= ObdobiOd && item->PrvniHodnota() && !pocatecni)
            pocatecni = stavy.size() - 1;
        if (obdobi >= ObdobiOd) {
            rozpis.Odecet = true;
            rozpis.PoMesicich[obdobi].Odecet = true;
        }
    }
    if (!otevreni)
        otevreni = pocatecni ? pocatecni : prvni;
    if (!otevreni)
        return rozpis;
    QMap<QString, double> podily;
    QMap<QString, double> konce;
    // Points into stavy, which must not grow from here on.
    const Stav* a = &stavy.at(*otevreni);
    rozpis.Pocatecni = rozpis.Konecny = float(a->Hodnota);
    for (size_t j = 0; j < stavy.size(); ++j) {
        const Stav& b = stavy.at(j);
        // Readings before the period are passed over, and an opening reading inside it is skipped
        // by its index, so it is not measured against itself.
        if (j == *otevreni || b.Obdobi < ObdobiOd)
            continue;
        const double rozdil = KrokSpotreba(a->Hodnota, b.Hodnota);
        RozdelMesicum(podily, konce, KrokMesice(a->Obdobi, b.Obdobi, ObdobiOd), rozdil, a->Hodnota, b.Hodnota);
        rozpis.Celkem += rozdil;
        rozpis.Konecny = float(b.Hodnota);
        // Each step starts at the reading just counted, also after a reset: states 980, 15, 40
        // give 0 + 25 = 25.
        a = &b;
    }
    double stav = rozpis.Pocatecni;
    // Has to run in month order, as a month without a state of its own carries on the one before.
    // With 100 in December and 160 in March, January to March get 20 each and end at 120, 140 and
    // 160; later months stay at 160 with 0 used.
    for (auto it = rozpis.PoMesicich.begin(); it != rozpis.PoMesicich.end(); ++it) {
        it->Pocatecni = float(stav);
        stav = konce.value(it.key(), stav);
        it->Konecny = float(stav);
        it->Spotreba = float(vb::RoundHalfEven(podily.value(it.key()), 4));
    }
    return rozpis;
}

bool cMeridlaHodnoty::ZapocitanZaObdobi(const cMeridlaHodnotyItem& item, const QString& ObdobiOd, const QString& ObdobiDo)
{
    // The reading's period must lie wholly inside; one that sticks out is left out entirely, not
    // cut, and Presahujici lists it.
    return !item.ObdobiOd().isEmpty() && item.ObdobiOd() >= ObdobiOd && item.ObdobiDo() <= ObdobiDo;
}

// The readings whose own periods lie within the period asked, each shared over its months.
cMeridlaHodnoty::Rozpis cMeridlaHodnoty::ZaObdobi(const QString& ObdobiOd, const QString& ObdobiDo) const
{
    Rozpis rozpis;
    const QStringList months = MesiceObdobi(ObdobiOd, ObdobiDo);
    for (const QString& month : months)
        rozpis.PoMesicich.insert(month, {});
    QMap<QString, double> podily;
    QMap<QString, double> stavy;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        if (!ZapocitanZaObdobi(*item, ObdobiOd, ObdobiDo))
            continue;
        const QStringList svoje = MesiceObdobi(item->ObdobiOd(), item->ObdobiDo());
        // A reading with an empty end passes the test above, since an empty text sorts before any
        // month; it has no months and is left out here.
        if (svoje.isEmpty())
            continue;
        // The reading is itself the amount used, so there are no register states to run between.
        // An amount of 90 for "202501" to "202503" gives 30 a month, and March is marked as read.
        RozdelMesicum(podily, stavy, svoje, double(item->Hodnota()), 0, 0);
        rozpis.Celkem += double(item->Hodnota());
        rozpis.PoMesicich[svoje.last()].Odecet = true;
    }
    // Only the total is held at 0 or above; the months keep their own sums.
    rozpis.Celkem = std::max(0.0, rozpis.Celkem);
    rozpis.Konecny = float(vb::RoundHalfEven(rozpis.Celkem, 3));
    for (auto it = rozpis.PoMesicich.begin(); it != rozpis.PoMesicich.end(); ++it) {
        it->Spotreba = float(vb::RoundHalfEven(podily.value(it.key()), 4));
        it->Konecny = it->Spotreba;
    }
    return rozpis;
}

float cMeridlaHodnoty::OdectenoZaMesice(const QString& ObdobiOd, const QString& ObdobiDo, const QString& Prvni,
                                        const QString& Posledni)
{
    if (Count() == 0)
        LoadData(0, 0);
    double odecteno = 0;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        // A reading that touches the months Prvni to Posledni counts with its full amount, not a
        // share: 90 for "202501" to "202503" adds 90 even when only March is asked for.
        if (ZapocitanZaObdobi(*item, ObdobiOd, ObdobiDo) && item->ObdobiDo() >= Prvni && item->ObdobiOd() <= Posledni)
            odecteno += double(item->Hodnota());
    }
    return float(vb::RoundHalfEven(std::max(0.0, odecteno), 3));
}

QStringList cMeridlaHodnoty::Presahujici(const QString& ObdobiOd, const QString& ObdobiDo)
{
    QStringList periods;
    if (m_MetodaOdectu != kvrMeridlaMetodaOdectu_Obdobi)
        return periods;
    if (Count() == 0)
        LoadData(0, 0);
    const auto text = [](const QString& obdobi) { return obdobi.left(4) + u'/' + obdobi.mid(4); };
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        const QString od = item->ObdobiOd();
        const QString doKdy = item->ObdobiDo();
        // Readings that do not touch the period at all are no overlap. For "202501" to "202512",
        // one of "202411" to "202501" is listed as "2024/11 – 2025/01".
        if (od.isEmpty() || doKdy.isEmpty() || od > ObdobiDo || doKdy < ObdobiOd)
            continue;
        if (od < ObdobiOd || doKdy > ObdobiDo)
            periods << text(od) + QStringLiteral(" – ") + text(doKdy);
    }
    return periods;
}
