/*
 * Maps a document to its row in Dokumenty and gives a new one its dates. The constructor hands the
 * shared shape to the entity base, and the accessors read and write by the column names that the
 * shape lists.
 */
#include "KVRZaklad/persons/cDokumentyItem.h"

#include "KVRdata/access/modMain.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

cDokumentyItem::cDokumentyItem()
    : cEntityItem(Shape())
{
    // Midnight here, so that documents registered on one day carry equal dates and sort as that
    // day; the last use keeps its time.
    setInsertDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    setLastUseDate(QDateTime::currentDateTime());
}

const EntityShape& cDokumentyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cDokumentyItem"),
        .CollectionClass = QStringLiteral("cDokumenty"),
        .Table = QStringLiteral("Dokumenty"),
        .Columns = {{Col::TypDokumentu, EntityType::Long, int(kvrDokumentyTypDokumentu_Text)},
                    {Col::Popis, EntityType::TextNull},
                    {Col::FileName, EntityType::TextNull},
                    {Col::InsertDate, EntityType::Date},
                    {Col::LastUseDate, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Kopie, EntityType::Boolean, false}},
        // Newest registration first; a new one goes before those of the same day.
        .Order = EntityOrder::DateDescending,
        .OrderColumn = Col::InsertDate,
        // Clearing for another kind tells only Cleared.
        .ClearRaisesItemRemoved = false,
    };
    return shape;
}

QString cDokumentyItem::FileNameAndExt() const
{
    return kvrdata::ParseFileName(FileName(), kvrdata::PFN_NAMEANDEXT);
}

QDateTime cDokumentyItem::DateOrToday(const QString& column) const
{
    // The substitute is worked out at each read and not stored, so a row without a date reads as a
    // later day tomorrow.
    const QVariant value = Value(column);
    return vb::isNullOrEmpty(value) ? QDateTime(QDate::currentDate(), QTime(0, 0)) : vb::CDate(value);
}
