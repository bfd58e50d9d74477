#include "tools/samplegen/lib/SampleObyvatele.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cConnection.h"
#include "tools/samplegen/lib/SampleContext.h"
#include "tools/samplegen/lib/SamplePassports.h"

namespace samplegen {

namespace {

// Every n-th flat of the large agenda has rooms, equipment and further persons for hot water.
constexpr int kObyvateleKazdyVelky = 25;
// Every n-th flat of the small agenda has further persons for hot water.
constexpr int kObyvateleKazdyMaly = 6;
const QString kObyvateleTeplaVoda = QStringLiteral("02");

// The living rooms of every third chosen flat take a row of the position-influence code book.
bool NastavVlivPolohy(SampleContext& context, const Jednotka& jednotka, int poradi)
{
    cVlivPolohyMistnosti vlivy;
    vlivy.setConnection(context.Connection);
    if (!vlivy.LoadData() || vlivy.Count() == 0)
        return true;
    const int vliv = vlivy.Items().at(poradi % vlivy.Count())->ID();
    return context.Connection->Execute(QStringLiteral("UPDATE Mistnosti SET VlivPolohy = %1 WHERE Pasport = %2 AND Pouziti = %3;")
                                           .arg(vliv)
                                           .arg(jednotka.Pasport)
                                           .arg(kvrMistnostiPouziti_Obytna));
}

// A flat's residents counted apart for hot water: one fewer than live there, at least one.
bool PridejTeplouVodu(SampleContext& context, const Jednotka& jednotka)
{
    const auto pocty = ZaJednotku<cPocetObyvatel>(context, jednotka.Pasport);
    if (!pocty->LoadData(0) || pocty->Count() == 0 || !context.Sluzby.contains(kObyvateleTeplaVoda))
        return true;
    const auto zaznam = pocty->Item(1);
    const auto sluzby = zaznam->OsobySluzby();
    auto radek = sluzby->CreateItem();
    radek->setDruhSluzby(context.Sluzby.value(kObyvateleTeplaVoda));
    radek->setOsoby(float(qMax(1, jednotka.Osob - 1)));
    radek->setPoznamka(QStringLiteral("student mimo domov"));
    sluzby->Add(radek, radek->Key());
    return Uloz(context, *sluzby);
}

// The first flat's equipment on both sides of the wear period and one piece at a typed rent.
bool PridejVybaveniPrvnihoBytu(SampleContext& context, const Jednotka& jednotka)
{
    const auto vybaveni = ZaJednotku<cVybaveniBytu>(context, jednotka.Pasport);
    const QDate rok(context.Size.Rok, 1, 1);
    const auto stary = Zaznam(context, *vybaveni);
    stary->setPopis(QStringLiteral("Sporák elektrický"));
    stary->setTypVybaveni(2);
    stary->setPocet(1);
    stary->setPorizeni(QDate(2001, 4, 1));
    stary->setPorCena(vb::Currency::fromUnits(8500));
    stary->setOpotrebeni(10.0f);
    stary->setNajemneKS(stary->VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, QVariant(rok)));
    stary->setNajemne(stary->NajemneKS());
    const auto vlastni = Zaznam(context, *vybaveni);
    vlastni->setPopis(QStringLiteral("Pračka"));
    vlastni->setTypVybaveni(5);
    vlastni->setPocet(2);
    vlastni->setPorizeni(QDate(context.Size.Rok - 2, 9, 1));
    vlastni->setPorCena(vb::Currency::fromUnits(12000));
    vlastni->setOpotrebeni(10.0f);
    vlastni->setVlastniHodnota(true);
    vlastni->setNajemneKS(vb::Currency::fromUnits(90));
    vlastni->setNajemne(vb::Currency::fromUnits(180));
    return Uloz(context, *vybaveni);
}

} // namespace

bool DoplnMistnostiAObyvatele(SampleContext& context)
{
    return modMain::Trap(QStringLiteral("samplegen.DoplnMistnostiAObyvatele"), false, [&] {
        const bool velky = !context.Size.Podrobnosti;
        const int kazdy = velky ? kObyvateleKazdyVelky : 1;
        int byt = -1;
        int vybrany = 0;
        for (const Jednotka& jednotka : context.Jednotky) {
            if (!jednotka.Byt || ++byt % kazdy != 0)
                continue;
            if (velky && !VytvorMistnostiJednotky(context, jednotka))
                return false;
            if (vybrany % 3 == 0 && !NastavVlivPolohy(context, jednotka, vybrany / 3))
                return false;
            if ((velky || byt % kObyvateleKazdyMaly == 0) && !PridejTeplouVodu(context, jednotka))
                return false;
            ++vybrany;
        }
        const Jednotka* prvni = PrvniByt(context);
        return !prvni || PridejVybaveniPrvnihoBytu(context, *prvni);
    });
}

} // namespace samplegen
