// The cost list's filter record: its text for every kind of condition, SetField with the texts
// of grid cells, and the text read by the filter language of the rows and of the reports.
#include "KVRZaklad/costs/cNakladyFilter.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/sql/Criteria.h"

#include <QDate>
#include <QHash>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the table below. Fill receives a filter nobody has touched yet, Expected is UTF-8 and
// is compared with the whole text, brackets and blanks included, and Name goes into the failure
// message.
struct FilterCase {
    const char* Name;
    std::function<void(cNakladyFilter&)> Fill;
    const char* Expected;
};

// A document row held in memory, so that a parsed filter can be matched without a data file. A key
// whose value is an empty QVariant stands for a column that exists and is Null.
class NakladyFilterRow : public jet::sql::RowAccessor {
public:
    // QHash compares keys exactly, so a column has to be spelled here just as the filter text
    // spells it.
    QHash<QString, QVariant> Values;
    bool hasColumn(const QString& name) const override { return Values.contains(name); }
    // A missing column and a Null one both give an invalid QVariant here; hasColumn is what tells
    // them apart.
    QVariant value(const QString& name) const override { return Values.value(name); }
};

// The two ends of one month. The row matched further down is dated 15 January, inside them, so a
// range over both ends has to take it.
const QDate kLeden1(2003, 1, 1);
const QDate kLeden31(2003, 1, 31);

} // namespace

