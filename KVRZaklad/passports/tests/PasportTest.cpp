/*
 * Exercises a passport node against the database that the fixture prepares: its row, its tree of
 * values, its tenants and its place in the hierarchy. A test typically builds a node with Loaded,
 * changes it in memory, saves it, and then judges the result by a second Loaded or by a direct
 * Scalar query, so that what the first node remembers cannot hide what the table holds. Failures
 * show up either as a false return with a text shown to the user, or as the number of a raised
 * error. The steps inside a test depend on each other, since saves, updates from a second station
 * and shown texts add up.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/currency/Currency.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/passports/cPasportPredpis.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "KVRZaklad/passports/modPasportHodnoty.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <gtest/gtest.h>

namespace passporttest {

namespace {

// EXPECT is used here because gtest's ASSERT macros cannot stand in a function that returns a
// value. After a failed load the test therefore goes on with the node, and the printed id tells
// which load it was. With values set to false only the row is read and the node has no value tree.
std::shared_ptr<cPasport> Loaded(const std::shared_ptr<cConnection>& connection, int id, bool values = true)
{
    auto node = std::make_shared<cPasport>();
    node->setConnection(connection);
    EXPECT_TRUE(node->LoadData(id, values)) << id;
    return node;
}

// Returns a list taken at the moment of the call, so a test has to call it again after a later
// save to see new messages.
QStringList ShownTexts()
{
    return kvrtest::prompt().texts();
}

} // namespace

// The key is plain text joined to the number: an unset ID counts as 0, and a negative one keeps
// its sign, as in ID-3. The fresh node also shows two different kinds of nothing, an Empty caption
// and a Null tenant caption, which callers must test for separately.
TEST(PasportNodeTest, KeyIsIDAndTheNumber)
{
    cPasport node;
    EXPECT_EQ(node.Key(), QStringLiteral("ID0"));
    node.setID(125);
    EXPECT_EQ(node.Key(), QStringLiteral("ID125"));
    node.setID(-3);
    EXPECT_EQ(node.Key(), QStringLiteral("ID-3"));
    EXPECT_TRUE(vb::isEmpty(node.Caption()));
    EXPECT_TRUE(vb::isNull(node.NajemceCaption()));
    EXPECT_FALSE(node.Values());
}

TEST_F(PassportTest, LoadDataReadsTheRowAndTheValueTree)
{
    const auto dum = Loaded(connection, ids.dum1);
    EXPECT_EQ(dum->Level(), 3);
    EXPECT_EQ(dum->PasportType(), kvrTypPasportuDum);
    EXPECT_EQ(dum->ParentID().toInt(), ids.skupina);
    EXPECT_EQ(dum->Caption().toString(), QStringLiteral("Dům Lipová 1"));
    EXPECT_EQ(dum->Poradi(), 1);
    // A backslash separates a group from its member, so the lookup first finds ADRESY and then
    // ADR_KRAJ inside it. The next lookup is in lower case and must work too, because names are
    // compared without regard to case.
    EXPECT_EQ(dum->Value(QStringLiteral("ADRESY\\ADR_KRAJ")).toString(), QStringLiteral("Jihomoravský"));
    EXPECT_EQ(dum->Value(QStringLiteral("adresy\\adr_ulice")).toString(), QStringLiteral("Lipová"));
    // The group's own value, not its members.
    EXPECT_TRUE(vb::isNull(dum->Value(QStringLiteral("ADRESY"))));
    // ValueObject gives the value's own object instead of its content, which is the way to its row
    // number, caption and flags. A value that has just been read must not count as changed.
    const auto kraj = dum->ValueObject(QStringLiteral("ADRESY\\ADR_KRAJ"));
    EXPECT_EQ(kraj->RecordID(), ids.adrKraj);
    EXPECT_EQ(kraj->Caption().toString(), QStringLiteral("Kraj"));
    EXPECT_TRUE(kraj->Show());
    EXPECT_FALSE(kraj->Update());
    EXPECT_EQ(dum->ValueObject(QStringLiteral("PLOCHA"))->Rozmer().toString(), QStringLiteral("m2"));
    // Values in the order of the templates; the floor's value is not a building's.
    QStringList names;
    for (const auto& value : *dum->Values())
        names << value->Name();
    // Only the top level is walked here. ADR_KRAJ and ADR_ULICE are missing from the list because
    // they lie in the tree of the group ADRESY.
    EXPECT_EQ(names,
              (QStringList{"ADRESY", "POCET_BYTU", "PLOCHA", "CENA", "KOLAUDACE", "VYTAH", "POPIS", "MISTNOSTI"}));
    // The two lookups fail at different steps. PODLAZI is not in the building's tree, so the
    // collection refuses the key; PLOCHA is found, but it has no members, so the step to X meets
    // an object that is not set.
    EXPECT_EQ(vb::ErrorNumberOf([&] { dum->Value(QStringLiteral("PODLAZI")); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(vb::ErrorNumberOf([&] { dum->Value(QStringLiteral("PLOCHA\\X")); }), vb::err::ObjectNotSet);
}

TEST_F(PassportTest, GroupLoadsBuildingValuesAndFloorItsOwn)
{
    // POCET_BYTU is also a value of buildings, so finding the inserted 12 on the group shows that
    // a group is loaded with the building's set of values. The floor, in contrast, has exactly one
    // value, PODLAZI.
    InsertValue(*connection, ids.skupina, QVariant(), QStringLiteral("POCET_BYTU"), kvrLong, 12);
    EXPECT_EQ(Loaded(connection, ids.skupina)->Value(QStringLiteral("POCET_BYTU")).toInt(), 12);
    const auto patro = Loaded(connection, ids.patro11);
    EXPECT_EQ(patro->Values()->Count(), 1);
    EXPECT_EQ(patro->Value(QStringLiteral("PODLAZI")).toInt(), 1);
}

TEST_F(PassportTest, LoadDataWithoutValuesKeepsTheTree)
{
    cPasport node;
    node.setConnection(connection);
    ASSERT_TRUE(node.LoadData(ids.dum1, false));
    EXPECT_FALSE(node.Values());
    // Without arguments LoadData uses the ID left by the previous call, so this reads dum1 again,
    // now with its values.
    ASSERT_TRUE(node.LoadData());
    const auto tree = node.Values();
    ASSERT_TRUE(tree);
    node.setID(ids.byt1);
    // An ID left out means the one given by setID, here the flat. As the values are not asked for,
    // the old tree object stays in place: the node now has the flat's caption beside the
    // building's values, so its values must not be read as the flat's before a full load.
    ASSERT_TRUE(node.LoadData(std::nullopt, false));
    EXPECT_EQ(node.Caption().toString(), QStringLiteral("Byt 1"));
    EXPECT_EQ(node.Values(), tree);
}

TEST_F(PassportTest, LoadDataOfAMissingRowFailsAndKeepsTheID)
{
    cPasport node;
    node.setConnection(connection);
    // The node takes over the requested ID before the row turns out to be missing, and does not go
    // back to the old one. A caller that reuses the node after a failed load must set the ID
    // again.
    EXPECT_FALSE(node.LoadData(9999));
    EXPECT_EQ(node.ID(), 9999);
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_TRUE(ShownTexts().first().contains(QStringLiteral("KVRZaklad.cPasport.LoadData")));
}

TEST_F(PassportTest, DuplicateValueNameInAGroupFailsTheLoad)
{
    // The name differs from the existing ADR_KRAJ only in its case and lies in the same group, so
    // it collides with it under the case-blind keys.
    InsertValue(*connection, ids.dum1, ids.adresy, QStringLiteral("adr_kraj"), kvrString, QStringLiteral("Znovu"));
    cPasport node;
    node.setConnection(connection);
    EXPECT_FALSE(node.LoadData(ids.dum1));
    // A failed load does not throw the tree away, so the presence of Values() says nothing about
    // success. Only the returned false does.
    ASSERT_TRUE(node.Values());
    // The tree is filled up to the failing row.
    EXPECT_EQ(node.Value(QStringLiteral("ADRESY\\ADR_KRAJ")).toString(), QStringLiteral("Jihomoravský"));
    ASSERT_FALSE(ShownTexts().isEmpty());
    EXPECT_TRUE(ShownTexts().first().contains(QStringLiteral("KVRZaklad.cPasport.LoadValues")));
}

TEST_F(PassportTest, ValuesOfEveryTypeRoundTripThroughTheTable)
{
    const QDate kolaudace(2003, 12, 31);
    // The raw number counts ten-thousandths, so 98765432 stands for 9876.5432 and uses all four
    // decimal places of a currency.
    const vb::Currency cena = vb::Currency::fromRaw(98765432);
    {
        const auto dum = Loaded(connection, ids.dum1);
        // The apostrophe must be doubled in the SQL text, otherwise it would end the literal early
        // and the update would fail.
        dum->setValue(QStringLiteral("ADRESY\\ADR_KRAJ"), QStringLiteral("Kraj Vysočina's"));
        dum->setValue(QStringLiteral("POCET_BYTU"), 17);
        // The fraction .625 is five eighths, which a double holds exactly. That is why the value
        // read back can be compared for plain equality.
        dum->setValue(QStringLiteral("PLOCHA"), 1234.625);
        dum->setValue(QStringLiteral("CENA"), QVariant::fromValue(cena));
        dum->setValue(QStringLiteral("KOLAUDACE"), kolaudace);
        dum->setValue(QStringLiteral("VYTAH"), false);
        dum->setValue(QStringLiteral("POPIS"), QStringLiteral("Dlouhý text\r\nna dva řádky"));
        EXPECT_TRUE(dum->ValueObject(QStringLiteral("CENA"))->Update());
        ASSERT_TRUE(dum->SaveData());
    }
    // A second node reads the table afresh, so the checks below do not see values merely
    // remembered by the node that saved them.
    const auto back = Loaded(connection, ids.dum1);
    EXPECT_EQ(back->Value(QStringLiteral("ADRESY\\ADR_KRAJ")).toString(), QStringLiteral("Kraj Vysočina's"));
    EXPECT_EQ(back->Value(QStringLiteral("ADRESY\\ADR_ULICE")).toString(), QStringLiteral("Lipová"));
    EXPECT_EQ(back->Value(QStringLiteral("POCET_BYTU")).toInt(), 17);
    EXPECT_EQ(back->Value(QStringLiteral("PLOCHA")).toDouble(), 1234.625);
    EXPECT_EQ(back->Value(QStringLiteral("CENA")).value<vb::Currency>(), cena);
    EXPECT_EQ(back->Value(QStringLiteral("KOLAUDACE")).toDate(), kolaudace);
    // A boolean shares the column of whole numbers, so it comes back as a number: false as 0.
    EXPECT_EQ(back->Value(QStringLiteral("VYTAH")).toInt(), 0);
    EXPECT_EQ(back->Value(QStringLiteral("POPIS")).toString(), QStringLiteral("Dlouhý text\r\nna dva řádky"));
    // Only the value columns of the types were written.
    EXPECT_TRUE(vb::isNull(Scalar(*connection,
                                  QStringLiteral("SELECT ValueString FROM PasportyHodnoty WHERE ID=%1;")
                                      .arg(back->ValueObject(QStringLiteral("CENA"))->RecordID()))));
}

TEST_F(PassportTest, EmptyValuesOfEveryTypeAreStoredAsNullAndTheSaveGoesOn)
{
    // A memo typed as blanks must not stop the card's other changes.
    const auto dum = Loaded(connection, ids.dum1);
    dum->setCaption(QStringLiteral("Lipová 1 - nová"));
    dum->setValue(QStringLiteral("POPIS"), modPasportHodnoty::MemoValue(QStringLiteral("   ")));
    for (const char* name : {"POPIS", "ADRESY\\ADR_ULICE", "POCET_BYTU", "PLOCHA", "CENA", "KOLAUDACE"}) {
        const auto value = dum->ValueObject(QString::fromLatin1(name));
        ASSERT_TRUE(value) << name;
        // This text is empty but not null in Qt's sense, as from a cleared input box. It is also
        // given to numbers, money and a date, where it has to end as Null instead of failing to
        // convert.
        value->setValue(QString(""));
    }
    ASSERT_TRUE(dum->SaveData()) << ShownTexts().join(u'|').toStdString();
    // Success alone is not enough: turning the empties into Null must not show the user a message
    // either.
    EXPECT_TRUE(ShownTexts().isEmpty());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1;").arg(ids.dum1)).toString(),
              QStringLiteral("Lipová 1 - nová"));
    const auto back = Loaded(connection, ids.dum1);
    // The same names are read back, so each emptied value is proved to be Null in the table and
    // not an empty text or a zero.
    for (const char* name : {"POPIS", "ADRESY\\ADR_ULICE", "POCET_BYTU", "PLOCHA", "CENA", "KOLAUDACE"})
        EXPECT_TRUE(vb::isNull(back->Value(QString::fromLatin1(name)))) << name;
}

TEST_F(PassportTest, SaveDataHeadOnlyWritesTheRowWithNullsForEmpties)
{
    const auto byt = Loaded(connection, ids.byt2);
    const auto values = byt->Values();
    byt->setCaption(QStringLiteral("Byt 2A"));
    byt->setNote(QString());
    byt->setCislo(QString());
    byt->setMajetkovaSkupina(QString());
    byt->setBankovniUcet(0);
    byt->setPoradi(7);
    // With true only the passport's row is written and the value tree is left aside.
    ASSERT_TRUE(byt->SaveData(true));
    const auto back = Loaded(connection, ids.byt2);
    EXPECT_EQ(back->Caption().toString(), QStringLiteral("Byt 2A"));
    // The emptied fields do not read back alike. Note and Cislo return Null, while
    // MajetkovaSkupina returns an empty text and BankovniUcet returns 0. For the latter two the
    // node cannot tell Null from empty, so the queries below look into the table itself.
    EXPECT_TRUE(vb::isNull(back->Note()));
    EXPECT_TRUE(vb::isNull(back->Cislo()));
    EXPECT_EQ(back->MajetkovaSkupina(), QString());
    EXPECT_EQ(back->BankovniUcet(), 0);
    EXPECT_EQ(back->Poradi(), 7);
    // The tenant was not touched, and writing the row must not lose it.
    EXPECT_EQ(back->Najemce().toInt(), ids.novak);
    EXPECT_TRUE(vb::isNull(
        Scalar(*connection, QStringLiteral("SELECT BankovniUcet FROM Pasporty WHERE ID=%1;").arg(ids.byt2))));
    EXPECT_TRUE(vb::isNull(
        Scalar(*connection, QStringLiteral("SELECT MajetkovaSkupina FROM Pasporty WHERE ID=%1;").arg(ids.byt2))));
}

TEST_F(PassportTest, ChangedValueIsWrittenByEveryLaterSave)
{
    const auto dum = Loaded(connection, ids.dum1);
    dum->setValue(QStringLiteral("POCET_BYTU"), 3);
    // Saving only the row must leave the change mark on the value. If the mark were cleared here,
    // the full save below would skip the value and the table would stay at 2.
    ASSERT_TRUE(dum->SaveData(true));
    EXPECT_TRUE(dum->ValueObject(QStringLiteral("POCET_BYTU"))->Update());
    EXPECT_EQ(Loaded(connection, ids.dum1)->Value(QStringLiteral("POCET_BYTU")).toInt(), 2);
    ASSERT_TRUE(dum->SaveData());
    EXPECT_EQ(Loaded(connection, ids.dum1)->Value(QStringLiteral("POCET_BYTU")).toInt(), 3);
    // Saving again without a new change has to succeed and leave the 3 in place. The node's own
    // earlier write must not look like somebody else's.
    ASSERT_TRUE(dum->SaveData());
    EXPECT_EQ(Loaded(connection, ids.dum1)->Value(QStringLiteral("POCET_BYTU")).toInt(), 3);
}

TEST_F(PassportTest, ARowOrValueChangedAtAnotherStationIsNotOverwritten)
{
    const QString file = kvrtest::path(QStringLiteral("KVR.MDB"));
    const auto dum = Loaded(connection, ids.dum1);
    dum->setValue(QStringLiteral("POCET_BYTU"), 3);
    ASSERT_TRUE(dum->SaveData());
    // The other station renames the building and changes the number of flats.
    {
        // The second station opens the same file, makes its change and commits it before the node
        // saves, so the node now holds an outdated row.
        kvrtest::OtherStation other(file);
        ASSERT_EQ(other.Hold({QStringLiteral("UPDATE Pasporty SET Note = 'druhá stanice' WHERE ID = %1").arg(ids.dum1)}),
                  QString());
        ASSERT_EQ(other.Commit(), QString());
    }
    dum->setNote(QStringLiteral("první stanice"));
    // The row in the table no longer matches what the node read, so the save is refused. Writing
    // it would silently replace the other user's note.
    EXPECT_FALSE(dum->SaveData(true));
    ASSERT_FALSE(ShownTexts().isEmpty());
    EXPECT_TRUE(ShownTexts().last().contains(QStringLiteral("jiný uživatel"))) << ShownTexts().last().toStdString();
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Note FROM Pasporty WHERE ID=%1;").arg(ids.dum1)).toString(),
              QStringLiteral("druhá stanice"));
    // The refused text stays in the node, so the user's input is not lost with the failed save.
    EXPECT_EQ(dum->Note().toString(), QStringLiteral("první stanice"));

    // Read again, the row saves; a value changed meanwhile is refused with the whole save.
    const auto again = Loaded(connection, ids.dum1);
    again->setNote(QStringLiteral("první stanice"));
    again->setValue(QStringLiteral("POCET_BYTU"), 5);
    {
        kvrtest::OtherStation other(file);
        // The update has no condition on the passport, so it sets 99 on the rows of that name, the
        // one of dum1 included.
        ASSERT_EQ(other.Hold({QStringLiteral("UPDATE PasportyHodnoty SET ValueLong = 99 WHERE ValueName = 'POCET_BYTU'")}),
                  QString());
        ASSERT_EQ(other.Commit(), QString());
    }
    // Here the row itself is unchanged since it was read; only the value is outdated. The note
    // must still not be written, because row and values are saved together or not at all.
    EXPECT_FALSE(again->SaveData());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Note FROM Pasporty WHERE ID=%1;").arg(ids.dum1)).toString(),
              QStringLiteral("druhá stanice"));
    EXPECT_EQ(Loaded(connection, ids.dum1)->Value(QStringLiteral("POCET_BYTU")).toInt(), 99);
    EXPECT_EQ(again->Value(QStringLiteral("POCET_BYTU")).toInt(), 5);

    // A failed save leaves nothing known that the file does not hold: read again, it saves.
    const auto third = Loaded(connection, ids.dum1);
    third->setValue(QStringLiteral("POCET_BYTU"), 6);
    third->setNote(QStringLiteral("třetí"));
    EXPECT_TRUE(third->SaveData());
    // The second save directly after the first checks that a successful save refreshes what the
    // node takes as the known state. Otherwise it would refuse its own changes.
    EXPECT_TRUE(third->SaveData());
    EXPECT_EQ(Loaded(connection, ids.dum1)->Value(QStringLiteral("POCET_BYTU")).toInt(), 6);
}

TEST_F(PassportTest, FailedValueSaveLeavesTheRowAsItWas)
{
    // A node without a value tree cannot save its values: nothing of the save may stay.
    const auto byt = Loaded(connection, ids.byt1, false);
    byt->setCaption(QStringLiteral("Přejmenovaný"));
    // The message names SaveValues, so the failure comes from the values and not from the row. The
    // caption in the table must nevertheless still be the old one.
    EXPECT_FALSE(byt->SaveData());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1;").arg(ids.byt1)).toString(),
              QStringLiteral("Byt 1"));
    ASSERT_FALSE(ShownTexts().isEmpty());
    EXPECT_TRUE(ShownTexts().first().contains(QStringLiteral("KVRZaklad.cPasport.SaveValues")));
}

TEST_F(PassportTest, SaveDataOfAMissingRowFails)
{
    cPasport node;
    node.setConnection(connection);
    node.setID(9999);
    // Saving does not create a row: an ID that is not in the table is an error, reported once.
    EXPECT_FALSE(node.SaveData(true));
    ASSERT_EQ(ShownTexts().size(), 1);
    EXPECT_TRUE(ShownTexts().first().contains(QStringLiteral("KVRZaklad.cPasport.SaveData")));
}

TEST_F(PassportTest, FullPathNameRunsFromTheUnitOutwards)
{
    // Buildings and floors give just their own caption, although this building lies in a group and
    // the floor in a building. The full path is built for units only.
    EXPECT_EQ(Loaded(connection, ids.dum1, false)->FullPathName(), QStringLiteral("Dům Lipová 1"));
    EXPECT_EQ(Loaded(connection, ids.patro11, false)->FullPathName(), QStringLiteral("1. patro"));
    EXPECT_EQ(Loaded(connection, ids.byt1, false)->FullPathName(),
              QStringLiteral("Byt 1 / 1. patro / Dům Lipová 1 / Skupina Sever"));
    // This building belongs to no group, so the path ends with the building and leaves no empty
    // part or stray separator.
    EXPECT_EQ(Loaded(connection, ids.byt3, false)->FullPathName(),
              QStringLiteral("Byt 3 / 1. patro / Dům Jabloňová 7"));
    // A unit straight under a building is not on the path query.
    const int volny = InsertPasport(*connection, 5, ids.dum2, kvrTypPasportuByt, QStringLiteral("Půda"), 2);
    EXPECT_EQ(Loaded(connection, volny, false)->FullPathName(), QStringLiteral("Půda"));
}

TEST_F(PassportTest, DetailRecordsOnlyForTheirKind)
{
    const auto byt = Loaded(connection, ids.byt1, false);
    const auto obchod = Loaded(connection, ids.obchod, false);
    // Asking for the detail record of the wrong kind gives an empty pointer and not an error, so
    // callers have to test the result.
    EXPECT_FALSE(obchod->PasportBytu());
    EXPECT_FALSE(byt->PasportProstor());
    const auto first = byt->PasportBytu();
    const auto second = byt->PasportBytu();
    ASSERT_TRUE(first && second);
    // Each of the two calls builds a new detail object. Code that wants to go on with the same one
    // must keep the pointer, not ask again.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Pasport(), byt);
    ASSERT_TRUE(obchod->PasportProstor());
    EXPECT_EQ(obchod->PasportProstor()->Pasport(), obchod);
}

TEST_F(PassportTest, TenantCollectionLoadsOnceAndRelaysChanges)
{
    const auto byt = Loaded(connection, ids.byt2, false);
    int changes = 0;
    byt->NajemceChanged.Connect([&changes] { ++changes; });
    // The first access creates and loads the tenants. The handler is already connected, and the
    // count of 0 below shows that this loading is not announced as a change.
    const auto najemce = byt->NajemceObj();
    ASSERT_TRUE(najemce);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(najemce->Count(), 0);
    // The node moves on to another flat but keeps the same collection object. The tenant added
    // below is therefore stored for byt2, the flat for which the collection was created, and not
    // for byt3.
    ASSERT_TRUE(byt->LoadData(ids.byt3, false));
    EXPECT_EQ(byt->NajemceObj(), najemce);
    auto item = najemce->CreateItem();
    item->setNajemnik(ids.dvorak);
    item->setPlatiOd(QDate(2024, 1, 1));
    ASSERT_TRUE(najemce->SaveData(QString(), item));
    EXPECT_EQ(changes, 1);
    // The collection kept the first passport.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Pasport FROM Najemce;")).toInt(), ids.byt2);
}

TEST_F(PassportTest, CollectionOutlivingItsNodeRelaysNothing)
{
    auto byt = Loaded(connection, ids.byt1, false);
    int changes = 0;
    byt->NajemceChanged.Connect([&changes] { ++changes; });
    const auto najemce = byt->NajemceObj();
    // The test gives up its node while still holding the collection. The node has to be able to go
    // away, and its collection must neither keep relaying through it nor fail to save.
    byt.reset();
    auto item = najemce->CreateItem();
    item->setNajemnik(ids.novak);
    item->setPlatiOd(QDate(2024, 2, 1));
    EXPECT_TRUE(najemce->SaveData(QString(), item));
    EXPECT_EQ(changes, 0);
}

TEST_F(PassportTest, VytvorPromenneBuildsAnEmptyTreeFromTemplates)
{
    cPasportPredpisy predpisy;
    auto adresy = std::make_shared<cPasportPredpis>();
    adresy->setKey(QStringLiteral("ADRESY"));
    adresy->setValueType(kvrGroup);
    adresy->setChild(true);
    // The group needs its own collection of templates first, since the member ADR_KRAJ is added to
    // it below.
    adresy->setPredpisy(std::make_shared<cPasportPredpisy>());
    auto kraj = std::make_shared<cPasportPredpis>();
    kraj->setKey(QStringLiteral("ADR_KRAJ"));
    kraj->setValueType(kvrString);
    adresy->Predpisy()->Add(kraj, kraj->Key());
    auto pocet = std::make_shared<cPasportPredpis>();
    pocet->setKey(QStringLiteral("POCET_BYTU"));
    pocet->setValueType(kvrLong);
    predpisy.Add(adresy, adresy->Key());
    predpisy.Add(pocet, pocet->Key());

    // Loading without values ensures that the tree checked below comes from the templates alone.
    const auto dum = Loaded(connection, ids.dum2, false);
    dum->VytvorPromenne(predpisy);
    ASSERT_EQ(dum->Values()->Count(), 2);
    const auto value = dum->ValueObject(QStringLiteral("ADRESY\\ADR_KRAJ"));
    EXPECT_EQ(value->ValueTyp(), kvrString);
    // The number -1 marks a value that has no row in the table.
    EXPECT_EQ(value->RecordID(), -1);
    EXPECT_TRUE(vb::isNull(value->Value()));
    // The value is assigned twice because a first assignment may count as mere filling. The second
    // marks it as changed in either case, so the save below really meets a changed value without a
    // row.
    dum->setValue(QStringLiteral("ADRESY\\ADR_KRAJ"), QStringLiteral("Praha"));
    dum->setValue(QStringLiteral("ADRESY\\ADR_KRAJ"), QStringLiteral("Plzeňský"));
    // Values without rows are passed over.
    const QVariant before = Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PasportyHodnoty;"));
    EXPECT_TRUE(dum->SaveData());
    // An equal count proves that the save did not quietly insert rows for such values.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM PasportyHodnoty;")), before);
}

} // namespace passporttest
