#include "tools/samplegen/lib/SampleLedger.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/enmUpominky.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "tools/samplegen/lib/SampleContext.h"
#include "tools/samplegen/lib/SamplePersons.h"
#include "tools/samplegen/lib/SampleUpominky.h"

#include <algorithm>

namespace samplegen {

namespace {

QString Obdobi(int rok, int mesic)
{
    return QStringLiteral("%1%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0'));
}

// The account a run pays a unit to: its building's own, else the rent account the run is given.
qint32 UcetJednotky(SampleContext& context, const Jednotka& jednotka, qint32 najemneho)
{
    const auto rows = context.Connection->Connection()->database()->query(
        QStringLiteral("SELECT BankovniUcet FROM Pasporty WHERE ID = ?;"), jet::Dialect::Ado, {context.Domy.at(jednotka.Dum).Pasport});
    const qint32 domu = rows && rows->next() ? rows->value(0).toInt() : 0;
    return domu != 0 ? domu : najemneho;
}

qint32 UcetNajemneho(SampleContext& context)
{
    const auto rows = context.Connection->Connection()->database()->query(
        QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet = '2900456782';"), jet::Dialect::Ado, {});
    return rows && rows->next() ? rows->value(0).toInt() : 0;
}

// The unit's prescriptions of the year, made from its rent as the monthly run makes them, with
// the run's account.
bool PredpisyJednotky(SampleContext& context, Jednotka& jednotka, qint32 ucet, QList<std::shared_ptr<cPredpisyItem>>& predpisy)
{
    // The residents as the file holds them: a reading protocol may have recorded a change.
    if (jednotka.Obyvatele) {
        jednotka.Obyvatele->Clear();
        if (!jednotka.Obyvatele->LoadData(0))
            return false;
    }
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const auto predpis =
            jednotka.Najemne->VytvorPredpis(Obdobi(context.Size.Rok, mesic), jednotka.VS, context.Najemnici.get());
        if (!predpis)
            return false;
        // Each month's run is made on the month's first day, before its payments come.
        predpis->setDatumTvorby(QDate(context.Size.Rok, mesic, 1));
        predpis->setSplatno(QDate(context.Size.Rok, mesic, 15));
        predpis->setBankovniUcet(ucet);
        predpis->setPopis(QStringLiteral("Nájemné a zálohy za %1/%2").arg(mesic).arg(context.Size.Rok));
        predpis->setVystavil(QStringLiteral("Ukázka"));
        predpisy.append(predpis);
        jednotka.Predepsano.append(predpis->Celkem());
    }
    // Made: the unit's records are not needed any more.
    jednotka.Najemne.reset();
    jednotka.Zakladni.reset();
    jednotka.Obyvatele.reset();
    jednotka.Najemce.reset();
    return true;
}

// The unit that pays its last two months in one payment.
constexpr int kDvojitaPlatba = 1;

// How a unit pays: the months it misses, its late months (received in the next month), and
// one overpayment in the agenda.
struct Placeni {
    bool Chybi = false;
    bool Pozde = false;
    int Navic = 0;   // Kč paid over the amount due
};

Placeni JakPlati(const SampleContext& context, int jednotka, int mesic)
{
    Placeni p;
    if (mesic > context.Size.MesicuPlateb)
        p.Chybi = true;
    else if (context.Size.Parovat && jednotka == kDvojitaPlatba && mesic >= context.Size.MesicuPlateb - 1)
        p.Chybi = true;
    else if (context.Size.Podrobnosti) {
        // A few payers miss the last months of the year; one owes a whole quarter.
        p.Chybi = (jednotka % 11 == 4 && mesic == 12) || (jednotka == 7 && mesic >= 10);
        p.Pozde = jednotka % 5 == 2 && mesic % 3 == 0;
        p.Navic = jednotka == 0 && mesic == 6 ? 500 : 0;
    }
    return p;
}

// A payment as received: by bank (BV…), in cash (P12…) or from the SIPO file of its month.
void Doklad(cPrijatePlatbyItem& platba, int jednotka, int mesic, int cislo, const SampleContext& context)
{
    if (PlatiSIPO(jednotka) && mesic == context.Size.MesicuPlateb) {
        // The file of the month: its extension is the document.
        platba.setDoklad(QStringLiteral("SIPO%1").arg(mesic, 3, 10, QLatin1Char('0')));
        platba.setImportSIPO(true);
        platba.setKodSIPO(QStringLiteral("010"));
        platba.setPopis(QStringLiteral("platba SIPO"));
    } else if (jednotka % 7 == 3) {
        platba.setDoklad(QStringLiteral("P12%1").arg(cislo, 5, 10, QLatin1Char('0')));
        platba.setPopis(QStringLiteral("Platba v hotovosti"));
    } else {
        platba.setDoklad(QStringLiteral("BV%1").arg(cislo, 6, 10, QLatin1Char('0')));
        platba.setPopis(QStringLiteral("Platba nájemného"));
    }
}

// A SIPO payment whose connection number belongs to nobody: without a payer, it stays unlinked.
bool NeznamaPlatbaSIPO(SampleContext& context)
{
    cPrijatePlatbyItem platba;
    platba.setObdobi(Obdobi(context.Size.Rok, context.Size.MesicuPlateb));
    platba.setDatum(QDate(context.Size.Rok, context.Size.MesicuPlateb, 20));
    platba.setCastka(vb::Currency::fromUnits(1250));
    platba.setMena(QStringLiteral("CZK"));
    platba.setKodSIPO(QStringLiteral("010"));
    platba.setImportSIPO(true);
    platba.setDoklad(QStringLiteral("SIPO%1").arg(context.Size.MesicuPlateb, 3, 10, QLatin1Char('0')));
    platba.setPopis(QStringLiteral("platba SIPO"));
    platba.setPoznamka(QStringLiteral("'Spojové číslo nenalezeno: 9999999999', "));
    platba.setVystavil(QStringLiteral("Ukázka"));
    return platba.Insert(*context.Connection);
}

// The prescription of the payer and period still due in full.
std::shared_ptr<cPredpisyItem> Neuhrazeny(SampleContext& context, int najemnik, const QString& obdobi)
{
    cPredpisy kandidati;
    kandidati.setConnection(context.Connection);
    if (!kandidati.NactiNeuhrazene(QString(), 0, najemnik, obdobi, nullptr, true) || kandidati.Count() != 1)
        return nullptr;
    return cPredpisy::Typed(kandidati.Items().front());
}

// Links the payment to the prescriptions, each with its part, and stores the amounts due.
bool Prirad(SampleContext& context, cPrijatePlatby& platby, const std::shared_ptr<cPrijatePlatbyItem>& platba,
            const QList<std::pair<std::shared_ptr<cPredpisyItem>, vb::Currency>>& casti)
{
    cPredpisyPlatby vazby;
    vazby.setConnection(context.Connection);
    for (const auto& [predpis, uhrada] : casti) {
        auto vazba = vazby.CreateItem();
        vazba->setPredpis(predpis->ID());
        vazba->setPlatba(platba->ID());
        vazba->setUhrada(uhrada);
        vazby.Add(vazba, vazba->Key());
    }
    platba->setPredpisID(casti.front().first->ID());
    platba->setPasportID(casti.front().first->Pasport());
    return vazby.QuickInsert() && vazby.AktualizujPredpisy() && platby.SaveData(platba->Key());
}

// The unit's last two months paid by one payment, split over both prescriptions.
bool DvojitaPlatba(SampleContext& context, cPrijatePlatby& platby)
{
    if (context.Jednotky.size() <= kDvojitaPlatba || context.Size.MesicuPlateb < 2)
        return true;
    const Jednotka& jednotka = context.Jednotky.at(kDvojitaPlatba);
    const int posledni = context.Size.MesicuPlateb;
    const auto prvni = Neuhrazeny(context, jednotka.Najemnik, Obdobi(context.Size.Rok, posledni - 1));
    const auto druhy = Neuhrazeny(context, jednotka.Najemnik, Obdobi(context.Size.Rok, posledni));
    if (!prvni || !druhy)
        return false;
    auto platba = platby.CreateItem(QStringLiteral("Platba nájemného za dva měsíce"), QStringLiteral("Ukázka"));
    platba->setNajemnikID(jednotka.Najemnik);
    platba->setObdobi(Obdobi(context.Size.Rok, posledni));
    platba->setDatum(QDate(context.Size.Rok, posledni, 10));
    platba->setCastka(prvni->KUhrade() + druhy->KUhrade());
    platba->setMena(QStringLiteral("CZK"));
    platba->setVS(jednotka.VS);
    platba->setDoklad(QStringLiteral("BV%1").arg(999999));
    if (!platba->Insert(*context.Connection))
        return false;
    platby.Add(platba, platba->Key());
    return Prirad(context, platby, platba, {{prvni, prvni->KUhrade()}, {druhy, druhy->KUhrade()}});
}

} // namespace

bool VytvorPredpisy(SampleContext& context)
{
    // A building at a time, so that no run holds the whole year; within it month after month,
    // as the monthly runs of a real agenda store them (a month's rows lie together in the file).
    QList<std::shared_ptr<cPredpisyItem>> davka;
    const qint32 najemneho = UcetNajemneho(context);
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        if (!PredpisyJednotky(context, context.Jednotky[i], UcetJednotky(context, context.Jednotky[i], najemneho), davka))
            return false;
        const bool posledniVDome = i + 1 == context.Jednotky.size()
                                || context.Jednotky.at(i + 1).Dum != context.Jednotky.at(i).Dum;
        if (posledniVDome) {
            std::stable_sort(davka.begin(), davka.end(),
                             [](const auto& a, const auto& b) { return a->Obdobi() < b->Obdobi(); });
            cPredpisy predpisy;
            predpisy.setConnection(context.Connection);
            if (!predpisy.UlozPredpisy(davka))
                return false;
            davka.clear();
        }
    }
    return true;
}

bool VytvorPlatby(SampleContext& context)
{
    EntityTransaction transaction(context.Connection);
    int doklad = 0;
    QString preplatek;
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        const Jednotka& jednotka = context.Jednotky.at(i);
        for (int mesic = 1; mesic <= jednotka.Predepsano.size(); ++mesic) {
            const Placeni jak = JakPlati(context, i, mesic);
            if (jak.Chybi)
                continue;
            cPrijatePlatbyItem platba;
            platba.setNajemnikID(jednotka.Najemnik);
            platba.setObdobi(Obdobi(context.Size.Rok, mesic));
            // A late payment arrives early in the next month (December's still in December).
            platba.setDatum(jak.Pozde ? (mesic < 12 ? QDate(context.Size.Rok, mesic + 1, 3) : QDate(context.Size.Rok, 12, 28))
                                      : QDate(context.Size.Rok, mesic, 1 + (i + mesic) % 14));
            platba.setCastka(jednotka.Predepsano.at(mesic - 1) + vb::Currency::fromUnits(jak.Navic));
            platba.setMena(QStringLiteral("CZK"));
            platba.setVS(jednotka.VS);
            Doklad(platba, i, mesic, ++doklad, context);
            platba.setVystavil(QStringLiteral("Ukázka"));
            if (!platba.Insert(*context.Connection))
                return false;
            if (jak.Navic != 0)
                preplatek = platba.Doklad();
        }
    }

