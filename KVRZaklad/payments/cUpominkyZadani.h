#pragma once
// What the reminders wizard reads from its boxes before the reminders are built: the choices
// of its option groups and the typed numbers (Czech notation, "2,5"). A text that is not a
// number is refused or corrected as the clerk leaves its box; whatever is handed on, only a
// number (0 for anything else) reaches the penalty computation.
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/enmUpominky.h"
#include "platform/core/currency/Currency.h"

#include <QString>
#include <optional>

class cUpominky;

class cUpominkyZadani {
public:
    int Vyber = kvrUpominkyVyber_StarsiNez;
    QString Dny = QStringLiteral("30");
    int Pasport = 0;
    int Podminka = kvrUpominkyPodminka_VsechnyNedoplatky;
    QString PodminkaObjekt = QStringLiteral("100,00");
    QString PodminkaJednotlive = QStringLiteral("30");
    int Penale = kvrUpominkyPenale_Nevypocitavat;
    QString Promile = QStringLiteral("2,5");
    QString PenaleCastka = QStringLiteral("2,5");
    // The least per mille penalty for each begun month, as the options keep it.
    vb::Currency PenaleMinimum = cPoplatekZProdleni::VychoziMinimumCastka();
    // The agenda's day of payment, for prescriptions stored without a due date.
    int SplatnostDen = 0;

    // The typed text as a number; none when it is not one.
    static std::optional<double> Cislo(const QString& text);
    // The warning of the days box ("" when it may be left).
    static QString KontrolaDnu(const QString& text);
    // The texts the boxes are given back when the clerk leaves them: per mille and the fixed
    // penalty "0,0"/"0,00" for 0 or less (or no number), a condition amount "0,00" for a
    // negative value or no number; anything else stays as typed.
    static QString OpravPromile(const QString& text);
    static QString OpravPenale(const QString& text);
    static QString OpravPodminku(const QString& text);

    // Hands the choices to the reminders before VytvorUpominky.
    void Nastav(cUpominky& Upominky) const;
};
