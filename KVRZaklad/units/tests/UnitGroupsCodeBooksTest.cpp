// The flat category and the property group of a unit over time, and the code books of
// property groups, room-position factors and construction types.
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/units/tests/UnitRecordEvents.h"

#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cKonstrukceTypy.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMajetkoveSkupiny.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

class UnitGroupsTest : public UnitRecordTest {
protected:
    std::unique_ptr<cMajetkovaSkupina> Assignments()
    {
        auto skupiny = std::make_unique<cMajetkovaSkupina>();
        skupiny->setConnection(connection);
        skupiny->setPasport(ids.byt1);
        skupiny->setEnableEvents(false);
        EXPECT_TRUE(skupiny->LoadData(0));
        skupiny->setEnableEvents(true);
        return skupiny;
    }
    void InsertAssignment(const QString& kod, const QDate& od, const QVariant& konec = QVariant())
    {
        InsertRow(*connection, QStringLiteral("MajetkovaSkupina"),
                  {{QStringLiteral("Pasport"), ids.byt1}, {QStringLiteral("Skupina"), 1}, {QStringLiteral("Kod"), kod},
                   {QStringLiteral("PlatiOd"), od}, {QStringLiteral("PlatiDo"), konec}});
    }
    std::shared_ptr<cMajetkovaSkupinaItem> NewAssignment(cMajetkovaSkupina& skupiny, const QString& kod, const QDate& od)
    {
        auto item = skupiny.CreateItem();
        item->setSkupina(1);
        item->setKod(kod);
        item->setPlatiOd(od);
        item->setPlatiDo(QVariant());
        return item;
    }
};

} // namespace

TEST(FlatCategoryTest, CaptionsOfTheCategoryAndOfTheLatestPeriod)
{
    const std::pair<int, QString> captions[] = {{0, "neurčeno"}, {1, "I. kategorie"}, {2, "II. kategorie"},
                                                {3, "III. kategorie"}, {4, "IV. kategorie"}, {7, " kategorie"},
                                                {-1, " kategorie"}};
    for (const auto& [kategorie, caption] : captions) {
        cKategorieItem item;
        item.setKategorie(kategorie);
        EXPECT_EQ(item.KategorieCaption(), caption) << kategorie;
    }

    cKategorie kategorie;
    EXPECT_EQ(kategorie.CaptionForPasport(), QStringLiteral("není uvedeno"));
    EXPECT_EQ(kategorie.ActiveItem(), nullptr);
    auto starsi = kategorie.CreateItem();
    starsi->setKategorie(3);
    starsi->setPlatiOd(QDate(2001, 1, 1));
    kategorie.Add(starsi, starsi->Key());
    auto item = kategorie.CreateItem();
    EXPECT_EQ(item->KategorieCaption(), QStringLiteral("neurčeno"));
    item->setKategorie(2);
    kategorie.Add(item, item->Key());
    EXPECT_EQ(kategorie.CaptionForPasport(), QStringLiteral("II. kategorie"));   // no start: no parenthesis
    item->setPlatiOd(QDate(2003, 3, 1));
    item->setPlatiDo(QVariant());
    EXPECT_EQ(kategorie.CaptionForPasport(), QStringLiteral("II. kategorie (1.3.2003)"));
    item->setPlatiDo(QDate(2004, 12, 31));
    EXPECT_EQ(kategorie.CaptionForPasport(), QStringLiteral("II. kategorie (1.3.2003 - 31.12.2004)"));
    EXPECT_EQ(kategorie.ActiveItem(), item);   // the last one, ended or not
}