// Pins the exact text. Each condition stands in its own pair of brackets, the operator is written
// between conditions, and a range over two ends gets one more pair around its inner AND, so that
// an outer OR cannot split it.
TEST(NakladyFilter, TextOfEveryKindOfCondition)
{
    // A pair with equal ends becomes one equality, a single end becomes >= or <=, and two
    // different ends become a bracketed range. A value that cannot be read as its type gives no
    // condition: with "zítra" as the start and 31 January as the end, only the <= part remains. An
    // asterisk in a text turns = into LIKE, and an apostrophe is doubled, so O'Brien is written as
    // 'O''Brien'. Numbers come out with a decimal point whatever was typed: "1 234,50" gives
    // 1234.5.
    const QList<FilterCase> cases = {
        {"new filter", [](cNakladyFilter&) {}, ""},
        {"date pair equal", [](cNakladyFilter& f) { f.VystaveniOd = f.VystaveniDo = kLeden1; },
         "((DatumVystaveni)=#2003/01/01#)"},
        {"date from only", [](cNakladyFilter& f) { f.SplatnostOd = kLeden1; }, "((DatumSplatnosti)>=#2003/01/01#)"},
        {"date to only", [](cNakladyFilter& f) { f.UhradaDo = kLeden31; }, "((DatumUhrady)<=#2003/01/31#)"},
        {"date range", [](cNakladyFilter& f) { f.OperaceOd = kLeden1; f.OperaceDo = kLeden31; },
         "(((DatumOperace)>=#2003/01/01#) AND ((DatumOperace)<=#2003/01/31#))"},
        {"a text that is no date", [](cNakladyFilter& f) { f.VystaveniOd = QStringLiteral("zítra"); f.VystaveniDo = kLeden31; },
         "((DatumVystaveni)<=#2003/01/31#)"},
        {"total with a decimal comma", [](cNakladyFilter& f) { f.CelkemOd = f.CelkemDo = QStringLiteral("1234,5"); },
         "((Celkem)=1234.5)"},
        {"total range", [](cNakladyFilter& f) { f.CelkemOd = 100; f.CelkemDo = QVariant::fromValue(vb::Currency::fromUnits(200)); },
         "(((Celkem)>=100) AND ((Celkem)<=200))"},
        {"total typed as something else", [](cNakladyFilter& f) { f.CelkemOd = QStringLiteral("1) OR (1=1"); }, ""},
        {"VS", [](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("12"); }, "((VS)='12')"},
        {"VS with an asterisk", [](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("20*5"); }, "((VS) LIKE '20*5')"},
        {"VS of two blanks", [](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("  "); }, "((VS)='  ')"},
        {"description pattern", [](cNakladyFilter& f) { f.Popis = QStringLiteral("voda*"); }, "((Popis) LIKE 'voda*')"},
        {"apostrophes doubled", [](cNakladyFilter& f) { f.Popis = QStringLiteral("O'Brien' OR 'a'='a"); },
         "((Popis)='O''Brien'' OR ''a''=''a')"},
        {"supplier", [](cNakladyFilter& f) { f.Dodavatel = 7; }, "((Dodavatel)=7)"},
        {"periods", [](cNakladyFilter& f) { f.ObdobiOd = QStringLiteral("200301"); f.ObdobiDo = QStringLiteral("200312"); },
         "((ObdobiOd)='200301') AND ((ObdobiDo)='200312')"},
        {"example of the list", [](cNakladyFilter& f) { f.VystaveniOd = kLeden1; f.VystaveniDo = kLeden31; f.Popis = QStringLiteral("voda*"); },
         "(((DatumVystaveni)>=#2003/01/01#) AND ((DatumVystaveni)<=#2003/01/31#)) AND ((Popis) LIKE 'voda*')"},
        {"OR between conditions, AND inside a range",
         [](cNakladyFilter& f) { f.OperatorAND = false; f.VystaveniOd = kLeden1; f.VystaveniDo = kLeden31; f.Popis = QStringLiteral("voda*"); },
         "(((DatumVystaveni)>=#2003/01/01#) AND ((DatumVystaveni)<=#2003/01/31#)) OR ((Popis) LIKE 'voda*')"},
        {"OR of VS and description",
         [](cNakladyFilter& f) { f.OperatorAND = false; f.VarSymbol = QStringLiteral("12"); f.Popis = QStringLiteral("oprava"); },
         "((VS)='12') OR ((Popis)='oprava')"},
        {"fixed order whatever was set first",
         [](cNakladyFilter& f) { f.ObdobiDo = QStringLiteral("200312"); f.Dodavatel = 3; f.CelkemDo = 5; f.UhradaOd = kLeden1; },
         "((DatumUhrady)>=#2003/01/01#) AND ((Celkem)<=5) AND ((Dodavatel)=3) AND ((ObdobiDo)='200312')"},
        {"SetField with a date cell", [](cNakladyFilter& f) { f.SetField(QStringLiteral("DatumUhrady"), QStringLiteral("15.03.2003")); },
         "((DatumUhrady)=#2003/03/15#)"},
        {"SetField with a total cell", [](cNakladyFilter& f) { f.SetField(QStringLiteral("Celkem"), QStringLiteral("1 234,50")); },
         "((Celkem)=1234.5)"},
        {"SetField with a shown period", [](cNakladyFilter& f) { f.SetField(QStringLiteral("ObdobiDo"), QStringLiteral("2004 / 12")); },
         "((ObdobiDo)='200412')"},
        {"SetField with a stored period", [](cNakladyFilter& f) { f.SetField(QStringLiteral("ObdobiOd"), QStringLiteral("200401")); },
         "((ObdobiOd)='200401')"},
        {"SetField of the supplier's name column", [](cNakladyFilter& f) { f.SetField(QStringLiteral("Nazev"), 4); }, "((Dodavatel)=4)"},
        {"SetField names compared exactly", [](cNakladyFilter& f) { f.SetField(QStringLiteral("vs"), QStringLiteral("1")); f.SetField(QStringLiteral("Poznamka"), QStringLiteral("x")); },
         ""},
    };
    for (const FilterCase& c : cases) {
        // A new filter for each case. ClearFields would not do between them, because it leaves
        // OperatorAND as the previous case set it.
        cNakladyFilter filter;
        c.Fill(filter);
        // EXPECT rather than ASSERT, so one wrong text does not hide the cases after it.
        EXPECT_EQ(filter.CreateFilterString(), QString::fromUtf8(c.Expected)) << c.Name;
    }
}

// Two rules about what stays: SetField touches only the field it names, and ClearFields empties
// the conditions but not the operator that joins them.
TEST(NakladyFilter, ClearFieldsKeepsTheOperatorAndSetFieldKeepsTheRest)
{
    cNakladyFilter filter;
    // False is the value to set here, since a new filter joins with AND and a reset to that would
    // otherwise go unseen.
    filter.OperatorAND = false;
    filter.VarSymbol = QStringLiteral("1");
    // VarSymbol was set directly before this. Were SetField to start from an empty filter, the VS
    // condition would be missing from the text below.
    filter.SetField(QStringLiteral("Popis"), QStringLiteral("x"));
    EXPECT_EQ(filter.CreateFilterString(), QStringLiteral("((VS)='1') OR ((Popis)='x')"));
    filter.ClearFields();
    EXPECT_TRUE(filter.CreateFilterString().isEmpty());
    // Read from the member itself, as an empty filter text cannot show which operator is in force.
    EXPECT_FALSE(filter.OperatorAND);
}

