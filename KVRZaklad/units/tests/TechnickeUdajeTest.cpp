// What the technical-record windows compute, and the repair fund records on a data file.
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/units/cFondOprav.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace modTechnickeUdaje;
using namespace passporttest;

namespace {

const QString kKoupelny = QStringLiteral("K0=8;K1=Vlastní v bytě;K2=Vlastní mimo byt (stejné podlaží);K3=Mimo byt (stejné podlaží);"
                                         "K4=Mimo byt (jiné podlaží);K5=Společná (stejné podlaží);K6=Společná (jiné podlaží);"
                                         "K7=Vlastní v bytě s klozetem;K8=Společná s klozetem;");

} // namespace

TEST(TechnickeUdaje, KindsOfTheItemStringAndTheirCodes)
{
    const QStringList druhy = Druhy(kKoupelny);
    ASSERT_EQ(druhy.size(), 9);
    EXPECT_EQ(druhy[0], "[neurčeno]");
    EXPECT_EQ(druhy[7], "Vlastní v bytě s klozetem");
    EXPECT_EQ(Druhy(QStringLiteral("K0=3;K1=A;K3=C;")), (QStringList{"[neurčeno]", "A", "nenalezeno", "C"}));
    EXPECT_EQ(Druhy(QStringLiteral("K1=A;")), QStringList{"[neurčeno]"});
    const struct {
        QVariant code;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {0, "[neurčeno]"},
        {1, "Vlastní v bytě"},
        {8, "Společná s klozetem"},
        {9, "nenalezen"},
        {-1, "nenalezen"},
        {QStringLiteral("2"), "Vlastní mimo byt (stejné podlaží)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DruhText(kKoupelny, c.code), QString::fromUtf8(c.text)) << c.code.toString().toStdString();
}

TEST(TechnickeUdaje, AreasAsShownAndAsStored)
{
    const struct {
        const char* typed;
        bool valid;
        QVariant stored;
        const char* shown;
    } cases[] = {
        {"", true, QVariant(), ""},
        {"  ", true, QVariant(), ""},
        {"12,5", true, 12.5, "12,50"},
        {"12.5", true, 12.5, "12,50"},
        {"7", true, 7.0, "7,00"},
        {"0,456", true, 0.456, "0,46"},
        {"abc", false, QVariant(), ""},
        {"12a", false, QVariant(), ""},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(PlochaPlatna(typed), c.valid) << c.typed;
        const QVariant stored = PlochaHodnota(typed);
        EXPECT_EQ(stored.isValid(), c.stored.isValid()) << c.typed;
        if (c.stored.isValid()) {
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble()) << c.typed;
        }
        EXPECT_EQ(PlochaText(stored), QString::fromUtf8(c.shown)) << c.typed;
    }
    EXPECT_EQ(PlochaText(QVariant(float(64.3))), "64,30");
}

TEST(TechnickeUdaje, HeatedAreaSumsTheRoomsWithNullAsZero)
{
    const auto rooms = [](std::vector<QVariantList> rows) {
        jet::FieldInfo poradi;
        poradi.name = QStringLiteral("Poradi");
        poradi.type = jet::DataType::Long;
        jet::FieldInfo plocha;
        plocha.name = QStringLiteral("Zapocitatelna_teplo");
        plocha.type = jet::DataType::Single;
        return jet::Recordset::open(std::make_shared<jet::MemoryRowSource>(std::vector<jet::FieldInfo>{poradi, plocha},
                                                                           std::move(rows)));
    };
    auto some = rooms({{1, 10.25f}, {2, QVariant()}, {3, 5.5f}, {4, 0.1f}});
    ASSERT_TRUE(some);
    EXPECT_FLOAT_EQ(VytapenaPlocha(*some), 15.85f);
    EXPECT_TRUE(some->isEOF());
    auto none = rooms({});
    EXPECT_EQ(VytapenaPlocha(*none), 0.0f);
    EXPECT_EQ(PlochaText(VytapenaPlocha(*rooms({{1, QVariant()}}))), "0,00");
    EXPECT_EQ(MistnostiSql(42), "SELECT * FROM Mistnosti WHERE ((Pasport)=42) ORDER BY Poradi;");
}

TEST(TechnickeUdaje, LiftDefaults)
{
    EXPECT_EQ(VytahOznaceni(QString()), "výtah");
    EXPECT_EQ(VytahOznaceni(QStringLiteral("  ")), "  ");
    EXPECT_EQ(VytahOznaceni(QStringLiteral("A")), "A");
    const struct {
        QVariant stored;
        int option;
        const char* text;
    } cases[] = {{1, 1, "osobní"}, {2, 2, "nákladní"}, {3, 2, "nákladní"}, {0, 2, "nákladní"}, {QVariant(), 2, "nákladní"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TypVytahuVolba(c.stored), c.option) << c.stored.toString().toStdString();
        EXPECT_EQ(TypVytahuText(c.stored), QString::fromUtf8(c.text));
    }
}

TEST(TechnickeUdaje, DatesOfTheDateBoxes)
{
    EXPECT_EQ(DatumText(QDate(2003, 2, 1)), "1.2.2003");
    EXPECT_EQ(DatumText(QVariant()), "");
    EXPECT_EQ(DatumHodnota(QStringLiteral("1.2.2003")), QVariant(QDate(2003, 2, 1)));
    EXPECT_FALSE(DatumHodnota(QStringLiteral("31.2.2003")).isValid());
    EXPECT_FALSE(DatumHodnota(QString()).isValid());
}

namespace {

class FondOpravTest : public PassportTest {
protected:
    void SetUp() override
    {
        PassportTest::SetUp();
        kvrtest::prompt().clear();
        fond.setConnection(connection);
        fond.NewRecord.Connect([this](const cFondOprav::ItemPtr&) { ++added; });
        fond.DataLoad.Connect([this] { ++loads; });
    }
    int Row(const QString& guid, int pasport, const QVariant& poznamka)
    {
        Execute(*connection, QStringLiteral("INSERT INTO FondOprav (RowGUID, Pasport, Poznamka) VALUES ('%1', %2, %3)")
                                 .arg(guid)
                                 .arg(pasport)
                                 .arg(poznamka.isValid() ? u'\'' + poznamka.toString() + u'\'' : QStringLiteral("NULL")));
        return Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM FondOprav")).toInt();
    }
    QVariant Note(int id) { return Scalar(*connection, QStringLiteral("SELECT Poznamka FROM FondOprav WHERE ID=%1").arg(id)); }

    cFondOprav fond;
    int added = 0;
    int loads = 0;
};

} // namespace

TEST_F(FondOpravTest, LoadsOnceSkippingUnreadableRows)
{
    Row(QStringLiteral("A1"), ids.dum1, QStringLiteral("střecha"));
    Row(QStringLiteral("B2"), ids.dum2, QVariant());
    Execute(*connection, QStringLiteral("INSERT INTO FondOprav (Pasport) VALUES (%1)").arg(ids.dum1));
    kvrtest::prompt().clear();
    ASSERT_TRUE(fond.LoadData());
    ASSERT_EQ(fond.Count(), 2);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fond.Item(1)->Key(), "GA1");
    EXPECT_EQ(fond.Item(QStringLiteral("GB2"))->Poznamka(), "");
    EXPECT_FALSE(fond.Item(1)->AllowChangeEvent());
    // The row without a GUID was reported and left out.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_FALSE(fond.LoadData());
    EXPECT_EQ(loads, 2);
    cFondOprav unconnected;
    EXPECT_FALSE(unconnected.LoadData());
}