TEST_F(UnitGroupsTest, LatestAssignmentGivesTheCode)
{
    InsertAssignment(QStringLiteral("100101"), QDate(2024, 7, 1), QDate(2024, 12, 31));
    InsertAssignment(QStringLiteral("200101"), QDate(2024, 1, 1));
    auto skupiny = Assignments();
    EXPECT_EQ(skupiny->ActiveKodItem(), QStringLiteral("100101"));   // the July one, though ended
    const auto events = RecordEvents(*skupiny, QStringLiteral("Kod"));

    // Between the two: placed before the July one, which stays the latest.
    ASSERT_TRUE(skupiny->SaveData(QString(), NewAssignment(*skupiny, QStringLiteral("300101"), QDate(2024, 4, 1))));
    EXPECT_EQ(skupiny->ActiveKodItem(), QStringLiteral("100101"));
    // The same day as the latest: after it, and the new latest.
    ASSERT_TRUE(skupiny->SaveData(QString(), NewAssignment(*skupiny, QStringLiteral("400101"), QDate(2024, 7, 1))));
    EXPECT_EQ(skupiny->ActiveKodItem(), QStringLiteral("400101"));
    EXPECT_EQ(*events, (QStringList{"NewRecord:300101:100101", "NewRecord:400101:-"}));

    // The owner reads the code in ItemDeleted: the collection already holds its new state.
    QString codeWhenDeleted;
    skupiny->ItemDeleted.Connect([&](const auto&) { codeWhenDeleted = skupiny->ActiveKodItem(); });
    ASSERT_TRUE(skupiny->DeleteRecord(skupiny->Item(4)->Key()));
    EXPECT_EQ(codeWhenDeleted, QStringLiteral("100101"));

    cMajetkovaSkupina prazdne;
    EXPECT_EQ(prazdne.ActiveKodItem(), QString());
}

TEST_F(UnitGroupsTest, CommitOlderEndsOlderOpenAssignmentsOnYes)
{
    InsertAssignment(QStringLiteral("100101"), QDate(2020, 1, 1));
    InsertAssignment(QStringLiteral("200101"), QDate(2021, 1, 1), QDate(2021, 6, 30));
    InsertAssignment(QStringLiteral("300101"), QDate(2022, 1, 1));
    auto skupiny = Assignments();
    auto nova = NewAssignment(*skupiny, QStringLiteral("400101"), QDate(2023, 3, 1));
    ASSERT_TRUE(skupiny->SaveData(QString(), nova));
    const auto events = RecordEvents(*skupiny, QStringLiteral("Kod"));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    skupiny->CommitOlder(nova);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Majetkové skupiny"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Ukončit platnost předchozích záznamů ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Question);
    EXPECT_EQ(*events, (QStringList{"ItemChanged:100101", "ItemChanged:300101"}));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM MajetkovaSkupina WHERE PlatiDo=#02/28/2023#")).toInt(), 2);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM MajetkovaSkupina WHERE PlatiDo=#06/30/2021#")).toInt(), 1);

    // Starting on the same day as the only open one: nothing to ask.
    auto tentyz = NewAssignment(*skupiny, QStringLiteral("500101"), QDate(2023, 3, 1));
    ASSERT_TRUE(skupiny->SaveData(QString(), tentyz));
    skupiny->CommitOlder(tentyz);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

TEST_F(UnitGroupsTest, RefusedAssignmentIsStillHeldAndTextsRoundTrip)
{
    auto skupiny = Assignments();
    auto prazdna = NewAssignment(*skupiny, QString(), QDate(2024, 1, 1));
    EXPECT_FALSE(skupiny->SaveData(QString(), prazdna));   // the data file refuses an empty code
    EXPECT_EQ(skupiny->Count(), 1);
    EXPECT_TRUE(prazdna->NewRecord());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("(KVRZaklad.cMajetkovaSkupinaItem.SaveData, chyba ")));

    // Null texts load as empty and are written back as Null.
    InsertAssignment(QStringLiteral("100101"), QDate(2020, 1, 1));
    auto znovu = Assignments();
    ASSERT_EQ(znovu->Count(), 1);
    const auto item = znovu->Item(1);
    EXPECT_EQ(item->Popis(), QString());
    EXPECT_EQ(item->Poznamka(), QString());
    item->setSkupina(2);
    ASSERT_TRUE(znovu->SaveData(item->Key()));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Popis FROM MajetkovaSkupina WHERE Skupina=2"))));
}

