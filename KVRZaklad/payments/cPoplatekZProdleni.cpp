/*
 * Fills in defaults for the regulation, rate and least fee when the settings are blank, and builds
 * the explanatory sentence from the result. Because the constructor settles the defaults, Vyklad
 * needs no checks of its own.
 */
#include "KVRZaklad/payments/cPoplatekZProdleni.h"

#include "platform/core/vb/VbFormat.h"

#include <QVariant>

namespace {

vb::Currency PoplatekMinimum(const QString& Text)
{
    // "-10" is read as an amount but fails the comparison, so it yields the default 10 Kč; "0"
    // passes and is kept.
    const auto typed = vb::Currency::fromText(Text.trimmed());
    if (typed && *typed >= vb::Currency())
        return *typed;
    return cPoplatekZProdleni::VychoziMinimumCastka();
}

} // namespace

QString cPoplatekZProdleni::VychoziPredpis()
{
    return QStringLiteral("nařízení vlády č. 351/2013 Sb.");
}

QString cPoplatekZProdleni::VychoziPromile()
{
    return QStringLiteral("1");
}

cPoplatekZProdleni::cPoplatekZProdleni(const QString& Predpis, const QString& Promile, const QString& Minimum)
    : m_Predpis(Predpis.trimmed().isEmpty() ? VychoziPredpis() : Predpis.trimmed()),
      m_Promile(Promile.trimmed().isEmpty() ? VychoziPromile() : Promile.trimmed()),
      m_Minimum(PoplatekMinimum(Minimum))
{
}

bool cPoplatekZProdleni::PlatneMinimum(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return true;
    // The same test as in PoplatekMinimum; if the two drifted apart, a text accepted here could be
    // replaced by the default later.
    const auto typed = vb::Currency::fromText(Text.trimmed());
    return typed && *typed >= vb::Currency();
}

QString cPoplatekZProdleni::MinimumText(vb::Currency Minimum)
{
    // raw() counts ten-thousandths: 25 Kč is 250000, divisible by 10000, so ",00" is cut; 12,50 Kč
    // is 125000 and keeps its decimals.
    QString text = vb::Format(QVariant::fromValue(Minimum), QStringLiteral("Standard"));
    if (Minimum.raw() % 10000 == 0 && text.endsWith(QStringLiteral(",00")))
        text.chop(3);
    return text;
}

QString cPoplatekZProdleni::Vyklad() const
{
    return QStringLiteral("Poplatek z prodlení lze předepsat v případě prodlení s placením nájemného a úhrady za služby "
                          "u bytů. Jeho výši stanoví %1; podle tohoto předpisu činí poplatek z prodlení za každý den "
                          "prodlení %2 promile dlužné částky, nejméně však %3 Kč za každý i započatý měsíc prodlení.")
        .arg(m_Predpis, m_Promile, MinimumText(m_Minimum));
}
