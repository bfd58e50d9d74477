/*
 * GoogleTest cases for report parameters and for the parser of report definitions. Each test feeds
 * in a short text or a few values and compares what comes back; the last one also fixes the exact
 * error messages.
 */
#include "platform/core/reports/ReportDefinition.h"
#include "platform/core/reports/ReportParameters.h"

#include <gtest/gtest.h>

using reports::ReportDefinition;
using reports::ReportParameters;

TEST(ReportParameters, NamesAreCaseBlindAndValuesStayWhole)
{
    // The value of Nazev holds a semicolon and a name=value pair on purpose, and it must come back
    // as one value.
    ReportParameters p;
    p.set(QStringLiteral("Filter"), QStringLiteral("(ID)=5"));
    p.set(QStringLiteral("Nazev"), QStringLiteral("Družstvo; Obdobi=190001"));
    EXPECT_EQ(p.text(QStringLiteral("FILTER")), QStringLiteral("(ID)=5"));
    EXPECT_EQ(p.text(QStringLiteral("nazev")), QStringLiteral("Družstvo; Obdobi=190001"));
    EXPECT_FALSE(p.contains(QStringLiteral("Obdobi")));   // no injected item
    p.set(QStringLiteral("NAZEV"), QString());            // an empty value removes the item
    EXPECT_FALSE(p.contains(QStringLiteral("Nazev")));
}

TEST(ReportParameters, ReadsItemStrings)
{
    // A value runs from the first equals sign to the next semicolon, so Filter keeps (ID)=5. The
    // entry junk has no equals sign and leaves no name behind.
    const auto p = ReportParameters::fromItemString(
        QStringLiteral("Obdobi=202611;Sluzby=2;SL1=7;SL2=9;Filter=(ID)=5;junk;obdobi=1999"));
    EXPECT_EQ(p.text(QStringLiteral("obdobi")), QStringLiteral("202611"));   // the first item counts
    EXPECT_EQ(p.text(QStringLiteral("SL2")), QStringLiteral("9"));
    EXPECT_EQ(p.text(QStringLiteral("Filter")), QStringLiteral("(ID)=5"));
    // Names keep the spelling and the order of their first appearance.
    EXPECT_EQ(p.names(), (QStringList{"Obdobi", "Sluzby", "SL1", "SL2", "Filter"}));
}

TEST(ReportDefinition, ParsesSectionsAndContinuationLines)
{
    ReportDefinition d;
    QString error;
    // The indented FROM line continues the query and is joined to it by a single space. The width
    // 12,5 has a decimal comma, and both yes and ano count as true.
    ASSERT_TRUE(d.parse(QStringLiteral("# list\n[report]\ntitle = Druhy {X}\norientation = landscape\n"
                                       "query = SELECT Kod\n  FROM DruhySluzeb\n[parameter X]\ndefault = 1\n"
                                       "[column Kod]\ncaption = Kód\nwidth = 12,5\nalign = right\nsum = yes\n"
                                       "[group Dum]\nnewpage = ano\nfooter = Celkem\n"),
                        &error))
        << error.toStdString();
    EXPECT_EQ(d.Query, QStringLiteral("SELECT Kod FROM DruhySluzeb"));
    EXPECT_TRUE(d.Landscape);
    // ASSERT ends the test here if the size is wrong, because the next lines index the first
    // column.
    ASSERT_EQ(d.Columns.size(), 1);
    EXPECT_DOUBLE_EQ(d.Columns[0].width, 12.5);
    EXPECT_TRUE(d.Columns[0].sum);
    EXPECT_EQ(d.Columns[0].align, ReportDefinition::Align::Right);
    ASSERT_EQ(d.Groups.size(), 1);
    EXPECT_TRUE(d.Groups[0].newPage);
    EXPECT_EQ(d.Parameters[0].defaultValue.toString(), QStringLiteral("1"));
}

TEST(ReportDefinition, RefusesBrokenTextsWithTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[report]\ntitle = x\n", "sestava nemá dotaz"},
        {"[report]\nquery = SELECT 1\n[oddil]\n", "řádek 3: neznámý oddíl oddil"},
        {"[report]\nquery = SELECT 1\nbarva = modrá\n", "řádek 3: neznámý klíč barva"},
        {"  pokračování\n", "řádek 1: pokračování bez klíče"},
        {"[report]\nquery\n", "řádek 2: očekáván klíč = hodnota"},
    };
    for (const auto& c : cases) {
        ReportDefinition d;
        QString error;
        EXPECT_FALSE(d.parse(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
    }
}
