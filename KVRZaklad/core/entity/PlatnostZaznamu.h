#pragma once
// Which of a unit's dated records holds on a day. Every reader of dated records (the
// collections, the month's run, the settlement, the exports, the windows) asks here, whatever
// form it read the records in: Obdobi gives a record's first and last day (an invalid last day
// while it lasts, an invalid first day for a record that holds on no day).
#include <QDate>

#include <functional>
#include <iterator>
#include <utility>

namespace PlatnostZaznamu {

using Dny = std::pair<QDate, QDate>;

inline bool Pokryva(const Dny& Obdobi, const QDate& Den)
{
    return Obdobi.first.isValid() && Obdobi.first <= Den && (!Obdobi.second.isValid() || Obdobi.second >= Den);
}

// The record valid on the day: of those that cover it, the latest to start (of two from one day,
// the later one held), so a short record inside a longer one gives way to it again once it ends.
// Null when none covers the day. The records may come in any order.
template <class Zaznamy, class ObdobiZaznamu>
auto PlatnyKeDni(const Zaznamy& Seznam, const QDate& Den, ObdobiZaznamu&& Obdobi) -> decltype(&*std::begin(Seznam))
{
    decltype(&*std::begin(Seznam)) platny = nullptr;
    QDate zacatek;
    for (const auto& zaznam : Seznam) {
        const Dny dny = std::invoke(Obdobi, zaznam);
        if (Pokryva(dny, Den) && (!platny || dny.first >= zacatek)) {
            platny = &zaznam;
            zacatek = dny.first;
        }
    }
    return platny;
}

// The record a unit's passport names on the day: the latest one when it begins only after the
// day (a tenancy recorded ahead), else the one valid on the day; null when neither is.
template <class Zaznamy, class ObdobiZaznamu>
auto NazvanyKeDni(const Zaznamy& Seznam, const QDate& Den, ObdobiZaznamu&& Obdobi) -> decltype(&*std::begin(Seznam))
{
    decltype(&*std::begin(Seznam)) posledni = nullptr;
    QDate zacatek;
    for (const auto& zaznam : Seznam) {
        const QDate od = std::invoke(Obdobi, zaznam).first;
        if (od.isValid() && (!posledni || od >= zacatek)) {
            posledni = &zaznam;
            zacatek = od;
        }
    }
    if (posledni && zacatek > Den)
        return posledni;
    return PlatnyKeDni(Seznam, Den, Obdobi);
}

} // namespace PlatnostZaznamu
