#include "KVR/rent/cNajemZakladniVypocet.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QDate>
#include <QStringList>
#include <limits>
#include <optional>

namespace {

// Every rounding of the chain goes through the program's one half-away routine.
double VypocetRound(double Value, int Places)
{
    return modUtils::Round(QVariant(Value), Places).toDouble();
}

// The number of a text when it holds one, else nothing.
std::optional<double> VypocetCislo(const QString& Text)
{
    if (!cNajemZakladniVypocet::JeCislo(Text))
        return std::nullopt;
    try {
        return vb::CDbl(QVariant(Text));
    } catch (...) {
        return std::nullopt;
    }
}

constexpr double kBezMeze = std::numeric_limits<double>::max();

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

QString cNajemZakladniVypocet::Kontrola() const
{
    QStringList chyby{KontrolaKoeficientu(KoefRustu), KontrolaSazby(NajemM2Old), KontrolaSazby(NajemM2), KontrolaPlochy(Plocha)};
    for (int i = Kvalita; i <= Prirazka; ++i)
        chyby << KontrolaUpravy(i, Uprava[i]);
    chyby << VypocetMimo(Najemne, 0, kBezMeze, "Základní nájemné nesmí být záporné !");
    chyby.removeAll(QString());
    return chyby.isEmpty() ? QString() : chyby.first();
}

bool cNajemZakladniVypocet::JeCislo(const QString& Text)
{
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
    constexpr __int128 divisor = __int128(vb::Currency::Scale) * 100 * 100;
    const __int128 halere = product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
    return vb::Currency::fromRaw(qint64(halere * 100));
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

QString cNajemZakladniVypocet::Obdobi(const QString& DatumText, const QString& Jinak)
{
    const auto datum = DatumText.trimmed().isEmpty() ? std::nullopt : vb::TryCDate(QVariant(DatumText));
    return datum && datum->date().isValid() ? datum->date().toString(QStringLiteral("yyyyMM")) : Jinak;
}

void cNajemZakladniVypocet::VypoctiNajemM2()
{
    if (JeCislo(KoefRustu) && JeCislo(NajemM2Old)) {
        const float sazba = Single(NajemM2Old) * Single(KoefRustu);
        NajemM2 = DveDesetiny(VypocetRound(sazba, 2));
    }
    VypoctiNajemZaklad();
}

void cNajemZakladniVypocet::VypoctiNajemZaklad()
{
    if (!JeCislo(NajemM2) || !JeCislo(Plocha))
        return;
    double plocha = 0;
    try {
        plocha = vb::CDbl(QVariant(Plocha));
    } catch (...) {
        return;
    }
    NajemZaklad = DveDesetiny(VypocetRound(double(Single(NajemM2)) * plocha, 2));
    VypoctiUpravyKC(VsechnyRadky);
}

void cNajemZakladniVypocet::VypoctiUpravyKC(int Radek)
{
    for (int i = Kvalita; i <= Prirazka; ++i) {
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
        celkem = i == Kvalita ? celkem - castka : celkem + castka;
    }
    UpravaKC[Celkem] = DveDesetiny(celkem);
    VypoctiZakladniNajemne();
}

void cNajemZakladniVypocet::VypoctiZakladniNajemne()
{
    const vb::Currency soucet = Castka(NajemZaklad) + Castka(UpravaKC[Celkem]);
    Najemne = DveDesetiny(modUtils::Round(QVariant::fromValue(soucet), 0).toDouble());
}
