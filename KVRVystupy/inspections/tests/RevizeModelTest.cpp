/*
 * Runs the device, record and type collections against a real database and compares what they hold
 * with what the tables contain. A test usually writes through one collection and reads through a
 * second one or by plain SQL, so that values left in memory cannot make it pass. Failures are
 * provoked by a type that does not exist or by triggers that refuse a write. The expected due
 * groups depend on the fixture's date, 15 March 2026.
 */
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/inspections/cRevizePolozky.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRVystupy/testsupport/RevizeFixture.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbDate.h"

#include <QDate>

using namespace revizetest;

namespace {

// Adds helpers for devices; the connection, the building and the types come from the fixture.
class RevizeModelTest : public RevizeTest {
protected:
    // An empty collection on the test's connection; nothing is loaded yet.
    std::shared_ptr<cRevize> Devices()
    {
        auto revize = std::make_shared<cRevize>();
        revize->setConnection(connection);
        return revize;
    }

    // A new device of the building, not stored.
    cRevize::TypedPtr NewDevice(const cRevize& revize, int typ, const QString& nazev) const
    {
        // Building, type and name are set here; fields left alone let a test see how unset values
        // are stored.
        auto device = revize.CreateItem();
        device->setPasport(dum);
        device->setTypZarizeni(typ);
        device->setNazev(nazev);
        return device;
    }

    // A stored device of the building; its ID.
    int StoreDevice(const QString& nazev, const QVariant& pristi, bool alert = false, const QVariant& datumAlert = {})
    {
        // A collection of its own, so the stored device is not held by the one under test.
        cRevize revize;
        revize.setConnection(connection);
        auto device = NewDevice(revize, kotel, nazev);
        device->setDatumPristi(pristi);
        device->setAlert(alert);
        device->setDatumAlert(datumAlert);
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(revize.SaveData(QString(), device));
        return device->ID();
    }
};

} // namespace

