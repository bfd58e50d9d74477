/*
 * Ties a month's fields to their table columns, turns its period text into calendar days and
 * builds the statement that writes the row. The constructor hands the one shared column
 * description to the base, and the accessors go by the same column names. PriraditNajemce picks
 * the tenant by the calendar days, so the period has to be set before it runs.
 */
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobiItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"

using namespace SettlementColumns;

const EntityShape& cVyuctovaniPolozkyObdobiItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniPolozkyObdobiItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniPolozkyObdobi"),
        .Table = QStringLiteral("VyuctovaniPolozkyObdobi"),
        .ParentColumn = Col::Polozka,
        .Columns = {Strict(Col::Obdobi, EntityType::Text, true),
                    EntityColumn(Col::Najemce, EntityType::Long, 0, true, QVariant(), true),
                    Money(Col::Naklady),
                    SingleOrZero(Col::Mereno),
                    Money(Col::NaJednotku),
                    EntityColumn(Col::Poznamka, EntityType::TextNull, QVariant(), true,
                                 QStringLiteral("služba není předepsána")),
                    Money(Col::Predepsano),
                    Strict(Col::VynechatVypocet, EntityType::Boolean, false, true),
                    EntityColumn(Col::Merna_jednotka, EntityType::TextNull),
                    Strict(Col::Pocet_osob, EntityType::Single),
                    Strict(Col::Mnozstvi_vody, EntityType::Single),
                    Strict(Col::ProvedenOdecet, EntityType::Boolean)},
        // A month's parts after its row, as they were added.
        .LoadSQL = [](int polozka) {
            // Six-digit periods sort by time even as text, 202312 before 202401. ID decides
            // between rows of one month: the collection takes a later one as a part, so without it
            // a part could come first and pass for the month's row.
            return QStringLiteral("SELECT VyuctovaniPolozkyObdobi.* FROM VyuctovaniPolozkyObdobi WHERE ((Polozka)=%1) "
                                  "ORDER BY Obdobi, ID;").arg(polozka);
        },
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .NullRowGUIDAsEmpty = true,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniPolozkyObdobi ORDER BY ID;"); },
    };
    return shape;
}

void cVyuctovaniPolozkyObdobiItem::setObdobi(const QString& value)
{
    SetValue(Col::Obdobi, value);
    bool yearOk = false;
    bool monthOk = false;
    // 202402 splits into 2024 and 2. The month is whatever follows the fourth character, so an
    // empty or too short text fails the check below.
    const int year = value.left(4).toInt(&yearOk);
    const int month = value.mid(4).toInt(&monthOk);
    if (!yearOk || !monthOk || year < 100)
        return;
    // Month 13 and above carry into the following years, as the calendar arithmetic does.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    m_ObdobiDateLO = first;
    // The day before the next month's first, which gives the right length in leap years too: 29
    // February for 202402.
    m_ObdobiDateHI = first.addMonths(1).addDays(-1);
}

QString cVyuctovaniPolozkyObdobiItem::CreateInsertSQL()
{
    static const QStringList insertColumns{QStringLiteral("RowGUID"), Col::Polozka, Col::Obdobi, Col::Najemce,
                                           Col::Naklady, Col::Mereno, Col::NaJednotku, Col::Poznamka,
                                           Col::Predepsano, Col::VynechatVypocet, Col::Merna_jednotka,
                                           Col::Pocet_osob, Col::Mnozstvi_vody, Col::ProvedenOdecet};
    // Leaves out RowGUID, Polozka, Obdobi and Najemce, which an update does not write. The cut
    // goes by position, so a column inserted among the first four would shift it.
    static const QStringList updateColumns = insertColumns.mid(4);
    return InsertOrUpdateSQL(insertColumns, updateColumns);
}
