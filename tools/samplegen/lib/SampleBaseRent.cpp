#include "tools/samplegen/lib/SampleBaseRent.h"

#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/enmNajemneSlevyUrceni.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbRound.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

constexpr int kBaseRentFlats = 10;     // flats with a history
constexpr int kBaseRentEvery = 4;      // every fourth flat from the second
constexpr float kBaseRentGrowth = 1.05f;

// The earlier record of the flat, ended the day before the current one starts; the current
// one grew from its rate by the coefficient.
bool BaseRentHistory(SampleContext& context, const Jednotka& jednotka, const cNajemZakladniItem& current)
{
    const vb::Currency previous = vb::Currency::fromDouble(vb::RoundHalfAway(current.NajemM2().toDouble() / kBaseRentGrowth, 2));
    if (!context.Connection->Execute(QStringLiteral("UPDATE NajemZakladni SET KoefRustu = %1, NajemM2Old = %2 WHERE ID = %3")
                                         .arg(jet::numberLiteral(QVariant(double(kBaseRentGrowth))).value_or(QStringLiteral("1")),
                                              jet::numberLiteral(QVariant(previous.toDouble())).value_or(QStringLiteral("0")))
                                         .arg(current.ID())))
        return false;
    const auto zakladni = ZaJednotku<cNajemZakladni>(context, jednotka.Pasport);
    auto item = zakladni->CreateItem();
    item->setPlatiOd(context.Od().addYears(-1));
    item->setPlatiDo(context.Od().addDays(-1));
    item->setKoefRustu(1);
    item->setNajemM2(previous);
    item->setNajemM2Old(previous);
    item->setPodlahovaPlocha(jednotka.Plocha);
    const vb::Currency zaklad = vb::Currency::fromDouble(vb::RoundHalfAway(previous.toDouble() * jednotka.Plocha, 2));
    item->setNajemZaklad(zaklad);
    item->setNajem(zaklad.roundHalfAway(0));
    item->setPoznamka(QStringLiteral("Nájemné před zvýšením"));
    zakladni->Add(item, item->Key());
    return Uloz(context, *zakladni);
}

bool BaseRentSurcharges(SampleContext& context, const Jednotka& jednotka)
{
    const auto slevy = ZaJednotku<cNajemneSlevy>(context, jednotka.Pasport);
    const auto pridej = [&](const QString& popis, float procento, const QDate& od, const QDate& doDne) {
        auto item = slevy->CreateItem();
        item->setPopis(popis);
        item->setUrceniSlevy(kvrNajemneSlevyUrceni_ObchodniPrirazka);
        item->setProcento(procento);
        item->setPlatiOd(od);
        if (doDne.isValid())
            item->setPlatiDo(doDne);
        slevy->Add(item, item->Key());
    };
    pridej(QStringLiteral("Přirážka za provozovnu"), 5, context.Od().addYears(-1), context.Od().addDays(-1));
    pridej(QStringLiteral("Obchodní přirážka"), 8, context.Od(), QDate());
    return Uloz(context, *slevy);
}

} // namespace

bool DoplnZakladniNajemne(SampleContext& context)
{
    int byty = 0;
    int doplneno = 0;
    for (const Jednotka& jednotka : context.Jednotky) {
        if (!jednotka.Byt || !jednotka.Zakladni || byty++ % kBaseRentEvery != 1)
            continue;
        const auto current = jednotka.Zakladni->ActiveItem();
        if (!current || current->ID() == 0)
            continue;
        if (!BaseRentHistory(context, jednotka, static_cast<const cNajemZakladniItem&>(*current))
            || !BaseRentSurcharges(context, jednotka))
            return false;
        if (++doplneno == kBaseRentFlats)
            break;
    }
    return true;
}

} // namespace samplegen
