// The register's light person record, the member number proposed for a new person and the
// card's overviews of a person's prescriptions, payments and units.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/persons/cClenskeCislo.h"
#include "KVRZaklad/persons/cNajemnik.h"
#include "KVRZaklad/persons/cNajemnikPrehledy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace personstest;

namespace {

// One row of inputs followed by the three texts expected from them. A null pointer among the
// inputs stands for a field without a value.
struct TextCase {
    QVariant typ;
    const char* prijmeni;
    const char* jmeno;
    const char* titul;
    const char* obchJmeno;
    const char* ulice;
    const char* cp;
    const char* co;
    const char* psc;
    const char* obec;
    const char* fullName;
    const char* uliceFull;
    const char* adresa;
};

// Keeps a missing value apart from an empty one: nullptr gives a null QVariant, "" a QVariant
// holding an empty string. The case with the title "" relies on this to show that an empty title
// adds no comma either.
QVariant V(const char* text)
{
    return text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

} // namespace

TEST(NajemnikTest, FullNameStreetLineAndAddress)
{
    // Type 1 is named by surname, first name and title: "P", "J", "T" give "P J, T". Type 2 and a
    // null type take the company name just as stored, spaces included, and don't fall back on the
    // surname when it is missing. In the address the comma after the street stays even with no
    // postcode and town ("Dlouhá 12,"), but with no street line there is no leading comma. The
    // slash belongs to the second house number and appears even when that number stands alone
    // ("/5").
    const TextCase cases[] = {
        // A new record: every text empty.
        {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", "", ""},
        {1, "P", "J", "T", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "P J, T", "", ""},
        {1, "P", "J", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "P J", "", ""},
        {1, "P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "P", "", ""},
        {1, nullptr, "J", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "J", "", ""},
        {1, nullptr, nullptr, "T", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ", T", "", ""},
        {2, "P", "J", "T", "Firma s.r.o.", nullptr, nullptr, nullptr, nullptr, nullptr, "Firma s.r.o.", "", ""},
        {QVariant(), "P", "J", nullptr, " Firma ", nullptr, nullptr, nullptr, nullptr, nullptr, " Firma ", "", ""},
        {2, "P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", "", ""},
        {1, nullptr, nullptr, nullptr, nullptr, "Dlouhá", "12", "5", "11000", "Praha", "", "Dlouhá 12/5",
         "Dlouhá 12/5, 11000  Praha"},
        {1, nullptr, nullptr, nullptr, nullptr, "Dlouhá", "12", nullptr, nullptr, nullptr, "", "Dlouhá 12", "Dlouhá 12,"},
        {1, nullptr, nullptr, nullptr, nullptr, "Dlouhá", nullptr, "5", nullptr, nullptr, "", "Dlouhá/5", "Dlouhá/5,"},
        {1, nullptr, nullptr, nullptr, nullptr, nullptr, "12", "5", nullptr, nullptr, "", "12/5", "12/5,"},
        {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "5", nullptr, nullptr, "", "/5", "/5,"},
        {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "11000", "Praha", "", "", "11000  Praha"},
        {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Praha", "", "", "Praha"},
    };
    for (const TextCase& c : cases) {
        // A new record for each case, so no value is carried over from the one before.
        cNajemnik osoba;
        osoba.setTypPoplatnika(c.typ);
        osoba.setPrijmeni(V(c.prijmeni));
        osoba.setJmeno(V(c.jmeno));
        osoba.setTitul(V(c.titul));
        osoba.setObchJmeno(V(c.obchJmeno));
        osoba.setUlice(V(c.ulice));
        osoba.setCisloPopisne(V(c.cp));
        osoba.setCisloOrientacni(V(c.co));
        osoba.setPSC(V(c.psc));
        osoba.setObec(V(c.obec));
        EXPECT_EQ(osoba.FullName(), QString::fromUtf8(c.fullName)) << c.fullName;
        EXPECT_EQ(osoba.UliceFull(), QString::fromUtf8(c.uliceFull)) << c.uliceFull;
        EXPECT_EQ(osoba.Adresa(), QString::fromUtf8(c.adresa)) << c.adresa;
    }
}

TEST(NajemnikTest, ANewRecordIsANaturalPersonWithoutValues)
{
    // The type is the one preset value. The street is null, not merely empty, yet the address
    // built from null parts is still an empty text with no stray comma or spaces.
    const cNajemnik osoba;
    EXPECT_EQ(osoba.TypPoplatnika().toInt(), 1);
    EXPECT_TRUE(osoba.Ulice().isNull());
    EXPECT_TRUE(osoba.Adresa().isEmpty());
}

// The greatest value is found by number, raised by one and padded with zeros to the stored width:
// "0042" gives "0043". The width is a minimum, so "999" grows to "1000". Of "42" and "0042", equal
// in value, the wider sets the width. Spaces around a number count towards the width but not the
// value: " 7 " is three characters wide and gives "008".
TEST(ClenskeCisloTest, OneAboveTheGreatestNumberAsWideAsItWasStored)
{
    // Null and empty values are passed over, so a register with nothing else starts at "1". A
    // value that is no plain number, such as "1A" or "-3", stops the proposal altogether, even
    // when others like "12" can be read.
    const struct {
        QVariantList hodnoty;
        const char* navrh;   // null: no proposal
    } cases[] = {
        {{}, "1"},
        {{QVariant(), QString()}, "1"},
        {{QStringLiteral("0042")}, "0043"},
        {{QStringLiteral("999")}, "1000"},
        // The text maximum "999" would propose 1000, which 1000 already is.
        {{QStringLiteral("999"), QStringLiteral("1000")}, "1001"},
        {{QStringLiteral("1000"), QStringLiteral("999")}, "1001"},
        {{QStringLiteral("0099")}, "0100"},
        {{QStringLiteral("42"), QStringLiteral("0042")}, "0043"},
        {{QStringLiteral(" 7 ")}, "008"},
        {{QStringLiteral("12"), QStringLiteral("1A")}, nullptr},
        {{QStringLiteral("-3")}, nullptr},
    };
    for (const auto& c : cases) {
        const cClenskeCislo::Navrh navrh = cClenskeCislo::ZHodnot(c.hodnoty);
        if (c.navrh) {
            // The assertion has to end the test here, because the next line dereferences the
            // optional.
            ASSERT_TRUE(navrh.Cislo.has_value()) << c.navrh;
            EXPECT_EQ(*navrh.Cislo, QString::fromLatin1(c.navrh));
        } else {
            // value(1) gives an empty QVariant when the list has just one entry, so the message
            // can be built for the "-3" case as well.
            EXPECT_FALSE(navrh.Cislo.has_value()) << c.hodnoty.value(1).toString().toStdString();
            EXPECT_FALSE(navrh.Chybne.isEmpty());
        }
    }
}

TEST(NajemnikPrehledyTest, PeriodAndAmountTexts)
{
    // The period is accepted as a number or as text, and the month keeps its leading zero.
    EXPECT_EQ(cNajemnikPrehledy::Obdobi(200305), QStringLiteral("2003 / 05"));
    EXPECT_EQ(cNajemnikPrehledy::Obdobi(QStringLiteral("202612")), QStringLiteral("2026 / 12"));
    // Thousands are parted by a no-break space (U+00A0), so an ordinary space in the expected text
    // would not match.
    EXPECT_EQ(cNajemnikPrehledy::Castka(vb::Currency(1234)), QStringLiteral("1\u00A0234,00"));
    EXPECT_EQ(cNajemnikPrehledy::Castka(vb::Currency()), QStringLiteral("0,00"));
}

class NajemnikDataTest : public PersonsTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since the lines below use its connection. db then opens
        // the same file by name.
        PersonsTest::SetUp();
        db = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(db->Init(connection->FileName()));
        // The stored numbers "999" and "1000" sort the wrong way round as text, so a maximum taken
        // by text would propose 1000, which is already in use.
        osoba = InsertRow(*connection, QStringLiteral("Najemnici"),
                          {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Malá")},
                           {QStringLiteral("Jmeno"), QStringLiteral("Eva")}, {QStringLiteral("ClenskeCislo"), QStringLiteral("999")}});
        InsertRow(*connection, QStringLiteral("Najemnici"),
                  {{QStringLiteral("TypPoplatnika"), 2}, {QStringLiteral("ObchJmeno"), QStringLiteral("Firma")},
                   {QStringLiteral("ClenskeCislo"), QStringLiteral("1000")}});
    }
    std::shared_ptr<cDAODBServices> db;
    int osoba = 0;
};

TEST_F(NajemnikDataTest, ProposalFromTheRegister)
{
    const auto navrh = cClenskeCislo::ZRegistru(*db);
    // Two things are checked before the dereference: that the register gave a result at all, and
    // that the result holds a number. The expected 1001 follows the company's 1000, so both types
    // of person share one number series.
    ASSERT_TRUE(navrh && navrh->Cislo);
    EXPECT_EQ(*navrh->Cislo, QStringLiteral("1001"));
}

TEST_F(NajemnikDataTest, LoadDataCopiesTheRowAndStopsAtTheEnd)
{
    // The ID selects a single row, so one MoveNext is enough to stand past the end.
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Najemnici WHERE ID = ?"), 4, {osoba});
    ASSERT_TRUE(rs);
    cNajemnik zaznam;
    ASSERT_TRUE(zaznam.LoadData(*rs));
    EXPECT_EQ(zaznam.FullName(), QStringLiteral("Malá Eva"));
    // No title was given when the row was inserted, and it arrives as null.
    EXPECT_TRUE(zaznam.Titul().isNull());
    rs->MoveNext();
    // A value the row doesn't hold. If it is still there after the refused load, LoadData changed
    // nothing at the end of the recordset.
    zaznam.setUlice(QStringLiteral("Krátká"));
    EXPECT_FALSE(zaznam.LoadData(*rs));
    EXPECT_EQ(zaznam.Ulice().toString(), QStringLiteral("Krátká"));
}

TEST_F(NajemnikDataTest, TotalsAndTheDifference)
{
    cNajemnikPrehledy::Platby prazdne;
    // True means that the reading succeeded, not that anything was found: a person without rows
    // gets empty lists and a zero difference, and zero is not a debt.
    ASSERT_TRUE(cNajemnikPrehledy::NactiPlatby(*db, osoba, prazdne));
    EXPECT_TRUE(prazdne.Predpisy.isEmpty() && prazdne.Prijate.isEmpty());
    EXPECT_EQ(cNajemnikPrehledy::Castka(prazdne.Rozdil()), QStringLiteral("0,00"));
    EXPECT_FALSE(prazdne.Dluh());

    // The later month is inserted first, so finding 2026 / 01 at index 0 below shows that the list
    // is ordered by period.
    for (const auto& [obdobi, celkem] : {std::pair{202602, 600}, std::pair{202601, 400}})
        InsertRow(*connection, QStringLiteral("Predpisy"),
                  {{QStringLiteral("Najemnik"), osoba}, {QStringLiteral("Pasport"), ids.byt1},
                   {QStringLiteral("Obdobi"), QString::number(obdobi)},
                   {QStringLiteral("Celkem"), celkem}, {QStringLiteral("VS"), QStringLiteral("77")}});
    InsertRow(*connection, QStringLiteral("PrijatePlatby"),
              {{QStringLiteral("NajemnikID"), osoba}, {QStringLiteral("PasportID"), ids.byt1},
               {QStringLiteral("Obdobi"), QStringLiteral("202601")},
               {QStringLiteral("Castka"), 800}, {QStringLiteral("Datum"), QDate(2026, 1, 15)},
               {QStringLiteral("Doklad"), QStringLiteral("P-1")}});
    cNajemnikPrehledy::Platby platby;
    ASSERT_TRUE(cNajemnikPrehledy::NactiPlatby(*db, osoba, platby));
    ASSERT_EQ(platby.Predpisy.size(), 2);
    // The columns are period, amount and VS. A payment's row has period, amount, date without
    // leading zeros and document.
    EXPECT_EQ(platby.Predpisy.at(0), (QStringList{"2026 / 01", "400,00", "77"}));
    EXPECT_EQ(platby.Prijate.at(0), (QStringList{"2026 / 01", "800,00", "15.1.2026", "P-1"}));
    EXPECT_EQ(cNajemnikPrehledy::Castka(platby.PredpisyCelkem), QStringLiteral("1\u00A0000,00"));
    // The difference is payments less prescriptions: 800 - (400 + 600) = -200. A negative result
    // is what Dluh reports as a debt.
    EXPECT_EQ(cNajemnikPrehledy::Castka(platby.Rozdil()), QStringLiteral("-200,00"));
    EXPECT_TRUE(platby.Dluh());
}
