// The rent item dialog on its own, as the prescription dialog and the template editor open
// it: each link mode against the accounting fixtures, the SIPO and kind lists, the names, the
// amount and the checks of OK.
#include "KVR/rent/tests/RentWindowsFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/rent/cDataPicker.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cNajemneNazvy.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRdata/access/DoubleRows.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/twips/Twips.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Opens the dialog without the window that normally calls it. SetUp switches the three accounting
// links off, and a test turns on the ones it needs through zelor(), pohoda() or setting() before
// it calls dialog(), because LinkMode() is already settled when the dialog has been built.
class RentItemDialog : public renttest::RentWindows {
protected:
    void SetUp() override
    {
        RentWindows::SetUp();
        const auto system = systemdbtest::NewSystemDb();
        const QString insert = QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, ?)");
        // Code 102 is out of use and its name also begins code 103, which the search test relies
        // on.
        for (const QVariantList& row : {QVariantList{"G1", "101", "Nájemné", true}, QVariantList{"G2", "102", "Služby", false},
                                        QVariantList{"G3", "103", "Služby vody", true}})
            ASSERT_TRUE(system->Execute(insert, row));
        // Must precede dialog(), which passes on app's list of SIPO codes.
        ASSERT_TRUE(app.setDAOSystemDB(system));
        // IDs and codes are in different order on purpose of the checks: code "0" has ID 4 and is
        // still expected first in the list. Kind 3 is out of use, and kind 2 carries use 2 where
        // item() has 1.
        kinds("ID, Kod, Nazev, Use, Pouziti, IDKey", {"(1, '01', 'Nájemné', TRUE, 1, 'G1')", "(2, '02', 'Voda', TRUE, 2, 'G2')",
                                                       "(3, '03', 'Stará voda', FALSE, 2, 'G3')", "(4, '0', 'Nula', TRUE, 0, 'G4')"});
        for (const char* name : {"ZELORJOIN", "POHODAJOIN", "DOUBLEJOIN"})
            setting(name, false);
    }
    // Writes -1 for on and 0 for off, the way Access stores a Boolean.
    void setting(const char* name, bool on) { agenda->DataProperties()->setValue(QString::fromLatin1(name), on ? -1 : 0); }
    // Builds the accounting database in the test's directory and switches the link on last, once
    // the source is set. A failed ASSERT leaves just this helper; the test itself goes on and then
    // fails on its LinkMode check.
    void zelor()
    {
        const QString file = kvrtest::path("Zelor.mdb");
        ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(file));
        agenda->ZelorData().setSource(0, file);
        setting("ZELORJOIN", true);
    }
    // The ini file names the database as well, so it is written after the database and both paths
    // are handed to the agenda.
    void pohoda()
    {
        const QString file = kvrtest::path("Pohoda.mdb");
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
        const QString ini = kvrtest::path("pohoda.ini");
        ASSERT_TRUE(kvrfixtures::WritePohodaIni(ini, kvrfixtures::PohodaIni::Access2000, file));
        agenda->PohodaData().setIniFile(ini);
        agenda->PohodaData().setDataFile(file);
        setting("POHODAJOIN", true);
    }
    // The dialog has the main window as parent but belongs to the returned pointer. Deleting a Qt
    // child takes it off its parent, so a test may reset() it at any time.
    std::unique_ptr<frmNajemnePolozkaItem> dialog()
    {
        auto d = std::make_unique<frmNajemnePolozkaItem>(*agenda, app.SIPOKody(), window.get());
        return d;
    }
    // Fills the fields with values that differ from an empty item, so one lost on the way through
    // the dialog is noticed. Use 1 differs from the use 2 of its kind, which shows whose use the
    // dialog displays.
    static std::shared_ptr<cNajemnePolozkaItem> item()
    {
        auto i = std::make_shared<cNajemnePolozkaItem>();
        i->setNazev("Vodné");
        i->setCastka(*vb::Currency::fromText("1234.5"));
        i->setUcetZelor("604100");
        i->setOsvobozeni(1);
        i->setKodSIPO("103");
        i->setDruhSluzby(2);
        i->setPouziti(1);
        i->setJednotkove(true);
        return i;
    }
    static QStringList entries(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // Supplies the SIPO codes. As a member it outlives the dialogs, which are locals of the tests.
    cKVRApplication app;
};

