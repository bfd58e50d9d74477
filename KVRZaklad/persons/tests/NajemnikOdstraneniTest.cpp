// A person is kept while any row names him, and the refusal counts what names him.
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/persons/cNajemnikOdstraneni.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// Each test begins with one person whom no row names yet. The other rows made here are parents,
// needed so that child rows have something to point to.
class NajemnikOdstraneni : public ::testing::Test {
protected:
    // Tests write through connection and the checked code reads through db, so both have to open
    // the same data file. The parents go in before the children: the VyuctovaniPolozky row stores
    // the ID that the Vyuctovani insert returned.
    void SetUp() override
    {
        connection = NewDataFile();
        db = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(db->Init(kvrtest::path(QStringLiteral("KVR.MDB"))));
        osoba = InsertRow(*connection, QStringLiteral("Najemnici"), {{"TypPoplatnika", 1}, {"Prijmeni", QStringLiteral("Kučera")}});
        // The rows the settlement's, the closing's and the vote's rows hang under.
        vyuctovani = InsertRow(*connection, QStringLiteral("Vyuctovani"),
                               {{"Pasport", 1}, {"DruhSluzby", 1}, {"Metoda", 0}, {"ObdobiOd", QStringLiteral("202601")}, {"ObdobiDo", QStringLiteral("202612")}});
        polozka = InsertRow(*connection, QStringLiteral("VyuctovaniPolozky"), {{"Pasport", 1}, {"Vyuctovani", vyuctovani}});
        zaverka = InsertRow(*connection, QStringLiteral("VyuctovaniZaverka"), {{"Pasport", 1}});
        skupina = InsertRow(*connection, QStringLiteral("HlasovaniSkupiny"), {});
    }

    // A settlement's row of the unit, but for its person.
    QVariantMap Osoby() const
    {
        // Najemce is left out on purpose, and the caller adds it. The map reads vyuctovani, which
        // is 0 until SetUp has run.
        return {{"Pasport", 1}, {"Vyuctovani", vyuctovani}, {"ObdobiOd", QStringLiteral("202601")}, {"ObdobiDo", QStringLiteral("202612")}};
    }

    std::shared_ptr<cConnection> connection;
    std::shared_ptr<cDAODBServices> db;
    int osoba = 0;
    int vyuctovani = 0;
    int polozka = 0;
    int zaverka = 0;
    int skupina = 0;
};

} // namespace

// Each table that names a person keeps him alone; a person named by none may go.
TEST_F(NajemnikOdstraneni, EveryTableThatNamesThePersonKeepsHimWithItsCount)
{
    // An empty text means nothing blocks the deletion. This also shows that the parent rows from
    // SetUp don't name the person, so the counts below come only from the rows each case adds.
    EXPECT_EQ(cNajemnikOdstraneni::Blokace(*db, osoba), QString());
    // One case per table: the column that holds the person (Najemnik, NajemnikID or Najemce) and
    // the label the refusal prints for it. The labels have Czech letters and are read as UTF-8,
    // while the table and column names are plain ASCII.
    const struct {
        const char* tabulka;
        const char* sloupec;
        const char* popis;
        QVariantMap povinne;   // what the table requires besides the person
    } pripady[] = {
        {"Najemce", "Najemnik", "nájmy bytů a nebytových prostor", {{"Pasport", 1}}},
        {"Predpisy", "Najemnik", "předpisy", {{"Pasport", 1}, {"Obdobi", QStringLiteral("202601")}}},
        {"PrijatePlatby", "NajemnikID", "přijaté platby", {{"PasportID", 1}}},
        {"Upominky", "Najemce", "upomínky", {{"Pasport", 1}}},
        {"VyuctovaniOsoby", "Najemce", "řádky vyúčtování", Osoby()},
        {"VyuctovaniPolozkyObdobi", "Najemce", "měsíce vyúčtování", {{"Polozka", polozka}, {"Obdobi", 1}}},
        {"VyuctovaniZaverkaPolozky", "Najemce", "položky uzávěrek", {{"Pasport", 1}, {"Zaverka", zaverka}}},
        {"HlasovaniUcastnici", "Najemce", "účasti v hlasování", {{"Pasport", 1}, {"Skupina", skupina}}},
        {"ZelorKVRID", "Najemce", "kódy pro Zelor", {{"Pasport", 1}, {"ItemIDString", QStringLiteral("00001")}}},
        {"Pasporty", "Najemce", "pasporty jednotek", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        const QString tabulka = QString::fromLatin1(p.tabulka);
        const QString sloupec = QString::fromLatin1(p.sloupec);
        QVariantMap radek = p.povinne;
        radek.insert(sloupec, osoba);
        // Two rows per table, so that the expected 2 proves a real count and not just a found
        // reference.
        for (int i = 0; i < 2; ++i) {
            // The tables without row GUIDs.
            if (tabulka == QLatin1String("ZelorKVRID"))
                Execute(*connection, QStringLiteral("INSERT INTO ZelorKVRID (Pasport, Najemce, ItemIDString) VALUES (1, %1, '00001')").arg(osoba));
            else if (tabulka == QLatin1String("Pasporty"))
                Execute(*connection, QStringLiteral("UPDATE Pasporty SET Najemce = %1 WHERE ID = %2")
                                         .arg(osoba)
                                         .arg(InsertPasport(*connection, 5, QVariant(), 2, QStringLiteral("Byt"), 1)));
            else
                InsertRow(*connection, tabulka, radek);
        }
        // The whole text is compared, so a second table reported by mistake would fail the case
        // too. For PrijatePlatby the line after the heading is "přijaté platby: 2".
        EXPECT_EQ(cNajemnikOdstraneni::Blokace(*db, osoba),
                  QStringLiteral("Osobu nelze odstranit, je uvedena v evidenci:\r\n%1: 2").arg(QString::fromUtf8(p.popis)));
        // Removes both references before the next case, which would otherwise report this table as
        // well. For Pasporty it deletes the two units just inserted. The two-argument arg fills %1
        // and %2 in one go, which leaves %3 for the ID.
        Execute(*connection, QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(tabulka, sloupec).arg(osoba));
    }
    // Named by a reminder and by a settlement's row: both with their counts.
    InsertRow(*connection, QStringLiteral("Upominky"), {{"Najemce", osoba}, {"Pasport", 1}});
    // A settlement's row and a reminder now stand together, to show how several tables are
    // reported at once.
    QVariantMap radek = Osoby();
    radek.insert(QStringLiteral("Najemce"), osoba);
    InsertRow(*connection, QStringLiteral("VyuctovaniOsoby"), radek);
    // One line per table, parted by CRLF with none at the end, in the same order as the cases
    // above and not in order of insertion or count.
    EXPECT_EQ(cNajemnikOdstraneni::Blokace(*db, osoba),
              QStringLiteral("Osobu nelze odstranit, je uvedena v evidenci:\r\nupomínky: 1\r\nřádky vyúčtování: 1"));
    // The rows naming osoba are still stored here, so an empty answer for the next ID shows that
    // the count is limited to the person asked about.
    EXPECT_EQ(cNajemnikOdstraneni::Blokace(*db, osoba + 1), QString()) << "another person";
}
