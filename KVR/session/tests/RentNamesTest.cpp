// The code book of rent component names: stored names in order, typed names after them, keys
// of their IDs, a taken key refused, and missing positions or keys passed over.
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cNajemneNazvy.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The list is bound to the database but not loaded, so a test can first insert rows and then
// choose when LoadData reads them.
class RentNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_shared<cDAODBServices>();
        // A fatal failure here makes googletest skip the test body, so no test runs on a database
        // that did not open.
        ASSERT_TRUE(db->Init(datafiletest::NewDataFile(QStringLiteral("Nazvy.mdb"))));
        names.setDAODB(db);
    }
    void component(const QVariant& nazev) { ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO NajemneSlozky (Nazev) VALUES (?)"), {nazev})); }
    QStringList read() const
    {
        QStringList out;
        for (const auto& item : names.NewEnum())
            out << item->Nazev();
        return out;
    }

    std::shared_ptr<cDAODBServices> db;
    cNajemneNazvy names;
};

TEST_F(RentNames, StoredNamesComeInOrderOnceAndTypedOnesFollow)
{
    names.LoadData();
    EXPECT_EQ(names.Count(), 0);
    // Four rows give two names: the Null is left out and the repeated Vodné counts once.
    for (const QVariant& nazev : {QVariant("Vodné"), QVariant(), QVariant("Nájemné"), QVariant("Vodné")})
        component(nazev);
    names.LoadData();
    EXPECT_EQ(read(), (QStringList{"Nájemné", "Vodné"}));
    const auto vodne = names.Item(2);
    ASSERT_TRUE(vodne);
    // The key is the text "ID" followed by the ID, and it finds the same object as position 2.
    EXPECT_EQ(vodne->Key(), QStringLiteral("ID%1").arg(vodne->ID()));
    EXPECT_EQ(names.Item(vodne->Key()), vodne);
    // Letter case ignored; blanks kept; a typed name stands after the stored ones.
    names.CheckItem("VODNÉ");
    names.CheckItem("  Teplo ");
    EXPECT_EQ(read(), (QStringList{"Nájemné", "Vodné", "  Teplo "}));
    const auto teplo = names.Item(3);
    // Only the shape of a typed name's ID is checked, 9 or 10 digits, as its value differs from
    // run to run.
    EXPECT_TRUE(QRegularExpression("^[0-9]{9,10}$").match(QString::number(teplo->ID())).hasMatch()) << teplo->ID();
    // Two names within one second both stay.
    names.CheckItem("Plyn");
    names.CheckItem("Elektřina");
    EXPECT_EQ(names.Count(), 5);
    // The higher position goes first, since removing 4 would move the fifth name to 4.
    names.Remove(5);
    names.Remove(4);
    // Missing positions and keys give nothing and remove nothing.
    EXPECT_EQ(names.Item(0), nullptr);
    EXPECT_EQ(names.Item(9), nullptr);
    EXPECT_EQ(names.Item("ID999"), nullptr);
    names.Remove(9);
    names.Remove("ID999");
    EXPECT_EQ(names.Count(), 3);
    names.Remove(1);
    EXPECT_EQ(read(), (QStringList{"Vodné", "  Teplo "}));
    names.Clear();
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(RentNames, ATakenKeyIsReportedAndNotStored)
{
    auto first = std::make_shared<cNajemneNazvyItem>("A", 17);
    EXPECT_EQ(first->Key(), "ID17");
    names.Add(first, first->Key());
    // The same ID gives the same key, so B is refused with one message and A remains.
    names.Add(std::make_shared<cNajemneNazvyItem>("B", 17), "ID17");
    EXPECT_EQ(names.Count(), 1);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("(KVR.cNajemneNazvy.Add, chyba ")));
}

TEST_F(RentNames, TheCacheDropsTheNamesSoTheNextRequestReadsAgain)
{
    cAgendaData data;
    data.LoadNajemneNazvy = [this](cNajemneNazvy& fresh) {
        fresh.setDAODB(db);
        fresh.LoadData();
        return true;
    };
    const auto held = data.NajemneNazvy();
    held->CheckItem("Nové");
    component("Uložené");
    // The list was read before this row was stored, and a repeated request returns that same list
    // without reading again.
    EXPECT_EQ(data.NajemneNazvy(), held);
    data.CloseObject(cAgendaData::idxNajemneNazvy);
    // Closing empties the list even for those who still hold it and takes its database away.
    EXPECT_EQ(held->Count(), 0);
    EXPECT_EQ(held->DAODB(), nullptr);
    const auto again = data.NajemneNazvy();
    // The old list is still held, so its address cannot be reused and the comparison is
    // meaningful. The typed Nové was never stored, which leaves one name.
    ASSERT_NE(again, held);
    ASSERT_EQ(again->Count(), 1);
    EXPECT_EQ(again->Item(1)->Nazev(), "Uložené");
}

} // namespace
