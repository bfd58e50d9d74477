/*
 * Pins down the rules of a single value and its collections in memory, with no table behind them.
 * The type of a value decides both the column it belongs to and the literal it is written as, so
 * FieldName and ValueSQL have to agree for each type. The change mark is tested apart from these,
 * since it depends on the order of assignments and not on content. Typed supplies values of a
 * chosen type for the table-driven cases.
 */
#include "platform/core/currency/Currency.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValueTableFields.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The type is set before the value, and the value is assigned just once, so the result does not
// count as changed.
std::shared_ptr<cPasportValue> Typed(VarType_Const type, const QVariant& value)
{
    auto typed = std::make_shared<cPasportValue>();
    typed->setValueTyp(type);
    typed->setValue(value);
    return typed;
}

} // namespace

TEST(PasportValueTest, FreshValueIsUnchangedNullWithoutRow)
{
    cPasportValue value;
    // Both numbers start at -1, which means no row. With no type set, the value falls to the text
    // column and is written as NULL.
    EXPECT_EQ(value.RecordID(), -1);
    EXPECT_EQ(value.SourceID(), -1);
    EXPECT_TRUE(vb::isNull(value.Value()));
    EXPECT_FALSE(value.Update());
    EXPECT_EQ(value.ValueSQL(), QStringLiteral("NULL"));
    EXPECT_EQ(value.FieldName(), QStringLiteral("ValueString"));
    EXPECT_FALSE(value.Values());
    EXPECT_FALSE(value.Table());
}

// The first assignment is taken as filling and a later one as an edit, without comparing contents:
// 5 followed by 5 is a change. Clearing the mark does not make the value fresh again, so the next
// assignment, 6, marks it at once.
TEST(PasportValueTest, SecondAssignmentMarksChangeEvenWhenEqual)
{
    cPasportValue value;
    value.setValue(5);
    EXPECT_FALSE(value.Update());
    value.setValue(5);
    EXPECT_TRUE(value.Update());
    value.setUpdate(false);
    value.setValue(6);
    EXPECT_TRUE(value.Update());
}

TEST(PasportValueTest, InitInfersTheTypeFromTheValue)
{
    // Empty counts as text, but the null QVariant does not, so the two must not be swapped. Whole
    // numbers of 16 and 32 bits and also true become kvrLong.
    const std::pair<QVariant, int> cases[] = {
        {QStringLiteral("text"), kvrString},
        {vb::Empty(), kvrString},
        {42, kvrLong},
        {QVariant::fromValue<qint16>(7), kvrLong},
        {true, kvrLong},
        {1.5, kvrDouble},
        {QVariant::fromValue(1.5f), kvrDouble},
        {QVariant::fromValue(vb::Currency(3)), kvrCurrency},
        {QDate(2001, 1, 31), kvrDate},
        {QVariant(), 1},
        {QVariant::fromValue<quint8>(2), 1},
    };
    for (const auto& [input, type] : cases) {
        cPasportValue value;
        value.Init(QStringLiteral("X"), input);
        EXPECT_EQ(int(value.ValueTyp()), type) << input.typeName();
        EXPECT_FALSE(value.Update());
        EXPECT_EQ(value.Name(), QStringLiteral("X"));
    }
    cPasportValue given;
    // A boolean needs its type stated, since a bare true would be inferred as kvrLong.
    given.Init(QStringLiteral("Y"), true, kvrBoolean);
    EXPECT_EQ(given.ValueTyp(), kvrBoolean);
}

TEST(PasportValueTest, FieldNameFollowsTheType)
{
    // Booleans share the column of whole numbers. Types without a column of their own, even the
    // unlisted number 1, fall back to ValueString and raise no error.
    const std::pair<int, const char*> cases[] = {
        {kvrLong, "ValueLong"},         {kvrBoolean, "ValueLong"}, {kvrDouble, "ValueDouble"},
        {kvrCurrency, "ValueCurrency"}, {kvrDate, "ValueDate"},    {kvrMemo, "ValueMemo"},
        {kvrString, "ValueString"},     {kvrTable, "ValueString"}, {kvrGroup, "ValueString"},
        {kvrNone, "ValueString"},       {1, "ValueString"},
    };
    for (const auto& [type, field] : cases)
        EXPECT_EQ(Typed(VarType_Const(type), QVariant())->FieldName(), QLatin1String(field)) << type;
}

