// Deleting a person at one station while the other stores what names the person: the deletion
// counts the references again inside its transaction and keeps the person.
#include "KVRZaklad/persons/cOdstraneniOsoby.h"
#include "KVRZaklad/persons/tests/PersonsFixture.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

namespace {

class OdstraneniOsobyTest : public personstest::PersonsTest {
protected:
    int Osoba()
    {
        return InsertRow(*connection, QStringLiteral("Najemnici"),
                         {{QStringLiteral("TypPoplatnika"), 1}, {QStringLiteral("Prijmeni"), QStringLiteral("Bez odkazů")}});
    }
};

TEST_F(OdstraneniOsobyTest, APersonNamedByNothingIsDeletedAndOneWithAPaymentIsKept)
{
    const cOdstraneniOsoby odstraneni(connection);
    const int volna = Osoba();
    const int platici = Osoba();
    InsertRow(*connection, QStringLiteral("PrijatePlatby"), {{QStringLiteral("Castka"), 10}, {QStringLiteral("NajemnikID"), platici}});

    EXPECT_EQ(odstraneni.Blokace(volna), QString());
    EXPECT_EQ(odstraneni.Blokace(platici), QStringLiteral("Osobu nelze odstranit, je uvedena v evidenci:\r\npřijaté platby: 1"));
    QString duvod;
    EXPECT_TRUE(odstraneni.Odstran(volna, &duvod));
    EXPECT_EQ(Rows(QStringLiteral("Najemnici"), QStringLiteral("ID = %1").arg(volna)), 0);
}

// The clerk was asked about a person nothing named; before the answer the other station saved
// a payment of that person. The deletion refuses naming it, and the payment keeps its payer.
TEST_F(OdstraneniOsobyTest, APaymentSavedMeanwhileAtTheOtherStationKeepsItsPerson)
{
    const cOdstraneniOsoby odstraneni(connection);
    const int osoba = Osoba();
    ASSERT_EQ(odstraneni.Blokace(osoba), QString());
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum, NajemnikID) VALUES (10, '2026-12-01', %1)").arg(osoba)}),
              QString());
    ASSERT_EQ(other.Commit(), QString());
    QString duvod;

    EXPECT_FALSE(odstraneni.Odstran(osoba, &duvod));

    EXPECT_EQ(duvod, QStringLiteral("Osobu mezitím použil jiný uživatel. Osobu nelze odstranit, je uvedena v evidenci:\r\n"
                                    "přijaté platby: 1"));
    EXPECT_EQ(Rows(QStringLiteral("Najemnici"), QStringLiteral("ID = %1").arg(osoba)), 1);
    EXPECT_EQ(Rows(QStringLiteral("PrijatePlatby"), QStringLiteral("NajemnikID Is Not Null AND NajemnikID NOT IN (SELECT ID FROM "
                                                                   "Najemnici)")),
              0);
}

} // namespace
