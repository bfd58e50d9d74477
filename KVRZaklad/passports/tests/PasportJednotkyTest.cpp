// What the flat and space cards compute: the editor of a row key, the history windows with
// their keys and messages, the table values' texts, the padded numbers, the areas from the
// rooms, the flat types and the flat's form.
#include "KVRZaklad/passports/modPasportJednotky.h"
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportBytu.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/passports/cPasportValue.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "platform/testsupport/TestHome.h"

using namespace passporttest;
using namespace modPasportJednotky;

namespace {

TEST(PasportJednotky, EditorGoesByTheExactKeyOfEachCard)
{
    // One key with the editor expected on the flat card and on the space card.
    struct Case {
        const char* key;
        enmEditor byt;
        enmEditor prostor;
    };
    // The same row can have a different key on each card. Residents are OBYVATELE on a flat and
    // OSOBY on a space, rooms BID14000 and MISTNOSTI; each of these opens the generic entry on the
    // other card. "Najemce" and "plyn" show that a key in other case isn't recognised either.
    const Case cases[] = {
        {"NAJEMCE", enmEditor::Najemce, enmEditor::Najemce},
        {"Najemce", enmEditor::Obecna, enmEditor::Obecna},
        {"KATEGORIE", enmEditor::Kategorie, enmEditor::Obecna},
        {"FORMANAJMU", enmEditor::FormaNajemneho, enmEditor::Obecna},
        {"PREDPIS", enmEditor::Predpis, enmEditor::Predpis},
        {"ZAKLADNINAJEM", enmEditor::ZakladniNajemne, enmEditor::Obecna},
        {"SLEVY", enmEditor::Slevy, enmEditor::Obecna},
        {"OBYVATELE", enmEditor::Obyvatele, enmEditor::Obecna},
        {"OSOBY", enmEditor::Obecna, enmEditor::Obyvatele},
        {"VYBAVENIBYTU", enmEditor::Vybaveni, enmEditor::Obecna},
        {"BID12000", enmEditor::Koupelna, enmEditor::Obecna},
        {"BID13000", enmEditor::Klozet, enmEditor::Obecna},
        {"BID14000", enmEditor::Mistnosti, enmEditor::Obecna},
        {"MISTNOSTI", enmEditor::Obecna, enmEditor::Mistnosti},
        {"BID17000", enmEditor::Vytapeni, enmEditor::Obecna},
        {"VZTAH", enmEditor::Vztah, enmEditor::Vztah},
        {"MAJETKOVASKUPINA", enmEditor::MajetkovaSkupina, enmEditor::MajetkovaSkupina},
        {"VODA_STUDENA", enmEditor::Meridla, enmEditor::Meridla},
        {"PLYN", enmEditor::Meridla, enmEditor::Meridla},
        {"plyn", enmEditor::Obecna, enmEditor::Obecna},
        {"POZNAMKA", enmEditor::Obecna, enmEditor::Obecna},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Editor(QString::fromLatin1(c.key), true), c.byt) << c.key;
        EXPECT_EQ(Editor(QString::fromLatin1(c.key), false), c.prostor) << c.key;
    }
}