TEST_F(RentItemDialog, WithoutALinkTheAccountRowsHideAndTheItemKeepsItsValues)
{
    auto d = dialog();
    EXPECT_EQ(d->LinkMode(), frmNajemnePolozkaItem::Rezim::Zadny);
    EXPECT_EQ(d->windowTitle(), "Položka předpisu");
    EXPECT_TRUE(d->cboZelor()->isHidden());
    EXPECT_TRUE(d->cboOsvobozeni()->isHidden());
    // The hidden account rows take 720 twips off the form. Each term is converted by itself,
    // because rounding to pixels could make the converted difference another number. At 15 twips
    // to a pixel this is 209 - 48 = 161.
    EXPECT_EQ(d->height(), twips::toPixels(3135) - twips::toPixels(720));
    // Only the codes and kinds in use, in code order.
    EXPECT_EQ(entries(d->cboSIPO()), (QStringList{"101 Nájemné", "103 Služby vody"}));
    EXPECT_EQ(entries(d->cboUrceni()), (QStringList{"0 Nula", "01 Nájemné", "02 Voda"}));
    d->setJednotkoveNajemne(true);
    // The row for the unit rent brings 375 twips back: 161 + 25 = 186 at the same scale.
    EXPECT_EQ(d->height(), twips::toPixels(3135) - twips::toPixels(720) + twips::toPixels(375));
    const auto i = item();
    // The item is shared, and OK writes into this same object, so the results are read from i.
    d->setNajemnePolozka(i);
    EXPECT_EQ(d->txtCastka()->Text(), QString::fromUtf8("1 234,50"));
    EXPECT_EQ(d->cboSIPO()->currentText(), "103 Služby vody");
    EXPECT_EQ(d->cboUrceni()->currentText(), "02 Voda");
    EXPECT_EQ(d->cboPouziti()->currentIndex(), 1);   // the item's own use, not the kind's
    EXPECT_TRUE(d->chkJednotkove()->isChecked());
    // The one change made by hand. The other fields must come back as they went in, including the
    // account and the exemption, whose rows are hidden.
    d->chkJednotkove()->setChecked(false);
    d->cmdOK()->click();
    EXPECT_EQ(d->CloseStyle(), 1);
    EXPECT_EQ(i->UcetZelor(), "604100");
    EXPECT_EQ(i->Osvobozeni(), 1);
    EXPECT_EQ(i->KodSIPO(), "103");
    // item() sets no currency, yet the item holds CZK after OK.
    EXPECT_EQ(i->Mena(), "CZK");
    EXPECT_FALSE(i->Jednotkove());
    EXPECT_EQ(i->Castka(), *vb::Currency::fromText("1234.5"));
}

TEST_F(RentItemDialog, ZelorOffersItsChartAndExemptionsAndRefusesCodesItHasNot)
{
    zelor();
    auto d = dialog();
    ASSERT_EQ(d->LinkMode(), frmNajemnePolozkaItem::Rezim::Zelor);
    // The dialog counts as one user of the accounting data while it lives; the count at the end of
    // the test shows that it signs off again.
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 1);
    EXPECT_TRUE(d->cboZelor()->isEnabled());
    EXPECT_GT(d->cboZelor()->count(), 3);
    EXPECT_EQ(d->cboOsvobozeni()->count(), 4);
    // A new item's exemption shows "0".
    EXPECT_EQ(d->cboOsvobozeni()->currentText(), "0 Bez osvobození");
    d->cboZelor()->setEditText("zzz");
    // The validation methods are called directly, so no focus change is needed. False means the
    // text was refused and a message shown.
    EXPECT_FALSE(d->cboZelor_Validate());
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zadán platný účet osnovy !");
    const QString first = d->cboZelor()->itemText(0);
    // The beginning of an entry is enough: a successful validation replaces the three characters
    // with the whole entry.
    d->cboZelor()->setEditText(first.left(3));
    EXPECT_TRUE(d->cboZelor_Validate());
    EXPECT_EQ(d->cboZelor()->currentText(), first);
    // A literal match: wildcard characters are only characters.
    d->cboOsvobozeni()->setEditText("*");
    EXPECT_FALSE(d->cboOsvobozeni_Validate());
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zvolen existující kód osvobození !");
    d->cboOsvobozeni()->setEditText("2");
    EXPECT_TRUE(d->cboOsvobozeni_Validate());
    d->txtNazev()->setText("Teplo");
    d->cmdOK()->click();
    ASSERT_EQ(d->CloseStyle(), 1);
    // The item stores the account code alone, the part of the entry before its first space.
    EXPECT_EQ(d->NajemnePolozka()->UcetZelor(), first.section(' ', 0, 0));
    EXPECT_EQ(d->NajemnePolozka()->Osvobozeni(), 2);
    // A code that is no whole number is refused on OK.
    auto again = dialog();
    again->txtNazev()->setText("Teplo");
    again->cboOsvobozeni()->setEditText("9A");
    // "9A" passes this check against the list, but the item holds the exemption as a number, so OK
    // is where it gets refused.
    EXPECT_TRUE(again->cboOsvobozeni_Validate());
    again->cmdOK()->click();
    EXPECT_EQ(again->CloseStyle(), 2);
    // No item was handed to this dialog and OK did not go through, so there is none to return.
    EXPECT_EQ(again->NajemnePolozka(), nullptr);
    again.reset();
    d.reset();
    // Zero is reached after both dialogs are gone, as each of them was a user of the data.
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
}

