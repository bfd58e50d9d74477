/*
 * Builds a filter from a string of "Name=value;" items and checks how it hands the values back: as
 * a lower and an upper bound, as a number, and as trimmed text. Two tests read items through a
 * filter made on the spot; the last also adds conditions and has them joined by the operator that
 * the same string carries. No state passes from one test to another.
 */
#include "KVRZaklad/core/cFiltrPodminky.h"

#include <gtest/gtest.h>

namespace {

// Looks at the first character only. The test for empty text has to come first, as front() needs
// at least one character.
bool FiltrPodminkyBoundsIsDigit(const QString& text)
{
    return !text.isEmpty() && text.front().isDigit();
}

} // namespace

TEST(FiltrPodminkyBounds, OneValueFillsBothBoundsThePairWins)
{
    struct Case {
        const char* items;
        bool checked;
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"", false, "", ""},
        {"Castka=300;", false, "300", "300"},
        {"Castka=300;CastkaHorni=500;", false, "300", "500"},
        {"Castka=300;CastkaDolni=100;CastkaHorni=500;", false, "100", "500"},
        {"CastkaDolni=100;", false, "100", ""},
        // A single value that the check refuses is not taken; the pair still is.
        {"Castka=abc;", true, "", ""},
        {"Castka=abc;CastkaHorni=9;", true, "", "9"},
        {"Castka=7;", true, "7", "7"},
    };
    for (const Case& c : cases) {
        QString lower;
        QString upper;
        // Both bounds start empty for every case, so an expected "" shows that nothing was taken.
        // With "Castka=300;CastkaHorni=500;" the single value stays as the lower bound and 500
        // replaces it as the upper.
        cFiltrPodminky(QString::fromLatin1(c.items)).Bounds("Castka", lower, upper, c.checked ? FiltrPodminkyBoundsIsDigit : nullptr);
        EXPECT_EQ(lower, QString::fromLatin1(c.lower)) << c.items;
        EXPECT_EQ(upper, QString::fromLatin1(c.upper)) << c.items;
    }
}

TEST(FiltrPodminkyBounds, IdItemIsMinusOneWhenAbsentOrNoNumber)
{
    EXPECT_EQ(cFiltrPodminky(QStringLiteral("Dum=20;")).IdItem("Dum"), 20);
    EXPECT_EQ(cFiltrPodminky(QStringLiteral("Dum=;")).IdItem("Dum"), -1);
    EXPECT_EQ(cFiltrPodminky(QStringLiteral("Dum=x;")).IdItem("Dum"), -1);
    EXPECT_EQ(cFiltrPodminky(QStringLiteral("Objekt=5;")).IdItem("Dum"), -1);
}

TEST(FiltrPodminkyBounds, TrimmedItemsLoseTheirBlanksAsLiteralsAndBounds)
{
    const QString items = QStringLiteral("Nazev=  Kotel ;Posledni= 1.3.2026 ;PosledniHorni= ;Operator= OR ;");
    const cFiltrPodminky asTyped(items);
    EXPECT_EQ(asTyped.Item("Nazev"), QStringLiteral("  Kotel "));

    cFiltrPodminky trimmed(items, true);
    EXPECT_EQ(trimmed.Item("Nazev"), QStringLiteral("Kotel"));
    QString lower;
    QString upper;
    // A blank bound is no bound once trimmed: the single date stands in for both.
    trimmed.Bounds("Posledni", lower, upper);
    EXPECT_EQ(lower, QStringLiteral("1.3.2026"));
    EXPECT_EQ(upper, QStringLiteral("1.3.2026"));
    trimmed.Add(QStringLiteral("(A = 1)"));
    trimmed.Add(QStringLiteral("(B = 2)"));
    // The Operator item reads " OR " in the string and is trimmed too, so the blanks around OR in
    // the result come from the joining.
    EXPECT_EQ(trimmed.Result(nullptr).value_or(QString()), QStringLiteral("(A = 1) OR (B = 2)"));
}
