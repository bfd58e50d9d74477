/*
 * Works out the figures of a settlement, stores or deletes it, and picks its reports. Texts typed
 * by the clerk become amounts, month weights are set on a cVyuctovaniPomery, and RozdelDlePomeru
 * then spreads an item's costs by them, so the weights have to be set first. Uloz and Odstran wrap
 * the settlement in a short-lived cVyuctovani collection on the given connection. PripravOsoby
 * fills the tenant rows the printouts need, and the method of the settlement decides both how that
 * is done and which stretch of the report table SestavyMetody returns.
 */
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"

#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbRound.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace VyuctovaniUpravy {

namespace {

// Indexed from January at 0 to December at 11. The twelve add up to 100, so a weight reads as a
// percentage: of 1000 spread over a whole year January bears 190 and June nothing.
const float kVyhlaska[12] = {19, 16, 14, 9, 2, 0, 0, 0, 1, 8, 14, 17};

// UpravyPrvniSestava and UpravyPocetSestav address this table by position, so a method's rows must
// stay together and in this order. A row inserted anywhere but at the end shifts the start index
// of the methods after it.
const SestavaMetody kUpravySestavy[] = {
    {"NEURCENO_CELKEM", "Celkový přehled vyúčtování za zúčtovací jednotku", Sestava::VyuctovaniNeurcenoCelkem},
    {"NEURCENO_SPOTR", "Celkový přehled vyúčtování za konečné spotřebitele", Sestava::VyuctovaniNeurcenoSpotrebitele},
    {"OSOBY_CELKEM", "Celkový přehled vyúčtování za zúčtovací jednotku", Sestava::VyuctovaniOsobyCelkem},
    {"OSOBY_SPOTR", "Celkový přehled vyúčtování za konečné spotřebitele", Sestava::VyuctovaniOsobySpotrebitele},
    {"PLOCHA_CELKEM", "Celkový přehled vyúčtování za zúčtovací jednotku", Sestava::VyuctovaniPlochaCelkem},
    {"PLOCHA_SPOTR", "Celkový přehled vyúčtování za konečné spotřebitele", Sestava::VyuctovaniPlochaSpotrebitele},
    {"FIXNI_CELKEM", "Celkový přehled vyúčtování za zúčtovací jednotku", Sestava::VyuctovaniFixniCastkaCelkem},
    {"FIXNI_SPOTR", "Celkový přehled vyúčtování za konečné spotřebitele", Sestava::VyuctovaniFixniCastkaSpotrebitele},
    // The even split has overviews of its own.
    {"ROVNOM_CELKEM", "Celkový přehled vyúčtování za zúčtovací jednotku", Sestava::VyuctovaniRovnomerneCelkem},
    {"ROVNOM_SPOTR", "Celkový přehled vyúčtování za konečné spotřebitele", Sestava::VyuctovaniRovnomerneSpotrebitele},
    {"CELKOVYPREHLED", "Celkový přehled vyúčtování TUV za zúčtovací jednotku", Sestava::VyuctovaniTUVCelkem},
    {"SPOTREBITELE", "Celkový přehled vyúčtování TUV za konečné spotřebitele", Sestava::VyuctovaniTUVSpotrebitele},
    {"VYUCTOVANI", "Vyúčtování dle Vyhl. 372/2001 Sb. pro konečné spotřebitele", Sestava::VyuctovaniTUV},
    {"CELKOVYPREHLED", "Celkový přehled vyúčtování dle měřidel za zúčtovací jednotku",
     Sestava::VyuctovaniMeridlaCelkem},
    {"SPOTREBITELE", "Celkový přehled vyúčtování dle měřidel za konečné spotřebitele",
     Sestava::VyuctovaniMeridlaSpotrebitele},
    {"VYUCTOVANI", "Vyúčtování druhu položky pro konečné spotřebitele", Sestava::VyuctovaniMeridla},
};

// Index of the method's first row in kUpravySestavy; -1 marks a method without reports, which
// PripravOsoby also takes to mean that it has no tenant rows. A new method therefore needs a case
// here, in VytvorOsoby and, when it has three reports, in UpravyPocetSestav.
int UpravyPrvniSestava(int Metoda)
{
    switch (Metoda) {
    case kvrDruhSluzbyVyuctovani_Neurceno: return 0;
    case kvrDruhSluzbyVyuctovani_Osoby: return 2;
    case kvrDruhSluzbyVyuctovani_Plocha: return 4;
    case kvrDruhSluzbyVyuctovani_FixniCastka: return 6;
    case kvrDruhSluzbyVyuctovani_Rovnomerne: return 8;
    case kvrDruhSluzbyVyuctovani_TeplaVoda: return 10;
    case kvrDruhSluzbyVyuctovani_MeridlaPomer:
    case kvrDruhSluzbyVyuctovani_MeridlaPrimo: return 13;
    default: return -1;
    }
}

// Hot water and meters offer the statement a tenant receives as well.
int UpravyPocetSestav(int Metoda)
{
    // An unknown method gets 2 as well, so the count means something only after UpravyPrvniSestava
    // has returned an index of 0 or more.
    switch (Metoda) {
    case kvrDruhSluzbyVyuctovani_TeplaVoda:
    case kvrDruhSluzbyVyuctovani_MeridlaPomer:
    case kvrDruhSluzbyVyuctovani_MeridlaPrimo: return 3;
    default: return 2;
    }
}

} // namespace

