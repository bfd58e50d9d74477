/*
 * Describes a meter's table row, answers from its dates whether it is in use or due for exchange,
 * and keeps its collection of readings in step with it. The meter creates that collection itself
 * and passes on its ID and reading method whenever these change, so the readings need no look back
 * at the meter. Dates are held as variants, and one that is missing or unreadable counts as no
 * date.
 */
#include "KVRZaklad/costs/cMeridlaItem.h"

#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "platform/core/vb/VbVariant.h"

#include <optional>

// The collection exists from construction on, so the methods below use it without a null check.
cMeridlaItem::cMeridlaItem()
    : cEntityItem(Shape())
    , m_Hodnoty(std::make_shared<cMeridlaHodnoty>())
{
}

cMeridlaItem::~cMeridlaItem() = default;

const EntityShape& cMeridlaItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMeridlaItem"),
        .CollectionClass = QStringLiteral("cMeridla"),
        .Table = QStringLiteral("Meridla"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Urceni, EntityType::Long, 0, true, QVariant(), true},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Montaz, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::VyrobniCislo, EntityType::TextNull},
                    {Col::RokOvereni, EntityType::Long, 0},
                    {Col::DobaPlatnosti, EntityType::Long, 0},
                    {Col::PocatecniStav, EntityType::Single, 0.0f},
                    {Col::KonecnyStav, EntityType::Single, 0.0f},
                    {Col::Demontaz, EntityType::Date},
                    {Col::Mistnost, EntityType::Variant},
                    {Col::MetodaOdectu, EntityType::Long, 1},
                    {Col::Koeficient_UF, EntityType::Double, 1.0},
                    {Col::Merna_jednotka, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = Col::Montaz,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .DeleteNeedsRow = true,
    };
    return shape;
}

QString cMeridlaItem::DruhMeridla(int Urceni)
{
    switch (Urceni) {
    case kvrMeridlaUrceni_StudenaVoda: return QStringLiteral("studená voda");
    case kvrMeridlaUrceni_TeplaVoda: return QStringLiteral("teplá voda");
    case kvrMeridlaUrceni_Topeni: return QStringLiteral("topení");
    case kvrMeridlaUrceni_Elekromer: return QStringLiteral("elektroměr");
    case kvrMeridlaUrceni_Plynomer: return QStringLiteral("plynoměr");
    default: return QString();
    }
}

// The calendar month itself, without the shift that reading dates get: 5 March 2024 gives
// "202403". The zero padding makes comparing two such texts the same as comparing the months.
QString cMeridlaItem::Obdobi(const QVariant& datum)
{
    if (vb::isNullOrEmpty(datum) || !vb::IsDate(datum))
        return QString();
    const QDate date = vb::CDate(datum).date();
    return QStringLiteral("%1%2").arg(date.year(), 4, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0'));
}

namespace {

std::optional<QDate> MeridloDatum(const QVariant& value)
{
    if (vb::isNullOrEmpty(value) || !vb::IsDate(value))
        return std::nullopt;
    return vb::CDate(value).date();
}

} // namespace

bool cMeridlaItem::KVymene(const QDate& Datum) const
{
    const std::optional<QDate> montaz = MeridloDatum(Montaz());
    // Without an installation date there is no meter in place to exchange, even when a
    // verification year is entered.
    if (!montaz)
        return false;
    if (const std::optional<QDate> demontaz = MeridloDatum(Demontaz()); demontaz && *demontaz <= Datum)
        return false;
    const int od = RokOvereni() != 0 ? RokOvereni() : montaz->year();
    // Whole years are compared, so the meter is due from 1 January: verified in 2019 and valid for
    // 5 years gives 2024, which is false for any day of 2023 and true for all of 2024. The sum is
    // taken in 64 bits so that large entries cannot overflow int.
    return qint64(od) + DobaPlatnosti() <= Datum.year();
}

// The installation day counts as in use, the removal day does not. When one meter is removed and
// its successor installed on 10 May, that day belongs to the successor alone.
bool cMeridlaItem::Platne(const QDate& Den) const
{
    if (const std::optional<QDate> montaz = MeridloDatum(Montaz()); montaz && *montaz > Den)
        return false;
    const std::optional<QDate> demontaz = MeridloDatum(Demontaz());
    return !demontaz || *demontaz > Den;
}

void cMeridlaItem::setMetodaOdectu(int value)
{
    SetValue(Col::MetodaOdectu, value);
    m_Hodnoty->setMetodaOdectu(value);
}

// Readings entered before the meter had an ID get it here, since the collection writes it into
// each one it holds.
void cMeridlaItem::IDAssigned(int previousID)
{
    (void)previousID;
    m_Hodnoty->setMeridlo(ID());
}

// Passes on the method that came with the row, as setMetodaOdectu does for a changed one.
void cMeridlaItem::RowLoaded()
{
    m_Hodnoty->setMetodaOdectu(MetodaOdectu());
}