// Covers a full round trip: store, read into another collection, change, store again.
TEST_F(RevizeModelTest, DeviceWithEveryFieldComesBackThroughTheOverview)
{
    auto revize = Devices();
    auto device = NewDevice(*revize, vytah, QStringLiteral("Výtah Schindler"));
    device->setDatumPosledni(QDateTime(QDate(2025, 12, 1), QTime()));
    device->setDatumPristi(QDateTime(QDate(2026, 3, 1), QTime()));
    device->setDatumAlert(QDateTime(QDate(2026, 2, 15), QTime()));
    device->setLhuta(3);
    device->setAlert(true);
    device->setAdresa(firma);
    device->setUmisteni(QStringLiteral("strojovna"));
    device->setOsoba(QStringLiteral("Ing. Kříž"));
    // Set to 1 on purpose: after loading, the group worked out from the dates must win.
    device->setSkupinaReport(1);
    device->setPoznamka(QStringLiteral("nosnost 630 kg"));
    // This name belongs to the type's own table, so it must not survive the round trip.
    device->setNazevTypu(QStringLiteral("jen v paměti"));
    int added = 0;
    // The event has to come once for a stored device, not once for each step of the save.
    revize->NewRecord.Connect([&](const cEntityCollectionBase::ItemPtr&, const cEntityCollectionBase::ItemPtr&) { ++added; });
    ASSERT_TRUE(revize->SaveData(QString(), device));
    EXPECT_EQ(added, 1);
    EXPECT_NE(device->ID(), 0);
    EXPECT_EQ(revize->Count(), 1);
    // Storing the device also puts its responsible person into the collection's list of persons.
    EXPECT_EQ(revize->Osoby().Count(), 1);

    cRevize read;
    read.setConnection(connection);
    // The first argument picks a single device by ID; 0 as the second leaves the building open.
    ASSERT_TRUE(read.LoadData(device->ID(), 0));
    const auto back = read.FindItem(device->ID());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RowGUID(), device->RowGUID());
    EXPECT_EQ(back->Pasport(), dum);
    EXPECT_EQ(back->TypZarizeni(), vytah);
    EXPECT_EQ(back->Nazev(), QStringLiteral("Výtah Schindler"));
    EXPECT_EQ(vb::CDate(back->DatumPosledni()).date(), QDate(2025, 12, 1));
    EXPECT_EQ(vb::CDate(back->DatumPristi()).date(), QDate(2026, 3, 1));
    EXPECT_EQ(vb::CDate(back->DatumAlert()).date(), QDate(2026, 2, 15));
    EXPECT_EQ(back->Lhuta(), 3);
    EXPECT_TRUE(back->Alert());
    EXPECT_EQ(back->Adresa(), firma);
    EXPECT_EQ(back->Umisteni(), QStringLiteral("strojovna"));
    EXPECT_EQ(back->Osoba(), QStringLiteral("Ing. Kříž"));
    EXPECT_EQ(back->Poznamka(), QStringLiteral("nosnost 630 kg"));
    // The text given in memory is gone; the name comes from the type the device points to.
    EXPECT_EQ(back->NazevTypu(), QStringLiteral("Výtah"));
    // Only the address ID was set, so the name is looked up during the load.
    EXPECT_EQ(back->NazevAdresa(), QStringLiteral("Revize Plzeň s.r.o."));
    // Overdue since 1 March: the due group replaces the stored one.
    EXPECT_EQ(back->SkupinaReport(), 2);
    // The device's own record collection must know its device, or records added to it would wait
    // under 0.
    EXPECT_EQ(back->Polozky().Revize(), device->ID());

    back->setNazev(QStringLiteral("Výtah B"));
    // Saving by key writes a held item in place, without adding it a second time.
    ASSERT_TRUE(read.SaveData(back->Key()));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Nazev FROM Revize;")).toString(), QStringLiteral("Výtah B"));
    // The group worked out on loading is written along with the changed name, so the table now has
    // 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SkupinaReport FROM Revize;")).toInt(), 2);
}

// Unset numbers and texts must reach the table as Null, and Null must read back without an error.
TEST_F(RevizeModelTest, EmptyValuesAreStoredAsNullAndNullsReadAsDefaults)
{
    auto revize = Devices();
    auto device = NewDevice(*revize, kotel, QStringLiteral("K"));
    ASSERT_TRUE(revize->SaveData(QString(), device)) << Logged().join(u'\n').toStdString();
    // One row meeting every condition at once proves that no column received 0 or an empty text.
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("Lhuta Is Null And Adresa Is Null And SkupinaReport Is Null"
                                                              " And Umisteni Is Null And Osoba Is Null And Poznamka Is Null")), 1);
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("Nazev Is Not Null")), 1);

    // Written by SQL, because the point is a row that holds Null whatever the setters would store.
    Execute(QStringLiteral("UPDATE Revize SET Alert = Null;"));
    cRevize read;
    read.setConnection(connection);
    // Loads by building this time: device 0, building given.
    ASSERT_TRUE(read.LoadData(0, dum));
    ASSERT_EQ(read.Count(), 1);
    const auto back = read.Item(1);
    // A Null reminder flag reads as switched on, unlike the numbers, which read as 0.
    EXPECT_TRUE(back->Alert());
    EXPECT_EQ(back->Lhuta(), 0);
    EXPECT_EQ(back->Adresa(), 0);
    EXPECT_EQ(back->Osoba(), QString());
    EXPECT_EQ(back->NazevAdresa(), QString());
}