TEST_F(UnitRecordTest, PropertyGroupsCodeBookIsLoadedOnceAndFound)
{
    Execute(*connection, QStringLiteral("DELETE FROM MajetkoveSkupiny"));
    for (int kod = 0; kod <= 9; ++kod)
        InsertRow(*connection, QStringLiteral("MajetkoveSkupiny"),
                  {{QStringLiteral("Kod"), QString::number(kod)},
                   {QStringLiteral("Popis"), kod == 1 ? QStringLiteral("bytové domy") : QStringLiteral("_")}});
    cMajetkoveSkupiny skupiny;
    const auto events = RecordEvents(skupiny, QStringLiteral("Kod"));
    EXPECT_FALSE(skupiny.LoadData());   // no connection: nothing raised
    EXPECT_TRUE(events->isEmpty());
    skupiny.setConnection(connection);
    ASSERT_TRUE(skupiny.LoadData());
    ASSERT_EQ(events->size(), 11);
    EXPECT_EQ(events->first(), QStringLiteral("NewRecord:0:-"));
    EXPECT_EQ(events->last(), QStringLiteral("DataLoad"));

    // Loaded: False, nothing read, DataLoad once more.
    events->clear();
    EXPECT_FALSE(skupiny.LoadData());
    EXPECT_EQ(*events, QStringList{QStringLiteral("DataLoad")});

    const auto sedm = skupiny.FindItem(0, QStringLiteral("7"));
    ASSERT_TRUE(sedm);
    EXPECT_EQ(sedm->Kod(), QStringLiteral("7"));
    EXPECT_EQ(skupiny.FindItem(0, QStringLiteral(" 7")), nullptr);
    EXPECT_EQ(skupiny.FindItem(0, QString()), nullptr);
    EXPECT_EQ(skupiny.FindItem(sedm->ID(), QString()), sedm);
    EXPECT_EQ(skupiny.FindItem(sedm->ID(), QStringLiteral("1"))->Kod(), QStringLiteral("1"));   // first in order wins
    EXPECT_EQ(skupiny.FindItem(-5, QString()), nullptr);

    QComboBox combo;
    combo.addItem(QStringLiteral("stará"));
    skupiny.FillComboBox(combo, false);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1"));
    EXPECT_EQ(combo.itemData(0).toInt(), skupiny.FindItem(0, QStringLiteral("1"))->ID());
    EXPECT_EQ(combo.currentIndex(), -1);
    skupiny.FillComboBox(combo, true);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1 bytové domy"));

    // An edited description is saved; an empty one becomes Null.
    events->clear();
    sedm->setPopis(QString());
    ASSERT_TRUE(skupiny.SaveData(sedm->Key()));
    EXPECT_EQ(*events, QStringList{QStringLiteral("ItemChanged:7")});
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM MajetkoveSkupiny WHERE Kod='7' AND Popis Is Null")).toInt(), 1);

    // A key already held is refused without an event.
    events->clear();
    skupiny.Add(sedm, sedm->Key());
    EXPECT_EQ(skupiny.Count(), 10);
    EXPECT_TRUE(events->isEmpty());
    EXPECT_FALSE(skupiny.DeleteRecord(QStringLiteral("Gnikde")));
    ASSERT_TRUE(skupiny.DeleteRecord(sedm->Key()));
    EXPECT_EQ(*events, (QStringList{"ItemRemoved:7", "ItemDeleted:7"}));

    // Cleared, it reads the table again.
    skupiny.Clear();
    ASSERT_TRUE(skupiny.LoadData());
    EXPECT_EQ(skupiny.Count(), 9);
}

