/*
 * Checks row filters written as criteria text, both when evaluated directly on a row and when sent
 * through SQL. In-memory rows stand in for recordset rows, so the matching cases need no database.
 * The refusal cases pin down how small the accepted language is, and the last test holds the two
 * ways of filtering to the same result.
 */
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbDate.h"
#include <QVariantMap>
#include <gtest/gtest.h>

using jet::Dialect;
using jet::sql::Criteria;
using jet::sql::parseCriteria;

namespace {

// A row backed by a map, with column names found in any letter case. A column holding Null and a
// missing column both read as an empty QVariant, so only hasColumn() tells them apart.
class MapRow : public jet::sql::RowAccessor {
public:
    explicit MapRow(QVariantMap values) : values_(std::move(values)) {}
    bool hasColumn(const QString& name) const override { return find(name) != values_.end(); }
    QVariant value(const QString& name) const override
    {
        const auto it = find(name);
        return it == values_.end() ? QVariant() : *it;
    }

private:
    // Scans the keys because QMap compares them case-sensitively: a direct lookup of "nazev" would
    // miss "Nazev".
    QVariantMap::const_iterator find(const QString& name) const
    {
        for (auto it = values_.cbegin(); it != values_.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it;
        return values_.cend();
    }
    QVariantMap values_;
};

// Built once and shared, so the returned reference stays valid for the whole run. GroupID is
// present but Null, which the Null cases rely on, and the raw currency 12345000 is the 1234.5 that
// the Castka cases compare with.
const MapRow& sampleRow()
{
    static const MapRow row(QVariantMap{
        {"ID", 5},
        {"GroupID", QVariant()},
        {"Nazev", QStringLiteral("Čáp Žlutý")},
        {"RowGUID", QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}")},
        {"Datum", QDateTime(QDate(2003, 1, 31), QTime(0, 0))},
        {"Castka", QVariant::fromValue(vb::Currency::fromRaw(12345000))},
        {"Aktivni", true},
    });
    return row;
}

} // namespace

TEST(Criteria, RecordsetCriteriaMatchTheRow)
{
    struct Case {
        const char* text;
        bool matches;
        // Cases that name no dialect run as Ado, where % is the Like wildcard; the same 'čáp*'
        // matches under Dao and fails under Ado.
        Dialect dialect = Dialect::Ado;
    };
    // Comparing with the word Null tests for Null here, so GroupID = Null matches, while comparing
    // a Null column with a value gives unknown, which Not leaves unknown and which counts as no
    // match. Text ignores case but not accents: 'čáp%' finds the name and 'cap%' does not.
    const std::vector<Case> cases = {
        {"ID=5", true},
        {"(ID)=5", true},
        {"ID = 6", false},
        {"ID <> 6 AND ID >= 5", true},
        {"ID > '4'", true},
        {"((GroupID) = Null)", true},
        {"GroupID <> Null", false},
        {"GroupID Is Null And Not (ID < 5)", true},
        {"GroupID = 1", false},
        {"Not GroupID = 1", false}, // Null stays unknown
        {"GroupID = 1 Or ID = 5", true},
        {"RowGUID LIKE '{6F9619FF-8B86-D011-B42D-00C04FC964FF}'", true},
        {"RowGUID LIKE '{6f9619ff%'", true},
        {"Nazev Like 'čáp%'", true},
        {"Nazev Like 'cap%'", false},
        {"Nazev Like 'čáp*'", true, Dialect::Dao},
        {"Nazev Like 'čáp*'", false, Dialect::Ado},
        {"Nazev = 'ČÁP ŽLUTÝ'", true},
        {"Datum = #1/31/2003#", true},
        {"Datum > #2003/1/30# AND Datum < #2/1/2003#", true},
        {"Castka = 1234.5", true},
        {"Castka Between 1000 And 2000", true},
        {"ID In (1, 3, 5)", true},
        {"ID Not In (1, 3, 5)", false},
        {"Aktivni = True", true},
        {"[Nazev] <> \"x\" AND [ID] = -5", false},
    };
    for (const Case& c : cases) {
        const Criteria crit = parseCriteria(QString::fromUtf8(c.text), c.dialect);
        ASSERT_TRUE(crit.isValid()) << c.text << ": " << crit.error().description.toStdString();
        EXPECT_EQ(crit.matches(sampleRow()), c.matches) << c.text;
    }
}

TEST(Criteria, RefusesAnythingOutsideTheLanguage)
{
    // Heslo and Nazev2 are refused because this list lacks them; the other bad texts fail on their
    // form, such as a function call, arithmetic, a subquery or a missing operand.
    const QStringList known = {"ID", "Nazev", "GroupID"};
    for (const char* bad : {"", "ID = 5; DROP TABLE Osoby", "Len(Nazev) > 3", "ID = (SELECT 1)", "Heslo = 'x'",
                            "ID =", "ID", "ID = 5 Or", "Nazev Like", "ID + 1 = 2", "ID = 5 ) Or (1 = 1",
                            "ID = 'neuzavřený", "ID Is 5", "(ID = 1) = 2", "Nazev = Nazev2"}) {
        const Criteria c = parseCriteria(QString::fromUtf8(bad), Dialect::Ado, known);
        EXPECT_FALSE(c.isValid()) << bad;
        EXPECT_EQ(c.error().number, jet::err::SyntaxError) << bad;
        EXPECT_FALSE(c.error().description.isEmpty()) << bad;
        // An invalid criterion must match no row, so a caller that skips isValid() gets nothing
        // rather than everything.
        EXPECT_FALSE(c.matches(sampleRow())) << bad;
    }
    const Criteria ok = parseCriteria("nazev = 'x' and id = 1", Dialect::Ado, known);
    EXPECT_TRUE(ok.isValid());
    // Columns are reported as the text spells them and in its order, although the known list has
    // "Nazev" and puts ID first.
    EXPECT_EQ(ok.columns(), QStringList({"nazev", "id"}));
}

TEST(Criteria, JetSqlSelectsTheRowsThatMatch)
{
    // The emitted text goes through the translation and must pick the same rows as matches().
    SqlTestDb db;
    const QStringList filters = {
        "Jmeno Like 'c*' Or Vek > 45", "Not (Aktivni = True) And Plat Is Not Null", "Narozen < #1/1/2003# Or Narozen Is Null",
        "Jmeno = 'it''s' Or Jmeno In ('HRAD', \"Ivan\")", "Vek Between 30 And 40 And Not Jmeno Like '[!h]*'", "Plat = 12.5",
    };
    for (const QString& f : filters) {
        const Criteria c = parseCriteria(f, Dialect::Dao, db.columns("Osoby"));
        ASSERT_TRUE(c.isValid()) << f.toStdString() << ": " << c.error().description.toStdString();
        const QString viaSql = db.run("SELECT ID FROM Osoby WHERE " + c.jetSql() + " ORDER BY ID");
        ASSERT_TRUE(db.lastError().isEmpty()) << db.lastError().toStdString();
        QStringList viaMatch;
        // These rows must mirror the Osoby table of the test database and stay in ascending ID
        // order, since the SQL side sorts by ID and the two lists are compared as joined text. For
        // example, Vek between 30 and 40 leaves rows 1, 2 and 6, and of these only Hrad fails
        // '[!h]*', so the negated Like gives "1".
        const QList<QVariantMap> rows = {
            {{"ID", 1}, {"Jmeno", "Hrad"}, {"Vek", 30}, {"Plat", 1000.5}, {"Narozen", vb::FromOADate(37652)}, {"Aktivni", true}},
            {{"ID", 2}, {"Jmeno", "čáp"}, {"Vek", 40}, {"Plat", QVariant()}, {"Narozen", vb::FromOADate(37680)}, {"Aktivni", false}},
            {{"ID", 3}, {"Jmeno", "Cukr"}, {"Vek", QVariant()}, {"Plat", 250.25}, {"Narozen", QVariant()}, {"Aktivni", true}},
            {{"ID", 4}, {"Jmeno", "Chata"}, {"Vek", 25}, {"Plat", 0.0}, {"Narozen", vb::FromOADate(36526.75)}, {"Aktivni", false}},
            {{"ID", 5}, {"Jmeno", "dům"}, {"Vek", 50}, {"Plat", 99.99}, {"Narozen", vb::FromOADate(29221)}, {"Aktivni", true}},
            {{"ID", 6}, {"Jmeno", "Ivan"}, {"Vek", 35}, {"Plat", 12.5}, {"Narozen", vb::FromOADate(32874)}, {"Aktivni", false}},
        };
        for (const QVariantMap& r : rows)
            if (c.matches(MapRow(r)))
                viaMatch << r["ID"].toString();
        EXPECT_EQ(viaSql.toStdString(), viaMatch.join(u';').toStdString()) << f.toStdString() << " -> " << c.jetSql().toStdString();
    }
}
