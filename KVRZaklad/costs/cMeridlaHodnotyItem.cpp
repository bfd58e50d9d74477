/*
 * Ties one meter reading to its table row and builds the INSERT text that stores it. Shape hands
 * the columns to the base class, while CreateInsertSQL spells out the same columns by hand, so a
 * new column has to be entered in both. The two setters defined here also derive the accounting
 * period, and whichever first finds it empty fills it.
 */
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"

#include "KVRZaklad/costs/ZuctovaciObdobi.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

#include <QDate>
#include <QStringList>

const EntityShape& cMeridlaHodnotyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMeridlaHodnotyItem"),
        .CollectionClass = QStringLiteral("cMeridlaHodnoty"),
        .Table = QStringLiteral("MeridlaHodnoty"),
        .ParentColumn = QStringLiteral("Meridlo"),
        .Columns = {{Col::Hodnota, EntityType::Single, 0.0f},
                    {Col::Odecet, EntityType::Date},
                    {Col::PrvniHodnota, EntityType::Boolean, false},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Protokol, EntityType::LongZeroNull, 0},
                    {Col::ObdobiOd, EntityType::TextNull},
                    {Col::ObdobiDo, EntityType::TextNull},
                    {Col::Predchozi, EntityType::Single, 0.0f},
                    {Col::Nezjisteno, EntityType::Boolean, false},
                    {Col::OdecetObdobi, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = QString(),
        .LoadedAnswer = false,
        .EventSwitch = false,
        .DeleteNeedsRow = true,
    };
    return shape;
}

QString cMeridlaHodnotyItem::ObdobiOdectu(const QDate& datum)
{
    return ZuctovaciObdobi::Mesic(ZuctovaciObdobi::MesicOdectu(datum));
}

// A period already set is kept, so correcting the date later does not move the reading to another
// period. With none set, 10 March 2024 gives February 2024 and 20 March 2024 gives March.
void cMeridlaHodnotyItem::setOdecet(const QVariant& value)
{
    SetValue(Col::Odecet, value);
    // Null, nothing or a value that is no date is stored as given but yields no period; the test
    // also keeps such values away from CDate.
    if (!OdecetObdobi().isEmpty() || vb::isNullOrEmpty(value) || !vb::IsDate(value))
        return;
    setOdecetObdobi(ObdobiOdectu(vb::CDate(value).date()));
}

// A reading over several months counts in its last one: "202406" with no period yet becomes the
// period too. After setOdecet with a valid date the period is already filled and stays.
void cMeridlaHodnotyItem::setObdobiDo(const QString& value)
{
    SetValue(Col::ObdobiDo, value);
    if (OdecetObdobi().isEmpty())
        setOdecetObdobi(value);
}

QString cMeridlaHodnotyItem::CreateInsertSQL() const
{
    const cUtils& utils = modMain::Utils();
    const auto text = [&](const QString& value) { return utils.SQLStringNull(value); };
    const auto flag = [](bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    const QVariant odecet = vb::isEmpty(Odecet()) ? QVariant() : Odecet();
    // These values follow the order of the column list below; moving one on one side only would
    // put it into another column.
    const QStringList values{
        utils.SQLStringNull(RowGUID()),
        QString::number(Meridlo()),
        utils.SQLNumber(QVariant(Hodnota())),
        utils.SQLDate(odecet, true),
        text(Poznamka()),
        flag(PrvniHodnota()),
        QString::number(Protokol()),
        text(ObdobiOd()),
        text(ObdobiDo()),
        utils.SQLNumber(QVariant(Predchozi())),
        flag(Nezjisteno()),
        text(OdecetObdobi()),
    };
    return QStringLiteral("INSERT INTO MeridlaHodnoty (RowGUID, Meridlo, Hodnota, Odecet, Poznamka, PrvniHodnota, "
                          "Protokol, ObdobiOd, ObdobiDo, Predchozi, Nezjisteno, OdecetObdobi) VALUES (")
        + values.join(QStringLiteral(", ")) + QStringLiteral(");");
}