TEST(PasportJednotky, HistoryWindowsOfBothCards)
{
    struct Case {
        enmEditor editor;
        bool byt;
        const char* okno;
        const char* klic;
        const char* titulek;
        const char* chyba;
    };
    // The key prefixes can't be derived from the kind of card. Vztah uses PASBYTVZTAH on both,
    // while Predpis goes from PASBYTPREDPISNAJMU on a flat to PASPROSTORFORMANAJMU on a space.
    // They are therefore spelled out for each pair, as are the captions, which say "k bytu" for a
    // flat and "k objektu" for a space.
    const Case cases[] = {
        {enmEditor::Najemce, true, "frmNajemce", "NAJEMCE", "Nájemce - ", "Nelze načíst tabulku nájemců skupin !"},
        {enmEditor::Kategorie, true, "frmKategorieBytu", "PASBYTKATEGORIE", "Kategorie bytu - ", "Nelze načíst tabulku kategorií !"},
        {enmEditor::FormaNajemneho, true, "frmFormaNajmu", "PASBYTFORMANAJMU", "Druh nájemného - ",
         "Nelze načíst tabulku druhu nájemného !"},
        {enmEditor::Predpis, true, "frmNajemne", "PASBYTPREDPISNAJMU", "Nájemné - ", ""},
        {enmEditor::ZakladniNajemne, true, "frmNajemneZakladni", "PASBYTZAKLNAJ", "Základní nájemné - ", ""},
        {enmEditor::Slevy, true, "frmNajemneSlevy", "PASBYTNAJEMSLEVY", "Slevy a přirážky k základnímu nájemnému - ", ""},
        {enmEditor::Obyvatele, true, "frmPocetObyvatel", "PASBYTOBYVATELE", "Počet obyvatel - ",
         "Nelze načíst tabulku počtu obyvatel bytu !"},
        {enmEditor::Vybaveni, true, "frmVybaveniBytu", "PASBYTVYBAVENI", "Vybavení bytu - ", ""},
        {enmEditor::Mistnosti, true, "frmMistnosti", "PASBYTMISTNOSTI", "Místnosti - ",
         "Nelze načíst tabulku popisu místností bytu !"},
        {enmEditor::Koupelna, true, "frmKoupelna", "PASBYTKOUPELNA", "Koupelna - ", "Nelze načíst tabulku typu koupelny !"},
        {enmEditor::Klozet, true, "frmKlozet", "PASBYTKLOZET", "Klozet - ", "Nelze načíst tabulku typu \"Klozet\" !"},
        {enmEditor::Vytapeni, true, "frmVytapeni", "PASBYTVYTAPENI", "Vytápění - ", "Nelze načíst tabulku typu vytápění bytu !"},
        {enmEditor::Vztah, true, "frmVztahNajemceKBytu", "PASBYTVZTAH", "Vztah nájemce k bytu - ", ""},
        {enmEditor::MajetkovaSkupina, true, "frmMajetkovaSkupina", "MAJETKOVASKUPINA", "Majetková skupina - ",
         "Nelze načíst tabulku majetkových skupin !"},
        {enmEditor::Najemce, false, "frmNajemce", "NAJEMCE", "Nájemce - ", "Nelze načíst tabulku nájemců skupin !"},
        {enmEditor::Predpis, false, "frmNajemne", "PASPROSTORFORMANAJMU", "Nájemné - ", ""},
        {enmEditor::Obyvatele, false, "frmPocetObyvatel", "PASNEBYTOBYVATELE", "Počet osob - ",
         "Nelze načíst tabulku počtu osob nebytového prostoru !"},
        {enmEditor::Mistnosti, false, "frmMistnosti", "PASNEBYTMISTNOSTI", "Místnosti - ",
         "Nelze načíst tabulku popisu místností !"},
        {enmEditor::Vztah, false, "frmVztahNajemceKBytu", "PASBYTVZTAH", "Vztah nájemce k objektu - ", ""},
        {enmEditor::MajetkovaSkupina, false, "frmMajetkovaSkupina", "MAJETKOVASKUPINA", "Majetková skupina - ",
         "Nelze načíst tabulku majetkových skupin !"},
    };
    for (const Case& c : cases) {
        const auto okno = HistorieOkna(c.editor, c.byt);
        // Stops the test here, because the lines below read through the result.
        ASSERT_TRUE(okno) << c.okno;
        EXPECT_EQ(okno->Okno, QString::fromUtf8(c.okno));
        EXPECT_EQ(okno->Klic, QString::fromUtf8(c.klic)) << c.okno;
        EXPECT_EQ(okno->Titulek, QString::fromUtf8(c.titulek)) << c.okno;
        EXPECT_EQ(okno->Chyba, QString::fromUtf8(c.chyba)) << c.okno;
    }
    // The table proves the windows that should exist; these counts prove that there are no others.
    int byt = 0, prostor = 0;
    // Runs over the whole enumeration, so it relies on Obecna staying its first entry and Meridla
    // its last. An editor added outside these two would not be counted.
    for (int e = int(enmEditor::Obecna); e <= int(enmEditor::Meridla); ++e) {
        byt += HistorieOkna(enmEditor(e), true) ? 1 : 0;
        prostor += HistorieOkna(enmEditor(e), false) ? 1 : 0;
    }
    // Of the sixteen editors, all but the generic entry and the meters open a window on a flat.
    EXPECT_EQ(byt, 14);
    // A space has the tenant, the prescribed rent, the residents, the rooms, the relation and the
    // property group.
    EXPECT_EQ(prostor, 6);
}

