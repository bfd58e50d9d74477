// The unit collections that the passport node and the flat and space records make: each
// loads its passport's rows in its order, saves, deletes and tells its changes alike.
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cKategorieItem.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cFormaNajemnehoItem.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// What differs between the collections: their table and the columns a row needs besides
// its passport and its order (PlatiOd for the time-bounded ones, Poradi for the rooms).
template <class C>
struct Case {
    // Has no general body, so a collection added to the type list must bring its own Table() or
    // the tests do not build.
    static QString Table();
    // Empty unless a collection's rows need more. The keys serve twice, as column names in
    // Insert() and as names for SetValue() on a new item, so they must suit both.
    static QVariantMap Extra(const PassportIds&) { return {}; }
    static QString OrderColumn() { return QStringLiteral("PlatiOd"); }
    // For the dated collections n is a month of 2024, so it must stay within 1 to 12: Order(2) is
    // 1 February 2024. Outside that range QDate is invalid and the rows would have no usable
    // order.
    static QVariant Order(int n) { return QDate(2024, n, 1); }
    static void Bind(C& collection, int pasport) { collection.setPasport(pasport); }
};

// The specialisations stand ahead of the fixture because C++ wants each one declared before the
// first use that would instantiate the general member.
template <>
QString Case<cMistnosti>::Table()
{
    return QStringLiteral("Mistnosti");
}
template <>
QString Case<cMistnosti>::OrderColumn()
{
    return QStringLiteral("Poradi");
}
template <>
QVariant Case<cMistnosti>::Order(int n)
{
    return n;
}
// The rooms take their passport through setPasportID() where the general Bind() calls
// setPasport(), so without this the general body would be used for them.
template <>
void Case<cMistnosti>::Bind(cMistnosti& collection, int pasport)
{
    collection.setPasportID(pasport);
}
template <>
QString Case<cKategorie>::Table()
{
    return QStringLiteral("Kategorie");
}
template <>
QString Case<cVybaveniBytu>::Table()
{
    return QStringLiteral("VybaveniBytu");
}
template <>
QString Case<cMajetkovaSkupina>::Table()
{
    return QStringLiteral("MajetkovaSkupina");
}
template <>
QVariantMap Case<cMajetkovaSkupina>::Extra(const PassportIds&)
{
    return {{QStringLiteral("Skupina"), 1}, {QStringLiteral("Kod"), QStringLiteral("A1")}};
}
template <>
QString Case<cNajemce>::Table()
{
    return QStringLiteral("Najemce");
}
template <>
QVariantMap Case<cNajemce>::Extra(const PassportIds& ids)
{
    // The tenant row refers to a person, so it takes the id of one from the fixture and not a
    // made-up number.
    return {{QStringLiteral("Najemnik"), ids.dvorak}};
}
template <>
QString Case<cPocetObyvatel>::Table()
{
    return QStringLiteral("PocetObyvatel");
}
template <>
QString Case<cFormaNajemneho>::Table()
{
    return QStringLiteral("FormaNajemneho");
}
template <>
QString Case<cVztahNajemceKBytu>::Table()
{
    return QStringLiteral("VztahNajemce");
}
template <>
QString Case<cNajemne>::Table()
{
    return QStringLiteral("Najemne");
}
template <>
QString Case<cNajemneSlevy>::Table()
{
    return QStringLiteral("NajemneSlevy");
}
template <>
QString Case<cNajemZakladni>::Table()
{
    return QStringLiteral("NajemZakladni");
}

// Holds what the typed tests share. Insert() and Rows() go straight to the table through the
// connection, past the collection, so a test can compare what is stored with what the collection
// holds. The base class depends on C, which is why the test bodies reach members through this-> or
// TestFixture::.
template <class C>
class UnitCollectionTest : public UnitRecordTest {
protected:
    using T = Case<C>;

    // Returns the new row's ID. A collection that is already loaded does not notice the row.
    int Insert(int pasport, int n)
    {
        QVariantMap row = T::Extra(ids);
        row.insert(QStringLiteral("Pasport"), pasport);
        row.insert(T::OrderColumn(), T::Order(n));
        return InsertRow(*connection, T::Table(), row);
    }
    // Counts stored rows, including those the collection never read, so the result may differ from
    // its Count().
    int Rows(int pasport)
    {
        return Scalar(*connection,
                      QStringLiteral("SELECT Count(*) FROM %1 WHERE Pasport = %2;").arg(T::Table()).arg(pasport))
            .toInt();
    }
    // Made as their owners make them: passport, events off for the load, events on.
    std::unique_ptr<C> Loaded(int pasport)
    {
        auto collection = std::make_unique<C>();
        collection->setConnection(connection);
        // The passport must be bound before the load, because LoadData(0) below names none itself.
        T::Bind(*collection, pasport);
        collection->setEnableEvents(false);
        // EXPECT and not ASSERT, since a fatal assertion can only leave a function that returns
        // void. After a failed load the caller still gets the collection.
        EXPECT_TRUE(collection->LoadData(0));
        collection->setEnableEvents(true);
        return collection;
    }
    // Notes the name of each event in the order raised. The handlers keep a plain pointer to the
    // list, so the caller must hold the returned pointer for as long as the collection can still
    // raise events.
    static std::shared_ptr<QStringList> Events(cEntityCollectionBase& collection)
    {
        auto events = std::make_shared<QStringList>();
        collection.DataLoad.Connect([e = events.get()] { *e << QStringLiteral("DataLoad"); });
        collection.NewRecord.Connect(
            [e = events.get()](const auto&, const auto&) { *e << QStringLiteral("NewRecord"); });
        collection.ItemChanged.Connect([e = events.get()](const auto&) { *e << QStringLiteral("ItemChanged"); });
        collection.ItemDeleted.Connect([e = events.get()](const auto&) { *e << QStringLiteral("ItemDeleted"); });
        return events;
    }
};

