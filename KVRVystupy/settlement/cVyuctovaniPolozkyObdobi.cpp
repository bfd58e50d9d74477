/*
 * Holds the period rows of a settlement item, where the order in Items() alone decides which row
 * is a month and which a part of one, so a month has to be added before its parts. The split into
 * the two kinds is worked out anew on each call, while the sums take in both.
 */
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"

#include <QSet>

cVyuctovaniPolozkyObdobi::cVyuctovaniPolozkyObdobi()
    : cSettlementCollection({.Reload = enmQuickReload::WhenNew, .SaveNeedsOpenRecordset = false})
{
}

void cVyuctovaniPolozkyObdobi::setMerna_jednotka(const QString& value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setMerna_jednotka(value);
}

// Stops at the period's first row, so it gives the month and not a part; null when the period has
// no row.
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
    // Rounds to Single after each addition, as RozdelPlus does.
    for (const ItemPtr& item : Items())
        sum = float(double(sum) + double(Typed(item)->Pocet_osob()));
    return sum;
}

// One pass: a period's first row is its month, its later rows are its parts.
void cVyuctovaniPolozkyObdobi::Rozdel(QList<TypedPtr>* Mesice, QList<TypedPtr>* Casti) const
{
    QSet<QString> held;
    for (const ItemPtr& item : Items()) {
        const TypedPtr row = Typed(item);
        const bool first = !held.contains(row->Obdobi());
        if (first)
            held.insert(row->Obdobi());
        // A null list drops its kind: for periods 1, 1, 2 Mesice gets the first and third rows,
        // Casti the second.
        if (QList<TypedPtr>* into = first ? Mesice : Casti)
            *into << row;
    }
}

QList<cVyuctovaniPolozkyObdobi::TypedPtr> cVyuctovaniPolozkyObdobi::Mesice() const
{
    QList<TypedPtr> months;
    Rozdel(&months, nullptr);
    return months;
}

QList<cVyuctovaniPolozkyObdobi::TypedPtr> cVyuctovaniPolozkyObdobi::Casti() const
{
    QList<TypedPtr> casti;
    Rozdel(nullptr, &casti);
    return casti;
}

int cVyuctovaniPolozkyObdobi::PocetMesicu() const
{
    return int(Mesice().size());
}

// Looks among the parts only, so a month with the same tenant is not returned; a new part is added
// to the collection.
cVyuctovaniPolozkyObdobi::TypedPtr cVyuctovaniPolozkyObdobi::Cast(const QString& Obdobi, int Najemce)
{
    for (const TypedPtr& row : Casti()) {
        if (row->Obdobi() == Obdobi && row->Najemce() == Najemce)
            return row;
    }
    auto cast = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    cast->setObdobi(Obdobi);
    cast->setNajemce(Najemce);
    Add(cast, cast->Key());
    return cast;
}