TEST(PasportJednotky, NumbersOfThePropertyGroupAndTheMeters)
{
    // "00" is put in front and the last two characters are kept: "123" becomes "00123" and then
    // "23". Units 23 and 123 thus share one object number.
    const std::pair<const char*, const char*> objekty[] = {{"7", "07"}, {"12", "12"}, {"123", "23"}, {"", "00"}};
    for (const auto& [cislo, kod] : objekty)
        EXPECT_EQ(CisloObjektu(QString::fromLatin1(cislo)), QString::fromLatin1(kod)) << cislo;
    // The same with three places, so "1520" gives "520" and an empty number "000".
    const std::pair<const char*, const char*> domy[] = {{"5", "005"}, {"42", "042"}, {"1520", "520"}, {"", "000"}};
    for (const auto& [cislo, kod] : domy)
        EXPECT_EQ(CisloDomu(QString::fromLatin1(cislo)), QString::fromLatin1(kod)) << cislo;
    EXPECT_EQ(UrceniMeridla("VODA_STUDENA"), 1);
    EXPECT_EQ(UrceniMeridla("VODA_TEPLA"), 2);
    EXPECT_EQ(UrceniMeridla("TOPENI"), 3);
    EXPECT_EQ(UrceniMeridla("ELEKTROMERY"), 4);
    EXPECT_EQ(UrceniMeridla("PLYN"), 5);
    // A key that names no meter gives 0, which none of the five purposes uses.
    EXPECT_EQ(UrceniMeridla("MERIDLA"), 0);
    // The underscore keeps purpose and passport ID apart: purpose 2 of passport 157 reads "2_157".
    EXPECT_EQ(KlicMeridla(true, 2, 157), "PASBYTMERIDLO2_157");
    EXPECT_EQ(KlicMeridla(false, 5, 9), "PASPROSTORMERIDLO5_9");
}

TEST(PasportJednotky, FormOfTheFlat)
{
    // The list counts from 0 and the stored forms from 1, so the index is the form less one. Both
    // 0 and 7 have no entry and give -1.
    EXPECT_EQ(FormaIndex(0), -1);
    EXPECT_EQ(FormaIndex(1), 0);
    EXPECT_EQ(FormaIndex(2), 1);
    EXPECT_EQ(FormaIndex(7), -1);
    // A chosen entry wins; without one 1, but a form outside the list stays as it was.
    EXPECT_EQ(FormaBytu(1, 7), 2);
    EXPECT_EQ(FormaBytu(-1, 0), 1);
    // A stored 2 is not kept when nothing is chosen. It has an entry in the list, so a missing
    // choice counts as the default 1.
    EXPECT_EQ(FormaBytu(-1, 2), 1);
    // The list can't show 7, so its box is empty without the user having cleared it. Keeping the
    // stored number prevents a plain save of the card from changing it.
    EXPECT_EQ(FormaBytu(-1, 7), 7);
    EXPECT_EQ(FormaBytu(-1, -3), -3);
    EXPECT_EQ(Plocha(0), "0,00");
    // Areas have a decimal comma and two places but no grouping of thousands, unlike the amounts
    // of money in the value list.
    EXPECT_EQ(Plocha(1234.5f), "1234,50");
}

