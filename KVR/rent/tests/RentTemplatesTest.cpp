// Prescription templates as a clerk keeps them from the menu (list, editor, rename, copy,
// removal) and the rent prescription dialog's own controls: filling from a template, the SIPO
// check on leaving, the account pickers of each link, the calendar and the saved place.
#include "KVR/rent/tests/RentWindowsFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/rent/cDataPicker.h"
#include "KVR/rent/cNajemnePolozkyList.h"
#include "KVR/rent/frmNajemneDefinice.h"
#include "KVR/rent/frmNajemneDlg.h"
#include "KVR/rent/frmNajemneDlgVzor.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/rent/frmNajemneSablony.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/DoubleRows.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/twips/Twips.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

using systemdbtest::WhenModal;

// Gives one column of the top rows in the order shown, so it checks order and content together. In
// these dialogs column 0 holds the names and column 1 the formatted amounts.
QStringList TemplateRows(const QTreeWidget* list, int column)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

// A row through the rent item dialog, from inside the dialog that owns the Add button.
void TemplateAdd(QPushButton* add, const char* nazev, const char* castka)
{
    // This runs inside the handler of another modal dialog, so two dialogs are stacked. The inner
    // handler is armed first, because the click on Add returns only when the item dialog has
    // closed.
    WhenModal<frmNajemnePolozkaItem>([&](frmNajemnePolozkaItem* item) {
        item->cboNazev()->setEditText(QString::fromUtf8(nazev));
        item->txtNazev()->setText(QString::fromUtf8(nazev));
        item->txtCastka()->setText(QString::fromUtf8(castka));
        item->cmdOK_Click();
    });
    add->click();
}

// Clicks the middle of the row as a clerk would, so whatever the dialog does on a change of row
// happens too. The index must name an existing row.
void TemplateClickRow(QTreeWidget* list, int index)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(index)).center());
}

// Fixture for the templates and for the prescription dialog built directly, without its list
// window. Each test starts from a known register of SIPO codes and with the three accounting links
// switched off, and turns on just the links it is about.
class RentTemplates : public renttest::RentWindows {
protected:
    void SetUp() override
    {
        RentWindows::SetUp();
        kvrtest::prompt().clear();
        const auto system = systemdbtest::NewSystemDb();
        // Codes 101 and 103 are in use and 102 is not. The names of 102 and 103 overlap on
        // purpose: the SIPO test types "Služby", which is the whole name of one and a part of the
        // other.
        const QString insert = QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, ?)");
        for (const QVariantList& row : {QVariantList{"G1", "101", "Nájemné", true}, QVariantList{"G2", "102", "Služby", false},
                                        QVariantList{"G3", "103", "Služby vody", true}})
            ASSERT_TRUE(system->Execute(insert, row));
        ASSERT_TRUE(app.setDAOSystemDB(system));
        // A link left on would change which account pickers the dialog shows and enables.
        for (const char* name : {"ZELORJOIN", "POHODAJOIN", "DOUBLEJOIN"})
            setting(name, false);
    }
    // Stores -1 for on and 0 for off, the way Visual Basic and Access represent True and False.
    void setting(const char* name, bool on) { agenda->DataProperties()->setValue(QString::fromLatin1(name), on ? -1 : 0); }
    // Templates and their rows share one table: a template has Parent Null and a row has Parent
    // filled. The default condition counts both, so a template with two rows counts as 3.
    int rows(const char* where = "1=1")
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM NajemneDefinice WHERE %1").arg(QString::fromUtf8(where))).toInt();
    }
    // A template with rows (name, amount) numbered from 1, stored as the templates list does.
    void sablona(const char* nazev, std::initializer_list<std::pair<const char*, int>> radky)
    {
        // The template is created in the list that the agenda itself holds, so the dialogs opened
        // later from the same agenda find it without reading anything anew.
        const auto list = agenda->Data().NajemneDefinice();
        const auto s = list->CreateItem();
        s->setNazev(QString::fromUtf8(nazev));
        int poradi = 0;
        for (const auto& [radek, castka] : radky) {
            const auto r = s->CreateItem(QStringLiteral("103"));
            r->setNazev(QString::fromUtf8(radek));
            r->setCastka(vb::Currency(castka));
            // The number is raised before use, so the first row gets 1. ItemByPoradi in the tests
            // relies on this numbering.
            r->setPoradi(++poradi);
            s->Polozky().Add(r, r->Key(), true);
        }
        ASSERT_TRUE(list->UlozSablonu(s, true));
    }
    // Builds the dialog without running it, so a test can drive its controls directly with no
    // modal handler. With zakladni set the dialog also gets an empty base rent object.
    std::unique_ptr<frmNajemneDlg> dialog(const std::shared_ptr<cNajemneItem>& zaznam, bool zakladni = false)
    {
        auto d = std::make_unique<frmNajemneDlg>(*agenda, app.SIPOKody(), window.get());
        if (zakladni)
            d->setNajemZakladni(std::make_shared<cNajemZakladni>());
        // The record is given last, after the base rent, because this call fills the controls from
        // it. The other tests that build the dialog themselves keep the same order.
        d->setItem(zaznam);
        return d;
    }
    // Makes a new record of "Byt 1" that is not yet stored. Its list is kept in the member so that
    // it outlives this call; the next call replaces the list.
    std::shared_ptr<cNajemneItem> zaznam()
    {
        najemne = std::make_shared<cNajemne>();
        najemne->setConnection(agenda->DataDBConnection());
        najemne->setPasport(id["Byt 1"]);
        return najemne->CreateItem();
    }

    // Lends its SIPO codes to the dialogs. As a member of the fixture it is destroyed after the
    // local variables of the test, so a dialog held there never outlasts it.
    cKVRApplication app;
    std::shared_ptr<cNajemne> najemne;
};

} // namespace