TEST_F(UnitRecordTest, RoomPositionCodeBook)
{
    Execute(*connection, QStringLiteral("DELETE FROM VlivPolohyMistnosti"));
    cVlivPolohyMistnostiItem nova;
    EXPECT_EQ(nova.Poloha(), 0);
    EXPECT_EQ(nova.PolohaCaption(), QString());
    EXPECT_EQ(nova.PodlaziCaption(), QString());

    cVlivPolohyMistnosti vlivy;
    vlivy.setConnection(connection);
    ASSERT_TRUE(vlivy.LoadData());   // an empty table
    EXPECT_EQ(vlivy.Count(), 0);
    ASSERT_TRUE(vlivy.LoadData());   // still empty: read again

    Execute(*connection, QStringLiteral("INSERT INTO VlivPolohyMistnosti (RowGUID, Poloha, Podlazi, OchlSteny, Sever, "
                                        "Koeficient) VALUES ('A1', NULL, NULL, NULL, NULL, NULL)"));
    const struct {
        QString guid;
        bool sever;
    } rows[] = {{"B1", false}, {"B2", true}, {"B3", true}};
    for (const auto& row : rows)
        Execute(*connection, QStringLiteral("INSERT INTO VlivPolohyMistnosti (RowGUID, Poloha, Podlazi, OchlSteny, Sever, "
                                            "Koeficient, Poznamka) VALUES ('%1', 2, 3, 1, %2, 0.8, '%1')")
                                 .arg(row.guid, row.sever ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    ASSERT_TRUE(vlivy.LoadData());
    ASSERT_EQ(vlivy.Count(), 4);
    const auto nulls = vlivy.Item(1);
    EXPECT_EQ(nulls->Poloha(), 1);
    EXPECT_EQ(nulls->Podlazi(), 1);
    EXPECT_EQ(nulls->OchlSteny(), 0);
    EXPECT_FALSE(nulls->Sever());
    EXPECT_EQ(nulls->Koeficient(), 0.0f);
    EXPECT_EQ(nulls->PolohaCaption(), QStringLiteral("střední"));
    EXPECT_EQ(nulls->PodlaziCaption(), QStringLiteral("podstřešní"));
    // North first among equal combinations, which may repeat.
    EXPECT_TRUE(vlivy.Item(2)->Sever());
    EXPECT_TRUE(vlivy.Item(3)->Sever());
    EXPECT_FALSE(vlivy.Item(4)->Sever());
    EXPECT_NE(vlivy.Item(2)->ID(), vlivy.Item(3)->ID());
    EXPECT_EQ(vlivy.Item(4)->PolohaCaption(), QStringLiteral("nárožní"));
    EXPECT_EQ(vlivy.Item(4)->PodlaziCaption(), QStringLiteral("střední"));

    // Events are always raised: a shared instance tells every window.
    const auto events = RecordEvents(vlivy, QStringLiteral("Poznamka"));
    auto pridana = std::make_shared<cVlivPolohyMistnostiItem>();
    pridana->setPoloha(1);
    pridana->setPodlazi(2);
    pridana->setKoeficient(0.7f);
    ASSERT_TRUE(vlivy.SaveData(QString(), pridana));
    EXPECT_GT(pridana->ID(), 0);
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM VlivPolohyMistnosti WHERE ID=%1").arg(pridana->ID()))));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Koeficient FROM VlivPolohyMistnosti WHERE ID=%1").arg(pridana->ID())).toFloat(), 0.7f);
    EXPECT_FALSE(vlivy.LoadData());
    ASSERT_TRUE(vlivy.DeleteRecord(pridana->Key()));
    EXPECT_EQ(*events, (QStringList{"NewRecord::-", "DataLoad", "ItemRemoved:", "ItemDeleted:"}));
}

