// A batch of reading protocols as the wizard stores it (all or nothing) and as the editor saves
// it (protocols, meters, readings and the residents records of changes of persons in one
// transaction); a meter made for a missing type with its first reading; the older protocol
// classes on their own table.
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokol.h"
#include "KVRZaklad/costs/cMeridlaProtokolItem.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/costs/tests/CostsFixture.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <memory>

using coststest::CostsTest;

namespace {

// Periods are texts of year and month, here January to December 2025. The readings are dated 15
// January 2026, after the period has ended.
const QString DavkaOd = QStringLiteral("202501");
const QString DavkaDo = QStringLiteral("202512");
const QDate DavkaDatum(2026, 1, 15);

// Gives the flat byt2 one cold water meter and one record of persons. Tests that need a stored
// batch make it themselves, because some of them check the storing itself.
class ProtokolyDavkaTest : public CostsTest {
protected:
    void SetUp() override
    {
        CostsTest::SetUp();
        cMeridla meridla;
        meridla.setConnection(connection);
        auto meter = meridla.CreateItem();
        meter->setMontaz(QDate(2024, 1, 1));
        ASSERT_TRUE(meridla.CreateNewRecord(meter, ids.byt2, kvrMeridlaUrceni_StudenaVoda));
        // Only the ID is kept, as the meter and its collection end with SetUp.
        studena = meter->ID();
        // Two persons from 1 January 2024 with no PlatiDo, which makes the record open-ended. The
        // tests of changes check whether that end date is set and removed again.
        passporttest::InsertRow(*connection, QStringLiteral("PocetObyvatel"),
                                {{QStringLiteral("Pasport"), ids.byt2},
                                 {QStringLiteral("PlatiOd"), QDate(2024, 1, 1)},
                                 {QStringLiteral("PocetObyvatel"), 2},
                                 {QStringLiteral("OsobyVytah"), 2}});
        prehled.setConnection(connection);
    }

    // Building, period and reading date have to be set before VytvorProtokoly, which makes the
    // protocols from them. Nothing is stored yet; UlozNoveProtokoly does that.
    cMeridlaProtokolyPrehled::ItemPtr NewBatch()
    {
        auto row = prehled.CreateItem();
        row->setPasport_objekt(ids.dum1);
        row->setObdobiOd(DavkaOd);
        row->setObdobiDo(DavkaDo);
        row->setDatumOdectu(DavkaDatum);
        row->VytvorProtokoly(true);
        return row;
    }

    // The stored batch as the reading-protocols window loads it for the editor.
    std::shared_ptr<cMeridlaProtokoly> Loaded()
    {
        auto protokoly = std::make_shared<cMeridlaProtokoly>();
        protokoly->setConnection(connection);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed load
        // therefore still hands back the collection.
        EXPECT_TRUE(protokoly->LoadData(ids.dum1, DavkaOd, DavkaDo, true, true, true));
        return protokoly;
    }

    // The end date of the flat's record that starts on the given day. The day goes into a date
    // literal, so it is passed as year/month/day, such as 2024/01/01.
    QVariant PlatiDo(const QString& od)
    {
        return Scalar(QStringLiteral("SELECT PlatiDo FROM PocetObyvatel WHERE Pasport=%1 AND PlatiOd=#%2#")
                          .arg(ids.byt2)
                          .arg(od));
    }

    cMeridlaProtokolyPrehled prehled;
    // The tables of the older protocol classes, as older data files held them.
    void OlderTables()
    {
        // Called only by the tests of the older classes, and once in each, as a second CREATE
        // TABLE for the same name would fail.
        passporttest::Execute(*connection, QStringLiteral("CREATE TABLE MeridlaProtokolStary (ID COUNTER NOT NULL PRIMARY KEY, "
                                                          "RowGUID TEXT(32), Pasport LONG NOT NULL, TypMeridla LONG, "
                                                          "DatumOdectu DATETIME, Poznamka MEMO);"));
        passporttest::Execute(*connection, QStringLiteral("CREATE TABLE MeridlaProtokolRadky (ID COUNTER NOT NULL PRIMARY KEY, "
                                                          "RowGUID TEXT(32), Protokol LONG, Pasport LONG, Meridlo LONG, "
                                                          "Hodnota LONG, Poznamka MEMO);"));
    }
    // A recordset over a table, opened at save time as the callers open it.
    std::unique_ptr<cADODBRecordset> Opened(const QString& table)
    {
        // The caller owns the recordset. In SaveData(*Opened(table)) the temporary lives until the
        // call is over, so every save works on rows read just before it.
        auto rs = std::make_unique<cADODBRecordset>();
        rs->setMainConnection(connection);
        rs->OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY ID;").arg(table), adoOpenDynamic, adoLockOptimistic);
        return rs;
    }