// One table of dates for the due group in memory and for the rows the due list's SQL selects,
// so that the two never disagree. Today is 15 March 2026.
TEST_F(RevizeModelTest, DueGroupAndDueListAgreeOnEveryDate)
{
    // The last field is the group expected on the due list, which may differ from the group by
    // date alone.
    struct Case {
        const char* nazev;
        QVariant pristi;
        bool alert;
        QVariant datumAlert;
        int skupina;    // 0: not on the due list
    };
    // Dates are passed as date and time at midnight, wrapped in a variant so that an empty one can
    // mean no date.
    const auto day = [](int y, int m, int d) { return QVariant(QDateTime(QDate(y, m, d), QTime())); };
    const Case cases[] = {
        {"a prošlá včera", day(2026, 3, 14), false, {}, 2},
        {"b dnes", day(2026, 3, 15), false, {}, 1},
        {"c konec května", day(2026, 5, 31), false, {}, 1},
        {"d první června", day(2026, 6, 1), false, {}, 0},
        {"e bez data", QVariant(), false, {}, 2},
        {"f za pět měsíců, upozornění včera", day(2026, 8, 15), true, day(2026, 3, 14), 3},
        {"g za pět měsíců, upozornění zítra", day(2026, 8, 15), true, day(2026, 3, 16), 0},
        {"h za pět měsíců, upozornění vypnuto", day(2026, 8, 15), false, day(2026, 3, 14), 0},
        {"i loni", day(2025, 1, 10), false, {}, 2},
    };
    const QDate today = vb::Date();
    for (const Case& c : cases) {
        // Devices expected to be absent are stored too; otherwise their absence from the list
        // would prove nothing.
        StoreDevice(QString::fromUtf8(c.nazev), c.pristi, c.alert, c.datumAlert);
        if (c.skupina != 0) {
            // By date alone: 14 March is overdue and gives 2, 15 March and 31 May give 1, and a
            // missing date counts as overdue.
            EXPECT_EQ(cRevize::SkupinaDle(c.pristi, today), c.skupina) << c.nazev;
        } else if (!c.alert) {
            // 1 June is past the near period and gives 3, yet without a reminder such a device
            // stays off the list.
            EXPECT_EQ(cRevize::SkupinaDle(c.pristi, today), 3) << c.nazev;
        }
    }
    cRevize due;
    due.setConnection(connection);
    // For group 3 the list also looks at the reminder: with the next date on 15 August, a reminder
    // of 14 March brings the device in, while one of 16 March or one switched off does not.
    ASSERT_TRUE(due.NactiBlizkeRevize());
    for (const Case& c : cases) {
        // Found by name, since the list has an order of its own.
        std::shared_ptr<cRevizeItem> found;
        for (const auto& item : due) {
            if (cRevize::Typed(item)->Nazev() == QString::fromUtf8(c.nazev))
                found = cRevize::Typed(item);
        }
        // A device not on the list counts as 0, so one comparison covers both a wrong group and a
        // wrong presence.
        EXPECT_EQ(found ? found->SkupinaReport() : 0, c.skupina) << c.nazev;
    }
    // Latest next date first, the undated last.
    EXPECT_EQ(due.Item(1)->Nazev(), QStringLiteral("f za pět měsíců, upozornění včera"));
    EXPECT_EQ(due.Item(due.Count())->Nazev(), QStringLiteral("e bez data"));
}