TEST_F(RentTemplates, TheMenuKeepsTemplatesWithTheirRows)
{
    // The checks below live in a handler that runs only if the menu command opens the window.
    // Without this flag a command that opened nothing would pass unnoticed.
    bool opened = false;
    WhenModal<frmNajemneSablony>([&](frmNajemneSablony* w) {
        opened = true;
        EXPECT_EQ(w->windowTitle(), "Šablony předpisů");
        EXPECT_EQ(w->lstSkupiny()->count(), 0);
        EXPECT_FALSE(w->cmdEdit()->isEnabled());
        EXPECT_FALSE(w->cmdRemove()->isEnabled());

        // A cancelled or blank name is refused alike.
        for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QStringLiteral("   "))}) {
            // The answer to the question for a name is queued before the click that asks it. An
            // empty optional stands for a cancelled question, the three spaces for a blank name.
            kvrtest::prompt().input(answer);
            w->cmdAdd()->click();
            EXPECT_EQ(kvrtest::prompt().texts().last(), "Před vytvořením nových položek předpisu musí být zadán název šablony !");
        }

        // A new template: OK needs a row; two rows, the second moved up; stored with the rows.
        kvrtest::prompt().input(QStringLiteral(" Byt standard"));
        WhenModal<frmNajemneDefinice>([](frmNajemneDefinice* e) {
            EXPECT_EQ(e->windowTitle(), "Šablona předpisu -  Byt standard");
            e->cmdOK()->click();
            EXPECT_EQ(kvrtest::prompt().texts().last(), "Předpis musí obsahovat alespoň jednu položku !");
            EXPECT_TRUE(e->isVisible());
            TemplateAdd(e->cmdAdd(), "Nájem", "500");
            TemplateAdd(e->cmdAdd(), "Voda", "200");
            // Row 1 is the last one, so it can only go up. The selection moves with the row: once
            // "Voda" is first, Up is disabled and Down enabled.
            TemplateClickRow(e->lvwPolozky(), 1);
            EXPECT_FALSE(e->cmdMoveDown()->isEnabled());
            e->cmdMoveUp()->click();
            EXPECT_EQ(TemplateRows(e->lvwPolozky(), 0), (QStringList{"Voda", "Nájem"}));
            EXPECT_FALSE(e->cmdMoveUp()->isEnabled());
            EXPECT_TRUE(e->cmdMoveDown()->isEnabled());
            e->chkJendNajemne()->setChecked(true);
            e->cmdOK()->click();
        });
        w->cmdAdd()->click();
        ASSERT_EQ(w->lstSkupiny()->count(), 1);
        EXPECT_TRUE(w->cmdEdit()->isEnabled());
        // The tick made in the editor is stored with the template row itself, the one without a
        // Parent.
        EXPECT_EQ(rows("Parent Is Null AND Nazev = ' Byt standard' AND Jednotkove = True"), 1);
        // The order on screen becomes the stored number: "Voda" was added second but moved up, so
        // it has Poradi 1.
        EXPECT_EQ(rows("Nazev = 'Voda' AND Poradi = 1"), 1);
        EXPECT_EQ(rows("Parent Is Not Null"), 2);

        // An edit left by Storno is forgotten: the stored rows come back.
        WhenModal<frmNajemneDefinice>([](frmNajemneDefinice* e) {
            EXPECT_TRUE(e->chkJendNajemne()->isChecked());
            ASSERT_EQ(e->lvwPolozky()->topLevelItemCount(), 2);
            // Answers the confirmation of the removal below, so that there is a real change for
            // Storno to drop.
            kvrtest::prompt().answer(prompt::Answer::Yes);
            TemplateClickRow(e->lvwPolozky(), 0);
            e->cmdRemove()->click();
            EXPECT_EQ(TemplateRows(e->lvwPolozky(), 0), QStringList{"Nájem"});
            EXPECT_FALSE(e->cmdEdit()->isEnabled());
            e->findChild<QPushButton*>("cmdStorno")->click();
        });
        w->cmdEdit()->click();
        // The list of the agenda is shared and stays alive after the editor has closed. Two valid
        // rows here mean that the cancelled removal did not linger in it.
        const auto cached = agenda->Data().NajemneDefinice();
        EXPECT_EQ(cached->Item(1)->Polozky().PocetPlatnych(), 2);

        // Rename: the same name stores nothing; another one is stored.
        kvrtest::prompt().input(QStringLiteral(" Byt standard"));
        w->RenameItem();
        kvrtest::prompt().input(QStringLiteral("Byt"));
        w->RenameItem();
        EXPECT_EQ(w->lstSkupiny()->item(0)->text(), "Byt");
        EXPECT_EQ(rows("Parent Is Null AND Nazev = 'Byt'"), 1);

        // A copy is stored before its editor opens; Storno there keeps it.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        kvrtest::prompt().input(QStringLiteral("Atelier"));
        WhenModal<frmNajemneDefinice>([](frmNajemneDefinice* e) {
            EXPECT_EQ(e->lvwPolozky()->topLevelItemCount(), 2);
            e->close();
            // Style 2 marks a dialog left without OK, here through close().
            EXPECT_EQ(e->CloseStyle(), 2);
        });
        w->CopyItem();
        EXPECT_TRUE(kvrtest::prompt().texts().contains("Vytvořit kopii šablony předpisu: \"Byt\"?"));
        ASSERT_EQ(w->lstSkupiny()->count(), 2);
        // The list is ordered by name, so "Atelier" comes before "Byt" although it was added
        // later.
        EXPECT_EQ(w->lstSkupiny()->item(0)->text(), "Atelier");
        // Two templates with two rows each: 2 × (1 + 2) = 6 rows in the table.
        EXPECT_EQ(rows(), 6);

        // Removing the copy takes its rows along.
        w->lstSkupiny()->setCurrentRow(0);
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdRemove()->click();
        EXPECT_EQ(w->lstSkupiny()->count(), 1);
        // Nothing is selected after the removal, even though "Byt" is still in the list, so Remove
        // is disabled.
        EXPECT_FALSE(w->cmdRemove()->isEnabled());
        EXPECT_EQ(rows(), 3);
        // The menu command below waits for this window; leaving it open would keep the test from
        // going on.
        w->reject();
    });
    window->RunMenuCommand(QStringLiteral("mnuNajemneSablony"));
    EXPECT_TRUE(opened);
    EXPECT_FALSE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));
}