TEST_F(FondOpravTest, SavesNewChangedAndAllItemsWhateverTheirOrder)
{
    const int a = Row(QStringLiteral("A1"), ids.dum1, QStringLiteral("a"));
    const int b = Row(QStringLiteral("B2"), ids.dum1, QStringLiteral("b"));
    ASSERT_TRUE(fond.LoadData());
    auto novy = std::make_shared<cFondOpravItem>();
    novy->setPasport(ids.dum2);
    novy->setPoznamka(QStringLiteral("fasáda"));
    int saved = 0;
    novy->DataSaved.Connect([&] { ++saved; });
    ASSERT_TRUE(fond.SaveData(QString(), novy));
    EXPECT_GT(novy->ID(), b);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(fond.Count(), 3);
    EXPECT_EQ(Note(novy->ID()), "fasáda");
    // The first item moved behind the others: saving all still finds its row.
    auto first = fond.Item(QStringLiteral("GA1"));
    fond.Remove(QStringLiteral("GA1"));
    fond.Add(first, first->Key());
    for (const auto& item : fond.Items())
        item->setPoznamka(item->Poznamka() + QStringLiteral("!"));
    first->setPoznamka(QString());
    ASSERT_TRUE(fond.SaveData());
    EXPECT_TRUE(vb::isNull(Note(a)));
    EXPECT_EQ(Note(b), "b!");
    EXPECT_EQ(Note(novy->ID()), "fasáda!");
    int changed = 0;
    fond.ItemChanged.Connect([&](const cFondOprav::ItemPtr&) { ++changed; });
    fond.Item(QStringLiteral("GB2"))->setPoznamka(QStringLiteral("bb"));
    EXPECT_TRUE(fond.SaveData(QStringLiteral("GB2")));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Note(b), "bb");
    kvrtest::prompt().clear();
    EXPECT_FALSE(fond.SaveData(QStringLiteral("Gnone")));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

