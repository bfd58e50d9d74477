/*
 * Turns the texts typed in the wizard into numbers, warnings and corrected texts, and hands the
 * choices to the reminders. Cislo decides what counts as a number for days and per mille and for
 * the correcting methods, while amounts of money are parsed as currency. Nastav does not rely on
 * the boxes having been corrected: it parses the texts again and puts 0 for what it cannot use.
 */
#include "KVRZaklad/payments/cUpominkyZadani.h"

#include "KVRZaklad/payments/cUpominky.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <cmath>

namespace {

vb::Currency ZadaniCastka(const QString& text)
{
    // Text that is no amount becomes zero here instead of an error.
    const auto amount = vb::Currency::fromText(text.trimmed());
    return amount ? *amount : vb::Currency();
}

} // namespace

std::optional<double> cUpominkyZadani::Cislo(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto number = vb::TryCDbl(trimmed);
    // Infinity and NaN are refused too, so callers can compare and convert the result as an
    // ordinary number.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

QString cUpominkyZadani::KontrolaDnu(const QString& text)
{
    const auto dny = Cislo(text);
    if (!dny)
        return QStringLiteral("Musí být uveden počet dní !");
    // 4,9 is refused, 5 passes.
    if (*dny < 5)
        return QStringLiteral("Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!");
    return QString();
}

QString cUpominkyZadani::OpravPromile(const QString& text)
{
    const auto value = Cislo(text);
    // A usable text is returned as typed, not reformatted.
    return value && *value > 0 ? text : QStringLiteral("0,0");
}

QString cUpominkyZadani::OpravPenale(const QString& text)
{
    const auto value = Cislo(text);
    return value && *value > 0 ? text : QStringLiteral("0,00");
}

QString cUpominkyZadani::OpravPodminku(const QString& text)
{
    const auto value = Cislo(text);
    // Unlike the two corrections above, zero typed by the clerk is kept.
    return value && *value >= 0 ? text : QStringLiteral("0,00");
}

void cUpominkyZadani::Nastav(cUpominky& Upominky) const
{
    Upominky.setVyber(Vyber);
    Upominky.setSplatnostDen(SplatnostDen);
    if (Vyber == kvrUpominkyVyber_StarsiNez) {
        const auto dny = Cislo(Dny);
        // The fraction is cut off, so 30,7 gives 30; no number, or 100000 and more, gives 0.
        Upominky.setDny(dny && *dny < 100000 ? int(*dny) : 0);
    } else if (Vyber == kvrUpominkyVyber_DleObjektu) {
        Upominky.setPasport(Pasport);
    }
    Upominky.setPodminka(Podminka);
    // Each condition has its own box; with neither of these two chosen the amount is not set at
    // all.
    if (Podminka == kvrUpominkyPodminka_NedoplatkyZaObjekt)
        Upominky.setPodminkaCastka(ZadaniCastka(PodminkaObjekt));
    else if (Podminka == kvrUpominkyPodminka_NedoplatkyJednotlive)
        Upominky.setPodminkaCastka(ZadaniCastka(PodminkaJednotlive));
    Upominky.setPenale(Penale);
    if (Penale == kvrUpominkyPenale_Promile) {
        const auto promile = Cislo(Promile);
        // Only values above 0 and below 1000 pass: 2,5 is handed on, 1000 becomes 0.
        Upominky.setPenalePromile(promile && *promile > 0 && *promile < 1000 ? float(*promile) : 0.0f);
        Upominky.setPenaleMinimum(PenaleMinimum);
    } else if (Penale == kvrUpominkyPenale_PevnaCast) {
        Upominky.setPenaleCastka(ZadaniCastka(PenaleCastka));
    }
}
