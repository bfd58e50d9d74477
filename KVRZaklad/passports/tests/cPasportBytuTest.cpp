/*
 * Tests the detail record of a flat: loading and saving its row, conflicts with another station,
 * the collections hanging on it, and the monthly prescription it works out. The fixture inserts a
 * detail row for "Byt 1" and loads that flat's node, and tests obtain the record from the node
 * through Record. Rent data is added only by the tests that call InsertRent. Results are checked
 * both through the objects and by direct queries, so a value that changed only in memory does not
 * pass for a saved one. Several tests also count the messages shown, since some failures are
 * silent and others are not.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "platform/core/vberror/VbError.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// Holds the node for the whole test, because the record is obtained from it.
class FlatRecordTest : public UnitRecordTest {
protected:
    void SetUp() override
    {
        UnitRecordTest::SetUp();
        // InsertDetail also writes the row's ID into the node's PasportSource, so it has to run
        // before the node is loaded below.
        detail = InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1,
                              {{QStringLiteral("Nazev"), QStringLiteral("Byt 1")},
                               {QStringLiteral("LevelID"), 5},
                               {QStringLiteral("Cislo"), 1},
                               {QStringLiteral("VariabilniSymbol"), QStringLiteral("1001")},
                               {QStringLiteral("VelikostBytu"), QStringLiteral("2+1")},
                               {QStringLiteral("Celkova_plocha"), 64.5},
                               {QStringLiteral("CisloBytu"), QStringLiteral("1a")}});
        node = std::make_shared<cPasport>();
        node->setConnection(connection);
        ASSERT_TRUE(node->LoadData(ids.byt1, false));
    }
    // Uses EXPECT because the function returns a value, so a missing record is reported here but
    // still handed to the caller.
    std::shared_ptr<cPasportBytu> Record() const
    {
        auto record = node->PasportBytu();
        EXPECT_NE(record, nullptr);
        return record;
    }
    // The map is taken by value so that the flat's ID can be added without touching the caller's
    // copy.
    int Insert(const QString& table, QVariantMap values)
    {
        values.insert(QStringLiteral("Pasport"), ids.byt1);
        return InsertRow(*connection, table, values);
    }
    // Two rent records (the later one without lines), the base rent, residents, tenant and
    // equipment of the flat.
    void InsertRent()
    {
        // The base rent row below starts two months after this record, which leaves January and
        // February 2024 with component lines only.
        const int najemne = Insert(QStringLiteral("Najemne"),
                                   {{QStringLiteral("PlatiOd"), QDate(2024, 1, 1)},
                                    {QStringLiteral("Zakladni"), true},
                                    {QStringLiteral("ZakladniSIPO"), QStringLiteral("101")},
                                    {QStringLiteral("Jednotkove"), true}});
        // Starts on the last day of its month, the edge case for deciding which record is valid
        // for January 2025.
        Insert(QStringLiteral("Najemne"), {{QStringLiteral("PlatiOd"), QDate(2025, 1, 31)}});
        Slozka(najemne, 1, QStringLiteral("Vodné"), QStringLiteral("120.25"), true, false);
        Slozka(najemne, 2, QStringLiteral("Správa"), QStringLiteral("100"), false, false);
        // The 999 must not turn up in a prescription: this line is flagged as equipment, and its
        // amount comes from the VybaveniBytu row, 150.
        Slozka(najemne, 3, QStringLiteral("Vybavení"), QStringLiteral("999"), false, true);
        Insert(QStringLiteral("NajemZakladni"),
               {{QStringLiteral("PlatiOd"), QDate(2024, 3, 1)}, {QStringLiteral("Najem"), 3000}});
        Insert(QStringLiteral("PocetObyvatel"),
               {{QStringLiteral("PlatiOd"), QDate(2024, 1, 1)}, {QStringLiteral("PocetObyvatel"), 3}});
        Insert(QStringLiteral("Najemce"),
               {{QStringLiteral("PlatiOd"), QDate(2024, 1, 1)}, {QStringLiteral("Najemnik"), ids.novak}});
        Insert(QStringLiteral("VybaveniBytu"),
               {{QStringLiteral("PlatiOd"), QDate(2024, 1, 1)}, {QStringLiteral("Najemne"), 150}});
    }
    // One number serves three columns: poradi 2 gives RowGUID G2, order 2 and KodSIPO 22. The
    // marker %4 occurs twice, and a single arg call fills both places. The name is put between
    // quotes as it stands, so it must not contain a quote itself. The amount is passed as text
    // with a decimal point, ready for SQL.
    void Slozka(int najemne, int poradi, const QString& nazev, const QString& castka, bool jednotkove, bool vybaveni)
    {
        Execute(*connection,
                QStringLiteral("INSERT INTO NajemneSlozky (RowGUID, Najemne, Nazev, Poradi, Castka, "
                               "KodSIPO, Jednotkove, VybaveniBytu) VALUES ('G%1', %2, '%3', %4, %5, "
                               "'2%4', %6, %7);")
                    .arg(poradi)
                    .arg(najemne)
                    .arg(nazev)
                    .arg(poradi)
                    .arg(castka, jednotkove ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                         vybaveni ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    }

    int detail = 0;
    std::shared_ptr<cPasport> node;
};

} // namespace

TEST_F(FlatRecordTest, LoadsEditsAndSavesItsRow)
{
    const auto record = Record();
    // Zero names no row; the record then loads the one belonging to its node, as the ID check
    // shows.
    ASSERT_TRUE(record->LoadData(0));
    EXPECT_EQ(record->ID(), detail);
    EXPECT_EQ(record->Nazev(), QStringLiteral("Byt 1"));
    EXPECT_EQ(record->LevelID(), 5);
    EXPECT_EQ(record->VariabilniSymbol(), QStringLiteral("1001"));
    EXPECT_EQ(record->CisloBytu(), QStringLiteral("1a"));
    EXPECT_FLOAT_EQ(record->Celkova_plocha(), 64.5f);
    EXPECT_EQ(record->FormaBytu(), 1); // Null reads as the first form
    EXPECT_EQ(record->TypBytu(), 0);
    EXPECT_EQ(record->Poznamka(), QString());

    record->setVariabilniSymbol(QString());
    record->setPoznamka(QStringLiteral("Po rekonstrukci"));
    record->setFormaBytu(3);
    // 58.25 has an exact binary form, so the trip through the file cannot lose digits.
    record->setZapocitatelna_teplo(58.25f);
    ASSERT_TRUE(record->SaveData());
    EXPECT_FALSE(
        Scalar(*connection, QStringLiteral("SELECT VariabilniSymbol FROM PasportyByty WHERE ID = %1;").arg(detail))
            .isValid()); // an empty text is stored as Null

    // A second object, bound to the connection alone and loaded by ID, proves that the values come
    // from the file and not from the first record's memory.
    cPasportBytu again;
    again.setConnection(connection);
    ASSERT_TRUE(again.LoadData(detail));
    EXPECT_EQ(again.VariabilniSymbol(), QString());
    EXPECT_EQ(again.Poznamka(), QStringLiteral("Po rekonstrukci"));
    EXPECT_EQ(again.FormaBytu(), 3);
    EXPECT_FLOAT_EQ(again.Zapocitatelna_teplo(), 58.25f);
    EXPECT_EQ(again.Nazev(), QStringLiteral("Byt 1"));
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

// A load that finds no row returns false, keeps the ID it was asked for and leaves the other
// fields as they were. Saving afterwards also returns false and adds no row, so the count stays at
// 1.
TEST_F(FlatRecordTest, AMissingRowIsNoError)
{
    const auto record = Record();
    record->setNazev(QStringLiteral("beze změny"));
    EXPECT_FALSE(record->LoadData(detail + 100));
    EXPECT_EQ(record->ID(), detail + 100);
    EXPECT_EQ(record->Nazev(), QStringLiteral("beze změny"));
    EXPECT_FALSE(record->SaveData());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PasportyByty;")).toInt(), 1);
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();

    // Without a connection the load fails and says so.
    cPasportBytu unbound;
    // Exactly one message is expected, which works as a count because none had been shown up to
    // here.
    EXPECT_FALSE(unbound.LoadData(detail));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

// Two cards on one flat: station 1 changes the floor area, station 2, which read the row
// before, saves a note. The second save is refused with the conflict message and the floor
// area stays; a save after the row was deleted is refused too. What nobody else changed is
// saved, the columns the card did not touch left as the file holds them.
TEST_F(FlatRecordTest, ACardSavedOverTheOtherStationsChangeOrAfterItsDeletionIsRefused)
{
    Execute(*connection, QStringLiteral("UPDATE PasportyByty SET Celkova_plocha = 77 WHERE ID = %1;").arg(detail));
    const auto record = Record();
    ASSERT_TRUE(record->LoadData(detail));
    // Opens the same file by name, so its changes reach the table without passing through the
    // record under test.
    kvrtest::OtherStation other(connection->FileName());
    // Both Hold and Commit answer with an empty text on success. The change has to be committed
    // before the card saves, or the save would not meet a finished change.
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE PasportyByty SET Celkova_plocha = 71.5 WHERE ID = %1").arg(detail)}), QString());
    ASSERT_EQ(other.Commit(), QString());
    record->setPoznamka(QStringLiteral("nová poznámka"));
    // Cleared so that the text checked below can only come from this save.
    kvrtest::prompt().clear();

    EXPECT_FALSE(record->SaveData());

    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Celkova_plocha FROM PasportyByty WHERE ID = %1;").arg(detail)).toDouble(), 71.5);
    // The refusal covers the whole save: the note, which nobody else had touched, is not written
    // either.
    EXPECT_TRUE(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM PasportyByty WHERE ID = %1;").arg(detail)).isNull());

    // Read again, the note is saved and the other station's area kept.
    ASSERT_TRUE(record->LoadData(detail));
    // Loading takes the row's fields again, so the note has to be set once more.
    record->setPoznamka(QStringLiteral("nová poznámka"));
    ASSERT_TRUE(record->SaveData());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Celkova_plocha FROM PasportyByty WHERE ID = %1;").arg(detail)).toDouble(), 71.5);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM PasportyByty WHERE ID = %1;").arg(detail)).toString(),
              QStringLiteral("nová poznámka"));

    ASSERT_EQ(other.Hold({QStringLiteral("DELETE FROM PasportyByty WHERE ID = %1").arg(detail)}), QString());
    ASSERT_EQ(other.Commit(), QString());
    record->setPoznamka(QStringLiteral("ještě jedna"));
    kvrtest::prompt().clear();
    // Here the row vanished after it was read, so the refusal comes with the conflict message. A
    // record whose load found no row fails to save without one.
    EXPECT_FALSE(record->SaveData());
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel")));
}

// Four rows come down to three entries. "2+1" is held by two flats but listed once, one row has no
// size, and the empty entry comes first, followed by the sizes in ascending order.
TEST_F(FlatRecordTest, SizesAreTheDistinctSizesOfTheFile)
{
    InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt2,
                 {{QStringLiteral("VelikostBytu"), QStringLiteral("1+1")}});
    InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt3,
                 {{QStringLiteral("VelikostBytu"), QStringLiteral("2+1")}});
    InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt3,
                 {{QStringLiteral("Nazev"), QStringLiteral("bez velikosti")}});
    EXPECT_EQ(Record()->VelikostiBytu(), (QStringList{QString(), QStringLiteral("1+1"), QStringLiteral("2+1")}));
}

// Compares pointers, not contents. The rent collection must work with the same base rent, discount
// and equipment objects that the record hands out, otherwise an edit in one place would not be
// seen in the other. The number of residents is shared with the node.
TEST_F(FlatRecordTest, CollectionsAreMadeOnceAndWiredToEachOther)
{
    const auto record = Record();
    const auto najemne = record->Najemne();
    EXPECT_EQ(record->Najemne(), najemne);
    EXPECT_EQ(najemne->NajemZakladni(), record->NajemZakladni());
    EXPECT_EQ(record->NajemZakladni()->NajemneSlevy(), record->NajemneSlevy());
    EXPECT_EQ(record->NajemZakladni()->VybaveniBytu(), record->VybaveniBytu());
    EXPECT_EQ(najemne->PocetObyvatel(), node->PocetObyvatel());
    EXPECT_EQ(najemne->Pasport(), ids.byt1);
    EXPECT_EQ(record->Mistnosti()->PasportID(), ids.byt1);
    EXPECT_EQ(record->Kategorie(), record->Kategorie());

    // Without a node the getters raise to the caller.
    cPasportBytu unbound;
    EXPECT_NE(vb::ErrorNumberOf([&] { unbound.Mistnosti(); }), 0);
}

TEST_F(FlatRecordTest, ChangesOfTheCollectionsAreToldOnce)
{
    // Inserted before the collections are first fetched, so that each has an item 1 to change.
    Insert(QStringLiteral("Mistnosti"),
           {{QStringLiteral("Poradi"), 1}, {QStringLiteral("Popis"), QStringLiteral("Kuchyně")}});
    Insert(QStringLiteral("VybaveniBytu"), {{QStringLiteral("PlatiOd"), QDate(2024, 1, 1)}});
    auto record = Record();
    QStringList told;
    record->MistnostiChanged.Connect([&] { told << QStringLiteral("Mistnosti"); });
    record->VybaveniBytuChanged.Connect([&] { told << QStringLiteral("VybaveniBytu"); });
    record->FormaNajemnehoChanged.Connect([&] { told << QStringLiteral("FormaNajemneho"); });
    const auto mistnosti = record->Mistnosti();
    const auto vybaveni = record->VybaveniBytu();
    // Fetched but never changed, so its name must not appear in the list at the end.
    record->FormaNajemneho();
    EXPECT_TRUE(told.isEmpty()); // loading tells nothing

    mistnosti->Item(1)->SetValue(QStringLiteral("Popis"), QStringLiteral("Pokoj"));
    ASSERT_TRUE(mistnosti->SaveData(mistnosti->Item(1)->Key()));
    ASSERT_TRUE(vybaveni->DeleteRecord(vybaveni->Item(1)->Key()));
    // One entry for each change, in the order made: a saved edit and a deletion both count.
    EXPECT_EQ(told, (QStringList{QStringLiteral("Mistnosti"), QStringLiteral("VybaveniBytu")}));

    // A collection kept after its record is gone tells nobody.
    record.reset();
    auto mistnost = mistnosti->CreateItem();
    mistnost->SetValue(QStringLiteral("Poradi"), 2);
    // An empty key together with an item adds a new row. The save still succeeds without the
    // record, and the list stays at two entries.
    EXPECT_TRUE(mistnosti->SaveData(QString(), mistnost));
    EXPECT_EQ(told.size(), 2);
}

// Validity is judged on the last day of the period, so "202412" looks at 31 December 2024 and
// "202501" at 31 January 2025.
TEST_F(FlatRecordTest, PrescriptionOfAMonthTakesWhatIsValidOnItsLastDay)
{
    InsertRent();
    cNajemnici najemnici;
    najemnici.setConnection(connection);
    // The tenant lookup answers only while a name is registered, so this must come before the
    // first prescription.
    najemnici.AddMember(QStringLiteral("frmPredpisy"));

    const auto record = Record(); // never loaded: the prescription loads it first
    const auto predpis = record->VytvorPredpis(QStringLiteral("202412"), &najemnici);
    ASSERT_NE(predpis, nullptr);
    EXPECT_EQ(record->ID(), detail);
    EXPECT_EQ(predpis->ID(), 0);
    EXPECT_TRUE(predpis->NewRecord());
    EXPECT_EQ(predpis->Pasport(), ids.byt1);
    EXPECT_EQ(predpis->Obdobi(), QStringLiteral("202412"));
    EXPECT_EQ(predpis->Najemnik(), ids.novak);
    EXPECT_EQ(predpis->VS(), QStringLiteral("1001"));
    EXPECT_TRUE(predpis->Jednotkove());
    EXPECT_DOUBLE_EQ(predpis->PocetObyvatel(), 3);
    EXPECT_EQ(predpis->TypPredpisu(), 1);
    EXPECT_EQ(predpis->Mena(), QStringLiteral("CZK"));
    // The base rent of 3000 carries the rent record's own code, 101. Vodné is charged per person:
    // 120.25 times 3 residents is 360.75, rounded to 360.8. Správa stays at 100, and the equipment
    // line takes 150 in place of 999.
    EXPECT_EQ(PrescriptionLines(*predpis),
              (QStringList{QStringLiteral("Základní nájemné 3000 101"), QStringLiteral("Vodné 360.8 21"),
                           QStringLiteral("Správa 100 22"), QStringLiteral("Vybavení 150 23")}));
    // 3000 + 360.8 + 100 + 150 is 3610.8, which is 36108000 in ten-thousandths.
    EXPECT_EQ(predpis->Celkem(), vb::Currency::fromRaw(36108000));
    EXPECT_EQ(predpis->KUhrade(), predpis->Celkem());

    // The later record starts on the last day of January: it already counts for that month.
    record->setVariabilniSymbol(QStringLiteral("777"));
    const auto leden = record->VytvorPredpis(QStringLiteral("202501"), &najemnici);
    ASSERT_NE(leden, nullptr);
    // The later rent record has no component lines and does not set Zakladni, so even the base
    // rent of 3000, still valid by date, is left out. The number of residents comes out as 1
    // instead of 3.
    EXPECT_EQ(leden->Polozky()->Count(), 0);
    EXPECT_EQ(leden->Celkem(), vb::Currency());
    EXPECT_EQ(leden->VS(), QStringLiteral("777"));
    EXPECT_DOUBLE_EQ(leden->PocetObyvatel(), 1);

    // No rent record is valid by 31 December 2023. The result is null, and the check below
    // confirms that no message is shown.
    EXPECT_EQ(record->VytvorPredpis(QStringLiteral("202312"), &najemnici), nullptr);
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST_F(FlatRecordTest, WithoutItsOwnSymbolThePrescriptionTakesTheTenants)
{
    InsertRent();
    // Has to happen before Record is used, so that the record reads the missing symbol when it
    // loads.
    Execute(*connection, QStringLiteral("UPDATE PasportyByty SET VariabilniSymbol = NULL;"));
    Execute(*connection,
            QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '55512345678' WHERE ID = %1;").arg(ids.novak));
    cNajemnici najemnici;
    najemnici.setConnection(connection);
    najemnici.AddMember(QStringLiteral("frmPredpisy"));
    const auto predpis = Record()->VytvorPredpis(QStringLiteral("202402"), &najemnici);
    ASSERT_NE(predpis, nullptr);
    // The tenant's symbol has eleven digits and the prescription keeps the first ten: 55512345678
    // becomes 5551234567.
    EXPECT_EQ(predpis->VS(), QStringLiteral("5551234567"));
    // The base rent starts in March: February has the component lines only.
    EXPECT_EQ(PrescriptionLines(*predpis), (QStringList{QStringLiteral("Vodné 360.8 21"), QStringLiteral("Správa 100 22"),
                                            QStringLiteral("Vybavení 150 23")}));

    // A period that is no number fails, shown.
    EXPECT_EQ(Record()->VytvorPredpis(QStringLiteral("2024xx"), &najemnici), nullptr);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}