// Marking a group must set its devices and clear marks left by an earlier report.
TEST_F(RevizeModelTest, ReportGroupMarksExactlyTheDevicesOfThatGroup)
{
    // On 15 March 2026, A and C fall into group 1, the undated B into group 2, and D is not due
    // until 2027.
    StoreDevice(QStringLiteral("A"), QVariant(QDateTime(QDate(2026, 4, 1), QTime())));
    StoreDevice(QStringLiteral("B"), QVariant());
    const int c = StoreDevice(QStringLiteral("C"), QVariant(QDateTime(QDate(2026, 5, 1), QTime())));
    // A row left from an earlier report of group 1 that is no longer due.
    Execute(QStringLiteral("UPDATE Revize SET SkupinaReport = 1 WHERE ID = %1;").arg(StoreDevice(QStringLiteral("D"),
        QVariant(QDateTime(QDate(2027, 1, 1), QTime())))));
    cRevize due;
    due.setConnection(connection);
    ASSERT_TRUE(due.NactiBlizkeRevize());
    // Works on the list just loaded, so the due devices have to be read first.
    ASSERT_TRUE(due.SetSkupinaReport(1));
    // Two marks are A and C; a third would mean that B was taken in or D was left over.
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("SkupinaReport=1")), 2);
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("SkupinaReport=1 AND ID=%1").arg(c)), 1);
    // Counts marks of whatever group, which shows that D's old mark became Null rather than
    // another number.
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("SkupinaReport Is Not Null")), 2);

    // Marks that cannot be written say so and leave the earlier ones as they were.
    ASSERT_TRUE(connection->Connection()->database()->executeNative(QStringLiteral(
        "CREATE TRIGGER refuseMark BEFORE UPDATE ON Revize BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    // The trigger refuses every update of the table, so neither the clearing nor the marking can
    // go through.
    EXPECT_FALSE(due.SetSkupinaReport(1));
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("SkupinaReport=1 AND ID=%1").arg(c)), 1);
    // Still A and C: a refused marking must not leave the report with half its devices.
    EXPECT_EQ(Count(QStringLiteral("Revize"), QStringLiteral("SkupinaReport Is Not Null")), 2);
}

// A refused device must remain usable, so the user can correct the card and save again.
TEST_F(RevizeModelTest, AFailedSaveOfANewDeviceLeavesItOutsideAndNew)
{
    auto revize = Devices();
    int added = 0;
    revize->NewRecord.Connect([&](const cEntityCollectionBase::ItemPtr&, const cEntityCollectionBase::ItemPtr&) { ++added; });
    // The type number does not exist, so the row is refused by the database and not by a check of
    // the fields.
    auto device = NewDevice(*revize, 9999, QStringLiteral("Plynový kotel"));   // no such type
    EXPECT_FALSE(revize->SaveData(QString(), device));
    EXPECT_EQ(revize->Count(), 0);
    // No event for a device that never reached the table, or windows would show it.
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(device->NewRecord());
    EXPECT_EQ(Count(QStringLiteral("Revize")), 0);
    ASSERT_FALSE(Logged().isEmpty());
    // The log names the item's class, because the error arose while the item wrote its row.
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cRevizeItem.SaveData"))) << Logged().last().toStdString();

    // The same object is corrected and saved again; a new one would hide a state left by the
    // failure.
    device->setTypZarizeni(kotel);
    ASSERT_TRUE(revize->SaveData(QString(), device));
    EXPECT_EQ(revize->Count(), 1);
    // One event in all, counting both attempts.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Count(QStringLiteral("Revize")), 1);
}

// Saves without a key or a new item, which means every held device.
TEST_F(RevizeModelTest, SavingAllHeldDevicesIsAllOrNothing)
{
    auto revize = Devices();
    // The valid device comes first, so its row is already written when the second one fails.
    for (const int typ : {kotel, 9999}) {
        auto device = NewDevice(*revize, typ, QStringLiteral("Zařízení %1").arg(typ));
        revize->Add(device, device->Key());
    }
    EXPECT_FALSE(revize->SaveData());
    // The first row has to disappear again with the second one's failure.
    EXPECT_EQ(Count(QStringLiteral("Revize")), 0);
    // Marked new again; otherwise the next save would try to update a row that is not there.
    EXPECT_TRUE(revize->Item(1)->NewRecord());
    // The ID it may have received belonged to the undone row.
    EXPECT_EQ(revize->Item(1)->ID(), 0);

    // Only the faulty device is changed; the other goes into the second save as the failed one
    // left it.
    revize->Item(2)->setTypZarizeni(vytah);
    ASSERT_TRUE(revize->SaveData());
    EXPECT_EQ(Count(QStringLiteral("Revize")), 2);
    EXPECT_NE(revize->Item(1)->ID(), 0);
}