TEST_F(RentItemDialog, PohodaOffersIncomeVatClassifications)
{
    pohoda();
    setting("ZELORJOIN", false);
    auto d = dialog();
    ASSERT_EQ(d->LinkMode(), frmNajemnePolozkaItem::Rezim::Pohoda);
    // The two account rows are the same controls in each link mode; the mode changes their labels
    // and lists.
    EXPECT_EQ(d->lblZelor()->text(), "Účet Pohoda");
    EXPECT_EQ(d->lblOsvobozeni()->text(), "Členění DPH");
    EXPECT_EQ(entries(d->cboOsvobozeni()), (QStringList{"UD Plnění", "UDzahr Zahraniční plnění", "UN Nezahrnovat do DPH"}));
    // Not among the three classifications offered above, so it is refused, in a message with a
    // title of its own.
    d->cboOsvobozeni()->setEditText("PD");
    EXPECT_FALSE(d->cboOsvobozeni_Validate());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Účetnictví POHODA");
    d->cboOsvobozeni()->setEditText("UN");
    EXPECT_TRUE(d->cboOsvobozeni_Validate());
    d->txtNazev()->setText("Nájem");
    d->cmdOK()->click();
    ASSERT_EQ(d->CloseStyle(), 1);
    // The item keeps a number for the classification, not its text "UN".
    EXPECT_GT(d->NajemnePolozka()->Osvobozeni(), 0);
}