QString ObdobiText(const QString& Obdobi)
{
    const QString text = Obdobi.trimmed();
    // The test runs on the trimmed text, but a text that fails it is returned with its blanks. The
    // month is not checked: "200313" gives "2003 / 13".
    if (text.size() != 6 || !vb::IsNumeric(text))
        return Obdobi;
    return text.left(4) + QStringLiteral(" / ") + text.mid(4);
}

QString RozsahText(const QString& Od, const QString& Do)
{
    return ObdobiText(Od) + QStringLiteral(" -> ") + ObdobiText(Do);
}

std::optional<vb::Currency> CelkoveNaklady(const QString& Text)
{
    const QString text = Text.trimmed();
    if (text.isEmpty() || !vb::IsNumeric(text))
        return std::nullopt;
    // The double serves only for the sign test; the amount itself is converted from the text, so
    // it does not pass through this double.
    const std::optional<double> value = vb::TryCDbl(text);
    if (!value || *value <= 0)
        return std::nullopt;
    return vb::CCur(text);
}

float VyhlaskaKoeficient(int Mesic)
{
    return Mesic >= 1 && Mesic <= 12 ? kVyhlaska[Mesic - 1] : 0.0f;
}

void NastavDleVyhlasky(cVyuctovaniPomery& Pomery)
{
    for (const auto& held : Pomery) {
        const auto pomer = cVyuctovaniPomery::Typed(held);
        // The month is what follows the four digits of the year: "200311" gives 11 and the weight
        // 14. A text that is no number gives 0 and fails the range test below.
        const int mesic = pomer->Obdobi().mid(4).toInt();
        if (mesic >= 1 && mesic <= 12)
            pomer->setKoeficient(VyhlaskaKoeficient(mesic));
    }
}

void NastavRovnomerne(cVyuctovaniPomery& Pomery)
{
    for (const auto& held : Pomery)
        cVyuctovaniPomery::Typed(held)->setKoeficient(1.0f);
}

vb::Currency NakladyZJednotek(vb::Currency NaJednotku, const QVariant& Mereno)
{
    // Null or empty is caught before CDbl, so an item not measured yet costs 0.
    const double units = vb::isNullOrEmpty(Mereno) ? 0.0 : vb::CDbl(Mereno);
    return NaJednotku * units;
}

// Each share is N × weight / sum of weights. With N = 100, three months of weight 1 and Mist = 2
// each month gets 33.33, together 99.99; a caller that needs the exact total has to deal with the
// remaining 0.01.
void RozdelDlePomeru(const cVyuctovaniPolozkyItem& Polozka, const cVyuctovaniPomery& Pomery, vb::Currency N, int Mist,
                     const std::function<void(int Index)>& Zmena)
{
    // The sum covers all the weights in Pomery, not just those of the item's months. An item with
    // fewer months than Pomery therefore receives less than N. Zero is turned away here because it
    // is the divisor below.
    const float soucet = Pomery.Soucet();
    if (soucet == 0.0f)
        return;
    const auto casti = Polozka.Obdobi().Casti();
    int index = 0;
    for (const auto& held : Polozka.Obdobi()) {
        // Counted before the skip, so Zmena gets the 1-based position among all the item's months,
        // with the parts of months included.
        ++index;
        const auto mesic = cVyuctovaniPolozkyObdobi::Typed(held);
        // A part of a month bears only what the meters measured for its tenant.
        if (casti.contains(mesic))
            continue;
        const auto pomer = Pomery.ObdobiItem(mesic->Obdobi());
        if (!pomer)
            throw vb::VbError(vb::err::ObjectNotSet);
        const double podil = N.toDouble() * double(pomer->Koeficient()) / double(soucet);
        mesic->setNaklady(vb::Currency::fromDouble(vb::RoundHalfAway(podil, Mist)));
        if (Zmena)
            Zmena(index);
    }
}

bool Uloz(cVyuctovaniItem& Vyuctovani, const std::shared_ptr<cConnection>& Connection)
{
    // The store works on a collection of headers; this one holds the header for the save only.
    cVyuctovani hlavicky;
    hlavicky.setConnection(Connection);
    // The deleter does nothing because the caller owns the settlement. The pointer is valid only
    // as long as the caller's object, hence the Clear before returning.
    const std::shared_ptr<cVyuctovaniItem> header(&Vyuctovani, [](cVyuctovaniItem*) { });
    // A new settlement is passed to the store without being in the collection; a stored one is
    // added under its key first.
    if (!Vyuctovani.NewRecord())
        hlavicky.Add(header, header->Key());
    const bool ok = SettlementStore::UlozVyuctovani(hlavicky, header);
    hlavicky.Clear();
    return ok;
}