// Follows records from waiting in memory through storing to deletion with their device.
TEST_F(RevizeModelTest, RecordsGoWithTheirDeviceAndTakeItsID)
{
    auto revize = Devices();
    auto device = NewDevice(*revize, kotel, QStringLiteral("Kotel"));
    // Records of a device not yet stored wait in memory, placed by date.
    for (const QDate& date : {QDate(2025, 3, 1), QDate(2025, 3, 20), QDate(2025, 3, 10)}) {
        // Creating a record does not add it, so it can be filled first; its date decides its
        // place.
        auto record = device->Polozky().CreateItem();
        record->setDatumRevize(QDateTime(date, QTime()));
        record->setProtokol(QStringLiteral("P-%1").arg(date.day()));
        // The last argument asks for placing by date: added as 1, 20, 10, the records stand as 1,
        // 10, 20.
        device->Polozky().Add(record, record->Key(), true);
    }
    auto undated = device->Polozky().CreateItem();
    // Without a date there is nothing to compare, so this record goes to the end as the fourth.
    device->Polozky().Add(undated, undated->Key(), true);
    EXPECT_EQ(device->Polozky().Item(2)->Protokol(), QStringLiteral("P-10"));
    EXPECT_EQ(device->Polozky().Item(4)->Protokol(), QString());

    ASSERT_TRUE(revize->SaveData(QString(), device));
    // Storing the device hands its new ID to the waiting records, but does not store them.
    EXPECT_EQ(device->Polozky().Item(1)->Revize(), device->ID());
    // A separate save, which must follow the device's own: before it the records would point to
    // device 0.
    ASSERT_TRUE(device->Polozky().SaveData()) << Logged().join(u'\n').toStdString();
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky"), QStringLiteral("Revize=%1").arg(device->ID())), 4);
    // Only the undated record was given no protocol.
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky"), QStringLiteral("Protokol Is Null")), 1);

    // A fresh collection shows the order of the SQL, which differs from the order held in memory.
    cRevizePolozky read;
    read.setConnection(connection);
    ASSERT_TRUE(read.LoadData(device->ID()));
    ASSERT_EQ(read.Count(), 4);
    EXPECT_EQ(read.Item(1)->Protokol(), QString());   // the undated record first
    // With the undated record in front, the record of 1 March moves from first to second place.
    EXPECT_EQ(read.Item(2)->Protokol(), QStringLiteral("P-1"));

    ASSERT_TRUE(revize->DeleteRecord(device->Key()));
    // No records may remain that point to a deleted device.
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky")), 0);
    EXPECT_EQ(revize->Count(), 0);
}

// Covers a refused deletion, a repeated load and a successful deletion on the same collection.
TEST_F(RevizeModelTest, ATypeInUseIsRefusedAndStaysHeld)
{
    // Makes the boiler type used, which is what the deletion has to run into.
    StoreDevice(QStringLiteral("Kotel"), QVariant());
    cRevizeTypy typy;
    typy.setConnection(connection);
    int loaded = 0;
    typy.DataLoad.Connect([&] { ++loaded; });
    ASSERT_TRUE(typy.LoadData());
    ASSERT_EQ(typy.Count(), 2);
    const auto kotelTyp = typy.FindItem(kotel);
    ASSERT_TRUE(kotelTyp);
    EXPECT_FALSE(typy.DeleteRecord(kotelTyp->Key()));
    // The type is still held as well as stored, so the window and the table agree after the
    // refusal.
    EXPECT_EQ(typy.Count(), 2);
    EXPECT_EQ(Count(QStringLiteral("RevizeTypy")), 2);
    // The user is told, besides the entry in the log.
    EXPECT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cRevizeTypy.DeleteRecord"))) << Logged().last().toStdString();
    // A second load reads nothing but still announces.
    ASSERT_TRUE(typy.LoadData());
    // Two announcements for two loads, though the second found the collection filled.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(typy.Count(), 2);

    const auto vytahTyp = typy.FindItem(vytah);
    std::vector<std::string> events;
    typy.ItemRemoved.Connect([&](const cEntityCollectionBase::ItemPtr&) { events.push_back("removed"); });
    typy.ItemDeleted.Connect([&](const cEntityCollectionBase::ItemPtr&) { events.push_back("deleted"); });
    // No device uses this type, so it may go.
    ASSERT_TRUE(typy.DeleteRecord(vytahTyp->Key()));
    // Listeners are first told that the item left the collection, then that its row was deleted.
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "deleted"}));
}