using Collections = ::testing::Types<cMistnosti, cKategorie, cVybaveniBytu, cMajetkovaSkupina, cNajemce, cPocetObyvatel,
                                     cFormaNajemneho, cVztahNajemceKBytu, cNajemne, cNajemneSlevy, cNajemZakladni>;
// Runs each typed test below once for each of the eleven collections.
TYPED_TEST_SUITE(UnitCollectionTest, Collections);

} // namespace

TYPED_TEST(UnitCollectionTest, LoadsItsPassportsRowsInOrderSavesAndDeletes)
{
    // The later row goes in first, so it has the lower place by insertion but the higher one by
    // order. Reading the rows as they were inserted would fail the checks on Item(1) and Item(2).
    const int later = this->Insert(this->ids.byt1, 2);
    const int earlier = this->Insert(this->ids.byt1, 1);
    // A row of another passport; a load that did not filter would give a Count() of 3.
    this->Insert(this->ids.byt2, 1);

    auto collection = this->Loaded(this->ids.byt1);
    ASSERT_EQ(collection->Count(), 2);
    EXPECT_EQ(collection->Item(1)->ID(), earlier);
    EXPECT_EQ(collection->Item(2)->ID(), later);
    EXPECT_EQ(collection->Item(1)->ParentID(), this->ids.byt1);

    // A collection that holds rows reads nothing more.
    this->Insert(this->ids.byt1, 3);
    EXPECT_TRUE(collection->LoadData(0));
    EXPECT_EQ(collection->Count(), 2);

    // Connected after the load, so the list starts with the first save.
    const auto events = TestFixture::Events(*collection);
    auto item = collection->CreateItem();
    EXPECT_EQ(item->ParentID(), this->ids.byt1);
    const QVariantMap extra = TestFixture::T::Extra(this->ids);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        item->SetValue(it.key(), it.value());
    item->SetValue(TestFixture::T::OrderColumn(), TestFixture::T::Order(4));
    // A new item is saved by handing over the item itself; once it is stored, its Key() is enough,
    // as in the second save.
    ASSERT_TRUE(collection->SaveData(QString(), item));
    EXPECT_GT(item->ID(), 0);
    // Two loaded rows, the one inserted past the collection and the new one make 4.
    EXPECT_EQ(this->Rows(this->ids.byt1), 4);

    item->SetValue(QStringLiteral("Poznamka"), QStringLiteral("změna"));
    ASSERT_TRUE(collection->SaveData(item->Key()));
    EXPECT_EQ(
        Scalar(*this->connection,
               QStringLiteral("SELECT Poznamka FROM %1 WHERE ID = %2;").arg(TestFixture::T::Table()).arg(item->ID())),
        QVariant(QStringLiteral("změna")));

    // The table goes from 4 rows to 3, while the collection held two loaded items and the saved
    // one and falls back to 2. The difference is the row with order 3, which it never read.
    ASSERT_TRUE(collection->DeleteRecord(item->Key()));
    EXPECT_EQ(this->Rows(this->ids.byt1), 3);
    EXPECT_EQ(collection->Count(), 2);
    // One event for each step: the first save tells NewRecord and no ItemChanged, the second save
    // ItemChanged, the deletion ItemDeleted. Comparing the whole list also catches an event raised
    // twice.
    EXPECT_EQ(*events,
              (QStringList{QStringLiteral("NewRecord"), QStringLiteral("ItemChanged"), QStringLiteral("ItemDeleted")}));

    // Without events nothing is told.
    events->clear();
    collection->setEnableEvents(false);
    ASSERT_TRUE(collection->SaveData(collection->Item(1)->Key()));
    EXPECT_TRUE(events->isEmpty());
}

TYPED_TEST(UnitCollectionTest, WithoutAConnectionNothingIsRead)
{
    // The row is there so that a Count() of 0 comes from the missing connection and not from an
    // empty table.
    this->Insert(this->ids.byt1, 1);
    TypeParam collection;
    TestFixture::T::Bind(collection, this->ids.byt1);
    EXPECT_FALSE(collection.LoadData(0));
    EXPECT_EQ(collection.Count(), 0);
}