// Gives the tests that need passports or rooms the database fixture and a short way to make a
// room.
class PasportJednotkyData : public PassportTest {
protected:
    // The areas follow from one number, so the sums can be worked out by hand. A room of 6.5 has
    // 6.5 in total, 5.5 of floor, 3.25 for hot water and 6.5 for heating.
    std::shared_ptr<cMistnostiItem> Room(cMistnosti& mistnosti, float plocha, int pouziti)
    {
        auto room = mistnosti.CreateItem();
        room->setCelkova_plocha(plocha);
        room->setPodlahova_plocha(plocha - 1.0f);
        room->setZapocitatelna_tuv(plocha / 2);
        room->setZapocitatelna_teplo(plocha);
        room->setPouziti(pouziti);
        // Creating an item doesn't put it in the collection; it counts in the sums once it is
        // added under its own key.
        mistnosti.Add(room, room->Key());
        return room;
    }
};

TEST_F(PasportJednotkyData, AreasOnlyFromRoomsThatCount)
{
    cMistnosti mistnosti;
    mistnosti.setPasportID(ids.byt1);
    // Without rooms there is nothing to compute on either card, and the result is null, not zeros.
    // Zeros would overwrite areas typed in by hand.
    EXPECT_FALSE(VypocetPlochy(mistnosti, true));
    EXPECT_FALSE(VypocetPlochy(mistnosti, false));
    Room(mistnosti, 6.5f, kvrMistnostiPouziti_Prislusenstvi);
    // Accessory rooms alone leave a flat's boxes; a space takes any room but counts none of them.
    EXPECT_FALSE(VypocetPlochy(mistnosti, true));
    auto prostor = VypocetPlochy(mistnosti, false);
    ASSERT_TRUE(prostor);
    EXPECT_EQ(prostor->Celkova, "6,50");
    EXPECT_EQ(prostor->PocetMistnosti, "0");
    Room(mistnosti, 20, kvrMistnostiPouziti_Obytna);
    Room(mistnosti, 10, kvrMistnostiPouziti_NebytovyProstor);
    // One habitable room is enough for a flat to be computed, and then the areas of all rooms are
    // added, the accessory one included. In total that is 6.5 + 20 + 10 = 36.5, for the floor 5.5
    // + 19 + 9 = 33.5, and for hot water 3.25 + 10 + 5 = 18.25.
    const auto byt = VypocetPlochy(mistnosti, true);
    ASSERT_TRUE(byt);
    EXPECT_EQ(byt->Celkova, "36,50");
    EXPECT_EQ(byt->Podlahova, "33,50");
    EXPECT_EQ(byt->Tuv, "18,25");
    EXPECT_EQ(byt->Teplo, "36,50");
    // The count is narrower than the areas: of the three rooms only the habitable one is counted.
    EXPECT_EQ(byt->PocetMistnosti, "1");
    // A space counts the habitable and the non-residential room, but again not the accessory one.
    EXPECT_EQ(VypocetPlochy(mistnosti, false)->PocetMistnosti, "2");
}

TEST_F(PasportJednotkyData, FlatTypesInTheOrderOfTheirCodes)
{
    // The rows go in out of order, so the sorted list below can't come from the order of
    // inserting.
    Execute(*connection, QStringLiteral("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('3+1', 'Tři pokoje')"));
    Execute(*connection, QStringLiteral("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('1+kk', Null)"));
    Execute(*connection, QStringLiteral("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('2+1', 'Dva pokoje')"));
    const auto typy = TypyBytu(connection);
    QStringList texts;
    for (const auto& typ : typy)
        texts << typ.Text;
    // A Null description leaves the code with its three blanks behind it; the entry isn't dropped.
    EXPECT_EQ(texts, (QStringList{"1+kk   ", "2+1   Dva pokoje", "3+1   Tři pokoje"}));
    // The ID has to travel with its text through the sorting. Asking with value() gives an entry
    // with ID 0 if the list is too short, so the check fails without reading past the end.
    EXPECT_EQ(typy.value(2).ID, Scalar(*connection, QStringLiteral("SELECT ID FROM TypyBytuKody WHERE Kod='3+1'")).toInt());
}

