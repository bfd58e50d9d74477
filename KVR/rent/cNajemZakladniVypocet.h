#pragma once
// The base rent of a flat worked out from what the base-rent dialog shows: the previous rate
// and the growth give the rate per m², the rate and the floor area the base, the base and the
// three percentages their amounts, the amounts their total and the total the rent in whole
// crowns. Each step reads the texts it needs, skips one that holds no number and writes what it
// computes as the dialog shows it; a change flows on down the chain to the rent.
#include "platform/core/currency/Currency.h"

#include <QString>

class cNajemZakladniVypocet {
public:
    // The rows of the adjustments: the quality discount is subtracted, the others added.
    static constexpr int Kvalita = 0;
    static constexpr int Poloha = 1;
    static constexpr int Prirazka = 2;
    static constexpr int Celkem = 3;   // the total, in UpravaKC only
    static constexpr int VsechnyRadky = -1;

    QString KoefRustu;
    QString NajemM2Old;
    QString NajemM2;
    QString Plocha;
    QString NajemZaklad;
    QString Uprava[3];
    QString UpravaKC[4];
    QString Najemne;
    QString Vybaveni;

    // The boxes a refusal names.
    enum class Pole { Zadne, KoefRustu, NajemM2Old, NajemM2, Plocha, Uprava, UpravaKC, Najemne, Vybaveni };
    struct Odmitnuti {
        QString Zprava;            // empty when nothing is refused
        Pole Box = Pole::Zadne;
        int Radek = 0;             // the row of Uprava and UpravaKC
    };

    // From the rate per m² on (the coefficient or the previous rate changed).
    void VypoctiNajemM2();
    // From the base on (the rate or the floor area changed); stops when either is no number.
    void VypoctiNajemZaklad();
    // The amount of one row, or of every row, from the base and its percentage; then the total.
    void VypoctiUpravyKC(int Radek = VsechnyRadky);
    // The total of the amounts as they stand (typed ones too); then the rent.
    void VypoctiUpravyCelkem();
    // The base and the total rounded to whole crowns.
    void VypoctiZakladniNajemne();

    // Why a box's text is out of sense, empty when it is not (an empty box or no number is left
    // to the other checks): the coefficient and the rates not below 0 (0 is the box not used),
    // the quality discount and the surcharge 0 to 100 %, the position -100 to 100 %, the floor
    // area 0 to 99 999,99 m2.
    static QString KontrolaKoeficientu(const QString& Text);
    static QString KontrolaSazby(const QString& Text);
    static QString KontrolaUpravy(int Radek, const QString& Text);
    static QString KontrolaPlochy(const QString& Text);
    // An amount in Kč: to the haléř (the rates per m² too).
    static QString KontrolaCastky(const QString& Text, const QString& Box);
    // A crown amount of a row: of its percentage's sign and not beyond what the percentage
    // gives of the base (at 0 % nothing, at 10 % of 1 060,50 up to 106,05).
    QString KontrolaUpravyKC(int Radek) const;
    // Every box of the base rent in that order, then the rent not below 0; the first refusal
    // with the box it names.
    Odmitnuti Kontrola() const;

    // A text that reads as a number in the regional format, digit grouping included.
    static bool JeCislo(const QString& Text);
    // The number of a text, 0 when it holds none.
    static float Single(const QString& Text);
    static vb::Currency Castka(const QString& Text);
    // The rate × the growth coefficient and the rate × the floor area: exact in decimal, to the
    // haléř half away from zero (20,10 × 1,05 is 21,11; 21,11 × 50 is 1 055,50).
    static vb::Currency Sazba(vb::Currency NajemM2Old, const QString& KoefRustu);
    static vb::Currency Zaklad(vb::Currency NajemM2, const QString& Plocha);
    // Procento % of Zaklad to the haléř, in decimal.
    static vb::Currency Procento(vb::Currency Zaklad, const QString& Procento);
    // "1 060,50": an amount with digit grouping and two decimals.
    static QString DveDesetiny(double Value);
    static QString DveDesetiny(vb::Currency Value);
    // "1,05": the shortest text of a single-precision number.
    static QString Cislo(float Value);
    // "YYYYMM" of a date text; Jinak when the text is no date.
    static QString Obdobi(const QString& DatumText, const QString& Jinak);
};