TEST_F(FondOpravTest, AFailedNewItemStaysOutAndDeletesNeedAKnownItem)
{
    const int a = Row(QStringLiteral("A1"), ids.dum1, QStringLiteral("a"));
    ASSERT_TRUE(fond.LoadData());
    int deleted = 0;
    fond.ItemDeleted.Connect([&](const cFondOprav::ItemPtr& item) { deleted += item->ID(); });
    EXPECT_FALSE(fond.DeleteRecord(QStringLiteral("Gnone")));
    ASSERT_TRUE(fond.DeleteRecord(QStringLiteral("GA1")));
    EXPECT_EQ(deleted, a);
    EXPECT_EQ(fond.Count(), 0);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM FondOprav")).toInt(), 0);
    Execute(*connection, QStringLiteral("DROP TABLE FondOprav"));
    kvrtest::prompt().clear();
    const int before = added;
    EXPECT_FALSE(fond.SaveData(QString(), std::make_shared<cFondOpravItem>()));
    EXPECT_EQ(fond.Count(), 0);
    EXPECT_EQ(added, before);
    EXPECT_FALSE(kvrtest::prompt().shown().empty());
}

// Two stations on one data file: a record changed or deleted at the other one since this one
// read it is not overwritten, and the item keeps what was typed.
TEST_F(FondOpravTest, ARecordChangedOrDeletedAtAnotherStationIsNotOverwritten)
{
    const int a = Row(QStringLiteral("A1"), ids.dum1, QStringLiteral("a"));
    const int b = Row(QStringLiteral("B2"), ids.dum1, QStringLiteral("b"));
    ASSERT_TRUE(fond.LoadData());
    auto other = std::make_shared<cConnection>();
    other->setFileName(connection->FileName());
    ASSERT_TRUE(other->Connection());
    cFondOprav there;
    there.setConnection(other);
    ASSERT_TRUE(there.LoadData());
    there.Item(QStringLiteral("GA1"))->setPoznamka(QStringLiteral("tam"));
    ASSERT_TRUE(there.SaveData(QStringLiteral("GA1")));

    const auto refused = [] {
        const auto& shown = kvrtest::prompt().shown();
        return !shown.empty() && shown.back().text.startsWith(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel."))
            && shown.back().text.contains(QStringLiteral(", chyba 3197)"));
    };
    const auto here = fond.Item(QStringLiteral("GA1"));
    here->setPoznamka(QStringLiteral("zde"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(fond.SaveData(QStringLiteral("GA1")));
    EXPECT_TRUE(refused());
    EXPECT_EQ(Note(a), "tam");
    EXPECT_EQ(here->Poznamka(), "zde");
    // Saving all stops at the same row.
    kvrtest::prompt().clear();
    EXPECT_FALSE(fond.SaveData());
    EXPECT_TRUE(refused());
    EXPECT_EQ(Note(a), "tam");

    ASSERT_TRUE(other->Execute(QStringLiteral("DELETE FROM FondOprav WHERE ID=%1").arg(b)));
    fond.Item(QStringLiteral("GB2"))->setPoznamka(QStringLiteral("znovu"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(fond.SaveData(QStringLiteral("GB2")));
    EXPECT_TRUE(refused());
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM FondOprav")).toInt(), 1);

    // Read again, the record takes the change; the other station's next save is refused in turn.
    cFondOprav again;
    again.setConnection(connection);
    ASSERT_TRUE(again.LoadData());
    again.Item(QStringLiteral("GA1"))->setPoznamka(QStringLiteral("zde"));
    EXPECT_TRUE(again.SaveData(QStringLiteral("GA1")));
    EXPECT_EQ(Note(a), "zde");
    there.Item(QStringLiteral("GA1"))->setPoznamka(QStringLiteral("tam znovu"));
    EXPECT_FALSE(there.SaveData(QStringLiteral("GA1")));
    EXPECT_EQ(Note(a), "zde");
}

TEST(FondOpravItem, NewItemsTakeFreshKeysAndRaiseChangesOnlyWhenAllowed)
{
    cFondOpravItem one, two;
    EXPECT_NE(one.Key(), two.Key());
    EXPECT_EQ(one.Key().size(), 33);
    EXPECT_EQ(one.ID(), 0);
    QStringList changes;
    one.PropertyChanged.Connect([&](const QString& name) { changes << name; });
    one.setPasport(3);
    one.setAllowChangeEvent(true);
    one.setPoznamka(QStringLiteral("x"));
    EXPECT_EQ(changes, QStringList{"Poznamka"});
}
