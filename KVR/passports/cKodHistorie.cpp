/*
 * Describes a three-column history list, the attribute and its start and end dates, and supplies
 * the texts of each row in that same column order.
 */
#include "KVR/passports/cKodHistorie.h"

#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

cUnitRecordWindow::Member cKodHistorie::Definition(const QString& Name, const QString& ListName, const QString& Header,
                                                   int Width, const QString& Title, bool EscCloses)
{
    Member member;
    member.Frame = {Name, ListName,
                    {{Header, QString(), Width, false},
                     {QStringLiteral("Platí od"), QStringLiteral("PlatiOd"), 1080, true},
                     {QStringLiteral("Platí do"), QStringLiteral("PlatiDo"), 1080, true}},
                    4095, 6360, EscCloses};
    member.RemoveTitle = Title;
    return member;
}

QStringList cKodHistorie::RowTexts(const cEntityItem& Item) const
{
    // The cast is unchecked: the window's collection must hold time-bounded items, or the dates
    // are read from the wrong type.
    const auto& record = static_cast<const cTimeBoundedItem&>(Item);
    return {record.Caption(), DatumBunka(record.PlatiOd(), true), DatumBunka(record.PlatiDo(), true)};
}
