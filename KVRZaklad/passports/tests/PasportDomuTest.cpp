/*
 * Checks the text rules for a building, the conversion of typed answers into values, and the
 * object that loads and saves one PasportyDum row. The rule tests call free functions and need no
 * database. The others share a fixture that inserts a row, links the building's passport to it and
 * hands the object its database access, which has to happen before a load. They then load, change
 * fields through the setters and save. Results of a save are read back with direct queries, so a
 * wrong field in memory can't hide a wrong row.
 */
#include "KVRZaklad/passports/IRegionyAdresa.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomu.h"
#include "KVRZaklad/passports/modDeklarace.h"
#include "KVRZaklad/passports/modPasportDomu.h"
#include "KVRZaklad/passports/modPasportHodnoty.h"
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace passporttest;

TEST(PasportDomuRulesTest, PostCodeIsLaidIntoItsMask)
{
    // Blanks in the input don't count, and the digits fill the mask from the right. "1100"
    // therefore gets a leading blank: " 11", a blank, "00". Empty text stays empty instead of
    // turning into a mask of blanks.
    const std::pair<const char*, const char*> cases[] = {
        {"11000", "110 00"}, {"110 00", "110 00"}, {" 1 1 0 0 0 ", "110 00"}, {"", ""}, {"1100", " 11 00"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(modPasportDomu::PSC(QString::fromUtf8(typed)), QString::fromUtf8(shown)) << typed;
}

TEST(PasportDomuRulesTest, HouseNumberIsTheLastThreeOfZeroPaddedText)
{
    // The rule puts "000" in front and keeps the last three characters: "1520" becomes "0001520"
    // and then "520". It loses information, since "1234" and "234" end in the same number, and no
    // input at all still gives "000".
    const std::pair<const char*, const char*> cases[] = {
        {"12", "012"}, {"1234", "234"}, {"", "000"}, {"7", "007"}, {"1520", "520"}, {"5", "005"}, {"05", "005"},
    };
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(modPasportDomu::CisloDomu(QString::fromUtf8(typed)), QString::fromUtf8(number)) << typed;
}

TEST(PasportDomuRulesTest, KindsOfOwnershipHaveTextsOnlyForTheirCodes)
{
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(1), QStringLiteral("vlastník"));
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(2), QStringLiteral("spoluvlastník"));
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(3), QStringLiteral("nájemce"));
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(4), QStringLiteral("ostatní"));
    // The codes on either side of the range 1 to 4 give empty text, not an error.
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(0), QString());
    EXPECT_EQ(modDeklarace::DruhVlastnictviText(5), QString());
}

TEST(PasportHodnotyTest, PromptNamesTheRowAndItsUnit)
{
    EXPECT_EQ(modPasportHodnoty::Prompt(QStringLiteral("Plocha"), QStringLiteral("m2")),
              QStringLiteral("Zadejte číselnou hodnotu pro\r\nPlocha [m2]:"));
    // Without a unit the brackets go too, together with the blank before them.
    EXPECT_EQ(modPasportHodnoty::Prompt(QStringLiteral("Počet"), QVariant()),
              QStringLiteral("Zadejte číselnou hodnotu pro\r\nPočet:"));
}

