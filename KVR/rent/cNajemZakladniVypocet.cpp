#include "KVR/rent/cNajemZakladniVypocet.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"

#include <QDate>

namespace {

// Every rounding of the chain goes through the program's one half-away routine.
double VypocetRound(double Value, int Places)
{
    return modUtils::Round(QVariant(Value), Places).toDouble();
}

} // namespace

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