// On a data file that can only be read a template is shown, never stored: a new one, a rename,
// a copy and a removal are refused before anything is asked; a template opens for reading,
// told once, and its rows open for reading too, neither moved nor removed.
TEST_F(RentTemplates, OnAFileThatCanOnlyBeReadATemplateOpensForReadingAndNothingIsStored)
{
    // Stored while the file can still be written; after the reopening below there would be no way
    // to prepare it.
    sablona("Byt", {{"Nájem", 500}, {"Voda", 200}});
    const int stored = rows();
    // Gives back the text of the refusal, which the checks below expect word for word.
    const QString readOnly = reopenReadOnly();
    bool opened = false;
    WhenModal<frmNajemneSablony>([&](frmNajemneSablony* w) {
        opened = true;
        w->lstSkupiny()->setCurrentRow(0);
        // The four ways to change something from the list window. The name goes into the trace, so
        // a failure tells which of them it was.
        const std::pair<const char*, std::function<void()>> writes[] = {{"cmdAdd", [w] { w->cmdAdd()->click(); }},
                                                                        {"RenameItem", [w] { w->RenameItem(); }},
                                                                        {"CopyItem", [w] { w->CopyItem(); }},
                                                                        {"cmdRemove", [w] { w->cmdRemove()->click(); }}};
        for (const auto& [name, write] : writes) {
            SCOPED_TRACE(name);
            kvrtest::prompt().clear();
            // A Yes and a name are ready although neither should be used. If one of the actions
            // did ask, it would get what it needs to store something, and the count at the end
            // would show it.
            kvrtest::prompt().answer(prompt::Answer::Yes);
            kvrtest::prompt().input(QStringLiteral("Jiná"));
            // The list window is itself an open dialog, so the condition leaves it out and looks
            // for another one.
            EXPECT_FALSE(systemdbtest::OpensADialog(write, [w](QWidget* d) { return d != w; }));
            EXPECT_EQ(shown(), QStringList{readOnly});
        }
        // Drops the answers and the name that the refused actions left unused, as well as the last
        // message.
        kvrtest::prompt().clear();
        bool editor = false;
        WhenModal<frmNajemneDefinice>([&](frmNajemneDefinice* e) {
            editor = true;
            EXPECT_EQ(shown(), QStringList{readOnly});
            TemplateClickRow(e->lvwPolozky(), 1);
            persontest::ExpectShownForReading(e);
            bool item = false;
            WhenModal<frmNajemnePolozkaItem>([&](frmNajemnePolozkaItem* i) {
                item = true;
                persontest::ExpectShownForReading(i);
                i->findChild<QPushButton*>("cmdStorno")->click();
            });
            // Opens the item by double click on the row, the way that remains for looking at it
            // when the editor is only for reading.
            QTest::mouseDClick(e->lvwPolozky()->viewport(), Qt::LeftButton, {},
                               e->lvwPolozky()->visualItemRect(e->lvwPolozky()->topLevelItem(1)).center());
            EXPECT_TRUE(item);
            // Still a single message: it came with the editor, and opening an item from there does
            // not repeat it.
            EXPECT_EQ(shown(), QStringList{readOnly});
            e->cmdStorno()->click();
        });
        w->cmdEdit()->click();
        EXPECT_TRUE(editor);
        w->reject();
    });
    window->RunMenuCommand(QStringLiteral("mnuNajemneSablony"));
    EXPECT_TRUE(opened);
    // The number of rows equals the one taken before the file was reopened, so neither the refused
    // actions nor the visit to the editor stored anything.
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(rows("Parent Is Null AND Nazev = 'Byt'"), 1);
}

