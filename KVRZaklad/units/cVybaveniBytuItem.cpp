/*
 * Maps a piece of equipment to its table and computes its monthly rent. VypoctiNajemne first
 * settles each input from its argument or the item, then KonecOdpisu tells whether the piece is
 * still being written off on the date asked for. Until then the rent follows price and wear;
 * afterwards NajemnePoOdepsani gives a fixed amount by type. Errors raised on the way end in the
 * trap of VypoctiNajemne, which returns 0.
 */
#include "KVRZaklad/units/cVybaveniBytuItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QDate>
#include <cmath>

namespace {

// The years the date scale holds.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// An argument that is present wins even when it holds Null, so a caller can ask for the rent
// without an acquisition date although the item has one.
QVariant Given(const std::optional<QVariant>& argument, const QVariant& held)
{
    return argument ? *argument : held;
}

QDate DateOrToday(const std::optional<QVariant>& pDatum)
{
    if (pDatum && !vb::isNullOrEmpty(*pDatum) && vb::IsDate(*pDatum))
        return vb::CDate(*pDatum).date();
    return QDate::currentDate();
}

// The last day of the write-off: the acquisition date plus Int(100 / wear) calendar years
// (fewer for a negative wear, which nothing forbids).
QDate KonecOdpisu(const QDate& porizeni, float opotrebeni)
{
    // Part years are dropped: a wear of 30 gives 3 years, so a piece acquired on 10 May 2020 is
    // written off on 10 May 2023. A wear of -30 gives -4, as floor rounds downwards.
    const double roky = std::floor(100.0 / double(opotrebeni));
    const double rok = double(porizeni.year()) + roky;
    // Checked as double before the cast to int: a tiny wear such as 0.001 gives 100000 years, far
    // outside the date scale. The wear must not be 0 here; the caller sorts that out first.
    if (rok < kFirstYear || rok > kLastYear)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    return porizeni.addYears(int(roky));
}

} // namespace

// Built once on the first call and shared by the items, whose constructor passes it to the base
// class.
const EntityShape& cVybaveniBytuItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVybaveniBytuItem"),
        .CollectionClass = QStringLiteral("cVybaveniBytu"),
        .Table = QStringLiteral("VybaveniBytu"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Popis, EntityType::TextNull},
                    {Col::Porizeni, EntityType::Date},
                    {Col::Pocet, EntityType::Single, 0.0f},
                    {Col::PorCena, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::TypVybaveni, EntityType::Long, 0},
                    {Col::Opotrebeni, EntityType::Single, 0.0f},
                    {Col::Najemne, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::NajemneKS, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::VlastniHodnota, EntityType::Boolean, false}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .UnsetDateIsDayZero = false,
        .LoadSQL = [](int pasport) {
            return UnitCollectionSQL::Rows(QStringLiteral("VybaveniBytu"), pasport, {Col::PlatiOd, Col::Popis});
        },
        .BulkSQL = [] { return UnitCollectionSQL::AllRows(QStringLiteral("VybaveniBytu"), {Col::PlatiOd, Col::Popis}); },
    };
    return shape;
}

// Types 3 to 7 give 5 and higher ones 0. Everything up to 2 gives 10, including 0, the default of
// TypVybaveni.
vb::Currency cVybaveniBytuItem::NajemnePoOdepsani(int Typ)
{
    if (Typ <= 2)
        return vb::Currency(10);
    return Typ <= 7 ? vb::Currency(5) : vb::Currency();
}

vb::Currency cVybaveniBytuItem::VypoctiNajemne(const std::optional<QVariant>& pPorizeni,
                                               const std::optional<QVariant>& pCena,
                                               const std::optional<QVariant>& pTyp,
                                               const std::optional<QVariant>& pOpotrebeni,
                                               const std::optional<QVariant>& pDatum,
                                               const std::optional<QVariant>& pVlastniHodnota) const
{
    // A price of 12000 with a yearly wear of 10 gives 12000 * 10 / 1200 = 100 a month, the 1200
    // being 12 months times 100 percent.
    return modMain::Trap(QStringLiteral("cVybaveniBytuItem.VypoctiNajemne"), vb::Currency(), [&] {
        const QVariant porizeni = Given(pPorizeni, Porizeni());
        const vb::Currency cena = pCena ? vb::CCur(vb::Nz(*pCena, 0)) : PorCena();
        const int typ = pTyp ? vb::CLng(*pTyp) : TypVybaveni();
        const float opotrebeni = pOpotrebeni ? vb::CSng(vb::Nz(*pOpotrebeni, 0)) : Opotrebeni();
        const bool vlastni = pVlastniHodnota ? vb::CBool(*pVlastniHodnota) : VlastniHodnota();
        const QDate datum = DateOrToday(pDatum);
        // Tested before the rest, so a hand-entered rent gives 0 whatever the other values;
        // cVybaveniBytu::Charged then keeps the stored one.
        if (vlastni)
            return vb::Currency();
        // A piece without wear, price or acquisition date is treated as already written off. This
        // also keeps a zero wear out of the division in KonecOdpisu.
        if (opotrebeni == 0 || cena == vb::Currency() || vb::isNullOrEmpty(porizeni) || !vb::IsDate(porizeni))
            return NajemnePoOdepsani(typ);
        // The last day itself still belongs to the write-off; the fixed amount starts on the day
        // after.
        if (KonecOdpisu(vb::CDate(porizeni).date(), opotrebeni) < datum)
            return NajemnePoOdepsani(typ);
        if (typ > 7)
            return vb::Currency();
        // The monthly share of the yearly wear in percent.
        return vb::MulDiv(cena, vb::Factor(opotrebeni), 1200, 2, vb::Rounding::HalfAway);
    });
}