TEST(PasportHodnotyTest, AnswersBecomeValuesByType)
{
    using V = modPasportHodnoty::Vysledek;
    // A missing answer stands for a cancelled prompt, which is not the same as an empty one.
    struct Case {
        VarType_Const typ;
        std::optional<QString> answer;
        V::Stav stav;
        QVariant value;
        QString text;
    };
    // An empty answer clears a number or a date to Null, but leaves a string as it was; a string
    // is cleared by an answer of blanks alone. Whole numbers drop their fraction towards zero, so
    // "12,7" gives 12 and "-2,5" gives -2, not -3. Currency is held in ten-thousandths, hence
    // 12345000 for 1234,5.
    const Case cases[] = {
        {kvrLong, QStringLiteral("12,7"), V::Zmena, 12.0, QStringLiteral("12")},
        {kvrLong, QStringLiteral("-2,5"), V::Zmena, -2.0, QStringLiteral("-2")},
        {kvrLong, QStringLiteral("-2"), V::Zmena, -2.0, QStringLiteral("-2")},
        {kvrLong, QStringLiteral("abc"), V::SpatnyFormat, {}, {}},
        {kvrLong, QString(""), V::Zmena, QVariant(), QString()},
        {kvrLong, std::nullopt, V::Beze, {}, {}},
        {kvrDouble, QStringLiteral("1234,5"), V::Zmena, 1234.5, QStringLiteral("1\u00A0234,50")},
        {kvrDouble, QStringLiteral("x1"), V::SpatnyFormat, {}, {}},
        {kvrDouble, QString(""), V::Zmena, QVariant(), QString()},
        {kvrCurrency, QStringLiteral("1234,5"), V::Zmena, QVariant::fromValue(vb::Currency::fromRaw(12345000)),
         QStringLiteral("1\u00A0234,50")},
        {kvrCurrency, std::nullopt, V::Beze, {}, {}},
        {kvrDate, QStringLiteral("14.5.1998"), V::Zmena, QDateTime(QDate(1998, 5, 14), QTime(0, 0)),
         QStringLiteral("14.5.1998")},
        {kvrDate, QStringLiteral("abc"), V::SpatnyFormat, {}, {}},
        {kvrDate, QString(""), V::Zmena, QVariant(), QString()},
        {kvrString, QStringLiteral("  Lipová  "), V::Zmena, QStringLiteral("Lipová"), QStringLiteral("Lipová")},
        {kvrString, QStringLiteral("   "), V::Zmena, QVariant(), QString()},
        {kvrString, QString(""), V::Beze, {}, {}},
        {kvrString, std::nullopt, V::Beze, {}, {}},
    };
    for (const Case& c : cases) {
        const auto got = modPasportHodnoty::Prijmi(c.typ, c.answer);
        const std::string label = std::to_string(int(c.typ)) + " " + c.answer.value_or(QStringLiteral("<cancel>")).toStdString();
        EXPECT_EQ(got.stav, c.stav) << label;
        // Value and text mean something for a change alone; the other states have no expectation
        // for them in the table.
        if (c.stav != V::Zmena)
            continue;
        // Nullness is compared first and the value only when one is expected, so the check doesn't
        // depend on which QVariant stands for Null.
        EXPECT_EQ(vb::isNull(got.value), vb::isNull(c.value)) << label;
        if (!vb::isNull(c.value)) {
            EXPECT_EQ(got.value, c.value) << label;
        }
        EXPECT_EQ(got.text, c.text) << label;
    }
}

TEST(PasportHodnotyTest, ListTextsAndProposalsByType)
{
    // The raw amount is 1234.5678; the list rounds it to two decimals and groups the thousands
    // with a no-break space.
    EXPECT_EQ(modPasportHodnoty::HodnotaText(QVariant::fromValue(vb::Currency::fromRaw(12345678)), kvrCurrency),
              QStringLiteral("1\u00A0234,57"));
    EXPECT_EQ(modPasportHodnoty::HodnotaText(QDate(1998, 5, 14), kvrDate), QStringLiteral("14.5.1998"));
    // True is -1, as in VB. Null gives empty text, so a value nobody entered isn't shown as a no.
    EXPECT_EQ(modPasportHodnoty::HodnotaText(-1, kvrBoolean), QStringLiteral("a n o"));
    EXPECT_EQ(modPasportHodnoty::HodnotaText(0, kvrBoolean), QStringLiteral("n e"));
    EXPECT_EQ(modPasportHodnoty::HodnotaText(QVariant(), kvrBoolean), QString());
    // A table value has its fixed text even for Null, where a Long or a Boolean shows nothing.
    EXPECT_EQ(modPasportHodnoty::HodnotaText(QVariant(), kvrTable), QStringLiteral("viz tabulka"));
    EXPECT_EQ(modPasportHodnoty::HodnotaText(412.75, kvrDouble), QStringLiteral("412,75"));
    EXPECT_EQ(modPasportHodnoty::HodnotaText(QVariant(), kvrLong), QString());
    EXPECT_EQ(modPasportHodnoty::Proposal(412.75, kvrDouble), QStringLiteral("412,75"));
    EXPECT_EQ(modPasportHodnoty::Proposal(QVariant(), kvrDate), QString());
    EXPECT_TRUE(vb::isNull(modPasportHodnoty::MemoValue(QStringLiteral("   "))));
    // Trimming covers line breaks and tabs as well as blanks, so a memo of empty lines is stored
    // as Null.
    EXPECT_TRUE(vb::isNull(modPasportHodnoty::MemoValue(QStringLiteral(" \r\n\t "))));
    EXPECT_TRUE(vb::isNull(modPasportHodnoty::MemoValue(QString())));
    EXPECT_EQ(modPasportHodnoty::MemoValue(QStringLiteral(" Cihlový dům ")), QVariant(QStringLiteral("Cihlový dům")));
}