TEST_F(RentTemplates, FillingFromATemplateAppendsCopiesWithTheAmountsTaken)
{
    sablona("Dům", {{"Správa", 50}});
    sablona("Byt", {{"Nájem", 500}, {"Voda", 200}});
    auto z = zaznam();
    auto d = dialog(z);
    // A row entered by hand comes first, so that the result can show the template rows added after
    // it and not in its place.
    TemplateAdd(d->cmdAdd(), "Úklid", "30");

    WhenModal<frmNajemneDlgVzor>([](frmNajemneDlgVzor* v) {
        EXPECT_FALSE(v->cmdOK()->isEnabled());
        // A wrong count has to close the dialog before leaving the handler, otherwise the click on
        // the template button would keep waiting. The collected messages go into the failure to
        // tell why nothing was offered.
        if (v->cboSablona()->count() != 2) {
            ADD_FAILURE() << "no templates offered " << kvrtest::prompt().texts().join("|").toStdString();
            v->reject();
            return;
        }
        // "Byt" comes first although "Dům" was stored before it: the box is ordered by name.
        EXPECT_EQ(v->cboSablona()->itemText(0), "Byt");
        v->cboSablona()->setCurrentIndex(0);
        EXPECT_TRUE(v->cmdOK()->isEnabled());
        EXPECT_EQ(TemplateRows(v->lvwSlozky(), 0), (QStringList{"Nájem", "Voda"}));
        // Choosing a template also puts its first row into the amount box, ready to be changed.
        EXPECT_EQ(v->lblPopis()->text(), "Nájem");
        EXPECT_EQ(v->txtHodnota()->text(), "500,00");
        v->txtHodnota()->setFocus();
        v->txtHodnota()->clear();
        // The box drops the x while typing, so "6x00" leaves 600. Return then takes the amount and
        // moves on to the next row.
        QTest::keyClicks(v->txtHodnota(), "6x00");   // letters are refused
        QTest::keyClick(v->txtHodnota(), Qt::Key_Return);
        EXPECT_EQ(v->lblPopis()->text(), "Voda");
        // setText goes past the filter for keys, so this text does reach the check that Return
        // makes.
        v->txtHodnota()->setText("--");   // no number: refused, the clerk stays on the row
        QTest::keyClick(v->txtHodnota(), Qt::Key_Return);
        EXPECT_EQ(v->lblPopis()->text(), "Voda");
        EXPECT_EQ(kvrtest::prompt().texts().size(), 1);
        v->txtHodnota()->setText("200,00");
        EXPECT_EQ(TemplateRows(v->lvwSlozky(), 1), (QStringList{"600,00", "200,00"}));
        v->cmdOK()->click();
    });
    d->cmdSablona()->click();
    EXPECT_EQ(TemplateRows(d->lvwPolozky(), 0), (QStringList{"Úklid", "Nájem", "Voda"}));
    EXPECT_EQ(TemplateRows(d->lvwPolozky(), 1), (QStringList{"30,00", "600,00", "200,00"}));
    // The copied rows continue the numbering of the record: "Úklid" is 1, "Nájem" 2 and "Voda" 3.
    EXPECT_EQ(z->Slozky()->ItemByPoradi(3)->Nazev(), "Voda");
    // 30 + 600 + 200 = 830, with the amount changed in the template dialog and not the 500 of the
    // template.
    EXPECT_EQ(d->lblSoucet()->text(), "830,00 Kč");
    // The template keeps its amounts.
    EXPECT_EQ(agenda->Data().NajemneDefinice()->Item(1)->Polozky().ItemByPoradi(1)->Castka(), vb::Currency(500));

    // A cancelled template dialog adds nothing.
    WhenModal<frmNajemneDlgVzor>([](frmNajemneDlgVzor* v) {
        v->cboSablona()->setCurrentIndex(1);
        v->reject();
    });
    d->cmdSablona()->click();
    // Still the three rows from before; choosing the other template and leaving by reject() has no
    // effect on the record.
    EXPECT_EQ(d->lvwPolozky()->topLevelItemCount(), 3);
}