    if (!NeznamaPlatbaSIPO(context))
        return false;
    if (!context.Size.Parovat)
        return transaction.Commit();
    return SparujPlatby(context, preplatek, true) && transaction.Commit();
}

bool SparujPlatby(SampleContext& context, const QString& preplatek, bool dvojitaPlatba)
{
    // The matching of the payments screen; an overpayment it leaves for the clerk, who puts
    // the whole of it on its prescription.
    cPrijatePlatby platby;
    platby.setConnection(context.Connection);
    if (!platby.NactiNeprirazenePlatby())
        return false;
    for (const auto& held : platby) {
        const auto platba = cPrijatePlatby::Typed(held);
        if (platba->Doklad() != preplatek)
            continue;
        const auto predpis = Neuhrazeny(context, platba->NajemnikID(), platba->Obdobi());
        if (!predpis || !Prirad(context, platby, platba, {{predpis, platba->Castka()}}))
            return false;
    }
    return !dvojitaPlatba || DvojitaPlatba(context, platby);
}

bool VytvorUpominku(SampleContext& context)
{
    // Unmatched, every prescription is still due: nobody to single out.
    if (!context.Size.Parovat)
        return true;
    const CasVPribehu cas(context, 28, QTime(9, 30));
    cUpominky upominky;
    upominky.setConnection(context.Connection);
    upominky.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
    upominky.setPodminka(kvrUpominkyPodminka_VsechnyNedoplatky);
    upominky.setPenale(kvrUpominkyPenale_Promile);
    // The office charges the rate of the regulation in force in every run.
    upominky.setPenalePromile(float(vb::CDbl(cPoplatekZProdleni::VychoziPromile())));
    upominky.VytvorUpominky();
    // The payer who owes the most months gets the reminder.
    std::shared_ptr<cUpominkyItem> nejvetsi;
    for (const auto& held : upominky) {
        const auto upominka = cUpominky::Typed(held);
        if (!nejvetsi || upominka->Polozek() > nejvetsi->Polozek())
            nejvetsi = upominka;
    }
    if (!nejvetsi)
        return true;
    nejvetsi->setItemCheck(true);
    nejvetsi->setZpracoval(QStringLiteral("Ukázka"));
    return upominky.SaveData(NewGuidString(), QStringLiteral("Upomínka"),
                             QStringLiteral("Dovolujeme si vás upozornit, že evidujeme neuhrazené předpisy uvedené níže. "
                                            "Žádáme vás o jejich úhradu do 15 dnů."));
}

} // namespace samplegen
