#include "tools/samplegen/lib/SampleLedger.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/enmUpominky.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/guid/modGUID.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

QString Obdobi(int rok, int mesic)
{
    return QStringLiteral("%1%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0'));
}

// The unit's prescriptions of the year, made from its rent as the monthly run makes them.
bool PredpisyJednotky(SampleContext& context, Jednotka& jednotka, QList<std::shared_ptr<cPredpisyItem>>& predpisy)
{
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const auto predpis =
            jednotka.Najemne->VytvorPredpis(Obdobi(context.Size.Rok, mesic), jednotka.VS, context.Najemnici.get());
        if (!predpis)
            return false;
        predpis->setSplatno(QDate(context.Size.Rok, mesic, 15));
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

// How a unit pays: the months it misses, its late months, and one overpayment in the agenda.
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
    else if (context.Size.Podrobnosti) {
        // A few payers miss the last months of the year; one owes a whole quarter.
        p.Chybi = (jednotka % 11 == 4 && mesic == 12) || (jednotka == 7 && mesic >= 10);
        p.Pozde = jednotka % 5 == 2 && mesic % 3 == 0;
        p.Navic = jednotka == 0 && mesic == 6 ? 500 : 0;
    }
    return p;
}

} // namespace

bool VytvorPredpisy(SampleContext& context)
{
    // A building at a time, as one monthly run each, so that no run holds the whole year.
    QList<std::shared_ptr<cPredpisyItem>> davka;
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        if (!PredpisyJednotky(context, context.Jednotky[i], davka))
            return false;
        const bool posledniVDome = i + 1 == context.Jednotky.size()
                                || context.Jednotky.at(i + 1).Dum != context.Jednotky.at(i).Dum;
        if (posledniVDome) {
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
            platba.setDatum(QDate(context.Size.Rok, mesic, jak.Pozde ? 28 : 1 + (i + mesic) % 14));
            platba.setCastka(jednotka.Predepsano.at(mesic - 1) + vb::Currency::fromUnits(jak.Navic));
            platba.setMena(QStringLiteral("CZK"));
            platba.setVS(jednotka.VS);
            platba.setDoklad(QStringLiteral("BV%1").arg(++doklad, 6, 10, QLatin1Char('0')));
            platba.setPopis(QStringLiteral("Platba nájemného"));
            platba.setVystavil(QStringLiteral("Ukázka"));
            if (!platba.Insert(*context.Connection))
                return false;
            if (jak.Navic != 0)
                preplatek = platba.Doklad();
        }
    }

    if (!context.Size.Parovat)
        return transaction.Commit();
    return SparujPlatby(context, preplatek) && transaction.Commit();
}

bool SparujPlatby(SampleContext& context, const QString& preplatek)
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
        cPredpisy kandidati;
        kandidati.setConnection(context.Connection);
        if (!kandidati.NactiNeuhrazene(QString(), 0, platba->NajemnikID(), platba->Obdobi(), nullptr, true)
            || kandidati.Count() != 1)
            return false;
        const auto predpis = cPredpisy::Typed(kandidati.Items().front());
        cPredpisyPlatby vazby;
        vazby.setConnection(context.Connection);
        auto vazba = vazby.CreateItem();
        vazba->setPredpis(predpis->ID());
        vazba->setPlatba(platba->ID());
        vazba->setUhrada(platba->Castka());
        vazby.Add(vazba, vazba->Key());
        platba->setPredpisID(predpis->ID());
        platba->setPasportID(predpis->Pasport());
        if (!vazby.QuickInsert() || !vazby.AktualizujPredpisy() || !platby.SaveData(platba->Key()))
            return false;
    }
    return true;
}

bool VytvorUpominku(SampleContext& context)
{
    // Unmatched, every prescription is still due: nobody to single out.
    if (!context.Size.Parovat)
        return true;
    cUpominky upominky;
    upominky.setConnection(context.Connection);
    upominky.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
    upominky.setPodminka(kvrUpominkyPodminka_VsechnyNedoplatky);
    upominky.setPenale(kvrUpominkyPenale_Promile);
    upominky.setPenalePromile(0.5f);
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
                             QStringLiteral("Dovolujeme si Vás upozornit, že evidujeme neuhrazené předpisy nájemného "
                                            "a záloh na služby. Žádáme Vás o jejich úhradu do 15 dnů."));
}

} // namespace samplegen