// Both links are switched on here, and the member count of 0 shows that the losing one is not even
// opened.
TEST_F(RentItemDialog, DoubleWinsOverZelorAndWritesTheCodeOfItsText)
{
    zelor();
    setting("DOUBLEJOIN", true);
    auto d = dialog();
    ASSERT_EQ(d->LinkMode(), frmNajemnePolozkaItem::Rezim::Double);
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
    EXPECT_EQ(d->lblZelor()->text(), "Účet DOUBLE:");
    EXPECT_FALSE(d->cboUcet()->isHidden());
    DoubleRows pole(2, 1);
    pole.addRow({"604", "Tržby za nájem"});
    pole.addRow({"60410", "Tržby za služby"});
    // The first argument is the number of rows passed along: 2 here, 3 after the long entry is
    // added.
    d->OsnovaDouble(2, pole);
    // The code is padded to six characters and one space follows, which aligns the names: "604"
    // gets four spaces, "60410" gets two.
    EXPECT_EQ(entries(d->cboUcet()), (QStringList{"604    Tržby za nájem", "60410  Tržby za služby"}));
    const int narrow = d->cboUcet()->view()->minimumWidth();
    pole.addRow({"999", QString(40, 'x')});
    d->OsnovaDouble(3, pole);
    // The drop-down list widens to its longest entry, here a name of 40 characters.
    EXPECT_GT(d->cboUcet()->view()->minimumWidth(), narrow);
    // A stored code selects the entry it begins; one that begins none stays as text.
    auto i = item();
    // "6041" is no code of the chart. "604" does not begin with it, "60410" does, so that entry is
    // selected and OK stores its full code.
    i->setUcetZelor("6041");
    d->setNajemnePolozka(i);
    EXPECT_EQ(d->cboUcet()->currentText(), "60410  Tržby za služby");
    d->cmdOK()->click();
    EXPECT_EQ(i->UcetZelor(), "60410");
    // item() had set the exemption to 1; OK in this mode resets it to 0.
    EXPECT_EQ(i->Osvobozeni(), 0);
    // The code ends at the first space and has at most six characters: "12 x" gives "12",
    // "ABCDEFGH" gives "ABCDEF", and an empty text gives an empty code.
    for (const auto& [text, code] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ABCDEFGH", "ABCDEF"}, {"", ""}, {"12 x", "12"}})
        EXPECT_EQ(cDoubleOsnova::KodDouble(QString::fromLatin1(text)), QString::fromLatin1(code));
}

TEST_F(RentItemDialog, SipoAndKindTextsAreSoughtInTheWholeLists)
{
    auto d = dialog();
    // SIPO: anywhere, letter case significant; the first match out of use refuses the text.
    d->cboSIPO()->setEditText("vody");
    EXPECT_TRUE(d->cboSIPO_Validate());
    EXPECT_EQ(d->cboSIPO()->currentText(), "103 Služby vody");
    // Both 102 and 103 contain this word. The search stops at 102, which is out of use, and does
    // not go on to 103.
    d->cboSIPO()->setEditText("Služby");
    EXPECT_FALSE(d->cboSIPO_Validate());
    // The lists hold "Nájemné" with a capital, so the lower-case text finds nothing.
    d->cboSIPO()->setEditText("nájemné");
    EXPECT_FALSE(d->cboSIPO_Validate());
    // Kinds: from the start only; the kind brings its use.
    d->cboUrceni()->setEditText("02");
    EXPECT_TRUE(d->cboUrceni_Validate());
    EXPECT_EQ(d->cboUrceni()->currentText(), "02 Voda");
    // Choosing a kind by its text brings the kind's use, 2 for water. Loading an item keeps the
    // item's own use instead.
    EXPECT_EQ(d->cboPouziti()->currentIndex(), 2);
    d->cboUrceni()->setEditText("03");
    EXPECT_FALSE(d->cboUrceni_Validate());
    // A name alone does not match, since the entry "02 Voda" starts with its code.
    d->cboUrceni()->setEditText("Voda");
    EXPECT_FALSE(d->cboUrceni_Validate());
    // Four refusals and four messages; the texts that were accepted added none.
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Musí být zadán platný kód SIPO !", "Musí být zadán platný kód SIPO !",
                                                      "Musí být zadán platný kód druhu služby !",
                                                      "Musí být zadán platný kód druhu služby !"}));
}

// An item of a kind or SIPO code out of use, or gone from the books, shows its own and OK on it
// untouched keeps both: the settlement and the bulk change of the kind still find it.
TEST_F(RentItemDialog, AnItemKeepsItsKindAndSipoCodeOutOfUse)
{
    // One item to load and the texts expected for it: first a kind and code out of use, then a
    // pair missing from the lists, last a pair in use that must show no remark.
    struct Case {
        int druh;
        const char* sipo;
        const char* druhText;
        const char* sipoText;
    };
    for (const Case& c : {Case{3, "102", "03 Stará voda (mimo užívání)", "102 Služby (mimo užívání)"},
                          Case{77, "119", "druh č. 77 (není v číselníku)", "119 (není v číselníku)"},
                          Case{2, "103", "02 Voda", "103 Služby vody"}}) {
        SCOPED_TRACE(c.druhText);
        auto d = dialog();
        const auto i = item();
        i->setDruhSluzby(c.druh);
        i->setKodSIPO(QString::fromLatin1(c.sipo));
        // Kind 77 has no row that could supply a use, so the 2 expected after OK must come from
        // the item.
        i->setPouziti(2);
        d->setNajemnePolozka(i);
        EXPECT_EQ(d->cboUrceni()->currentText(), QString::fromUtf8(c.druhText));
        EXPECT_EQ(d->cboSIPO()->currentText(), QString::fromUtf8(c.sipoText));
        // The text with its remark passes because it is the item's own; "03" typed into a dialog
        // without such an item is refused.
        EXPECT_TRUE(d->cboUrceni_Validate());
        EXPECT_TRUE(d->cboSIPO_Validate());
        d->cmdOK()->click();
        EXPECT_EQ(d->CloseStyle(), 1);
        EXPECT_EQ(i->DruhSluzby(), c.druh);
        EXPECT_EQ(i->KodSIPO(), QString::fromLatin1(c.sipo));
        EXPECT_EQ(i->Pouziti(), 2);
        // Only the item's own is added: the next item is offered the codes and kinds in use.
        auto next = dialog();
        EXPECT_EQ(entries(next->cboUrceni()), (QStringList{"0 Nula", "01 Nájemné", "02 Voda"}));
    }
}

