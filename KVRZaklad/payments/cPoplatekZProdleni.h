#pragma once
// The legal basis of the fee for late payment, the daily rate and the least fee for each begun
// month it sets, as the office keeps them in the agenda's settings: the regulation in force and
// its figures while nothing is set, so that an office follows a later change of the law without
// waiting for the program.
#include "platform/core/currency/Currency.h"

#include <QString>

class cPoplatekZProdleni {
public:
    // The names of the two settings.
    static QString NastaveniPredpis() { return QStringLiteral("PenalePredpis"); }
    static QString NastaveniPromile() { return QStringLiteral("PenalePromile"); }
    static QString NastaveniMinimum() { return QStringLiteral("PenaleMinimum"); }
    static QString VychoziPredpis();
    static QString VychoziPromile();
    static QString VychoziMinimum() { return MinimumText(VychoziMinimumCastka()); }
    // The least fee the regulation in force sets (its § 4: 10 Kč a begun month).
    static vb::Currency VychoziMinimumCastka() { return vb::Currency::fromUnits(10); }

    // The stored texts; an empty one stands for its default, and so does a minimum that is no
    // amount of 0 or more.
    cPoplatekZProdleni(const QString& Predpis, const QString& Promile, const QString& Minimum);

    const QString& Predpis() const { return m_Predpis; }
    // Per mille of the debt for each day, in Czech notation ("1", "2,5").
    const QString& Promile() const { return m_Promile; }
    // The least fee for each begun month of delay.
    vb::Currency Minimum() const { return m_Minimum; }
    // It in Czech notation, whole crowns without decimals ("25", "12,50").
    static QString MinimumText(vb::Currency Minimum);
    // What the options may store as the minimum: nothing (the regulation's) or an amount of 0
    // or more in Czech notation; "30 Kč", "30,-" or "-10" are none.
    static bool PlatneMinimum(const QString& Text);
    // The explanation the reminder wizard shows beside its penalty choices.
    QString Vyklad() const;

private:
    QString m_Predpis;
    QString m_Promile;
    vb::Currency m_Minimum;
};