// Each case writes one filter in two forms, CreateFilterString for the Dao dialect and
// RecordsetFilter for the Ado dialect, and matches both against the same row.
TEST(NakladyFilter, RowsAndReportsReadTheTextAlike)
{
    // The report reads the text as written; the rows read the recordset's form. Both must take
    // the same documents.
    NakladyFilterRow oprava;
    // The values are picked for the cases: a date inside January, a total with a fraction, an
    // underscore in VS, and a capital and an apostrophe in Popis. The three dates without a value
    // are listed too, so that those columns exist as Null.
    oprava.Values = {{QStringLiteral("DatumVystaveni"), QDate(2003, 1, 15)}, {QStringLiteral("Celkem"), 1234.5},
                     {QStringLiteral("VS"), QStringLiteral("20_5")}, {QStringLiteral("Popis"), QStringLiteral("Voda O'Brien")},
                     {QStringLiteral("Dodavatel"), 7}, {QStringLiteral("ObdobiOd"), QStringLiteral("200301")},
                     {QStringLiteral("ObdobiDo"), QStringLiteral("200312")}, {QStringLiteral("DatumSplatnosti"), QVariant()},
                     {QStringLiteral("DatumUhrady"), QVariant()}, {QStringLiteral("DatumOperace"), QVariant()}};
    // "voda o'b*" takes "Voda O'Brien", so letter case does not count, while "voda" without an
    // asterisk must equal the whole text and fails. "2_*" must fail on "20_5": as a wildcard the
    // underscore would take the 0. The last two cases differ only in the operator: supplier 8 is
    // wrong and the period right, so OR takes the row and AND does not.
    const QList<std::pair<std::function<void(cNakladyFilter&)>, bool>> cases = {
        {[](cNakladyFilter& f) { f.VystaveniOd = kLeden1; f.VystaveniDo = kLeden31; }, true},
        {[](cNakladyFilter& f) { f.SetField(QStringLiteral("DatumVystaveni"), QStringLiteral("15.01.2003")); }, true},
        {[](cNakladyFilter& f) { f.SetField(QStringLiteral("Celkem"), QStringLiteral("1 234,50")); }, true},
        {[](cNakladyFilter& f) { f.Popis = QStringLiteral("voda o'b*"); }, true},
        {[](cNakladyFilter& f) { f.Popis = QStringLiteral("voda"); }, false},
        // The recordset's own wildcard "_" is a plain character typed by the clerk.
        {[](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("20_*"); }, true},
        {[](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("2_*"); }, false},
        {[](cNakladyFilter& f) { f.Dodavatel = 8; f.OperatorAND = false; f.ObdobiDo = QStringLiteral("200312"); }, true},
        {[](cNakladyFilter& f) { f.Dodavatel = 8; f.ObdobiDo = QStringLiteral("200312"); }, false},
    };
    // The cases carry no name, so their position, counted from 0, identifies a failure.
    int i = 0;
    for (const auto& [fill, matches] : cases) {
        cNakladyFilter filter;
        fill(filter);
        // Each text has to be parsed in the dialect it was written for, because the two forms are
        // written differently.
        const auto report = jet::sql::Criteria::parse(filter.CreateFilterString(), jet::Dialect::Dao);
        const auto rows = jet::sql::Criteria::parse(filter.RecordsetFilter(), jet::Dialect::Ado);
        // ASSERT, because the result of matching a text that did not parse would say nothing.
        ASSERT_TRUE(report.isValid()) << i << " " << report.error().description.toStdString();
        ASSERT_TRUE(rows.isValid()) << i << " " << rows.error().description.toStdString();
        // Both results are held against the expected value and not against each other, so two
        // equal but wrong answers fail as well.
        EXPECT_EQ(report.matches(oprava), matches) << i;
        EXPECT_EQ(rows.matches(oprava), matches) << i;
        ++i;
    }
}