    // ID of the cold water meter in byt2, set in SetUp.
    int studena = 0;
};

// First a batch that is stored, then a second one with a bad reading, which must leave the tables
// just as the first batch left them.
TEST_F(ProtokolyDavkaTest, ANewBatchIsStoredWholeOrNotAtAll)
{
    EXPECT_FALSE(prehled.ExistujeDavka(ids.dum1, DavkaOd, DavkaDo));
    auto row = NewBatch();
    // Three protocols are made for the building, but only byt2 has a meter, so one reading belongs
    // to them.
    ASSERT_EQ(row->Protokoly()->Count(), 3);
    ASSERT_TRUE(row->Protokoly()->UlozNoveProtokoly());
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 3);
    // Counts only the readings tied to a protocol.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Protokol Is Not Null")), 1);
    EXPECT_TRUE(prehled.ExistujeDavka(ids.dum1, DavkaOd, DavkaDo));
    // A batch is recognised by its building and both ends of its period: the same start with an
    // end one month earlier is another batch.
    EXPECT_FALSE(prehled.ExistujeDavka(ids.dum1, DavkaOd, QStringLiteral("202511")));
    EXPECT_FALSE(prehled.ExistujeDavka(ids.dum2, DavkaOd, DavkaDo));

    // A reading naming a meter the data file lacks is refused: the protocols go with it.
    auto second = NewBatch();
    second->Protokoly()->Item(1)->Hodnoty()->Item(1)->setMeridlo(999999);
    second->Protokoly()->Item(1)->Hodnoty()->Item(1)->setOdecetObdobi(QStringLiteral("2025123"));
    EXPECT_FALSE(second->Protokoly()->UlozNoveProtokoly());
    // Still the three protocols of the first batch, although the second had three of its own to
    // store.
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 3);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Protokol Is Not Null")), 1);
}

// Follows one change of persons through three saves: made, altered and taken back. UlozDavku keeps
// the persons records in step with what the protocol says.
TEST_F(ProtokolyDavkaTest, SavingAChangeOfPersonsMakesALinkedRecordAndEndsTheOlderOne)
{
    ASSERT_TRUE(NewBatch()->Protokoly()->UlozNoveProtokoly());
    auto protokoly = Loaded();
    auto protocol = protokoly->Item(1);
    // The rest of the test relies on the first protocol being that of the flat with the meter and
    // the persons.
    ASSERT_EQ(protocol->Pasport(), ids.byt2);
    // A reading and a meter are changed along with the persons, so that one UlozDavku has to store
    // all three kinds.
    protocol->Hodnoty()->Item(1)->setHodnota(12.5f);
    protocol->Meridla()->Item(1)->setPopis(QStringLiteral("Kuchyně"));
    // The change applies from the first day of this month: 202503 gives a new record from 1 March
    // 2025 and ends the older one the day before, on 28 February.
    protocol->setOsoby_zmena_obdobi(QStringLiteral("202503"));
    protocol->setOsoby_zmena_stav(3);
    protocol->setOsoby_zmena_vytah(1);
    ASSERT_TRUE(protokoly->UlozDavku());
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport=%1").arg(ids.byt2)), 2);
    // The new record is found by its Protokol column, which ties it to the protocol that made it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PocetObyvatel FROM PocetObyvatel WHERE Protokol=%1").arg(protocol->ID())).toDouble(), 3);
    EXPECT_EQ(vb::CDate(PlatiDo(QStringLiteral("2024/01/01"))).date(), QDate(2025, 2, 28)) << "ended without a question";
    EXPECT_TRUE(vb::isNull(PlatiDo(QStringLiteral("2025/03/01"))));
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Hodnota=12.5")), 1);
    EXPECT_EQ(Count(QStringLiteral("Meridla"), QStringLiteral("Popis='Kuchyně'")), 1);

    // Saved again: the linked record is rewritten, not doubled.
    protocol->setOsoby_zmena_stav(4);
    // The saved record is found again through that link, so the flat still has two records, the
    // linked one now with 4 persons.
    ASSERT_TRUE(protokoly->UlozDavku());
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport=%1").arg(ids.byt2)), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PocetObyvatel FROM PocetObyvatel WHERE Protokol=%1").arg(protocol->ID())).toDouble(), 4);

    // The change removed: its record goes and the one it had ended opens again.
    protocol->setOsoby_zmena_obdobi(QString());
    ASSERT_TRUE(protokoly->UlozDavku());
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport=%1").arg(ids.byt2)), 1);
    EXPECT_TRUE(vb::isNull(PlatiDo(QStringLiteral("2024/01/01"))));
}

