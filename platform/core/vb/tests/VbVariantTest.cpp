/*
 * Pins down how Null, Empty and ordinary values behave in a QVariant: how they are told apart,
 * what Nz replaces, and how Compare orders mixed types. The last test covers the error texts and
 * the VbError that carries them. Tables hold the expected results, and values that may differ in
 * type but not in number are compared through the conversion functions.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vberror/VbError.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vb;

TEST(VbVariant, NullAndEmptyStayApart)
{
    // A null QString is neither Null nor Empty; it is an ordinary text of length zero.
    const struct {
        QVariant value;
        bool null, empty;
    } cases[] = {
        {Null(), true, false},
        {Empty(), false, true},
        {QVariant(QString()), false, false},
        {QVariant(0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNull(c.value), c.null);
        EXPECT_EQ(isEmpty(c.value), c.empty);
        EXPECT_EQ(isNullOrEmpty(c.value), c.null || c.empty);
    }
    // These go through QVariant's own conversions, so code that never calls a vb function still
    // reads Empty as "" or 0.
    EXPECT_EQ(Empty().toString(), "");
    EXPECT_EQ(Empty().toDouble(), 0.0);
    EXPECT_EQ(Empty().toInt(), 0);
    EXPECT_TRUE(Empty() == Empty());
    EXPECT_FALSE(Empty() == Null());
}

TEST(VbVariant, NzReplacesOnlyNull)
{
    // Only Null gives way to the default: Empty and an empty text pass through even when one is
    // offered. Without a default, Null becomes Empty, not 0.
    EXPECT_EQ(Nz(Null(), 5), QVariant(5));
    EXPECT_EQ(Nz(QVariant(3), 5), QVariant(3));
    EXPECT_TRUE(isEmpty(Nz(Null())));
    EXPECT_TRUE(isEmpty(Nz(Empty(), 5)));
    EXPECT_EQ(Nz(QVariant(QString()), QStringLiteral("x")), QVariant(QString()));
}

// The libraries once read Null without a default as the 16-bit 0; their callers now give the 0
// themselves and read it as a number, so each case gives what it gave.
TEST(VbVariant, NzWithTheCallersDefaultGivesWhatTheLibrariesGave)
{
    const QVariant shortZero = QVariant::fromValue<qint16>(0);
    const QVariant money = QVariant::fromValue(Currency::fromDouble(12.5));
    const struct {
        const char* call;
        QVariant value;
        // An optional is needed because a missing default differs from any value given, 0 and an
        // empty text included.
        std::optional<QVariant> given;   // nullopt: no default then, 0 now
        QVariant before;
    } cases[] = {
        {"Nz(Null)", Null(), std::nullopt, shortZero},
        {"Nz(Null, \"\")", Null(), QString(), QString()},
        {"Nz(Null, \"x\")", Null(), QStringLiteral("x"), QStringLiteral("x")},
        {"Nz(Null, 0)", Null(), 0, 0},
        {"Nz(Null, -1)", Null(), -1, -1},
        {"Nz(Null, False)", Null(), false, false},
        {"Nz(Null, 5)", Null(), 5, 5},
        {"Nz(5)", 5, std::nullopt, 5},
        {"Nz(0, 5)", 0, 5, 0},
        {"Nz(5, 7)", 5, 7, 5},
        {"Nz(\"\", 5)", QString(), 5, QString()},
        {"Nz(Empty)", Empty(), std::nullopt, Empty()},
        {"Nz(Empty, 5)", Empty(), 5, Empty()},
        {"Nz(Empty, 7)", Empty(), 7, Empty()},
        {"Nz(money)", money, std::nullopt, money},
        {"Nz(money, 0)", money, 0, money},
    };
    for (const auto& c : cases) {
        // Where no default was given, the caller's 0 is passed now. Nz(Null) then gives an int 0
        // against the 16-bit 0 in before, which is why numbers are not compared by type below.
        const QVariant now = Nz(c.value, c.given.value_or(QVariant(0)));
        EXPECT_EQ(isEmpty(now), isEmpty(c.before)) << c.call;
        EXPECT_EQ(isNumericValue(now), isNumericValue(c.before)) << c.call;
        // Numbers must agree in each way a caller may read them; the type may change.
        if (isNumericValue(c.before)) {
            EXPECT_EQ(CLng(now), CLng(c.before)) << c.call;
            EXPECT_EQ(CCur(now), CCur(c.before)) << c.call;
            EXPECT_EQ(CDbl(now), CDbl(c.before)) << c.call;
            EXPECT_EQ(now.toInt(), c.before.toInt()) << c.call;
        } else {
            // For other values the type must stay the same too, not only the content.
            EXPECT_EQ(now.metaType(), c.before.metaType()) << c.call;
            EXPECT_EQ(now, c.before) << c.call;
        }
    }
}

TEST(VbVariant, ComparesNumbersAsNumbers)
{
    const QVariant money = QVariant::fromValue(Currency::fromDouble(1.5));
    // A number and a numeric text compare as numbers, so 2 is below "10", though as texts it would
    // be above. A number sorts before other text. True counts as -1 and so is below 0. In binary
    // order "a" follows "B" (0x61 against 0x42); in text order it precedes it, and "č" comes
    // before "d" despite its higher code.
    const struct {
        QVariant a, b;
        bool compareText;
        int expected;
    } cases[] = {
        {2, QStringLiteral("10"), false, -1},              {QStringLiteral("10"), 2, false, 1},
        {money, 1.5, false, 0},                            {money, QVariant::fromValue(Currency(2)), false, -1},
        {QStringLiteral("b"), QStringLiteral("A"), false, 1}, {QStringLiteral("b"), QStringLiteral("A"), true, 1},
        {QStringLiteral("a"), QStringLiteral("B"), false, 1}, {QStringLiteral("a"), QStringLiteral("B"), true, -1},
        {QStringLiteral("č"), QStringLiteral("d"), true, -1}, {QStringLiteral("abc"), QStringLiteral("ABC"), true, 0},
        {QVariant(QDate(2024, 1, 1)), QVariant(QDate(2023, 12, 31)), false, 1},
        {5, QStringLiteral("abc"), false, -1},             {true, 0, false, -1},
        {Empty(), 0, false, 0},                            {Empty(), QStringLiteral(""), false, 0},
        {QVariant(2.0), QVariant(2), false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compare(c.a, c.b, c.compareText), c.expected)
            << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    // A comparison with Null has no result, on either side, so callers must test the optional
    // before they use the order.
    EXPECT_FALSE(Compare(Null(), 1).has_value());
    EXPECT_FALSE(Compare(QStringLiteral("a"), Null()).has_value());
}

TEST(VbVariant, ErrorTextsAsTheSystemShowsThem)
{
    // The full stop after the text for 3265 belongs to it. 12345 is not in the table and gets the
    // general text.
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"}, {6, "Overflow"}, {9, "Subscript out of range"},
        {11, "Division by zero"}, {13, "Type mismatch"}, {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"}, {3265, "Item not found in this collection."},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.number), QString::fromLatin1(c.text)) << c.number;
    // The constructor with a number alone takes its text from the same table, and what() must give
    // that text too.
    const VbError e(13);
    EXPECT_EQ(e.number(), 13);
    EXPECT_EQ(e.description(), "Type mismatch");
    EXPECT_STREQ(e.what(), "Type mismatch");
}