TEST_F(RentTemplates, ATypedTemplateAmountIsTakenByOkAndByAnotherRowAndANonAmountIsRefused)
{
    sablona("Byt", {{"Nájem", 500}, {"Voda", 200}, {"Úklid", 30}});
    auto z = zaznam();
    auto d = dialog(z);
    WhenModal<frmNajemneDlgVzor>([](frmNajemneDlgVzor* v) {
        v->cboSablona()->setCurrentIndex(0);
        // A click on another row takes what was typed over the amount.
        v->txtHodnota()->setText("650");
        TemplateClickRow(v->lvwSlozky(), 1);
        EXPECT_EQ(v->lblPopis()->text(), "Voda");
        // Three kinds of text that are no amount: two decimal commas, three decimal places and
        // letters. The second has a message of its own, so the cases compare a part of the text
        // and not just the refusal.
        const struct {
            const char* typed;
            const char* refusal;   // part of the message, empty when taken
        } cases[] = {{"1,2,3", "platnou částku"}, {"99,999", "dvě desetinná místa"}, {"abc", "platnou částku"}};
        for (const auto& c : cases) {
            kvrtest::prompt().clear();
            v->txtHodnota()->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(v->txtHodnota(), Qt::Key_Return);
            EXPECT_EQ(v->lblPopis()->text(), "Voda") << c.typed;
            // Asserted because first() below needs at least one message.
            ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << c.typed;
            EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QString::fromUtf8(c.refusal))) << c.typed;
        }
        // A refused text keeps the clerk on the row when another is clicked, and OK stays.
        kvrtest::prompt().clear();
        TemplateClickRow(v->lvwSlozky(), 2);
        EXPECT_EQ(v->lblPopis()->text(), "Voda");
        // The click on the third row is undone: both the label and the selection stay on "Voda",
        // so the typed text and the marked row still belong together.
        EXPECT_EQ(v->lvwSlozky()->currentItem(), v->lvwSlozky()->topLevelItem(1));
        v->cmdOK()->click();
        EXPECT_TRUE(v->isVisible());
        // One message for the refused click and one for the refused OK.
        EXPECT_EQ(kvrtest::prompt().texts().size(), 2);
        // OK takes the amount typed last.
        v->txtHodnota()->setText("210,50");
        v->cmdOK()->click();
    });
    d->cmdSablona()->click();
    // The three amounts arrived in three ways: 650 through the click on another row, 210,50
    // through OK, and 30 untouched from the template.
    EXPECT_EQ(TemplateRows(d->lvwPolozky(), 1), (QStringList{"650,00", "210,50", "30,00"}));
}