TEST_F(RentItemDialog, NamesAmountsAndTheChecksOfOK)
{
    // Without stored names the plain box takes the name, and OK hands it to the names list.
    auto d = dialog();
    d->setNajemnePolozka(std::make_shared<cNajemnePolozkaItem>());
    EXPECT_TRUE(d->cboNazev()->isHidden());
    // Name and amount are both empty, and the message is about the name, so the name is checked
    // first.
    d->cmdOK()->click();
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zadán název položky předpisu !");
    // Blanks count as a name: the check moves on to the amount, and the item later stores the
    // three spaces untrimmed.
    d->txtNazev()->setText("   ");
    d->txtCastka()->setText("12x");
    d->cmdOK()->click();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QString::fromUtf8("pole \"Částka\" musí obsahovat číselnou hodnotu !"));
    // Style 2 stands for a dialog that was not accepted, and a refused OK leaves it so.
    EXPECT_EQ(d->CloseStyle(), 2);
    // An amount beyond the haléř is refused, not rounded to another amount.
    d->txtCastka()->setText("99,999");
    d->cmdOK()->click();
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("dvě desetinná místa")));
    EXPECT_EQ(d->CloseStyle(), 2);
    d->txtCastka()->setText("");
    // With this box ticked the amount field is disabled and an empty amount passes; it is stored
    // as zero.
    d->chkVybaveniBytu()->click();
    EXPECT_FALSE(d->txtCastka()->isEnabled());
    d->cmdOK()->click();
    ASSERT_EQ(d->CloseStyle(), 1);
    EXPECT_EQ(d->NajemnePolozka()->Nazev(), "   ");
    EXPECT_EQ(d->NajemnePolozka()->Castka(), vb::Currency());
    EXPECT_TRUE(d->NajemnePolozka()->VybaveniBytu());
    const auto names = agenda->Data().NajemneNazvy();
    // The accepted name has been added to the list by OK, which is what makes the next dialog show
    // the combo.
    ASSERT_EQ(names->Count(), 1);
    // The next dialog offers it in the combo; a name typed in another case adds nothing.
    auto next = dialog();
    next->setNajemnePolozka(std::make_shared<cNajemnePolozkaItem>());
    EXPECT_FALSE(next->cboNazev()->isHidden());
    EXPECT_TRUE(next->txtNazev()->isHidden());
    next->cboNazev()->setEditText("Nový název");
    // The space between the thousands and the decimal comma are both understood: the item receives
    // 1200.5.
    next->txtCastka()->setText("1 200,50");
    next->cmdOK()->click();
    ASSERT_EQ(next->CloseStyle(), 1);
    EXPECT_EQ(next->NajemnePolozka()->Nazev(), "Nový název");
    EXPECT_EQ(next->NajemnePolozka()->Castka(), *vb::Currency::fromText("1200.5"));
    EXPECT_EQ(names->Count(), 2);
    // The comparison ignores letter case for accented letters too, so the count stays at 2.
    names->CheckItem("NOVÝ NÁZEV");
    EXPECT_EQ(names->Count(), 2);
}

TEST_F(RentItemDialog, TheCloseBoxHidesWithStyle2AndKeepsThePlace)
{
    auto d = dialog();
    d->show();
    // The dialog is moved so that the stored position is one the test has chosen.
    d->move(twips::toPixels(1500), twips::toPixels(900));
    const auto i = item();
    d->setNajemnePolozka(i);
    // Changes the text against the loaded item, so closing raises a question; the answer No drops
    // the typing and the item keeps "Vodné".
    d->txtNazev()->setText("Jiné");
    kvrtest::prompt().answer(prompt::Answer::No);   // the dialog holds typing
    d->close();
    EXPECT_EQ(d->CloseStyle(), 2);
    // Closing hides the dialog without destroying it, so its style can still be read until
    // reset().
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(i->Nazev(), "Vodné");
    const int top = modAPI::GetRegSetting("Software\\Tomvik\\KVR\\Forms", "NajemneDefiniceNewTop").toInt();
    d.reset();
    auto again = dialog();
    // The position is stored in twips, so the pixel position of the new dialog is converted back
    // before comparing.
    EXPECT_EQ(twips::fromPixels(again->y()), top);
}

} // namespace
