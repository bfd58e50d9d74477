#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"

#include <QSet>

#include <algorithm>

cVyuctovaniPolozkyObdobi::cVyuctovaniPolozkyObdobi()
    : cSettlementCollection({.Reload = enmQuickReload::WhenNew, .SaveNeedsOpenRecordset = false})
{
}

void cVyuctovaniPolozkyObdobi::setMerna_jednotka(const QString& value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setMerna_jednotka(value);
}

cVyuctovaniPolozkyObdobi::TypedPtr cVyuctovaniPolozkyObdobi::ObdobiItem(const QString& Obdobi) const
{
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Obdobi() == Obdobi)
            return Typed(item);
    }
    return nullptr;
}

vb::Currency cVyuctovaniPolozkyObdobi::NakladyObdobi() const
{
    vb::Currency sum;
    for (const ItemPtr& item : Items())
        sum = sum + Typed(item)->Naklady();
    return sum;
}

float cVyuctovaniPolozkyObdobi::Pocet_osob() const
{
    float sum = 0.0f;
    for (const ItemPtr& item : Items())
        sum = float(double(sum) + double(Typed(item)->Pocet_osob()));
    return sum;
}

bool cVyuctovaniPolozkyObdobi::Cast(const cVyuctovaniPolozkyObdobiItem& Month) const
{
    const QList<TypedPtr> months = Mesice();
    return std::none_of(months.begin(), months.end(), [&Month](const TypedPtr& month) { return month.get() == &Month; });
}

QList<cVyuctovaniPolozkyObdobi::TypedPtr> cVyuctovaniPolozkyObdobi::Mesice() const
{
    QList<TypedPtr> months;
    QSet<QString> held;
    for (const ItemPtr& item : Items()) {
        const TypedPtr month = Typed(item);
        if (!held.contains(month->Obdobi())) {
            held.insert(month->Obdobi());
            months << month;
        }
    }
    return months;
}

int cVyuctovaniPolozkyObdobi::PocetMesicu() const
{
    return int(Mesice().size());
}

cVyuctovaniPolozkyObdobi::TypedPtr cVyuctovaniPolozkyObdobi::Cast(const QString& Obdobi, int Najemce)
{
    for (const ItemPtr& item : Items()) {
        const TypedPtr row = Typed(item);
        if (row->Obdobi() == Obdobi && row->Najemce() == Najemce && Cast(*row))
            return row;
    }
    auto cast = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    cast->setObdobi(Obdobi);
    cast->setNajemce(Najemce);
    Add(cast, cast->Key());
    return cast;
}
