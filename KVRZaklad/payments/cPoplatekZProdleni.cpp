#include "KVRZaklad/payments/cPoplatekZProdleni.h"

QString cPoplatekZProdleni::VychoziPredpis()
{
    return QStringLiteral("nařízení vlády č. 351/2013 Sb.");
}

QString cPoplatekZProdleni::VychoziPromile()
{
    return QStringLiteral("1");
}

cPoplatekZProdleni::cPoplatekZProdleni(const QString& Predpis, const QString& Promile)
    : m_Predpis(Predpis.trimmed().isEmpty() ? VychoziPredpis() : Predpis.trimmed()),
      m_Promile(Promile.trimmed().isEmpty() ? VychoziPromile() : Promile.trimmed())
{
}

QString cPoplatekZProdleni::Vyklad() const
{
    return QStringLiteral("Poplatek z prodlení lze předepsat v případě prodlení s placením nájemného a úhrady za služby "
                          "u bytů. Jeho výši stanoví %1; podle tohoto předpisu činí poplatek z prodlení za každý den "
                          "prodlení %2 promile dlužné částky.")
        .arg(m_Predpis, m_Promile);
}
