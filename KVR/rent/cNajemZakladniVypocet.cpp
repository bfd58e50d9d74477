/*
 * Checks the dialog's texts and works out the rent from them in a chain of steps. The steps share
 * no numbers, only the text members: each one parses what the step before it wrote and then calls
 * the next, so a change can enter the chain at any point. The arithmetic is done in Currency, not
 * in floating point. Kontrola runs the checks on the same texts and changes nothing.
 */
#include "KVR/rent/cNajemZakladniVypocet.h"

#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/currency/MoneyText.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QDate>
#include <QStringList>
#include <limits>
#include <optional>

namespace {

// The number of a text when it holds one, else nothing.
std::optional<double> VypocetCislo(const QString& Text)
{
    if (!cNajemZakladniVypocet::JeCislo(Text))
        return std::nullopt;
    // A text can pass as numeric and still fail to convert, for instance when it is out of range;
    // it then counts as no number.
    try {
        return vb::CDbl(QVariant(Text));
    } catch (...) {
        return std::nullopt;
    }
}

// Stands for "no upper limit" in the range checks.
constexpr double kBezMeze = std::numeric_limits<double>::max();

// Gives the message only for a number outside Od to Do, both ends included. A text without a
// number passes, so 100 and "" are accepted for a 0 to 100 box and 100,5 is refused.
QString VypocetMimo(const QString& Text, double Od, double Do, const char* Zprava)
{
    const auto cislo = VypocetCislo(Text);
    if (!cislo || (*cislo >= Od && *cislo <= Do))
        return QString();
    return QString::fromUtf8(Zprava);
}

} // namespace

QString cNajemZakladniVypocet::KontrolaKoeficientu(const QString& Text)
{
    return VypocetMimo(Text, 0, kBezMeze, "Koeficient růstu nájemného nesmí být záporný !");
}

QString cNajemZakladniVypocet::KontrolaSazby(const QString& Text)
{
    return VypocetMimo(Text, 0, kBezMeze, "Nájem za 1 m2 nesmí být záporný !");
}

QString cNajemZakladniVypocet::KontrolaUpravy(int Radek, const QString& Text)
{
    switch (Radek) {
    case Kvalita: return VypocetMimo(Text, 0, 100, "Sleva za kvalitu musí být v rozsahu 0 až 100 % !");
    case Poloha: return VypocetMimo(Text, -100, 100, "Úprava za polohu musí být v rozsahu -100 až 100 % !");
    default: return VypocetMimo(Text, 0, 100, "Obchodní přirážka musí být v rozsahu 0 až 100 % !");
    }
}

QString cNajemZakladniVypocet::KontrolaPlochy(const QString& Text)
{
    return VypocetMimo(Text, 0, 99999.99, "Podlahová plocha musí být v rozsahu 0 až 99 999,99 m2 !");
}

QString cNajemZakladniVypocet::KontrolaCastky(const QString& Text, const QString& Box)
{
    if (!JeCislo(Text) || !vb::MoneyText::beyondHaler(Text))
        return QString();
    return vb::MoneyText::refusal(Text, Box);
}

// Radek must be Kvalita, Poloha or Prirazka, as Uprava and the names below have no entry for the
// total. With a base of 1 060,50 and -10 % the limit is -106,05: an amount of -100 passes, 100
// fails on its sign and -110 on its size.
QString cNajemZakladniVypocet::KontrolaUpravyKC(int Radek) const
{
    if (!JeCislo(UpravaKC[Radek]))
        return QString();
    const vb::Currency castka = Castka(UpravaKC[Radek]);
    // A percentage that is no number counts as 0, so the limit is 0 and only a zero amount gets
    // through.
    const vb::Currency mez = Procento(Castka(NajemZaklad), JeCislo(Uprava[Radek]) ? Uprava[Radek] : QStringLiteral("0"));
    const bool znamenko = castka.isZero() || castka.sign() == mez.sign();
    if (znamenko && castka.abs() <= mez.abs())
        return QString();
    const char* const nazvy[] = {"Sleva za kvalitu", "Úprava za polohu", "Obchodní přirážka"};
    return QStringLiteral("%1 v Kč musí mít znaménko svého procenta a nesmí přesáhnout částku, kterou dává procento ze "
                          "základního nájemného (%2 Kč) !")
        .arg(QString::fromUtf8(nazvy[Radek]), DveDesetiny(mez));
}