// The dialog's total is the first month's prescription: the equipment rent of the month and the
// residents on its last day, per person to tenths, as the run prescribes them.
TEST_F(RentTemplates, TheDialogsTotalIsWhatTheRunPrescribesForTheFirstMonth)
{
    const int byt = id["Byt 1"];
    // Dates between # signs are read month first, so #01/14/2027# is 14 January. Three residents
    // are recorded up to that day and four from the next, which makes the first and the last day
    // of the month differ. The array hides the fixture's rows() in this test.
    const QString rows[] = {
        "INSERT INTO NajemZakladni (RowGUID, Pasport, PlatiOd, Najem, NajemVybaveni) VALUES ('{B1}', %1, #01/01/2026#, 3000, 0)",
        "INSERT INTO VybaveniBytu (RowGUID, Pasport, PlatiOd, Najemne) VALUES ('{V1}', %1, #01/01/2026#, 150)",
        "INSERT INTO PocetObyvatel (RowGUID, Pasport, PlatiOd, PlatiDo, PocetObyvatel) VALUES ('{P1}', %1, #01/01/2026#, "
        "#01/14/2027#, 3)",
        "INSERT INTO PocetObyvatel (RowGUID, Pasport, PlatiOd, PocetObyvatel) VALUES ('{P2}', %1, #01/15/2027#, 4)"};
    for (const QString& row : rows)
        ASSERT_TRUE(execute(row.arg(byt))) << row.toStdString();
    auto zakladni = std::make_shared<cNajemZakladni>();
    zakladni->setConnection(agenda->DataDBConnection());
    zakladni->setPasport(byt);
    ASSERT_TRUE(zakladni->LoadData(0));
    auto vybaveni = std::make_shared<cVybaveniBytu>();
    vybaveni->setConnection(agenda->DataDBConnection());
    vybaveni->setPasport(byt);
    ASSERT_TRUE(vybaveni->LoadData(0));
    // The equipment is attached to the base rent, and the dialog reaches it from there; it is
    // never handed to the dialog directly.
    zakladni->setVybaveniBytu(vybaveni);
    auto obyvatele = std::make_shared<cPocetObyvatel>();
    obyvatele->setConnection(agenda->DataDBConnection());
    obyvatele->setPasport(byt);
    ASSERT_TRUE(obyvatele->LoadData(0));

    auto z = zaznam();
    z->setZakladni(true);
    z->setJednotkove(true);
    // "Vodné" is counted per person and "Správa" once. "Vybavení" is marked as equipment, so its
    // own 999 must not appear in the total; the rent of the equipment for the month takes its
    // place.
    const struct {
        const char* nazev;
        const char* castka;
        bool jednotkove;
        bool vybaveni;
    } slozky[] = {{"Vodné", "120,25", true, false}, {"Správa", "100", false, false}, {"Vybavení", "999", false, true}};
    int poradi = 0;
    for (const auto& s : slozky) {
        auto row = z->Slozky()->CreateItem(QStringLiteral("2%1").arg(++poradi), s.jednotkove);
        row->setNazev(QString::fromUtf8(s.nazev));
        row->setPoradi(poradi);
        // fromText gives an optional, and the star takes its value unchecked. This holds because
        // the texts in the table above are valid amounts.
        row->setCastka(*vb::Currency::fromText(QString::fromUtf8(s.castka)));
        row->setVybaveniBytu(s.vybaveni);
        z->Slozky()->Add(row, row->Key(), true);
    }
    auto d = std::make_unique<frmNajemneDlg>(*agenda, app.SIPOKody(), window.get());
    d->setNajemZakladni(zakladni);
    d->setPocetObyvatel(obyvatele);
    d->setItem(z);
    d->txtDatum(0)->setText(QStringLiteral("1.1.2027"));
    // Setting the text does not by itself count as leaving the box. The signal is sent by hand so
    // that the persons and the total are worked out for the new date.
    Q_EMIT d->txtDatum(0)->editingFinished();
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblOsoby"))->text(), QStringLiteral("osoby: 4,0"));
    // 3 000 + 120,25 × 4 persons of 31.1.2027 + 100 + the month's equipment 150.
    EXPECT_EQ(d->lblSoucet()->text(), QStringLiteral("3\u00A0731,00 Kč"));
}