// Every filter is tried on two rows: one with ordinary texts, and one that really holds the odd
// texts typed into the filter.
TEST(NakladyFilter, AnApostropheInATypedTextStaysInThatText)
{
    // Texts that would end their literal early and add a condition of their own.
    NakladyFilterRow brien;
    brien.Values = {{QStringLiteral("VS"), QStringLiteral("1")}, {QStringLiteral("Popis"), QStringLiteral("O'Brien Jan")},
                    {QStringLiteral("ObdobiOd"), QStringLiteral("200301")}, {QStringLiteral("ObdobiDo"), QStringLiteral("200312")}};
    NakladyFilterRow typed = brien;
    // The same text as in the first case below. Read as one literal it equals this value and
    // nothing in the other row; cut at its first apostrophe, it would leave 'a'='a' as a condition
    // that holds for both rows.
    typed.Values[QStringLiteral("Popis")] = QStringLiteral("x' OR 'a'='a");
    typed.Values[QStringLiteral("VS")] = QStringLiteral("1' OR '1'='1");
    // The expected answer for each of the two rows. A filter that took everything would show up
    // where Brien is false.
    struct Case {
        std::function<void(cNakladyFilter&)> Fill;
        bool Brien, Typed;
    };
    // "1'*" asks for texts that begin with 1 and an apostrophe, so it takes the second row's VS
    // but not the plain "1" of the first. The period text in the last case equals neither row, as
    // both hold 200301.
    const QList<Case> cases = {
        {[](cNakladyFilter& f) { f.Popis = QStringLiteral("x' OR 'a'='a"); }, false, true},
        {[](cNakladyFilter& f) { f.Popis = QStringLiteral("O'Brien*"); }, true, false},
        {[](cNakladyFilter& f) { f.Popis = QStringLiteral("O'Brien Jan"); }, true, false},
        {[](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("1' OR '1'='1"); }, false, true},
        {[](cNakladyFilter& f) { f.VarSymbol = QStringLiteral("1'*"); }, false, true},
        {[](cNakladyFilter& f) { f.ObdobiOd = QStringLiteral("2003' OR 'a'='a"); }, false, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        cNakladyFilter filter;
        c.Fill(filter);
        const auto report = jet::sql::Criteria::parse(filter.CreateFilterString(), jet::Dialect::Dao);
        const auto rows = jet::sql::Criteria::parse(filter.RecordsetFilter(), jet::Dialect::Ado);
        ASSERT_TRUE(report.isValid()) << i << " " << filter.CreateFilterString().toStdString();
        ASSERT_TRUE(rows.isValid()) << i << " " << filter.RecordsetFilter().toStdString();
        EXPECT_EQ(report.matches(brien), c.Brien) << i;
        EXPECT_EQ(rows.matches(brien), c.Brien) << i;
        EXPECT_EQ(report.matches(typed), c.Typed) << i;
        EXPECT_EQ(rows.matches(typed), c.Typed) << i;
        ++i;
    }
}

// Slovy puts the conditions into words for a print; the function it is given turns a supplier's
// number into a name.
TEST(NakladyFilter, TheWordsOfAPrintNameWhatTheClerkChose)
{
    cNakladyFilter f;
    // With no condition set the text is empty, and no lookup function is needed.
    EXPECT_EQ(f.Slovy(nullptr), QString());
    f.VystaveniOd = QDate(2026, 1, 1);
    // A date typed as text and a real QDate come out in the same form, day first and without
    // leading zeros.
    f.VystaveniDo = QStringLiteral("31.3.2026");
    // Only the lower end is set, hence "od" in the print. The amount is shown with two decimals
    // and a non-breaking blank between the thousands.
    f.CelkemOd = QStringLiteral("1 000");
    f.Dodavatel = 4;
    f.Popis = QStringLiteral("Oprava*");
    f.ObdobiOd = QStringLiteral("202601");
    EXPECT_EQ(f.Slovy([](qint32 id) { return id == 4 ? QStringLiteral("Teplárna Stará Huť a.s.") : QString(); }).toStdString(),
              "Vystaveno: 1.1.2026 – 31.3.2026; Celkem: od 1\u00a0000,00 Kč; Dodavatel: Teplárna Stará Huť a.s.; Popis: Oprava*; "
              "Období od: 01/2026");
    // Set before ClearFields and still in force after it: the conditions are now joined with
    // "nebo" instead of a semicolon.
    f.OperatorAND = false;
    f.ClearFields();
    f.VarSymbol = QStringLiteral("2026*");
    f.Dodavatel = 9;
    // When the lookup finds no name, the supplier's number is printed, so the condition does not
    // vanish from the print.
    EXPECT_EQ(f.Slovy([](qint32) { return QString(); }).toStdString(), "VS: 2026* nebo Dodavatel: 9");
}