// Needs no connection, since placing happens in memory.
TEST_F(RevizeModelTest, TypesTakeTheirPlaceByName)
{
    cRevizeTypy typy;
    for (const char* nazev : {"Elektro", "Hromosvod", "Výtah"}) {
        auto typ = typy.CreateItem();
        typ->setNazev(QString::fromUtf8(nazev));
        // Added without placing; the names are already in order.
        typy.Add(typ, typ->Key());
    }
    cEntityCollectionBase::ItemPtr before;
    // The second argument of the event is the item before which the new one was put.
    typy.NewRecord.Connect([&](const cEntityCollectionBase::ItemPtr&, const cEntityCollectionBase::ItemPtr& b) { before = b; });
    auto plyn = typy.CreateItem(QStringLiteral("ABCDEF0123456789ABCDEF0123456789"));
    plyn->setNazev(QStringLiteral("Plyn"));
    // Plyn falls between Hromosvod and Výtah, so it becomes the third and Výtah is reported as its
    // neighbour.
    typy.Add(plyn, plyn->Key(), true);
    EXPECT_EQ(typy.Item(3)->Nazev(), QStringLiteral("Plyn"));
    ASSERT_TRUE(before);
    EXPECT_EQ(cRevizeTypy::Typed(before)->Nazev(), QStringLiteral("Výtah"));
    // The key is G followed by the GUID, which is how an import can find a stored type.
    EXPECT_EQ(plyn->Key(), QStringLiteral("GABCDEF0123456789ABCDEF0123456789"));
}

// Two rules at once: letter case makes two persons different but does not affect their order.
TEST_F(RevizeModelTest, ResponsiblePersonsCompareExactlyAndSortCaseBlind)
{
    cRevize revize;
    revize.setConnection(connection);
    auto& osoby = revize.Osoby();
    osoby.PridejOsobu(QStringLiteral("Novák"));
    osoby.PridejOsobu(QStringLiteral("Adámek"));
    osoby.PridejOsobu(QStringLiteral("novák"));
    osoby.PridejOsobu(QStringLiteral("Novák"));
    // Four calls leave three persons, as the second Novák repeats the first exactly.
    ASSERT_EQ(osoby.Count(), 3);
    EXPECT_EQ(osoby.Item(1)->Osoba(), QStringLiteral("Adámek"));
    // Equal when case is ignored, so these two keep the order in which they were added.
    EXPECT_EQ(osoby.Item(2)->Osoba(), QStringLiteral("Novák"));
    EXPECT_EQ(osoby.Item(3)->Osoba(), QStringLiteral("novák"));
    EXPECT_TRUE(osoby.Item(1)->Key().startsWith(u'G'));
    // The letter G and 32 digits of a GUID.
    EXPECT_EQ(osoby.Item(1)->Key().size(), 33);

    // Inserted by SQL, so the person is unknown to the collection until it reads the table.
    Execute(QStringLiteral("INSERT INTO Revize (RowGUID, Pasport, TypZarizeni, Nazev, Osoba) VALUES "
                           "('00000000000000000000000000000001', %1, %2, 'K', 'Bílek');").arg(dum).arg(kotel));
    int announced = 0;
    osoby.DataLoad.Connect([&] { ++announced; });
    revize.NactiOdpovedneOsoby();
    // Reading twice must announce twice but add Bílek once, which makes four persons and not five.
    revize.NactiOdpovedneOsoby();
    EXPECT_EQ(osoby.Count(), 4);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(osoby.Item(2)->Osoba(), QStringLiteral("Bílek"));
}