// Taking a change back must reopen the record that ended on 28 February 2025 and leave any other
// closed record closed.
TEST_F(ProtokolyDavkaTest, RemovingAChangeReopensOnlyTheRecordItHadEnded)
{
    ASSERT_TRUE(NewBatch()->Protokoly()->UlozNoveProtokoly());
    auto protokoly = Loaded();
    auto protocol = protokoly->Item(1);
    protocol->setOsoby_zmena_obdobi(QStringLiteral("202503"));
    protocol->setOsoby_zmena_stav(3);
    ASSERT_TRUE(protokoly->UlozDavku());
    // A later record typed by the clerk, closed: the last one the collection holds.
    passporttest::InsertRow(*connection, QStringLiteral("PocetObyvatel"),
                            {{QStringLiteral("Pasport"), ids.byt2},
                             {QStringLiteral("PlatiOd"), QDate(2023, 1, 1)},
                             {QStringLiteral("PlatiDo"), QDate(2023, 12, 31)},
                             {QStringLiteral("PocetObyvatel"), 1}});
    // Drops the persons records held, so that the save reads them again and meets the added one.
    protocol->Osoby()->Clear();
    protocol->setOsoby_zmena_obdobi(QString());
    ASSERT_TRUE(protokoly->UlozDavku());
    EXPECT_TRUE(vb::isNull(PlatiDo(QStringLiteral("2024/01/01"))));
    // Had the save simply reopened the last record held, this end date would be gone and the
    // record from 2024 would have stayed closed.
    EXPECT_EQ(vb::CDate(PlatiDo(QStringLiteral("2023/01/01"))).date(), QDate(2023, 12, 31));
}

// The error sits in the last protocol, so the changes made to the first one are already written
// when the save fails and have to be undone.
TEST_F(ProtokolyDavkaTest, AFailedSaveLeavesTheDataFileAsItWas)
{
    ASSERT_TRUE(NewBatch()->Protokoly()->UlozNoveProtokoly());
    auto protokoly = Loaded();
    auto protocol = protokoly->Item(1);
    protocol->Hodnoty()->Item(1)->setHodnota(33);
    protocol->setOsoby_zmena_obdobi(QStringLiteral("202503"));
    protocol->setOsoby_zmena_stav(3);
    // The last protocol's unit has a text too long for its column: the save fails at the end.
    protokoly->Item(protokoly->Count())->setObdobiOd(QStringLiteral("2025011234567890"));
    EXPECT_FALSE(protokoly->UlozDavku());
    EXPECT_FALSE(Shown().isEmpty());
    // Neither the reading nor the new persons record may remain, and the older record must still
    // be open.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Hodnota=33")), 0);
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport=%1").arg(ids.byt2)), 1);
    EXPECT_TRUE(vb::isNull(PlatiDo(QStringLiteral("2024/01/01"))));
    // Records held from the undone save would not agree with the table, so the collection is
    // emptied.
    EXPECT_EQ(protocol->Osoby()->Count(), 0) << "the records held are read again at the next save";

    // Only the bad text is mended. The reading and the change of persons are still in the same
    // objects and are stored now.
    protokoly->Item(protokoly->Count())->setObdobiOd(DavkaOd);
    ASSERT_TRUE(protokoly->UlozDavku());
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Hodnota=33")), 1);
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport=%1").arg(ids.byt2)), 2);
}

