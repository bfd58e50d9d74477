#pragma once
// An amount of money as a clerk types it: the forms Currency::fromText reads ("1 234,50",
// "1234.5", "-12"; no "Kč" after it). Every box of amounts reads here; what it does with places
// beyond the haléř that are not zeros is its own choice, told by Places ("99,990" is 99,99 for
// every box). Currency::fromText itself keeps its four places for rates, tolerances and code books.
#include "platform/core/currency/Currency.h"

#include <QString>
#include <optional>

namespace vb {

class MoneyText {
public:
    enum class Places {
        Refuse,    // "99,999" is no amount: a rent or an item stored to the haléř
        ToHaler,   // "99,999" is 100,00, halves away from zero: a cost document's total
        Four,      // "99,999" is 99,999: a bound of a filter, compared as it was typed
    };
    // The amount, or nullopt for a text that is none (empty, no number, out of range, or with
    // places beyond the haléř when they are refused).
    static std::optional<Currency> read(const QString& text, Places places = Places::Refuse);
    // Why the text is no amount, in Czech, naming the box (e.g. "Částka"); empty when it is one.
    static QString refusal(const QString& text, const QString& box);
    // Whether the text holds a number with places beyond the haléř that are not zeros. Also for
    // numbers other readers take (a rate, VB's numeric text): the places after the separator.
    static bool beyondHaler(const QString& text);
};

} // namespace vb