cNajemZakladniVypocet::Odmitnuti cNajemZakladniVypocet::Kontrola() const
{
    const QString najemne = QStringLiteral("Nájemné");
    // The order decides which refusal the user sees, since the first non-empty message wins. A
    // row's percentage is checked before the amount that is measured against it. Every check runs
    // while the list is built, so each must cope with texts that another one refuses.
    const QList<Odmitnuti> kontroly{
        {KontrolaKoeficientu(KoefRustu), Pole::KoefRustu},
        {KontrolaSazby(NajemM2Old), Pole::NajemM2Old},
        {KontrolaCastky(NajemM2Old, QStringLiteral("Nájem za 1 m2 (původní)")), Pole::NajemM2Old},
        {KontrolaSazby(NajemM2), Pole::NajemM2},
        {KontrolaCastky(NajemM2, QStringLiteral("Nájem za 1 m2 (platný)")), Pole::NajemM2},
        {KontrolaPlochy(Plocha), Pole::Plocha},
        {KontrolaUpravy(Kvalita, Uprava[Kvalita]), Pole::Uprava, Kvalita},
        {KontrolaCastky(UpravaKC[Kvalita], QStringLiteral("Sleva za kvalitu")), Pole::UpravaKC, Kvalita},
        {KontrolaUpravyKC(Kvalita), Pole::UpravaKC, Kvalita},
        {KontrolaUpravy(Poloha, Uprava[Poloha]), Pole::Uprava, Poloha},
        {KontrolaCastky(UpravaKC[Poloha], QStringLiteral("Úprava za polohu")), Pole::UpravaKC, Poloha},
        {KontrolaUpravyKC(Poloha), Pole::UpravaKC, Poloha},
        {KontrolaUpravy(Prirazka, Uprava[Prirazka]), Pole::Uprava, Prirazka},
        {KontrolaCastky(UpravaKC[Prirazka], QStringLiteral("Obchodní přirážka")), Pole::UpravaKC, Prirazka},
        {KontrolaUpravyKC(Prirazka), Pole::UpravaKC, Prirazka},
        {VypocetMimo(Najemne, 0, kBezMeze, "Základní nájemné nesmí být záporné !"), Pole::Najemne},
        {KontrolaCastky(Najemne, najemne), Pole::Najemne},
        {KontrolaCastky(Vybaveni, QStringLiteral("Vybavení bytu")), Pole::Vybaveni},
    };
    for (const Odmitnuti& k : kontroly) {
        if (!k.Zprava.isEmpty())
            return k;
    }
    return {};
}

bool cNajemZakladniVypocet::JeCislo(const QString& Text)
{
    // Blank text is ruled out first, whatever IsNumeric makes of it.
    return !Text.trimmed().isEmpty() && vb::IsNumeric(QVariant(Text));
}

float cNajemZakladniVypocet::Single(const QString& Text)
{
    try {
        return JeCislo(Text) ? vb::CSng(QVariant(Text)) : 0.0f;
    } catch (...) {
        return 0.0f;   // out of range reads as no number
    }
}

// Gives zero both for a text without a number and for one that Currency cannot hold; callers that
// must tell zero from nothing ask JeCislo first.
vb::Currency cNajemZakladniVypocet::Castka(const QString& Text)
{
    try {
        return JeCislo(Text) ? vb::CCur(QVariant(Text)) : vb::Currency();
    } catch (...) {
        return vb::Currency();
    }
}

vb::Currency cNajemZakladniVypocet::Procento(vb::Currency Zaklad, const QString& Procento)
{
    // Both at four decimals: the exact product, to the haléř half away from zero.
    const __int128 product = __int128(Zaklad.raw()) * Castka(Procento).raw();
    // Each raw value carries a factor of 10 000, so the product carries 100 000 000. The
    // percentage takes a further division by 100 and haléře a multiplication by 100, which cancel
    // out. For 10 % of 1 060,50 that is 10605000 * 100000 / 100000000 = 10605 haléře. The 128-bit
    // type keeps the product from overflowing 64 bits.
    constexpr __int128 divisor = __int128(vb::Currency::Scale) * 100 * 100;
    // Integer division cuts toward zero, so half the divisor is added to the absolute value and
    // the sign put back: 10 % of 0,05 gives 0,01 and of -0,05 gives -0,01.
    const __int128 halere = product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
    // One haléř is 100 raw units at four decimals.
    return vb::Currency::fromRaw(qint64(halere * 100));
}