// VytvorMeridlo stores a meter and its first reading for the protocol as one step: either both
// rows remain or neither does.
TEST_F(ProtokolyDavkaTest, AMeterForAMissingTypeIsStoredWithItsFirstReading)
{
    ASSERT_TRUE(NewBatch()->Protokoly()->UlozNoveProtokoly());
    auto protokoly = Loaded();
    auto protocol = protokoly->Item(1);
    auto meter = protocol->Meridla()->CreateItem();
    meter->setUrceni(kvrMeridlaUrceni_TeplaVoda);
    meter->setMontaz(QDate(2025, 6, 1));
    // The state entered with the meter becomes the Predchozi of its first reading, 7.5 on both.
    meter->setKonecnyStav(7.5f);
    auto reading = protocol->VytvorMeridlo(meter);
    ASSERT_TRUE(reading);
    EXPECT_NE(meter->ID(), 0);
    EXPECT_EQ(reading->Meridlo(), meter->ID());
    EXPECT_EQ(reading->Protokol(), protocol->ID());
    EXPECT_FLOAT_EQ(reading->Predchozi(), 7.5f);
    // The cold water reading from the batch and the new hot water one.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Protokol=%1").arg(protocol->ID())), 2);

    // A reading refused: the meter is not kept either.
    auto broken = protocol->Meridla()->CreateItem();
    broken->setUrceni(kvrMeridlaUrceni_TeplaVoda);
    broken->setMontaz(QDate(2025, 6, 1));
    // Taken before the attempt, so the comparison does not depend on how many meters the data file
    // holds.
    const int meters = Count(QStringLiteral("Meridla"));
    // Eleven characters for the period. The meter itself is in order, so it is the reading that
    // gets refused, after the meter was accepted.
    protocol->setObdobiDo(QStringLiteral("20251299999"));
    EXPECT_FALSE(protocol->VytvorMeridlo(broken));
    EXPECT_EQ(Count(QStringLiteral("Meridla")), meters);
    // The refused meter must leave the protocol's collection too, or the card would show a meter
    // that has no row.
    EXPECT_FALSE(protocol->Meridla()->Item(broken->Key()));
    EXPECT_EQ(protocol->Hodnoty()->Count(), 2);
}

// Writes one protocol and one line, then reads both back into new objects through the same
// recordsets.
TEST_F(ProtokolyDavkaTest, TheOlderProtocolClassesReadAndWriteTheirRows)
{
    OlderTables();
    cMeridlaProtokol novy;
    // A new protocol starts with -1 for the meter type, not with 0.
    EXPECT_EQ(novy.TypMeridla(), -1);
    novy.setPasport(ids.byt2);
    novy.setDatumOdectu(QDate(2004, 1, 15));
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT * FROM MeridlaProtokolStary ORDER BY ID;"), adoOpenDynamic, adoLockOptimistic);
    ASSERT_TRUE(novy.SaveData(rs));
    EXPECT_GT(novy.ID(), 0);
    novy.setPoznamka(QStringLiteral("přepis"));
    // The first SaveData adds a row and gives the object its ID. This one has to find that row and
    // change it, so the table still holds one row afterwards.
    ASSERT_TRUE(novy.SaveData(rs));
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokolStary")), 1);

    cMeridlaProtokolItem radek;
    // The line points to its protocol by ID, so the protocol has to be saved first.
    radek.setProtokol(novy.ID());
    radek.setMeridlo(studena);
    radek.setHodnota(125);
    cADODBRecordset lines;
    lines.setMainConnection(connection);
    lines.OpenRecordset(QStringLiteral("SELECT * FROM MeridlaProtokolRadky ORDER BY ID;"), adoOpenDynamic, adoLockOptimistic);
    ASSERT_TRUE(radek.SaveData(lines));

    // Reads the rows anew after the writes; MoveFirst then puts the recordset on the row to be
    // loaded.
    rs.Requery();
    rs.MoveFirst();
    cMeridlaProtokol nacteny;
    ASSERT_TRUE(nacteny.LoadData(rs));
    EXPECT_EQ(nacteny.ID(), novy.ID());
    EXPECT_EQ(nacteny.Key(), novy.Key());
    EXPECT_EQ(nacteny.Poznamka(), QStringLiteral("přepis"));
    EXPECT_EQ(vb::CDate(nacteny.DatumOdectu()).date(), QDate(2004, 1, 15));
    lines.Requery();
    lines.MoveFirst();
    cMeridlaProtokolItem cteny;
    ASSERT_TRUE(cteny.LoadData(lines));
    EXPECT_EQ(cteny.Hodnota(), 125);
    EXPECT_EQ(cteny.Meridlo(), studena);
    // The table has a single row, so this moves past it. LoadData then answers false instead of
    // filling the object.
    lines.MoveNext();
    EXPECT_FALSE(cteny.LoadData(lines)) << "at the end";
}