// The card names a base rent made with a discount no longer in force, for a new record.
TEST_F(PasportJednotkyData, TheCardNamesABaseRentThatNoLongerFollowsTheFlatsDiscounts)
{
    // The rent was made with a quality discount of 5 %, but the flat has no such discount on
    // record, so 0 % is what applies now.
    Execute(*connection, QStringLiteral("INSERT INTO NajemZakladni (RowGUID, Pasport, PlatiOd, Najem, SlevaKvalita) VALUES "
                                        "('{Z1}', %1, #01/01/2025#, 3335, 5)").arg(ids.byt2));
    auto pasport = std::make_shared<cPasport>();
    pasport->setConnection(connection);
    ASSERT_TRUE(pasport->LoadData(ids.byt2, false));
    const auto byt = pasport->PasportBytu();
    ASSERT_TRUE(byt);
    const QString text = TabulkaText("ZAKLADNINAJEM", true, *pasport, *byt);
    // The text starts with the rent's own caption, taken from the object so that its wording isn't
    // fixed here. The notice follows it and names the date, the discount in force and the one
    // used.
    EXPECT_TRUE(text.startsWith(byt->NajemZakladni()->CaptionForPasport())) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" – základní nájemné od 1.1.2025 nepočítá s platnými údaji (sleva za kvalitu 0 % "
                                             "místo 5 %), je třeba nový záznam")))
        << text.toStdString();
}

TEST_F(PasportJednotkyData, TableValuesShowTheirCollectionsByKey)
{
    // The group is written before the passport is loaded, so that the load picks it up.
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET MajetkovaSkupina='0705' WHERE ID=%1").arg(ids.byt2));
    auto pasport = std::make_shared<cPasport>();
    pasport->setConnection(connection);
    ASSERT_TRUE(pasport->LoadData(ids.byt2, false));
    const auto byt = pasport->PasportBytu();
    ASSERT_TRUE(byt);
    // A missing tenant has a wording of its own; the other empty collections share the one below.
    EXPECT_EQ(TabulkaText("NAJEMCE", true, *pasport, *byt), "objekt není obsazen");
    EXPECT_EQ(TabulkaText("MAJETKOVASKUPINA", true, *pasport, *byt), "0705");
    for (const char* key : {"KATEGORIE", "FORMANAJMU", "ZAKLADNINAJEM", "SLEVY", "VYBAVENIBYTU", "VZTAH", "OBYVATELE"})
        EXPECT_EQ(TabulkaText(QString::fromLatin1(key), true, *pasport, *byt), "není uvedeno") << key;
    // Having an editor doesn't mean having a text: PREDPIS and BID14000 open windows on a flat,
    // yet show the general text. OSOBY belongs to the other card, and "Najemce" fails on its case.
    for (const char* key : {"OSOBY", "PREDPIS", "BID14000", "Najemce"})
        EXPECT_EQ(TabulkaText(QString::fromLatin1(key), true, *pasport, *byt), "viz tabulka") << key;

    auto obchod = std::make_shared<cPasport>();
    obchod->setConnection(connection);
    ASSERT_TRUE(obchod->LoadData(ids.obchod, false));
    const auto prostor = obchod->PasportProstor();
    ASSERT_TRUE(prostor);
    // On a space the residents' keys change places: OSOBY reads the collection, while OBYVATELE
    // gets the general text below.
    EXPECT_EQ(TabulkaText("OSOBY", false, *obchod, *prostor), "není uvedeno");
    for (const char* key : {"KATEGORIE", "OBYVATELE", "SLEVY"})
        EXPECT_EQ(TabulkaText(QString::fromLatin1(key), false, *obchod, *prostor), "viz tabulka") << key;
    cPasportValue boolean;
    boolean.setValueTyp(kvrBoolean);
    // This value has no name; a type other than table is enough to choose its text.
    boolean.setValue(0);
    EXPECT_EQ(RadekText(boolean, false, *obchod, *prostor), "n e");
    cPasportValue table;
    // For a table value the name is the key that picks the collection.
    table.setName(QStringLiteral("VZTAH"));
    table.setValueTyp(kvrTable);
    EXPECT_EQ(RadekText(table, false, *obchod, *prostor), "není uvedeno");
}

} // namespace