namespace {

// Plays the region picker without a window: it notes the kind it was asked for and answers with
// the prepared choice.
class Regiony : public IRegionyAdresa {
public:
    QVariant SelectRegion(int Kind, const QVariant& Old) override
    {
        kinds << Kind;
        // Handing back the old value is how a cancelled pick looks to the caller.
        return choice.isValid() ? choice : Old;
    }
    // The name is built from the ID, so a test can tell which ID was looked up: 7 gives "Kraj 7".
    QString FindName(const QVariant& ID) override { return vb::isNullOrEmpty(ID) ? QString() : QStringLiteral("Kraj %1").arg(ID.toInt()); }
    // Invalid until a test sets it, which means cancelled.
    QVariant choice;
    QList<int> kinds;
};

// Adds to the passport fixture one building row and the object under test, already connected.
class PasportDomuTest : public PassportTest {
protected:
    void SetUp() override
    {
        PassportTest::SetUp();
        db = std::make_shared<cDAODBServices>();
        // The access object opens the same file as the test's connection, so both see the same
        // rows. A failure here ends the set-up, as nothing below could work.
        ASSERT_TRUE(db->Init(connection->FileName()));
        // Kraj, Okres and PocetBudov are left out on purpose of this row's data; the load test
        // checks what they read as.
        Execute(*connection, QStringLiteral("INSERT INTO PasportyDum (Nazev, [Group], Ulice, CisloPopisne, CisloDomu, PSC) "
                                            "VALUES ('Lipová 1', FALSE, 'Lipová', '1520', '520', '602 00');"));
        // The highest ID is the row just inserted, the only one in the table.
        rowId = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM PasportyDum")).toInt();
        // Loading through the passport finds the row by this link.
        Execute(*connection, QStringLiteral("UPDATE Pasporty SET PasportSource=%1 WHERE ID=%2;").arg(rowId).arg(ids.dum1));
        dum.setDAODB(db);
    }

    std::shared_ptr<cDAODBServices> db;
    int rowId = 0;
    cPasportDomu dum;
};

} // namespace

TEST_F(PasportDomuTest, LoadsTheRowWithEmptyNumbersAsZero)
{
    ASSERT_TRUE(dum.LoadData(rowId));
    EXPECT_EQ(dum.Nazev(), QStringLiteral("Lipová 1"));
    EXPECT_EQ(dum.Ulice(), QVariant(QStringLiteral("Lipová")));
    EXPECT_EQ(dum.CisloDomu(), QStringLiteral("520"));
    EXPECT_EQ(dum.PSC(), QStringLiteral("602 00"));
    // A region keeps its Null, while the counts and the category below read as 0.
    EXPECT_TRUE(vb::isNull(dum.Kraj()));
    EXPECT_EQ(dum.PocetBudov(), 0);
    EXPECT_EQ(dum.Kategorie(), 0);
}

TEST_F(PasportDomuTest, MissingRowKeepsFieldsButTakesTheIdAndSavesNothing)
{
    ASSERT_TRUE(dum.LoadData(rowId));
    // The failed load has already taken the new ID but still holds the first building's fields.
    // Saving now must fail, or those fields would be written under an ID that has no row; the
    // count of 1 shows that no row was added either.
    EXPECT_FALSE(dum.LoadData(rowId + 100));
    EXPECT_EQ(dum.ID(), rowId + 100);
    EXPECT_EQ(dum.Nazev(), QStringLiteral("Lipová 1"));
    EXPECT_FALSE(dum.SaveData());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PasportyDum")).toInt(), 1);
}

