#pragma once
// The checks of a person's codes as the clerk types them: a birth number (nine digits before
// 1954, ten with the number divisible by 11 after; the month raised by 50 for women and by 20
// more for numbers of 2004 on) and a postcode of five digits. "00000000" stands for a birth
// number nobody knows and passes.
#include <QDate>
#include <QString>

class cRodneCislo {
public:
    // "" for a valid birth number, else the Czech sentence saying what is wrong with it.
    static QString Chyba(const QString& RodneCislo, const QDate& Dnes);
    // The date of birth a birth number carries; invalid when it carries none.
    static QDate DatumNarozeni(const QString& RodneCislo);
    // "" for an empty or five-digit postcode ("11000" or "110 00"), else the Czech sentence.
    static QString ChybaPSC(const QString& PSC);
    // "" for an empty or ten-digit SIPO connection number, else the Czech sentence.
    static QString ChybaSIPO(const QString& SIPO);
    // "" for an empty company number or one of eight digits whose last is its check digit,
    // else the Czech sentence.
    static QString ChybaICO(const QString& ICO);

    static inline const QString Neznamo = QStringLiteral("00000000");
};
