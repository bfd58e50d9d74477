/*
 * Defines the columns of a prescription line and turns a line into an INSERT, with its values
 * either as parameters or as literals. kInsertColumns heads both forms, while InsertValues and
 * CreateInsertSQL list the values by hand, so the orders must agree position by position. The ID
 * is not among the written columns.
 */
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cPredpisyPolozkyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    // Predpis is named as the parent column and not in Columns, because a line keeps it as its
    // ParentID. The shared payment columns sit between the line's own text and its own amounts.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyPolozkyItem"),
        .CollectionClass = QStringLiteral("cPredpisyPolozky"),
        .Table = QStringLiteral("PredpisyPolozky"),
        .ParentColumn = QStringLiteral("Predpis"),
        .Columns = QList<EntityColumn>{{Col::Popis, EntityType::TextNull}} + PaymentLineItem::Columns()
            + QList<EntityColumn>{{Col::CastkaJednotka, EntityType::Currency, zero},
                                  {Col::Uhrada, EntityType::Currency, zero}},
        .Order = EntityOrder::Number,
        .OrderColumn = Col::Poradi,
    };
    return shape;
}

namespace {

// Thirteen names, matched by thirteen markers in InsertSQL and thirteen values in both
// InsertValues and CreateInsertSQL. Popis, for example, is third in each. A new column has to be
// added in all four places at the same position, or values land in the wrong columns.
const QStringList kInsertColumns{
    QStringLiteral("RowGUID"),   QStringLiteral("Predpis"),    QStringLiteral("Popis"),
    QStringLiteral("Poradi"),    QStringLiteral("Castka"),     QStringLiteral("KodSIPO"),
    QStringLiteral("UcetZelor"), QStringLiteral("DruhSluzby"), QStringLiteral("Osvobozeni"),
    QStringLiteral("Pouziti"),   QStringLiteral("Jednotkove"), QStringLiteral("CastkaJednotka"),
    QStringLiteral("Uhrada")};

// Has to stay below kInsertColumns: statics of one file are initialised in the order of their
// definition, and this one reads the list.
const QString kInsertInto = QStringLiteral("INSERT INTO PredpisyPolozky (") +
    kInsertColumns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");

} // namespace

QString cPredpisyPolozkyItem::InsertSQL()
{
    return kInsertInto + QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
}

const QStringList& cPredpisyPolozkyItem::InsertColumns()
{
    return kInsertColumns;
}

QVariantList cPredpisyPolozkyItem::InsertValues() const
{
    const cUtils& utils = modMain::Utils();
    return {RowGUID(),
            Predpis(),
            utils.StringNull(Popis()),
            Poradi(),
            QVariant::fromValue(Castka()),
            utils.StringNull(KodSIPO()),
            utils.StringNull(UcetZelor()),
            DruhSluzby(),
            Osvobozeni(),
            Pouziti(),
            Jednotkove(),
            QVariant::fromValue(CastkaJednotka()),
            QVariant::fromValue(Uhrada())};
}

QString cPredpisyPolozkyItem::CreateInsertSQL() const
{
    const cUtils& utils = modMain::Utils();
    const auto money = [&](vb::Currency value) { return utils.SQLNumber(QVariant::fromValue(value)); };
    // Each value must be finished SQL text here, since it is joined straight into the statement.
    // That is why Jednotkove becomes the word TRUE or FALSE, while InsertValues passes the bool
    // itself.
    const QStringList values{
        utils.SQLStringNull(RowGUID()),
        QString::number(Predpis()),
        utils.SQLStringNull(Popis()),
        QString::number(Poradi()),
        money(Castka()),
        utils.SQLStringNull(KodSIPO()),
        utils.SQLStringNull(UcetZelor()),
        QString::number(DruhSluzby()),
        QString::number(Osvobozeni()),
        QString::number(Pouziti()),
        Jednotkove() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
        money(CastkaJednotka()),
        money(Uhrada()),
    };
    return kInsertInto + values.join(QStringLiteral(", ")) + QStringLiteral(");");
}