TEST_F(PasportDomuTest, SavesBlanksAsNullAndZeroAsZero)
{
    ASSERT_TRUE(dum.LoadData(rowId));
    dum.setNazev(QString());
    dum.setUlice(QString());
    dum.setPSC(QString());
    dum.setCisloDomu(QString());
    // Zero and Empty are different here: 0 is stored as 0, Empty as Null.
    dum.setKraj(0);
    dum.setOkres(vb::Empty());
    ASSERT_TRUE(dum.SaveData());
    const QString where = QStringLiteral(" FROM PasportyDum WHERE ID=%1").arg(rowId);
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Nazev") + where)));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Ulice") + where)));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT PSC") + where)));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT CisloDomu") + where)));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Okres") + where)));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Kraj") + where).toInt(), 0);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT PocetBudov") + where).toInt(), 0);
}

// Two building cards: station 1 changes the street, station 2, which read the row before,
// saves the post code. The second save is refused and the street stays.
TEST_F(PasportDomuTest, ACardSavedOverTheOtherStationsChangeIsRefused)
{
    ASSERT_TRUE(dum.LoadData(rowId));
    kvrtest::OtherStation other(connection->FileName());
    // Both calls on the other station return an empty text on success.
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE PasportyDum SET Ulice = 'Javorová' WHERE ID = %1").arg(rowId)}), QString());
    ASSERT_EQ(other.Commit(), QString());
    dum.setPSC(QStringLiteral("602 01"));
    // Earlier messages are dropped so that the text found below comes from this save.
    kvrtest::prompt().clear();

    EXPECT_FALSE(dum.SaveData());

    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    const QString where = QStringLiteral(" FROM PasportyDum WHERE ID=%1").arg(rowId);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Ulice") + where).toString(), QStringLiteral("Javorová"));
    // The old post code shows that the refused save wrote nothing, not even the field the other
    // station had left alone.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT PSC") + where).toString(), QStringLiteral("602 00"));
}

TEST_F(PasportDomuTest, RegionChoiceWritesRowFieldAndPassportValueOnlyWhenChanged)
{
    auto pasport = std::make_shared<cPasport>();
    pasport->setConnection(connection);
    ASSERT_TRUE(pasport->LoadData(ids.dum1));
    auto regiony = std::make_shared<Regiony>();
    ASSERT_TRUE(dum.LoadData(rowId));
    // The choice is written to the row's field and to the passport's value, so both objects have
    // to be set before it is made.
    dum.setPasport(pasport);
    dum.setRegiony(regiony);
    // Cancelled: nothing changes and the name of none is empty.
    EXPECT_EQ(dum.VyberKraj(), QString());
    EXPECT_TRUE(vb::isNull(dum.Kraj()));
    // A cancelled pick must not mark the value as changed.
    EXPECT_FALSE(pasport->ValueObject(QStringLiteral("ADRESY\\ADR_KRAJ"))->Update());
    regiony->choice = 7;
    EXPECT_EQ(dum.VyberKraj(), QStringLiteral("Kraj 7"));
    EXPECT_EQ(dum.Kraj(), QVariant(7));
    EXPECT_EQ(pasport->Value(QStringLiteral("ADRESY\\ADR_KRAJ")), QVariant(7));
    // Both picks, the cancelled one included, asked for kind 1.
    EXPECT_EQ(regiony->kinds, (QList<int>{1, 1}));
}

TEST_F(PasportDomuTest, LoadsThroughTheBuildingsPassport)
{
    // This path also gets the connection, which loading by row ID does without.
    dum.setConnection(connection);
    ASSERT_TRUE(dum.LoadDataFromPasport(ids.dum1));
    EXPECT_EQ(dum.ID(), rowId);
    EXPECT_EQ(dum.CisloDomu(), QStringLiteral("520"));
    ASSERT_TRUE(dum.Pasport());
    // The passport is attached, but its values are not loaded along with it.
    EXPECT_FALSE(dum.Pasport()->Values());
}