TEST_F(UnitRecordTest, ConstructionTypesOfOneKindByGroup)
{
    Execute(*connection, QStringLiteral("DELETE FROM KonstrukceTypy"));
    const auto insert = [&](int kind, const QVariant& parent, int poradi, const QString& nazev) {
        return InsertRow(*connection, QStringLiteral("KonstrukceTypy"),
                         {{QStringLiteral("Objekt_typ"), kind}, {QStringLiteral("Parent"), parent},
                          {QStringLiteral("Poradi"), poradi}, {QStringLiteral("Nazev"), nazev}});
    };
    const int okna = insert(2, QVariant(), 2, QStringLiteral("okna"));
    const int podlahy = insert(2, QVariant(), 1, QStringLiteral("podlahy"));
    insert(1, QVariant(), 1, QStringLiteral("střecha"));
    for (const auto& [poradi, nazev] : {std::pair{4, QStringLiteral("o4")}, std::pair{1, QStringLiteral("o1")},
                                        std::pair{2, QStringLiteral("o2")}})
        insert(2, okna, poradi, nazev);
    insert(2, podlahy, 1, QStringLiteral("p1"));

    cKonstrukceTypy typy;
    typy.setConnection(connection);
    EXPECT_EQ(typy.CreateItem()->Objekt_typ(), kvrKonstrukceTyp_Budova);
    ASSERT_TRUE(typy.LoadData(kvrKonstrukceTyp_Byt));
    // Groups by Poradi, then the types by their group's ID and Poradi.
    QStringList names;
    for (const auto& item : typy)
        names << cKonstrukceTypy::Typed(item)->Nazev();
    EXPECT_EQ(names, (QStringList{"podlahy", "okna", "o1", "o2", "o4", "p1"}));
    EXPECT_EQ(typy.Item(1)->Parent(), 0);

    // A loaded collection keeps its kind.
    const auto events = RecordEvents(typy, QStringLiteral("Nazev"));
    ASSERT_TRUE(typy.LoadData(kvrKonstrukceTyp_Prostor));
    EXPECT_EQ(*events, QStringList{QStringLiteral("DataLoad")});
    auto nova = typy.CreateItem();
    EXPECT_EQ(nova->Objekt_typ(), kvrKonstrukceTyp_Byt);
    EXPECT_EQ(nova->Poradi(), 99);
    EXPECT_EQ(nova->Parent(), 0);

    // Placed within its group before the first greater Poradi, or at the very end.
    events->clear();
    for (const auto& [poradi, nazev] : {std::pair{3, QStringLiteral("o3")}, std::pair{2, QStringLiteral("o2b")},
                                        std::pair{5, QStringLiteral("o5")}}) {
        auto item = typy.CreateItem();
        item->setParent(okna);
        item->setPoradi(poradi);
        item->setNazev(nazev);
        ASSERT_TRUE(typy.SaveData(QString(), item));
        EXPECT_GT(item->ID(), 0);
    }
    EXPECT_EQ(*events, (QStringList{"NewRecord:o3:o4", "NewRecord:o2b:o3", "NewRecord:o5:-"}));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy WHERE Parent=%1").arg(okna)).toInt(), 6);

    // A group is stored with a Null parent and an empty unit as Null.
    auto skupina = typy.CreateItem();
    skupina->setNazev(QStringLiteral("dveře"));
    ASSERT_TRUE(typy.SaveData(QString(), skupina));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM KonstrukceTypy WHERE Nazev='dveře' AND Parent Is Null "
                                                  "AND Jednotka Is Null AND Poradi=99 AND Objekt_typ=2")).toInt(), 1);

    // A row gone from the table cannot be deleted: the item stays.
    events->clear();
    Execute(*connection, QStringLiteral("DELETE FROM KonstrukceTypy WHERE ID=%1").arg(skupina->ID()));
    EXPECT_FALSE(typy.DeleteRecord(skupina->Key()));
    EXPECT_TRUE(typy.Item(skupina->Key()));
    const auto o1 = typy.Item(3);
    ASSERT_TRUE(typy.DeleteRecord(o1->Key()));
    EXPECT_EQ(*events, (QStringList{"ItemRemoved:o1", "ItemDeleted:o1"}));

    // Clear raises no ItemRemoved.
    events->clear();
    typy.Clear();
    EXPECT_EQ(*events, QStringList{QStringLiteral("Cleared")});
    ASSERT_TRUE(typy.LoadData(kvrKonstrukceTyp_Budova));
    EXPECT_EQ(typy.Count(), 1);
}