Odstraneni Odstran(const std::shared_ptr<cConnection>& Connection, int ID)
{
    cVyuctovani hlavicky;
    hlavicky.setConnection(Connection);
    // Anything but exactly one header, a missing ID included, ends as Chyba before a lock is asked
    // for.
    if (!hlavicky.LoadData(0, 0, QString(), QString(), ID, true) || hlavicky.Count() != 1)
        return Odstraneni::Chyba;
    const auto header = hlavicky.Item(1);
    // A true result means the settlement could not be taken for deletion, and it is left alone.
    if (header->LockMe())
        return Odstraneni::Zamceno;
    return hlavicky.DeleteRecord(header->Key()) ? Odstraneni::Odstraneno : Odstraneni::Chyba;
}

namespace {

// The cases match the methods for which UpravyPrvniSestava has an index. Zaokrouhleni matters only
// for the fixed amount and the even split; the other methods ignore it.
bool VytvorOsoby(cVyuctovaniItem& Vyuctovani, int Zaokrouhleni)
{
    switch (Vyuctovani.Metoda()) {
    case kvrDruhSluzbyVyuctovani_Neurceno: return Vyuctovani.CreateOsoby_Neurceno(true, true);
    case kvrDruhSluzbyVyuctovani_Osoby: return Vyuctovani.CreateOsoby_Osoby(true, true);
    case kvrDruhSluzbyVyuctovani_Plocha: return Vyuctovani.CreateOsoby_Plocha(true, true);
    case kvrDruhSluzbyVyuctovani_FixniCastka:
    case kvrDruhSluzbyVyuctovani_Rovnomerne: {
        qint16 mist = qint16(Zaokrouhleni);
        return Vyuctovani.CreateOsoby_FixniRovnomerne(true, true, mist);
    }
    case kvrDruhSluzbyVyuctovani_TeplaVoda: return Vyuctovani.CreateOsobyTUV(true, true);
    case kvrDruhSluzbyVyuctovani_MeridlaPomer:
    case kvrDruhSluzbyVyuctovani_MeridlaPrimo: return Vyuctovani.CreateOsoby_Meridla(true, true);
    default: return false;
    }
}

} // namespace

PripravaOsob PripravOsoby(cVyuctovaniItem& Vyuctovani, int Zaokrouhleni)
{
    cVyuctovaniOsoby* osoby = Vyuctovani.Osoby();
    if (!osoby)
        return {false, QStringLiteral("Vyúčtování nemá načteny nájemníky.")};
    // Rows already in memory are used first, then stored ones, and only when both are missing are
    // they built. Existing rows are not recomputed here, so changed costs show up only once the
    // old rows are gone, which Uloz sees to.
    if (osoby->Count() == 0)
        osoby->LoadData(Vyuctovani.ID());
    if (osoby->Count() != 0)
        return {true, QString()};
    if (UpravyPrvniSestava(Vyuctovani.Metoda()) < 0)
        return {false, QStringLiteral("Způsob vyúčtování nerozpočítává náklady na nájemníky.")};
    if (!VytvorOsoby(Vyuctovani, Zaokrouhleni))
        return {false, QStringLiteral("Rozpočet nákladů na nájemníky se nepodařilo zapsat do souboru dat.")};
    return {true, QString()};
}

QList<SestavaMetody> SestavyMetody(int Metoda)
{
    const int first = UpravyPrvniSestava(Metoda);
    if (first < 0)
        return {};
    QList<SestavaMetody> sestavy;
    // For hot water this copies the rows 10, 11 and 12, for persons the rows 2 and 3.
    for (int i = 0; i < UpravyPocetSestav(Metoda); ++i)
        sestavy << kUpravySestavy[first + i];
    return sestavy;
}

namespace {

// A template because it walks both the QList of one method and the plain array of the whole table.
// The first match wins.
template <class List>
std::optional<Sestava> SestavaZeSeznamu(const List& Seznam, const QString& Key)
{
    for (const SestavaMetody& s : Seznam) {
        if (Key.compare(QLatin1String(s.Key), Qt::CaseInsensitive) == 0)
            return s.Druh;
    }
    return std::nullopt;
}

} // namespace

std::optional<Sestava> SestavaKlice(int Metoda, const QString& Key)
{
    return SestavaZeSeznamu(SestavyMetody(Metoda), Key);
}

std::optional<Sestava> SestavaKlice(const QString& Key)
{
    // Over the whole table the keys shared by hot water and meters find the hot water report,
    // which stands first. For a meter settlement use the overload that takes the method.
    return SestavaZeSeznamu(kUpravySestavy, Key);
}

} // namespace VyuctovaniUpravy
