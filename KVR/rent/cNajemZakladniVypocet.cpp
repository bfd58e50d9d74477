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
        // Single precision throughout, the division included.
        const float castka = Single(NajemZaklad) * Single(Uprava[i]) / 100.0f;
        UpravaKC[i] = DveDesetiny(VypocetRound(castka, 2));
    }
    VypoctiUpravyCelkem();
}

void cNajemZakladniVypocet::VypoctiUpravyCelkem()
{
    float celkem = 0;
    for (int i = Kvalita; i <= Prirazka; ++i) {
        if (!JeCislo(UpravaKC[i]))
            continue;
        const auto castka = float(Castka(UpravaKC[i]).toDouble());
        celkem = i == Kvalita ? celkem - castka : celkem + castka;
    }
    UpravaKC[Celkem] = DveDesetiny(double(celkem));
    VypoctiZakladniNajemne();
}

void cNajemZakladniVypocet::VypoctiZakladniNajemne()
{
    const vb::Currency soucet = Castka(NajemZaklad) + Castka(UpravaKC[Celkem]);
    Najemne = DveDesetiny(modUtils::Round(QVariant::fromValue(soucet), 0).toDouble());
}
