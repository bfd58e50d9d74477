#pragma once
// An amount of money as a clerk types it: Kč to the haléř. The forms Currency::fromText reads
// ("1 234,50", "1234.5", "-12"), with at most two decimal places after the separator; places
// beyond the second count only when they are zeros ("99,990" is 99,99, "99,999" is no amount).
// Currency::fromText itself keeps its four places for rates, tolerances and code books.
#include "platform/core/currency/Currency.h"

#include <QString>
#include <optional>

namespace vb {

class MoneyText {
public:
    // The amount, or nullopt for a text that is none (empty, no number, a third place, out of range).
    static std::optional<Currency> read(const QString& text);
    // Why the text is no amount, in Czech, naming the box (e.g. "Částka"); empty when it is one.
    static QString refusal(const QString& text, const QString& box);
    // Whether the text holds a number with places beyond the haléř that are not zeros.
    static bool beyondHaler(const QString& text);
};

} // namespace vb
