/*
 * Judges an amount typed as text by its decimal places and leaves the parsing of the number to
 * Currency. read applies the caller's choice for places past the second, and refusal calls read in
 * its default, refusing mode before it picks a message.
 */
#include "platform/core/currency/MoneyText.h"

namespace vb {

bool MoneyText::beyondHaler(const QString& text)
{
    if (const auto places = Currency::placesIn(text))
        return *places > 2;
    // A number the amounts' reader does not take: its places after the last separator.
    const QString t = text.trimmed();
    // indexOf gives -1 for an absent mark, so max picks the one present; with both, "1.000,505" is
    // judged by its "505".
    const qsizetype separator = std::max(t.indexOf(u','), t.indexOf(u'.'));
    if (separator < 0)
        return false;
    const QString places = t.mid(separator + 1);
    for (qsizetype i = 2; i < places.size(); ++i) {
        if (places.at(i) != u'0')
            return true;
    }
    return false;
}

std::optional<Currency> MoneyText::read(const QString& text, Places places)
{
    switch (places) {
    case Places::Refuse: {
        // Counted before reading, because fromText alone would accept "99,999" with its third
        // place.
        const auto typed = Currency::placesIn(text);
        return typed && *typed <= 2 ? Currency::fromText(text) : std::nullopt;
    }
    case Places::ToHaler: return Currency::fromText(text, 2, Rounding::HalfAway);
    case Places::Four: break;
    }
    return Currency::fromText(text);
}

QString MoneyText::refusal(const QString& text, const QString& box)
{
    if (read(text))
        return QString();
    // Text that is no number, such as "1,2,3", counts as 0 here and gets the general message.
    if (Currency::placesIn(text).value_or(0) > 2)
        return QStringLiteral("Pole \"%1\" smí obsahovat částku nejvýše na dvě desetinná místa (haléře), například 1 000,50 !").arg(box);
    return QStringLiteral("Pole \"%1\" musí obsahovat platnou částku v Kč, například 1 000,50 !").arg(box);
}

} // namespace vb
