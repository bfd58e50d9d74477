#pragma once
// How a passport attribute value shows in a card's list of values and how a typed answer
// becomes a new value, by the value's type.
#include "KVRZaklad/passports/cPasportValue.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace modPasportHodnoty {

// The list's text of a value: numbers and texts as text, money in "Standard", dates in
// "Short Date", yes-or-no as "a n o" / "n e", a table "viz tabulka"; Null and Empty give "".
QString HodnotaText(const QVariant& Value, VarType_Const Typ);
// "a n o" for a true value, "n e" for a false one, "" for Null.
QString BooleanText(const QVariant& Value);

// The input box's prompt for a row: its caption and, with a unit, " [unit]".
QString Prompt(const QString& Caption, const QVariant& Rozmer);
// Whether the type is edited in the input box (whole and decimal numbers, money, dates, text).
bool UsesInputBox(VarType_Const Typ);
// What the input box proposes for the current value.
QString Proposal(const QVariant& Value, VarType_Const Typ);

struct Vysledek {
    enum Stav { Beze, Zmena, SpatnyFormat };
    Stav stav = Beze;
    QVariant value;   // the new value (Zmena)
    QString text;     // the row's text afterwards (Zmena)
};

// The answer of the input box for a value of an input-box type. A cancelled box (nullopt)
// changes nothing. An empty answer empties a number, money or date and leaves a text as it
// was; an answer that is no number (no date) is a format error.
Vysledek Prijmi(VarType_Const Typ, const std::optional<QString>& Odpoved);
// A memo confirmed in its dialog: Null for an empty text, else the text trimmed.
QVariant MemoValue(const QString& Text);

} // namespace modPasportHodnoty
