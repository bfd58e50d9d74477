#include "platform/core/currency/MoneyText.h"

namespace vb {

bool MoneyText::beyondHaler(const QString& text)
{
    const QString t = text.trimmed();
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

std::optional<Currency> MoneyText::read(const QString& text)
{
    if (beyondHaler(text))
        return std::nullopt;
    return Currency::fromText(text);
}

QString MoneyText::refusal(const QString& text, const QString& box)
{
    if (read(text))
        return QString();
    if (beyondHaler(text) && Currency::fromText(text))
        return QStringLiteral("Pole \"%1\" smí obsahovat částku nejvýše na dvě desetinná místa (haléře), například 1 000,50 !").arg(box);
    return QStringLiteral("Pole \"%1\" musí obsahovat platnou částku v Kč, například 1 000,50 !").arg(box);
}

} // namespace vb