// The events show whether a load kept the held devices or replaced them.
TEST_F(RevizeModelTest, LoadingANodeReplacesTheHeldDevices)
{
    StoreDevice(QStringLiteral("A"), QVariant());
    StoreDevice(QStringLiteral("B"), QVariant());
    cRevize revize;
    revize.setConnection(connection);
    ASSERT_TRUE(revize.LoadData(0, 0));
    ASSERT_EQ(revize.Count(), 2);
    std::vector<std::string> events;
    revize.Cleared.Connect([&] { events.push_back("cleared"); });
    revize.NewRecord.Connect([&](const cEntityCollectionBase::ItemPtr&, const cEntityCollectionBase::ItemPtr&) { events.push_back("new"); });
    revize.DataLoad.Connect([&] { events.push_back("load"); });
    ASSERT_TRUE(revize.LoadData(0, 0));
    // The same selection again: nothing is cleared or added, only the load is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"load"}));
    events.clear();
    // Another selection clears the collection first, even though both devices belong to it as
    // well.
    ASSERT_TRUE(revize.LoadData(0, dum));
    EXPECT_EQ(events, (std::vector<std::string>{"cleared", "new", "new", "load"}));
    cRevize none;
    // Without a connection the load reports failure instead of an empty list.
    EXPECT_FALSE(none.LoadData(0, 0));
}

// Unlike the separate saves of a device and its records, this call must store them together or not
// at all.
TEST_F(RevizeModelTest, ADeviceCardAndItsWaitingRecordsAreStoredInOneWrite)
{
    auto revize = Devices();
    auto device = NewDevice(*revize, kotel, QStringLiteral("Kotel"));
    // Both have the same date, so only the protocol tells them apart, and the trigger goes by it.
    for (const char* protokol : {"P-1", "P-2"}) {
        auto record = device->Polozky().CreateItem();
        record->setDatumRevize(QDateTime(QDate(2025, 3, 1), QTime()));
        record->setProtokol(QString::fromLatin1(protokol));
        device->Polozky().Add(record, record->Key(), true);
    }
    // The second record is refused: the device must not stay stored without its records.
    ASSERT_TRUE(connection->Connection()->database()->executeNative(QStringLiteral(
        "CREATE TRIGGER refuseRecord BEFORE INSERT ON RevizePolozky WHEN NEW.Protokol = 'P-2' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    // By the time P-2 is refused, the device and P-1 may already be written, and both must be
    // undone.
    EXPECT_FALSE(revize->UlozKartu(device));
    EXPECT_EQ(Count(QStringLiteral("Revize")), 0);
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky")), 0);
    EXPECT_EQ(revize->Count(), 0);
    EXPECT_TRUE(device->NewRecord());
    // P-1 as well has to be new again, although its own row was not refused.
    for (const auto& record : device->Polozky())
        EXPECT_TRUE(record->NewRecord());

    // Once the file takes them, the same card stores the device and both records once.
    ASSERT_TRUE(connection->Connection()->database()->executeNative(QStringLiteral("DROP TRIGGER refuseRecord;")));
    // Retries with the same objects, which proves that the failure left them in a state fit for
    // storing.
    ASSERT_TRUE(revize->UlozKartu(device)) << Logged().join(u'\n').toStdString();
    EXPECT_EQ(Count(QStringLiteral("Revize")), 1);
    // Exactly two: a record that was skipped or written twice would show here.
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky"), QStringLiteral("Revize=%1").arg(device->ID())), 2);
    EXPECT_EQ(revize->Count(), 1);
}
