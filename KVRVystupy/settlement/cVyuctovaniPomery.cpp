#include "KVRVystupy/settlement/cVyuctovaniPomery.h"

#include <array>

namespace {

// The heating weights of the months January to December (they add up to 100).
constexpr std::array<int, 12> kVytapeni{19, 16, 14, 9, 2, 0, 0, 0, 1, 8, 14, 17};

} // namespace

cVyuctovaniPomery::cVyuctovaniPomery()
    : cSettlementCollection({.SaveNeedsOpenRecordset = false})
{
}

cVyuctovaniPomery::TypedPtr cVyuctovaniPomery::ObdobiItem(const QString& Obdobi) const
{
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Obdobi().compare(Obdobi, Qt::CaseInsensitive) == 0)
            return Typed(item);
    }
    return nullptr;
}

void cVyuctovaniPomery::VytvorPomery(const QDate& ObdobiDateOd, const QDate& ObdobiDateDo, int Metoda)
{
    // The day of ObdobiDateOd is kept where a month has it; a shortened day stays shortened.
    QDate current = ObdobiDateOd;
    while (current.isValid() && current <= ObdobiDateDo) {
        const auto item = std::make_shared<cVyuctovaniPomeryItem>();
        item->setObdobi(current.toString(QStringLiteral("yyyyMM")));
        item->setKoeficient(Metoda == kMetodaVytapeni ? float(kVytapeni.at(current.month() - 1)) : 1.0f);
        Add(item, item->Key());
        current = current.addMonths(1);
    }
}

float cVyuctovaniPomery::Soucet() const
{
    float sum = 0.0f;
    for (const ItemPtr& item : Items())
        sum += Typed(item)->Koeficient();
    return sum;
}
