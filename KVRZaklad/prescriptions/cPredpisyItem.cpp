/*
 * Maps a row of Predpisy to the entity layer through a static shape and adds the rules that plain
 * column storage lacks: the amount due that follows a first total, the due date, and the identity
 * of a row and its lines. BeforeInsert and IDAssigned work as a pair around an insert. The first
 * marks an object that already has an ID and resets its identity; the second sees the new ID and
 * passes it to the lines. Clone relies on that pair, since its copy carries the source's ID until
 * it is saved.
 */
#include "KVRZaklad/prescriptions/cPredpisyItem.h"

#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

#include <QDateTime>

cPredpisyItem::cPredpisyItem() : cEntityItem(Shape()), m_Polozky(std::make_shared<cPredpisyPolozky>())
{
}

cPredpisyItem::~cPredpisyItem() = default;

const EntityShape& cPredpisyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    // Built on the first call and shared by all items. Clone walks Columns, so a column added here
    // is copied as well.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyItem"),
        .CollectionClass = QStringLiteral("cPredpisy"),
        .Table = QStringLiteral("Predpisy"),
        .ParentColumn = QString(),   // a whole-table collection
        .Columns = {{Col::Pasport, EntityType::Long},
                    {Col::Obdobi, EntityType::Text},
                    {Col::Najemnik, EntityType::Long},
                    {Col::DatumTvorby, EntityType::Date, QVariant(), true,
                     QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                    {Col::Celkem, EntityType::Currency, zero},
                    {Col::Mena, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Export, EntityType::Boolean, false},
                    {Col::VS, EntityType::TextNull},
                    {Col::Jednotkove, EntityType::Boolean, false},
                    {Col::PocetObyvatel, EntityType::Single, 0.0f},
                    {Col::KUhrade, EntityType::Currency, zero},
                    {Col::TypPredpisu, EntityType::Long, 1, true, 0},
                    {Col::Splatno, EntityType::Date},
                    {Col::Doklad, EntityType::TextNull},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Vystavil, EntityType::TextNull},
                    {Col::CastecneDeleni, EntityType::Boolean, false},
                    {Col::Vyber, EntityType::Boolean, false},
                    {Col::PohodaFA, EntityType::LongZeroNull, 0},
                    {Col::Upominka, EntityType::Integer, QVariant::fromValue<qint16>(0)},
                    {Col::BankovniUcet, EntityType::LongZeroNull, 0},
                    {Col::Potvrzeno, EntityType::Boolean},
                    {Col::Double_Doklad, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = QString(),
        .EventSwitch = false,
        .RequiredColumns = {Col::Obdobi, Col::DatumTvorby},
        .IDFromWrittenRow = true,
    };
    return shape;
}

void cPredpisyItem::setCelkem(vb::Currency value)
{
    // Must be read before the total is written. From 0 and 0, a total of 500 also sets KUhrade to
    // 500; a later total of 600 leaves KUhrade alone. A paid prescription (500 with 0 due) is not
    // fresh, so it does not become due again.
    const bool fresh = Celkem() == vb::Currency() && KUhrade() == vb::Currency();
    SetValue(Col::Celkem, QVariant::fromValue(value));
    if (fresh)
        setKUhrade(value);
}

QDate cPredpisyItem::DatumSplatnosti(int Den) const
{
    return DatumSplatnosti(Splatno(), Obdobi(), Den);
}

QDate cPredpisyItem::DatumSplatnosti(const QVariant& Splatno, const QString& Obdobi, int Den)
{
    // A usable Splatno wins and Den is then ignored. A value that does not convert to a date falls
    // through to the period.
    if (!vb::isNullOrEmpty(Splatno)) {
        const QDateTime date = vb::CDate(Splatno);
        if (date.isValid())
            return date.date();
    }
    if (Obdobi.isEmpty())
        return QDate::currentDate();
    bool yearOk = false;
    bool monthOk = false;
    // Reading the year from the left and the month from the right accepts both "202403" and "2024
    // / 03". The month needs its range check because addMonths would carry a 13 into the next
    // year.
    const int year = Obdobi.left(4).toInt(&yearOk);
    const int month = Obdobi.right(2).toInt(&monthOk);
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return QDate();
    // As the month's run dates it: a period is never due before it is prescribed.
    return SplatnostObdobi(year, month, Den);
}

QDate cPredpisyItem::SplatnostObdobi(int Rok, int Mesic, int Den)
{
    // Day 0 of the following month is the last day of this one: 2024, 2, 0 starts from 1 March and
    // steps back to 29 February. Day 31 of the same month counts on from 1 February to 2 March.
    // December works too, as month 13 carries into January.
    if (Den <= 0) {
        Den = 0;
        ++Mesic;
    }
    // Month and day carry as the date-serial function of the original does.
    return QDate(Rok, 1, 1).addMonths(Mesic - 1).addDays(Den - 1);
}

void cPredpisyItem::NewID(int lNewID, const QString& NewGUID)
{
    cEntityItem::NewID(lNewID);
    if (!NewGUID.isEmpty())
        setRowGUID(NewGUID);
}

void cPredpisyItem::IDAssigned(int)
{
    // A loaded prescription leaves its lines alone: they are loaded with the ID as argument.
    if (Loading())
        return;
    // The flag survives while the ID is 0, so the lines move only once the stored copy has its
    // real ID. They need PrevezmiPredpis because setPredpis would not replace a parent that is
    // already set.
    if (m_CopyOfStored && ID() != 0) {
        m_CopyOfStored = false;
        m_Polozky->PrevezmiPredpis(ID());
        return;
    }
    m_Polozky->setPredpis(ID());
}

void cPredpisyItem::BeforeInsert()
{
    // An item without an ID is simply new and keeps the RowGUID it has.
    if (ID() == 0)
        return;
    // A copy of a stored prescription must not share its source's row identity.
    m_CopyOfStored = true;
    setRowGUID(NewGuidString(false));
    cEntityItem::NewID(0);
}

std::shared_ptr<cPredpisyItem> cPredpisyItem::Clone() const
{
    auto copy = std::make_shared<cPredpisyItem>();
    for (const EntityColumn& column : Shape().Columns)
        copy->SetValue(column.Name, Value(column.Name));
    // Copies the display base alone. Assigning the whole item would also share m_Polozky, and both
    // prescriptions would then hold the same lines.
    static_cast<UnitDisplayFields&>(*copy) = *this;
    copy->m_Kod = m_Kod;
    copy->m_KodPopis = m_KodPopis;
    // The kept ID is what lets BeforeInsert recognise the copy of a stored prescription.
    copy->NewID(ID(), RowGUID());
    copy->m_Polozky->setConnection(m_Polozky->Connection());
    return copy;
}