TEST_F(RentTemplates, TheSipoBoxTakesOnlyACodeInUse)
{
    auto d = dialog(zaznam(), true);
    // The SIPO box belongs to the base rent, so that has to be ticked before a code can be
    // entered.
    d->chkZakladni()->setChecked(true);
    EXPECT_TRUE(d->cboSIPO()->isEnabled());
    EXPECT_FALSE(d->dcboZelor()->isEnabled());   // no link: no pickers
    // A part of the name is enough and case does not matter, so "VODY" finds 103; a question mark
    // stands for one character, so "1?3" finds it too. "Služby" is the name of 102, which is out
    // of use, and is refused even though 103 contains the word. An empty box is accepted.
    const struct {
        const char* typed;
        bool ok;
        const char* shown;
    } cases[] = {{"", true, ""}, {"VODY", true, "103 Služby vody"}, {"1?3", true, "103 Služby vody"},
                 {"Služby", false, "Služby"}, {"xyz", false, "xyz"}};
    for (const auto& c : cases) {
        kvrtest::prompt().clear();
        // Drops the entry chosen by the previous case, so that each text is judged alone. A
        // refused text stays in the box for correction.
        d->cboSIPO()->setCurrentIndex(-1);
        d->cboSIPO()->setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(d->cboSIPO_Validate(), c.ok) << c.typed;
        EXPECT_EQ(d->cboSIPO()->currentText(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(kvrtest::prompt().texts(), c.ok ? QStringList() : QStringList{"Musí být zadán platný kód SIPO !"}) << c.typed;
    }
}

TEST_F(RentTemplates, ZelorPickersCheckWhatIsTypedAndStoreTheBoundValues)
{
    const QString file = kvrtest::path("Zelor.mdb");
    ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(file));
    // The source and the switch have to be set before the dialog is built, since it joins the
    // accounting data while being set up.
    agenda->ZelorData().setSource(0, file);
    setting("ZELORJOIN", true);
    auto z = zaznam();
    auto d = dialog(z, true);
    // An open dialog counts as one member of the connector; the count falls back to 0 when the
    // dialog is destroyed at the end.
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 1);
    EXPECT_FALSE(d->dcboZelor()->isEnabled());
    d->chkZakladni()->setChecked(true);
    EXPECT_TRUE(d->dcboZelor()->isEnabled());
    EXPECT_TRUE(d->lblZelor()->isEnabled());
    d->dcboZelor()->setEditText("zzz");
    EXPECT_FALSE(d->dcboZelor_Validate());
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zadán platný účet osnovy !");
    const QString first = d->dcboZelor()->itemText(0);
    // Three leading characters are enough: the check finds the entry and completes the box to its
    // full text.
    d->dcboZelor()->setEditText(first.left(3));
    EXPECT_TRUE(d->dcboZelor_Validate());
    EXPECT_EQ(d->dcboZelor()->currentText(), first);
    // A lone asterisk is refused here and does not pass as a pattern that fits any code.
    d->dcboOsvobozeni()->setEditText("*");
    EXPECT_FALSE(d->dcboOsvobozeni_Validate());
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zvolen existující kód osvobození !");
    d->dcboOsvobozeni()->setEditText("2");
    EXPECT_TRUE(d->dcboOsvobozeni_Validate());
    d->txtDatum(0)->setText("1.1.2025");
    d->findChild<QPushButton*>("cmdOK")->click();
    ASSERT_EQ(d->CloseStyle(), 1);
    EXPECT_TRUE(z->Zakladni());
    // The record gets the account alone, the part of the entry before its first space, and not the
    // description shown with it.
    EXPECT_EQ(z->ZakladniUcet(), first.section(' ', 0, 0));
    EXPECT_EQ(z->Osvobozeni(), 2);
    d.reset();
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
}

TEST_F(RentTemplates, DoubleAccountsAreCodesOfTheChartOrTheStoredText)
{
    setting("DOUBLEJOIN", true);
    auto z = zaznam();
    // Eight characters, an account that is not in the chart given below, so the dialog has to show
    // the stored text itself.
    z->setZakladniUcet("ABCDEFGH");
    auto d = std::make_unique<frmNajemneDlg>(*agenda, app.SIPOKody(), window.get());
    d->setNajemZakladni(std::make_shared<cNajemZakladni>());
    DoubleRows pole(2, 1);
    pole.addRow({"604", "Tržby za nájem"});
    // The chart is handed over before the record, so the box already has its entries when the
    // stored account is looked up.
    d->OsnovaDouble(1, pole);
    d->setItem(z);
    EXPECT_EQ(d->lblZelor()->text(), "Účet DOUBLE:");
    // isHidden is asked because this dialog is never shown: isVisible would be false for both
    // boxes and could not tell them apart.
    EXPECT_FALSE(d->cboUcet()->isHidden());
    EXPECT_TRUE(d->dcboZelor()->isHidden());
    EXPECT_EQ(d->cboUcet()->currentText(), "ABCDEFGH");
    d->txtDatum(0)->setText("1.1.2025");
    d->findChild<QPushButton*>("cmdOK")->click();
    // The text is shown whole but stored with at most six characters, so ABCDEFGH becomes ABCDEF
    // on OK.
    EXPECT_EQ(z->ZakladniUcet(), "ABCDEF");
}

