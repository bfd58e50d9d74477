#pragma once
// The texts of a reminder run: the letter's text as it is stored (the greeting goes after the
// table, the penalty's terms close the text), the rate read back from a stored text, and the
// name of each stored run in the list of runs (its number, day and time, and rate).
#include "platform/core/currency/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class cUpominkyBehy {
public:
    // The opening words of the penalty's terms in a stored letter.
    static QString UvodPodminek() { return QStringLiteral("Poplatek z prodlení: "); }
    // The terms of a penalty method (enmUpominkyPenale) with its rate and least amount for each
    // begun month, or its daily amount; empty for none.
    static QString PodminkyPenale(int Penale, float PenalePromile, vb::Currency PenaleMinimum, const QString& PenaleCastka);
    // The clerk's text without a closing "S pozdravem" (the letter puts it after the table),
    // followed by the terms.
    static QString TextDopisu(const QString& Text, const QString& Podminky);
    // "2,5 ‰", "10,00 Kč denně", or "" for a text without terms.
    static QString Sazba(const QString& TextUpominka);
    // The rows of SeznamUpominek (date, key, first ID, text): "č. 2 · 28.12.2026 10:15 · 2,5 ‰", the
    // runs numbered in the order they were made.
    static QStringList Popisy(const QList<QVariantList>& Behy);
};
