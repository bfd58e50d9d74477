#pragma once
// The legal basis of the fee for late payment and the daily rate it sets, as the office keeps
// them in the agenda's settings: the regulation in force and its rate while nothing is set, so
// that an office follows a later change of the law without waiting for the program.
#include <QString>

class cPoplatekZProdleni {
public:
    // The names of the two settings.
    static QString NastaveniPredpis() { return QStringLiteral("PenalePredpis"); }
    static QString NastaveniPromile() { return QStringLiteral("PenalePromile"); }
    static QString VychoziPredpis();
    static QString VychoziPromile();

    // The stored texts; an empty one stands for its default.
    cPoplatekZProdleni(const QString& Predpis, const QString& Promile);

    const QString& Predpis() const { return m_Predpis; }
    // Per mille of the debt for each day, in Czech notation ("1", "2,5").
    const QString& Promile() const { return m_Promile; }
    // The explanation the reminder wizard shows beside its penalty choices.
    QString Vyklad() const;

private:
    QString m_Predpis;
    QString m_Promile;
};