TEST_F(RentTemplates, TheCalendarWritesIntoItsBoxAndTheDialogKeepsItsPlace)
{
    auto d = dialog(zaznam());
    d->show();
    // The focus and the positions checked below need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    d->txtDatum(0)->setText("15.3.2024");
    d->cmdPlati(0)->click();
    ASSERT_TRUE(d->MonthView()->isVisible());
    EXPECT_EQ(d->MonthView()->selectedDate(), QDate(2024, 3, 15));
    // The box is mapped to the coordinates of the dialog first, as its own position is relative to
    // its direct parent.
    EXPECT_GT(d->MonthView()->y(), d->txtDatum(0)->mapTo(d.get(), QPoint(0, 0)).y());
    // The key goes to whatever has the focus, as from a keyboard. It must close the calendar
    // alone; a plain QDialog would take Escape as a rejection and close as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d->MonthView()->isVisible());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtDatum(0)->Text(), "15.3.2024");

    // A modified Down opens it from the start date; a date taken goes back to the box.
    d->txtDatum(0)->setFocus();
    QTest::keyClick(d->txtDatum(0), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(d->MonthView()->isVisible());
    // An activated date is written and closes the calendar, while a date only clicked, as below,
    // is written and leaves it open.
    emit d->MonthView()->activated(QDate(2024, 4, 1));
    EXPECT_FALSE(d->MonthView()->isVisible());
    EXPECT_EQ(d->txtDatum(0)->Text(), "1.4.2024");
    d->cmdPlati(1)->click();
    emit d->MonthView()->clicked(QDate(2024, 12, 31));
    EXPECT_TRUE(d->MonthView()->isVisible());
    EXPECT_EQ(d->txtDatum(1)->Text(), "31.12.2024");

    // The place is kept; one left of the main window is centred.
    d->move(window->x() + 40, window->y() + 50);
    d->reject();
    const QString forms = QStringLiteral("Software\\Tomvik\\KVR\\Forms");
    // The place is kept in twips and not in pixels, so the expected value goes through the same
    // conversion. It is written when the dialog is left, here by reject().
    EXPECT_EQ(modAPI::GetRegSetting(forms, "NajemneDlgLeft").toInt(), twips::fromPixels(window->x() + 40));
    auto again = dialog(zaznam());
    EXPECT_EQ(again->pos(), QPoint(window->x() + 40, window->y() + 50));
    // A stored place 300 twips to the left of the main window, which is 20 pixels at 96 dpi. The
    // next dialog must not open there.
    modAPI::SaveRegValue(forms, "NajemneDlgLeft", twips::fromPixels(window->x()) - 300, modAPI::REG_DWORD);
    auto centred = dialog(zaznam());
    EXPECT_NE(centred->x(), window->x() - twips::toPixels(300));
}

TEST_F(RentTemplates, WithZelorAndPohodaThePickersArePohodasAndBothConnectorsAreLeft)
{
    const QString zelor = kvrtest::path("Zelor.mdb");
    const QString pohoda = kvrtest::path("Pohoda.mdb");
    const QString ini = kvrtest::path("pohoda.ini");
    ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(zelor));
    ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(pohoda));
    ASSERT_TRUE(kvrfixtures::WritePohodaIni(ini, kvrfixtures::PohodaIni::Access2000, pohoda));
    // Both sources are set up before the switches are turned on and before a dialog is built,
    // because the dialog joins both connectors.
    agenda->ZelorData().setSource(0, zelor);
    agenda->PohodaData().setIniFile(ini);
    agenda->PohodaData().setDataFile(pohoda);
    setting("ZELORJOIN", true);
    setting("POHODAJOIN", true);
    // Done twice, so that the second round shows the connectors can be joined again after the
    // first dialog has left them.
    for (int opening = 0; opening < 2; ++opening) {
        kvrtest::prompt().clear();
        auto z = zaznam();
        // A value other than 0, so that the 0 found after OK must come from the emptied picker.
        z->setOsvobozeni(12);
        auto d = dialog(z, true);
        EXPECT_EQ(agenda->ZelorData().MembersCount(), 1);
        EXPECT_EQ(agenda->PohodaData().MembersCount(), 1);
        // With both links on, the captions and the entries are those of Pohoda, although Zelor has
        // been joined too.
        EXPECT_EQ(d->lblZelor()->text(), "Účet Pohoda");
        EXPECT_EQ(d->lblOsvobozeni()->text(), "Členění DPH");
        EXPECT_EQ(d->dcboOsvobozeni()->itemText(0), "UD Plnění");
        d->chkZakladni()->setChecked(true);
        d->dcboOsvobozeni()->setEditText("PD");
        EXPECT_FALSE(d->dcboOsvobozeni_Validate());
        EXPECT_EQ(kvrtest::prompt().shown().back().title, "Účetnictví POHODA");
        // An emptied picker stores 0.
        d->dcboOsvobozeni()->setCurrentIndex(-1);
        d->dcboOsvobozeni()->setEditText(QString());
        d->txtDatum(0)->setText("1.1.2025");
        d->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(z->Osvobozeni(), 0);
        // The one message is that for "PD". The emptied picker passes OK without a word.
        EXPECT_TRUE(kvrtest::prompt().texts().size() == 1);
        // Destroying the dialog is what leaves the connectors, so the counts are read only after
        // it.
        d.reset();
        EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
        EXPECT_EQ(agenda->PohodaData().MembersCount(), 0);
    }
}
