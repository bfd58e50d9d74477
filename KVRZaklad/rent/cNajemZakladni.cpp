/*
 * Prefills new base-rent records, turns the record valid in a month into a prescription line, and
 * explains when that record has fallen behind the flat's data. The two period methods look the
 * record up the same way, by the date ObdobiDatum gives for the period, so the warning speaks of
 * the record that was charged. The discounts and rooms are optional: a collection that was not set
 * is left out of the comparison.
 */
#include "KVRZaklad/rent/cNajemZakladni.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "platform/core/vb/VbConvert.h"
#include "KVRZaklad/rent/enmPouzitDruhuSluzby.h"


cNajemZakladni::TypedPtr cNajemZakladni::CreateItem() const
{
    // Without an earlier record the new item goes back as the base class made it, with no growth
    // coefficient of 1 set.
    const TypedPtr item = Typed(CreateItemBase());
    const TypedPtr latest = ActiveItem();
    if (!latest)
        return item;
    // Both the previous and the current rate start from the latest rate: 50 per m² gives an old
    // rate of 50, a coefficient of 1 and a new rate of 50.
    item->setNajemM2Old(latest->NajemM2());
    // The rate goes on unchanged until the clerk types a growth: a coefficient of 0 would
    // make the rent 0.
    item->setKoefRustu(1.0f);
    // The base amount and the floor area are not among the values carried over.
    item->setNajemM2(latest->NajemM2());
    item->setNajemVybaveni(latest->NajemVybaveni());
    item->setNajem(latest->Najem());
    item->setSlevaKvalita(latest->SlevaKvalita());
    item->setSlevaKvalitaKC(latest->SlevaKvalitaKC());
    item->setPoloha(latest->Poloha());
    item->setPolohaKC(latest->PolohaKC());
    item->setPrirazka(latest->Prirazka());
    item->setPrirazkaKC(latest->PrirazkaKC());
    // A year on; 29 February gives 28 February.
    if (cTimeBoundedItem::IsDate(latest->PlatiOd()))
        item->setPlatiOd(vb::CDate(latest->PlatiOd()).date().addYears(1));
    return item;
}

// Null stands for a failure caught by Trap as well as for a month without a valid record.
std::shared_ptr<cPredpisyPolozkyItem> cNajemZakladni::VytvorPredpis(const QString& Obdobi)
{
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyPolozkyItem>(), [&] {
        const auto valid = GetValid(cNajemneItem::ObdobiDatum(Obdobi));
        if (!valid)
            return std::shared_ptr<cPredpisyPolozkyItem>();
        auto line = std::make_shared<cPredpisyPolozkyItem>();
        line->setPopis(QStringLiteral("Základní nájemné"));
        line->setCastka(valid->Najem());
        line->setDruhSluzby(0);
        line->setPouziti(kvrDruhSluzby_PrimaPlatba);
        line->setJednotkove(false);
        return line;
    });
}

QString cNajemZakladni::Neaktualni(const QString& Obdobi)
{
    return modMain::Trap(Where(QStringLiteral("Neaktualni")), QString(), [&] {
        const auto zaznam = GetValid(cNajemneItem::ObdobiDatum(Obdobi));
        if (!zaznam)
            return QString();
        // The value keeps its own decimals here, while jine decides whether two values count as
        // different: 10 and 10.004 are equal, 10 and 10.5 are not.
        const auto cislo = [](float value) { return vb::CStr(QVariant::fromValue(value)); };
        // Hundredths are what the dialog shows of a percentage or an area.
        const auto jine = [](float a, float b) { return std::abs(double(a) - double(b)) >= 0.005; };
        QStringList rozdily;
        if (m_NajemneSlevy) {
            const char* const nazvy[] = {"sleva za kvalitu", "úprava za polohu", "obchodní přirážka"};
            const float zaznamu[] = {zaznam->SlevaKvalita(), zaznam->Poloha(), zaznam->Prirazka()};
            // The names, the record's values and the kinds asked of m_NajemneSlevy go together by
            // position: index 0 is kind 1, the quality discount. Reordering one array alone would
            // compare unrelated values.
            for (int i = 0; i < 3; ++i) {
                const float platna = m_NajemneSlevy->GetValid(i + 1, Obdobi);
                if (jine(platna, zaznamu[i]))
                    rozdily << QStringLiteral("%1 %2 % místo %3 %").arg(QString::fromUtf8(nazvy[i]), cislo(platna), cislo(zaznamu[i]));
            }
        }
        if (m_Mistnosti && zaznam->PodlahovaPlocha() > 0) {
            // The areas are worked out before the floor area is read, so that it reflects the
            // rooms as they are held now.
            m_Mistnosti->VypoctiPlochyBytu();
            const float plocha = m_Mistnosti->Podlahova_plocha();
            if (jine(plocha, zaznam->PodlahovaPlocha()))
                rozdily << QStringLiteral("podlahová plocha %1 m2 místo %2 m2").arg(cislo(plocha), cislo(zaznam->PodlahovaPlocha()));
        }
        // The differences are joined into one sentence with the valid value first, such as "sleva
        // za kvalitu 10 % místo 5 %" for a record made with 5.
        if (rozdily.isEmpty())
            return QString();
        return QStringLiteral("základní nájemné od %1 nepočítá s platnými údaji (%2), je třeba nový záznam")
            .arg(vb::CDate(zaznam->PlatiOd()).date().toString(QStringLiteral("d.M.yyyy")), rozdily.join(QStringLiteral(", ")));
    });
}