TEST(PasportValueTest, ValueSQLWritesJetLiterals)
{
    // Apostrophes are doubled, a decimal comma becomes a point, dates are written month first and
    // true is -1. The raw currency 1234567 gives 123.4567. Groups, tables and kvrNone yield an
    // empty text and not NULL, so their result cannot be put into an SQL statement.
    const std::tuple<int, QVariant, const char*> cases[] = {
        {kvrString, QStringLiteral("it's"), "'it''s'"},
        {kvrMemo, QStringLiteral("a 'quoted' word"), "'a ''quoted'' word'"},
        {kvrString, QString(), "NULL"},   // the column refuses the empty text
        {kvrDouble, QStringLiteral("12,5"), "12.5"},
        {kvrDouble, 12.5, "12.5"},
        {kvrLong, 42, "42"},
        {kvrBoolean, true, "-1"},
        {kvrCurrency, QVariant::fromValue(vb::Currency::fromRaw(1234567)), "123.4567"},
        {kvrDate, QDate(2001, 1, 31), "#01/31/2001#"},
        {kvrGroup, QStringLiteral("x"), ""},
        {kvrTable, QStringLiteral("x"), ""},
        {kvrNone, QStringLiteral("x"), ""},
        {kvrString, QVariant(), "NULL"},
        {kvrDate, QVariant(), "NULL"},
    };
    for (const auto& [type, value, literal] : cases)
        EXPECT_EQ(Typed(VarType_Const(type), value)->ValueSQL(), QString::fromUtf8(literal)) << type;
}

TEST(PasportValueTest, ValueSQLOfADateTypeWithoutADateRaises)
{
    // A text that is no date raises an error. Writing NULL instead would lose the input unnoticed.
    EXPECT_EQ(vb::ErrorNumberOf([] { Typed(kvrDate, QStringLiteral("nothing"))->ValueSQL(); }), vb::err::TypeMismatch);
}

TEST(PasportValueTest, CollectionFindsKeysWithoutRegardToCase)
{
    cPasportValues values;
    auto kraj = Typed(kvrString, QStringLiteral("Jihomoravský"));
    values.Add(kraj, QStringLiteral("ADR_KRAJ"));
    values.Add(Typed(kvrLong, 1), QStringLiteral("POCET"));
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values.Item(QStringLiteral("adr_kraj")), kraj);
    // Positions count from 1.
    EXPECT_EQ(values.Item(1), kraj);
    EXPECT_EQ(vb::ErrorNumberOf([&] { values.Add(Typed(kvrString, QVariant()), QStringLiteral("Adr_Kraj")); }),
              vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(values.Count(), 2);
    // Item raises for an unknown key and, with another error number, for a position past the end.
    // Find below returns an empty pointer instead and suits a mere test for presence.
    EXPECT_EQ(vb::ErrorNumberOf([&] { values.Item(QStringLiteral("NONE")); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(vb::ErrorNumberOf([&] { values.Item(3); }), vb::err::SubscriptOutOfRange);
    values.Remove(QStringLiteral("adr_kraj"));
    EXPECT_EQ(values.Count(), 1);
    EXPECT_FALSE(values.Find(QStringLiteral("ADR_KRAJ")));
    // The key is free again once its value has gone.
    values.Add(kraj, QStringLiteral("ADR_KRAJ"));
    // A value added again goes to the end: after the removal POCET moved to position 1, so this
    // one is at 2.
    EXPECT_EQ(values.Item(2), kraj);
}

TEST(PasportValueTest, TableRowsKeepTheirOrder)
{
    cPasportValueTableFields table;
    table.setTableID(4);
    for (int i = 1; i <= 3; ++i) {
        auto row = std::make_shared<cPasportValueTableField>();
        row->setPoradi(i);
        row->setPopis(QStringLiteral("Řádek %1").arg(i));
        table.Add(row);
    }
    auto value = Typed(kvrTable, QVariant());
    // The local table is moved into the shared object, so from here on it is read only through the
    // value.
    value->setTable(std::make_shared<cPasportValueTableFields>(std::move(table)));
    ASSERT_EQ(value->Table()->Count(), 3);
    EXPECT_EQ(value->Table()->TableID(), 4);
    EXPECT_EQ(value->Table()->Item(3)->Popis().toString(), QStringLiteral("Řádek 3"));
}