// Two stations on one data file: a protocol or a line changed or deleted at the other one since
// this one wrote it is refused, not overwritten, and the item keeps what was typed.
TEST_F(ProtokolyDavkaTest, TheOlderProtocolRowsChangedAtAnotherStationAreNotOverwritten)
{
    OlderTables();
    const QString stary = QStringLiteral("MeridlaProtokolStary");
    const QString radky = QStringLiteral("MeridlaProtokolRadky");
    cMeridlaProtokol protokol;
    protokol.setPasport(ids.byt2);
    protokol.setDatumOdectu(QDate(2004, 1, 15));
    ASSERT_TRUE(protokol.SaveData(*Opened(stary)));
    cMeridlaProtokolItem radek;
    radek.setProtokol(protokol.ID());
    radek.setMeridlo(studena);
    radek.setHodnota(125);
    ASSERT_TRUE(radek.SaveData(*Opened(radky)));
    // This station's own saves follow one another.
    radek.setHodnota(126);
    // After its own save an item has to remember the row as it now stands. If it kept the state
    // from the first save, this second one would be taken for a change by somebody else.
    ASSERT_TRUE(radek.SaveData(*Opened(radky)));

    // A second connection to the same file plays the other station.
    auto other = std::make_shared<cConnection>();
    other->setFileName(connection->FileName());
    ASSERT_TRUE(other->Connection());
    // The other station changes TypMeridla, this one Poznamka. The save is refused all the same,
    // because the row as a whole is compared and not just the column being written.
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE MeridlaProtokolStary SET TypMeridla = 3")));
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE MeridlaProtokolRadky SET Hodnota = 130")));
    // Looks at the last message shown. The check for an empty list comes first, since back() on an
    // empty container is undefined.
    const auto refused = [] {
        const auto& shown = kvrtest::prompt().shown();
        return !shown.empty() && shown.back().text.startsWith(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel."))
            && shown.back().text.contains(QStringLiteral(", chyba 3197)"));
    };
    // Cleared before each attempt, so that an earlier refusal cannot be taken for the new one.
    kvrtest::prompt().clear();
    protokol.setPoznamka(QStringLiteral("zde"));
    EXPECT_FALSE(protokol.SaveData(*Opened(stary)));
    EXPECT_TRUE(refused());
    // The row still has the other station's 3 and no note from this one.
    EXPECT_EQ(Count(stary, QStringLiteral("TypMeridla = 3 AND Poznamka Is Null")), 1);
    EXPECT_EQ(protokol.Poznamka(), QStringLiteral("zde"));
    kvrtest::prompt().clear();
    radek.setPoznamka(QStringLiteral("zde"));
    EXPECT_FALSE(radek.SaveData(*Opened(radky)));
    EXPECT_TRUE(refused());
    EXPECT_EQ(Count(radky, QStringLiteral("Hodnota = 130 AND Poznamka Is Null")), 1);
    // The item keeps its own 126 while the table holds 130; a refused save does not pull in the
    // other value.
    EXPECT_EQ(radek.Hodnota(), 126);

    // Read again, the protocol takes the change on top of the other station's.
    auto rs = Opened(stary);
    cMeridlaProtokol nacteny;
    // Loading takes over the row as it is now, TypMeridla 3 included, so the save that follows has
    // nothing to object to.
    ASSERT_TRUE(nacteny.LoadData(*rs));
    nacteny.setPoznamka(QStringLiteral("zde"));
    EXPECT_TRUE(nacteny.SaveData(*rs));
    // Both changes are in the row: the other station's type and this one's note.
    EXPECT_EQ(Count(stary, QStringLiteral("TypMeridla = 3 AND Poznamka = 'zde'")), 1);

    ASSERT_TRUE(other->Execute(QStringLiteral("DELETE FROM MeridlaProtokolRadky")));
    kvrtest::prompt().clear();
    // A deleted row is refused with the same message as a changed one, and the line is not
    // inserted again.
    EXPECT_FALSE(radek.SaveData(*Opened(radky)));
    EXPECT_TRUE(refused());
    EXPECT_EQ(Count(radky), 0);
}

} // namespace