vb::Currency cNajemZakladniVypocet::Sazba(vb::Currency NajemM2Old, const QString& KoefRustu)
{
    return vb::MulDiv(NajemM2Old, Castka(KoefRustu), 1, 2, vb::Rounding::HalfAway);
}

vb::Currency cNajemZakladniVypocet::Zaklad(vb::Currency NajemM2, const QString& Plocha)
{
    return vb::MulDiv(NajemM2, Castka(Plocha), 1, 2, vb::Rounding::HalfAway);
}

QString cNajemZakladniVypocet::DveDesetiny(double Value)
{
    return vb::Format(QVariant(Value), QStringLiteral("Standard"));
}

QString cNajemZakladniVypocet::DveDesetiny(vb::Currency Value)
{
    return vb::Format(QVariant::fromValue(Value), QStringLiteral("Standard"));
}

QString cNajemZakladniVypocet::Cislo(float Value)
{
    return vb::CStr(QVariant::fromValue(Value));
}

// A date text read as 5 March 2024 gives "202403". Blank text goes straight to Jinak without a
// conversion.
QString cNajemZakladniVypocet::Obdobi(const QString& DatumText, const QString& Jinak)
{
    const auto datum = DatumText.trimmed().isEmpty() ? std::nullopt : vb::TryCDate(QVariant(DatumText));
    return datum && datum->date().isValid() ? datum->date().toString(QStringLiteral("yyyyMM")) : Jinak;
}

// When the coefficient or the previous rate is no number, the rate in NajemM2 stays as it is and
// the rest of the chain still runs from it.
void cNajemZakladniVypocet::VypoctiNajemM2()
{
    if (JeCislo(KoefRustu) && JeCislo(NajemM2Old)) {
        try {
            NajemM2 = DveDesetiny(Sazba(Castka(NajemM2Old), KoefRustu));
        } catch (...) {
            // a product out of range leaves the rate as it was
        }
    }
    VypoctiNajemZaklad();
}

void cNajemZakladniVypocet::VypoctiNajemZaklad()
{
    if (!JeCislo(NajemM2) || !JeCislo(Plocha))
        return;
    try {
        NajemZaklad = DveDesetiny(Zaklad(Castka(NajemM2), Plocha));
    } catch (...) {
        // Ends the chain here, so the base, the amounts and the rent all keep their former texts.
        return;
    }
    VypoctiUpravyKC(VsechnyRadky);
}

void cNajemZakladniVypocet::VypoctiUpravyKC(int Radek)
{
    for (int i = Kvalita; i <= Prirazka; ++i) {
        // A skipped row keeps the amount it has, and that amount still goes into the total below.
        if ((Radek != VsechnyRadky && Radek != i) || !JeCislo(NajemZaklad) || !JeCislo(Uprava[i]))
            continue;
        UpravaKC[i] = DveDesetiny(Procento(Castka(NajemZaklad), Uprava[i]));
    }
    VypoctiUpravyCelkem();
}

void cNajemZakladniVypocet::VypoctiUpravyCelkem()
{
    vb::Currency celkem;
    for (int i = Kvalita; i <= Prirazka; ++i) {
        if (!JeCislo(UpravaKC[i]))
            continue;
        const vb::Currency castka = Castka(UpravaKC[i]);
        // The discount is held as a positive amount and changes sign only here: 106,05 with 50,00
        // and 20,00 gives a total of -36,05.
        celkem = i == Kvalita ? celkem - castka : celkem + castka;
    }
    UpravaKC[Celkem] = DveDesetiny(celkem);
    VypoctiZakladniNajemne();
}

void cNajemZakladniVypocet::VypoctiZakladniNajemne()
{
    const vb::Currency soucet = Castka(NajemZaklad) + Castka(UpravaKC[Celkem]);
    // Only this last step rounds to whole crowns: 1 055,50 and -36,05 make 1 019,45 and the rent 1
    // 019,00, while 1 055,50 alone gives 1 056,00.
    Najemne = DveDesetiny(soucet.roundHalfAway(0));
}