TEST_F(UnitRecordTest, TenantsCarryThePersonsName)
{
    InsertRow(*connection, QStringLiteral("Najemce"),
              {{QStringLiteral("Pasport"), ids.byt1},
               {QStringLiteral("Najemnik"), ids.dvorak},
               {QStringLiteral("PlatiOd"), QDate(2024, 1, 1)}});
    cNajemce najemce;
    najemce.setConnection(connection);
    // Here the passport is given to LoadData() and not bound beforehand.
    ASSERT_TRUE(najemce.LoadData(ids.byt1));
    ASSERT_EQ(najemce.Count(), 1);
    // The inserted row holds just the person's id, so the name has to come from the person's
    // record.
    EXPECT_EQ(najemce.Item(1)->Nazev(), QStringLiteral("Dvořák Petr"));
    // The row is valid from 1 January 2024 and has no end date, so it is found for 30 June. The
    // day before its start finds nothing, which GetValid() tells with nullptr.
    EXPECT_EQ(najemce.GetValid(QDate(2024, 6, 30))->Najemnik(), ids.dvorak);
    EXPECT_EQ(najemce.GetValid(QDate(2023, 12, 31)), nullptr);
}

TEST_F(UnitRecordTest, RoomsTakeEveryPassportButStampOnlyTheFirst)
{
    cMistnosti mistnosti;
    auto volna = mistnosti.CreateItem();
    // Added while the collection has no passport yet, so the item has no parent until the first
    // setPasportID() stamps it. The second call changes the collection but leaves the item with
    // byt1.
    mistnosti.Add(volna, volna->Key());
    mistnosti.setPasportID(ids.byt1);
    mistnosti.setPasportID(ids.byt2);
    EXPECT_EQ(mistnosti.PasportID(), ids.byt2);
    EXPECT_EQ(volna->ParentID(), ids.byt1);

    // The other collections keep the first passport.
    cKategorie kategorie;
    kategorie.setPasport(ids.byt1);
    kategorie.setPasport(ids.byt2);
    EXPECT_EQ(kategorie.Pasport(), ids.byt1);
}

// The dated unit rows share one shape; each keeps its classes, table and column order.
TEST(DatedUnitShapeTest, EachKeepsItsClassesTableAndColumns)
{
    struct Row {
        const EntityShape& shape;
        QString collection;
        QString table;
        QString columns;
    };
    // The three columns the rows have in common, always side by side and in this order; each row
    // below puts its own columns before or after them.
    const QString dated = QStringLiteral("PlatiOd PlatiDo Poznamka");
    const Row rows[] = {
        {cKategorieItem::Shape(), "cKategorie", "Kategorie", "Kategorie " + dated},
        {cFormaNajemnehoItem::Shape(), "cFormaNajemneho", "FormaNajemneho", "Forma " + dated},
        {cVztahNajemceKBytuItem::Shape(), "cVztahNajemceKBytu", "VztahNajemce", "Vztah VlastnickyPodil " + dated},
        {cPocetObyvatelItem::Shape(), "cPocetObyvatel", "PocetObyvatel",
         "PocetObyvatel " + dated + " OsobyVytah Protokol"},
        {cNajemneSlevyItem::Shape(), "cNajemneSlevy", "NajemneSlevy", "Popis Procento " + dated + " UrceniSlevy"},
        {cNajemZakladniItem::Shape(), "cNajemZakladni", "NajemZakladni",
         "Najem " + dated +
             " KoefRustu NajemM2 NajemM2Old NajemZaklad NajemVybaveni SlevaKvalita SlevaKvalitaKC Poloha PolohaKC "
             "Prirazka PrirazkaKC PodlahovaPlocha"},
    };
    for (const Row& row : rows) {
        // Names the table in a failure message, as the checks are the same for each row.
        SCOPED_TRACE(row.table.toStdString());
        QStringList columns;
        for (const EntityColumn& column : row.shape.Columns)
            columns << column.Name;
        EXPECT_EQ(columns.join(u' '), row.columns);
        EXPECT_EQ(row.shape.ItemClass, row.collection + QStringLiteral("Item"));
        EXPECT_EQ(row.shape.CollectionClass, row.collection);
        EXPECT_EQ(row.shape.Table, row.table);
        EXPECT_EQ(row.shape.ParentColumn, QStringLiteral("Pasport"));
        EXPECT_EQ(row.shape.Order, EntityOrder::Date);
        EXPECT_EQ(row.shape.CommitOlderTitle, QStringLiteral("Nájemce"));
        // The table name replaces each %1, so for Kategorie the text ends in ORDER BY
        // Kategorie.PlatiOd. The comparison is literal, so spaces and brackets count too.
        EXPECT_EQ(row.shape.LoadSQL(7),
                  QStringLiteral("SELECT %1.* FROM %1 Where (((%1.Pasport) = 7)) ORDER BY %1.PlatiOd;").arg(row.table));
    }
}
