// The person register and the person card on the sample agenda, driven as a clerk drives them.
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cFindDialog.h"
#include "KVRZaklad/persons/cRodneCislo.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include <algorithm>

namespace persontest {

namespace {

using kvrtest::kNotAvailable;

QStringList Shown()
{
    // Texts told since the log was last cleared. Tests that check one step clear it just before,
    // so that earlier messages don't count.
    return kvrtest::prompt().texts();
}

QString LastTitle()
{
    // Title of the latest message, or an empty string when nothing was shown, so a comparison
    // fails cleanly without reading past the end.
    const auto& shown = kvrtest::prompt().shown();
    return shown.empty() ? QString() : shown.back().title;
}

// Notes the help topic in force when a question is asked.
class TopicPrompt : public ScriptedPrompt {
public:
    prompt::Answer msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon icon, const QString& title,
                          int defaultButton) override
    {
        // Read before the question is answered, because the topic is in force only while the
        // question is open; after it the topic is 0 again, as the delete test checks.
        topics << prompt::helpTopic();
        return ScriptedPrompt::msgBox(text, buttons, icon, title, defaultButton);
    }
    // One entry for each question asked, in the same order as the texts.
    QList<int> topics;
};

// A card that re-reads its payers on one kind of the agenda's change notices, as a payment card
// does on the person's.
class PaymentCard : public QWidget {
    Q_OBJECT
public:
    PaymentCard(cAgenda& Agenda, enmZmena Druh)
    {
        // Subscribes to one kind of change. Notices of other kinds must not arrive here, which the
        // test with two such cards uses.
        Agenda.Zmeny().Sleduj(Druh, this, [this](qint32 ID, qint32) { RefreshNajemnik(ID); });
    }
    void RefreshNajemnik(qint32 ID) { refreshed << ID; }
    // Keeps the persons in the order of arrival with repeats, so a notice sent twice would show as
    // two entries.
    QList<qint32> refreshed;
};

} // namespace

// Fixture for tests that open the register themselves, so that a test can first change the data
// file, log in or take a command away. Expected values come from queries on the data file, not
// from fixed figures.
class PersonRegisterWindow : public PersonRegister {
protected:
    frmNajemnici* open()
    {
        // The framework's fatal checks can't be used in a function that returns a value, so the
        // tests repeat the check with ASSERT_TRUE before they use the pointer.
        frmNajemnici* list = openRegister();
        EXPECT_TRUE(list);
        return list;
    }
    // Makes the person the register's current row, as a click on its row does.
    void stand(frmNajemnici* list, int id)
    {
        // Begins at the first row so that the forward search sees the whole list. A person not
        // found leaves the list past its end, which fails here with the ID; that ends this helper
        // and not the calling test.
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(id), 0, 1);
        ASSERT_FALSE(list->rsADO()->isEOF()) << id;
    }
    int rows(frmNajemnici* list) const { return list->dgdNajemnici()->model()->rowCount(); }
    int tenant() const
    {
        // A person with a tenancy that has no end date. The smallest ID makes the choice the same
        // in every run.
        return scalar(QStringLiteral("SELECT Min(Najemnik) FROM Najemce WHERE PlatiDo Is Null")).toInt();
    }
    int unreferenced() const
    {
        // A person with no tenancy, prescription or received payment. Null is left out of the last
        // two lists because NOT IN against a list with a Null is true for nobody. If there is no
        // such person the result is 0, so callers check that it is greater than 0.
        return scalar(QStringLiteral("SELECT ID FROM Najemnici WHERE ID Not In (SELECT Najemnik FROM Najemce)"
                                     " AND ID Not In (SELECT Najemnik FROM Predpisy WHERE Najemnik Is Not Null)"
                                     " AND ID Not In (SELECT NajemnikID FROM PrijatePlatby WHERE NajemnikID Is Not Null)"))
            .toInt();
    }
};

TEST_F(PersonRegisterWindow, MenuAndToolbarOpenOneRegister)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Osoby"));
    const int persons = scalar(QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt();
    // Makes sure that the sample has enough persons for the counts to mean something.
    EXPECT_GT(persons, 10);
    EXPECT_EQ(rows(list), persons);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(persons));
    // The co-operative's data file shows the member numbers.
    EXPECT_EQ(list->FindColumnCount(), 6);
    EXPECT_EQ(list->FindColumnCaption(5), QStringLiteral("Členské číslo"));
    EXPECT_TRUE(window->ToolButton(QStringLiteral("FIND"))->isEnabled());
    // A second request has to bring the open register forward and not add a window.
    window->ToolbarClick(QStringLiteral("NAJEMNICI"));
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(window->ActiveChild(), list);
    // The register answers NotHandled for these two, which tells the main window that the command
    // is not its own.
    EXPECT_EQ(list->MainFormAction(QStringLiteral("SAVE")), MainFormChild::NotHandled);
    EXPECT_EQ(list->MainFormAction(QStringLiteral("SORTASC")), MainFormChild::NotHandled);
    window->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    // After closing, the same button has to build a new register and not reach for the closed one.
    window->ToolbarClick(QStringLiteral("NAJEMNICI"));
    EXPECT_TRUE(qobject_cast<frmNajemnici*>(window->ActiveChild()));
}

TEST_F(PersonRegisterWindow, NextPastTheLastRowLeavesNoCurrentRow)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    list->findChild<QToolButton*>(QStringLiteral("cmdLast"))->click();
    // Goes one step past the end. The list then has no current row, so editing and deleting have
    // nothing to work on and their buttons go grey.
    list->findChild<QToolButton*>(QStringLiteral("cmdNext"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("žádný záznam"));
    EXPECT_FALSE(list->Button(QStringLiteral("EDIT"))->isEnabled());
    EXPECT_FALSE(list->Button(QStringLiteral("DELETE"))->isEnabled());
    // The menu command can be run in spite of the grey button, so it has to stop by itself, before
    // any question.
    window->RunMenuCommand(QStringLiteral("mnuTableDelete"));
    EXPECT_TRUE(Shown().isEmpty());
    // One step back from past the end is the last row; with 20 persons the line reads "Záznam: 20
    // / 20".
    list->findChild<QToolButton*>(QStringLiteral("cmdPrevious"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: %1 / %1").arg(rows(list)));
}

TEST_F(PersonRegisterWindow, NewPersonChecksItsFieldsInOrderAndKeepsWhatWasTyped)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int persons = rows(list);
    // Member numbers are turned into numbers before the greatest is taken. Compared as text, "9"
    // would come after "10".
    const QString greatest = scalar(QStringLiteral("SELECT Max(Val(ClenskeCislo)) FROM Najemnici")).toString();
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    // The new card has a fixed key, which is why there can be just one at a time and a second
    // request finds it.
    EXPECT_EQ(card->MultiFormID(), QStringLiteral("NajemniNEW"));
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Osoba - nový záznam"));
    EXPECT_TRUE(card->txtRCICO()->text().isEmpty()) << "no birth number in advance";
    EXPECT_EQ(card->cboDruhClenstvi()->currentText(), QStringLiteral("bydlící"));
    // The card proposes the greatest member number plus one.
    EXPECT_EQ(card->txtClenskeCislo()->Text(), QString::number(greatest.toInt() + 1));
    // The card starts as one for a natural person, so the firm's name and tax number are closed.
    EXPECT_TRUE(card->txtPrijmeni()->isEnabled());
    EXPECT_FALSE(card->txtObchJmeno()->isEnabled());
    EXPECT_FALSE(card->txtDIC()->isEnabled());
    EXPECT_TRUE(card->txtAdresa(0)->text().isEmpty());
    // F5 again brings the same card forward.
    list->HotKeyF5();
    EXPECT_EQ(activeCard(), card);

    // Each attempt to save stops at the first missing item: surname, first name, number, and then
    // the firm's name after the switch to a firm. Four attempts therefore give exactly four
    // messages, compared together below.
    EXPECT_FALSE(card->cmdOK_Click());
    card->txtPrijmeni()->setText(QStringLiteral("Zkušební"));
    EXPECT_FALSE(card->cmdOK_Click());
    card->txtJmeno()->setText(QStringLiteral("Karel"));
    card->txtRCICO()->clear();
    card->txtAdresa(0)->setText(QStringLiteral("Nová"));
    card->txtAdresa(1)->setText(QStringLiteral("12"));
    card->txtAdresa(3)->setText(QStringLiteral("Brno"));
    card->txtAdresa(4)->setText(QStringLiteral("60200"));
    EXPECT_FALSE(card->cmdOK_Click());
    card->optNajemce(1)->click();
    // A number that passes the check: 8001011238 is 11 times 727364658 and starts with the date 1
    // January 1980. The attempt is refused for the missing firm's name alone.
    card->txtRCICO()->setText(QStringLiteral("8001011238"));
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(Shown(), (QStringList{"Musí být uvedeno příjmení osoby !", "Musí být uvedeno jméno osoby !",
                                    "Musí být uvedeno rodné číslo nebo IČO osoby !",
                                    "Musí být uvedeno obchodní jméno právnické osoby !"}));
    EXPECT_EQ(LastTitle(), QStringLiteral("Osoba"));
    // The refused card stays on its first tab, where the missing fields are, and keeps what was
    // typed.
    EXPECT_EQ(card->tsNajemnik()->currentIndex(), 0);
    EXPECT_EQ(card->txtPrijmeni()->text(), QStringLiteral("Zkušební"));
    EXPECT_EQ(card->txtAdresa(3)->text(), QStringLiteral("Brno"));

    // Back to a natural person: the surname and first name typed before are still there, so the
    // card can now be saved without any more typing.
    card->optNajemce(0)->click();
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Osoba - Zkušební Karel 8001011238"));
    ASSERT_TRUE(card->cmdOK_Click());
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("NajemniNEW")));
    // The list takes in the new person and stands on that row, from which the ID is read.
    EXPECT_EQ(rows(list), persons + 1);
    EXPECT_EQ(current(list, QStringLiteral("Nazev")).toString(), QStringLiteral("Zkušební Karel"));
    const int id = current(list, QStringLiteral("ID")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TypPoplatnika FROM Najemnici WHERE ID = ?"), {id}).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DruhClenstvi FROM Najemnici WHERE ID = ?"), {id}).toInt(), 1);
    // A box left empty is stored as Null and not as empty text.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Titul FROM Najemnici WHERE ID = ?"), {id}).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Len(RowGUID) FROM Najemnici WHERE ID = ?"), {id}).toInt(), 32);
    // The query joins the street and the house number, typed in two separate boxes.
    EXPECT_EQ(scalar(QStringLiteral("SELECT UliceFull FROM sqlNajemnici2 WHERE ID = ?"), {id}).toString(),
              QStringLiteral("Nová 12"));

    // The next new card starts with the address just confirmed; then the saved one reopens.
    list->HotKeyF5();
    ASSERT_TRUE(activeCard());
    EXPECT_EQ(activeCard()->txtAdresa(3)->text(), QStringLiteral("Brno"));
    // The number just used counts already, so the proposal is now the first greatest number plus
    // two.
    EXPECT_EQ(activeCard()->txtClenskeCislo()->Text(), QString::number(greatest.toInt() + 2));
    activeCard()->cmdStorno()->click();
    QApplication::processEvents();
    // Cancelling the second card has left the list on the person stored before, and that card
    // opens under a key made of the person's ID.
    list->HotKeyF3();
    frmNajemniciDlg* again = activeCard();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->MultiFormID(), QStringLiteral("Najemnik%1").arg(id));
    EXPECT_EQ(again->txtPrijmeni()->text(), QStringLiteral("Zkušební"));
    EXPECT_EQ(again->txtAdresa(4)->text(), QStringLiteral("60200"));
}

TEST_F(PersonRegisterWindow, ABirthNumberOrPostcodeThatFailsItsCheckIsToldAsTypedAndRefused)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->txtPrijmeni()->setText(QStringLiteral("Kontrolní"));
    card->txtJmeno()->setText(QStringLiteral("Eva"));
    // Typed over and left, as the box's leaving tells it.
    const auto typeAndLeave = [](QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        emit box->editingFinished();
    };
    const QString jedenact = QStringLiteral("Rodné číslo není dělitelné 11, zkontrolujte jeho číslice!");
    const QString datum = QStringLiteral("Rodné číslo neobsahuje možné datum narození, zkontrolujte jeho prvních šest číslic!");
    const QString psc = QStringLiteral("PSČ musí mít pět číslic (např. 110 00)!");
    // 7852151230 is 11 times 713831930, so the same number ending in 1 leaves a remainder of 1. In
    // 780230/1230 the date would be 30 February; that number is not divisible by 11 either, yet
    // the date is what gets told. The postcode has four digits.
    const struct {
        QLineEdit* box;
        const char* text;
        QString message;
    } faults[] = {
        {card->txtRCICO(), "7852151231", jedenact},
        {card->txtRCICO(), "780230/1230", datum},
        {card->txtAdresa(4), "1100", psc},
    };
    for (const auto& f : faults) {
        kvrtest::prompt().clear();
        typeAndLeave(f.box, QString::fromLatin1(f.text));
        EXPECT_EQ(Shown(), QStringList{f.message}) << f.text;
        kvrtest::prompt().clear();
        // The check is made again on saving, with the same message, so a refused value can't be
        // stored by ignoring the first warning.
        EXPECT_FALSE(card->cmdOK_Click()) << f.text;
        EXPECT_EQ(Shown(), QStringList{f.message}) << f.text;
        EXPECT_EQ(f.box->text(), QString::fromLatin1(f.text)) << "what was typed stays";
        // Puts in a valid value before the next round, otherwise this box's message would turn up
        // in the checks of the following one. In 785215 the month 52 is February with 50 added, as
        // birth numbers of women have it.
        typeAndLeave(f.box, f.box == card->txtRCICO() ? QStringLiteral("785215/1230") : QStringLiteral("110 00"));
    }
    // A firm's company number is no birth number.
    card->optNajemce(1)->click();
    card->txtObchJmeno()->setText(QStringLiteral("Kontrola s.r.o."));
    kvrtest::prompt().clear();
    // The first seven digits weighted 8 down to 2 give 16+35+30+45+24+18+8 = 176, which is 16
    // times 11. A remainder of 0 asks for the check digit 1, so 25596641 passes and 25596640 does
    // not.
    typeAndLeave(card->txtRCICO(), QStringLiteral("25596641"));
    EXPECT_TRUE(Shown().isEmpty());
    // It has its own check digit.
    typeAndLeave(card->txtRCICO(), QStringLiteral("25596640"));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("IČO musí mít osm číslic, poslední je kontrolní (např. 25596641)!")});
    // Returns to a natural person with a valid number, so that the save at the end has nothing to
    // refuse.
    card->optNajemce(0)->click();
    typeAndLeave(card->txtRCICO(), QStringLiteral("785215/1230"));
    // The member's share reads as money.
    card->tsNajemnik()->setCurrentIndex(1);
    card->txtClenskyPodil()->setText(QStringLiteral("12500"));
    // The box puts its value into the form for money when told that the change is complete.
    emit card->txtClenskyPodil()->AfterUpdate();
    EXPECT_EQ(card->txtClenskyPodil()->Text(), QStringLiteral("12 500,00"));
    kvrtest::prompt().clear();
    ASSERT_TRUE(card->cmdOK_Click()) << Shown().join(u'|').toStdString();
    // The formatted text goes back into a plain number on saving: "12 500,00" is stored as 12500.
    // The postcode keeps its space.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ClenskyPodil FROM Najemnici WHERE Prijmeni = 'Kontrolní'")).toDouble(), 12500.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PSC FROM Najemnici WHERE Prijmeni = 'Kontrolní'")).toString(), QStringLiteral("110 00"));
}

// A birth number another person holds already: the card names that person and stores only on
// Ano; a number of zeros, for a person without one, is nobody's.
TEST_F(PersonRegisterWindow, ABirthNumberAnotherPersonHoldsIsNamedAndAskedAbout)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // The first natural person with a number. The order makes the person certain, so the name
    // expected in the question can be read for the same ID.
    const QVariant drzitel = scalar(QStringLiteral("SELECT TOP 1 ID FROM Najemnici WHERE TypPoplatnika = 1 AND RCICO Is Not Null "
                                                   "ORDER BY ID"));
    const QString rc = scalar(QStringLiteral("SELECT RCICO FROM Najemnici WHERE ID = ?"), {drzitel}).toString();
    const QString jmeno = scalar(QStringLiteral("SELECT Prijmeni & ' ' & Jmeno FROM Najemnici WHERE ID = ?"), {drzitel}).toString();
    // Compares the stored text exactly, so a number stored with and without the slash would count
    // as two different ones.
    const auto count = [this](const QString& cislo) {
        return scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE RCICO = ?"), {cislo}).toInt();
    };
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->txtPrijmeni()->setText(QStringLiteral("Dvojnice"));
    card->txtJmeno()->setText(QStringLiteral("Jana"));
    // The holder's number is found although it is written differently. The question quotes it as
    // typed, without the slash.
    card->txtRCICO()->setText(QString(rc).remove(u'/'));   // typed without the slash
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_FALSE(card->cmdOK_Click());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text,
              QStringLiteral("Stejné rodné číslo nebo IČO (%1) má v evidenci již osoba %2.\r\nUložit přesto ?")
                  .arg(QString(rc).remove(u'/'), jmeno));
    EXPECT_EQ(kvrtest::prompt().shown()[0].buttons, prompt::Buttons::YesNo);
    EXPECT_EQ(activeCard(), card);
    // After No the card is still open and nobody has been stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE Prijmeni = 'Dvojnice'")).toInt(), 0);
    // Zeros for a person without a birth number: no question, also for a second such person.
    card->txtRCICO()->setText(cRodneCislo::Neznamo);
    kvrtest::prompt().clear();
    ASSERT_TRUE(card->cmdOK_Click()) << Shown().join(u'|').toStdString();
    QApplication::processEvents();
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    card = activeCard();
    ASSERT_TRUE(card);
    // The clerk learns about the number of zeros from the box's tip.
    EXPECT_TRUE(card->txtRCICO()->toolTip().contains(cRodneCislo::Neznamo));
    card->txtPrijmeni()->setText(QStringLiteral("Dvojník"));
    card->txtJmeno()->setText(QStringLiteral("Jan"));
    card->txtRCICO()->setText(cRodneCislo::Neznamo);
    ASSERT_TRUE(card->cmdOK_Click()) << Shown().join(u'|').toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
    // Exactly the two persons stored here, so the sample itself has nobody with that number.
    EXPECT_EQ(count(cRodneCislo::Neznamo), 2);
    // Ano stores the second holder.
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    card = activeCard();
    ASSERT_TRUE(card);
    card->txtPrijmeni()->setText(QStringLiteral("Dvojnice"));
    card->txtJmeno()->setText(QStringLiteral("Marie"));
    // Given exactly as the first holder has it stored, because the count below compares the text.
    card->txtRCICO()->setText(rc);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    ASSERT_TRUE(card->cmdOK_Click());
    // The first holder and the person just stored on Yes.
    EXPECT_EQ(count(rc), 2);
}

// Tab out of a refused code: the message, then the focus back in the box that was refused.
TEST_F(PersonRegisterWindow, AfterARefusedCodeIsToldTheFocusIsBackInItsBox)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    // The focus can be read only in a window that is shown and active, so both steps are needed
    // before the loop.
    window->show();
    QApplication::setActiveWindow(&*window);
    const struct {
        QLineEdit* box;
        const char* text;
    } faults[] = {{card->txtRCICO(), "7852151231"}, {card->txtAdresa(4), "1100"}};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text);
        f.box->setFocus();
        // Fatal, because without the focus in the box the Tab key below would test nothing.
        ASSERT_EQ(QApplication::focusWidget(), f.box);
        f.box->selectAll();
        QTest::keyClicks(f.box, QString::fromLatin1(f.text));
        kvrtest::prompt().clear();
        // A real key and not a signal sent by hand: the focus leaves, the check refuses the value,
        // and the focus has to come back.
        QTest::keyClick(f.box, Qt::Key_Tab);
        EXPECT_EQ(Shown().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f.box);
        // The whole text is selected, so the next key typed replaces it.
        EXPECT_EQ(f.box->selectedText(), QString::fromLatin1(f.text)) << "ready to be typed over";
    }
}

TEST_F(PersonRegisterWindow, KonecAsksWhileACardHoldsChangesNotSaved)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->HasUnsavedChanges()) << "as loaded";
    // Adds ten characters: a space, "nad", a space and "Lesem". The same ten are cut off at the
    // end of the test.
    card->txtAdresa(3)->setText(card->txtAdresa(3)->text() + QStringLiteral(" nad Lesem"));
    EXPECT_TRUE(card->HasUnsavedChanges());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    window->RunMenuCommand(QStringLiteral("mnuSpravaQuit"));
    ASSERT_EQ(Shown().size(), 1);
    // The message names the card by its window title, so the clerk can see which one holds
    // changes.
    EXPECT_TRUE(Shown().front().startsWith(QStringLiteral("Tyto karty obsahují neuložené změny:\r\n") + card->windowTitle()));
    EXPECT_EQ(LastTitle(), QStringLiteral("Konec"));
    EXPECT_TRUE(window->isVisible()) << "No: the program goes on";
    EXPECT_EQ(activeCard(), card);
    // Back as loaded: nothing to ask.
    card->txtAdresa(3)->setText(card->txtAdresa(3)->text().chopped(10));
    // The card compares its boxes with what was loaded. Typing a change and taking it back
    // therefore leaves nothing to save.
    EXPECT_FALSE(card->HasUnsavedChanges());
}

// Storno, Escape and the close box of a card holding typing ask "Uložit změny?": Storno keeps
// the card with what was typed, Ne drops it, Ano stores the person; nothing typed, nothing asked.
TEST_F(PersonRegisterWindow, ClosingACardWithTypingAsksWhetherToSave)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int persons = rows(list);
    const QString otazka = QStringLiteral("Uložit změny?");
    // Three ways to close a card, run through the same steps, because the question must not depend
    // on which one is used.
    const struct {
        const char* how;
        std::function<void(frmNajemniciDlg*)> close;
    } closings[] = {
        {"Storno", [](frmNajemniciDlg* c) { c->cmdStorno()->click(); }},
        {"Escape", [](frmNajemniciDlg* c) { QTest::keyClick(c->txtPrijmeni(), Qt::Key_Escape); }},
        {"the close box", [](frmNajemniciDlg* c) { c->parentWidget()->close(); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.how);
        // Opens a new card in each round, since the answer No at the end of the round before has
        // closed the last one.
        window->RunMenuCommand(QStringLiteral("mnuTableNew"));
        frmNajemniciDlg* card = activeCard();
        ASSERT_TRUE(card);
        card->txtPrijmeni()->setText(QStringLiteral("Nezapomenutá"));
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        c.close(card);
        QApplication::processEvents();
        EXPECT_EQ(Shown(), QStringList{otazka});
        // Fatal, because the card is used and closed again right after. Cancel must leave the same
        // card open and not a new one.
        ASSERT_EQ(activeCard(), card) << "Storno keeps the card";
        EXPECT_EQ(card->txtPrijmeni()->text(), QStringLiteral("Nezapomenutá"));
        kvrtest::prompt().answer(prompt::Answer::No);
        c.close(card);
        QApplication::processEvents();
        // The key is free again, so the next round can open its card under it.
        EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("NajemniNEW")));
    }
    EXPECT_EQ(rows(list), persons) << "Ne stores nothing";

    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->txtPrijmeni()->setText(QStringLiteral("Nezapomenutá"));
    card->txtJmeno()->setText(QStringLiteral("Olga"));
    // The surname, the first name and a valid number are all needed for Yes to store the person;
    // with one missing the card could not close.
    card->txtRCICO()->setText(QStringLiteral("785215/1230"));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->cmdStorno()->click();
    QApplication::processEvents();
    // The question is the only thing told, so the save behind Yes met no refusal.
    EXPECT_EQ(Shown(), QStringList{otazka});
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("NajemniNEW")));
    EXPECT_EQ(rows(list), persons + 1) << "Ano stores the person";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE Prijmeni = 'Nezapomenutá'")).toInt(), 1);

    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    ASSERT_TRUE(activeCard());
    kvrtest::prompt().clear();
    // The card has values filled in beforehand, such as the member number, but these are not the
    // clerk's typing and don't lead to a question.
    activeCard()->cmdStorno()->click();
    QApplication::processEvents();
    EXPECT_TRUE(Shown().isEmpty()) << "nothing typed, nothing asked";
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("NajemniNEW")));
}

// A SIPO connection number has ten digits: "12345" is told as it is left and refused on saving.
TEST_F(PersonRegisterWindow, ASipoNumberOfOtherThanTenDigitsIsToldAndRefused)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    window->RunMenuCommand(QStringLiteral("mnuTableNew"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->txtPrijmeni()->setText(QStringLiteral("Spojová"));
    card->txtJmeno()->setText(QStringLiteral("Dana"));
    // The names and a valid birth number are filled in, so the SIPO number is the only thing the
    // save can refuse.
    card->txtRCICO()->setText(QStringLiteral("785215/1230"));
    const QString chyba = QStringLiteral("Spojové číslo SIPO musí mít deset číslic (např. 1234567890)!");
    kvrtest::prompt().clear();
    QTest::keyClicks(card->txtSIPO(), QStringLiteral("12345"));
    // Sent by hand because the focus does not move here.
    emit card->txtSIPO()->editingFinished();
    EXPECT_EQ(Shown(), QStringList{chyba});
    kvrtest::prompt().clear();
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(Shown(), QStringList{chyba});
    EXPECT_EQ(card->txtSIPO()->text(), QStringLiteral("12345")) << "what was typed stays";
    // Ten digits are accepted, and they are stored just as typed.
    card->txtSIPO()->setText(QStringLiteral("1234567890"));
    kvrtest::prompt().clear();
    ASSERT_TRUE(card->cmdOK_Click()) << Shown().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE Prijmeni = 'Spojová'")).toString(),
              QStringLiteral("1234567890"));
}

// A SIPO number another person carries (a household's payment passed to a flat's new tenant)
// is asked about, naming that person, before it is stored; No keeps the card and the number
// typed, Yes stores it.
TEST_F(PersonRegisterWindow, ASipoNumberAnotherPersonCarriesIsAskedAboutBeforeSaving)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int id = tenant();
    // Another person than the tenant, with a number of their own. Without one the question could
    // not come up, hence the fatal check below.
    const QVariant jiny = scalar(QStringLiteral("SELECT TOP 1 ID FROM Najemnici WHERE SIPO Is Not Null AND ID <> ? ORDER BY ID"), {id});
    ASSERT_FALSE(jiny.isNull());
    const QString sipo = scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {jiny}).toString();
    const QString nazev = scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?"), {jiny}).toString();
    // Kept so that the check after No can show the tenant's own number unchanged in the data file.
    const QString puvodni = scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {id}).toString();
    stand(list, id);
    list->MainFormAction(QStringLiteral("OPEN"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->txtSIPO()->setText(sipo);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_FALSE(card->cmdOK_Click());
    ASSERT_EQ(Shown().size(), 1);
    // Just the start of the question is compared: the number and the name of the person carrying
    // it.
    EXPECT_TRUE(Shown().front().startsWith(QStringLiteral("Spojové číslo SIPO %1 nese již %2.").arg(sipo, nazev)))
        << Shown().front().toStdString();
    EXPECT_EQ(card->txtSIPO()->text(), sipo);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {id}).toString(), puvodni);
    kvrtest::prompt().clear();
    // The same card is saved again, with the number still in its box, and this time the answer
    // lets it through. Both persons carry the number afterwards.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    ASSERT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {id}).toString(), sipo);
}

TEST_F(PersonRegisterWindow, ClearedBoxStoresNullAndAFailedSaveKeepsTheCardOpen)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int id = tenant();
    stand(list, id);
    // The tenant must have a number to begin with, otherwise finding Null at the end would say
    // nothing about clearing the box.
    ASSERT_FALSE(scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {id}).isNull());
    list->MainFormAction(QStringLiteral("OPEN"));
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->SelectTab(2);
    card->txtSIPO()->clear();
    card->txtDatum(1)->setText(QStringLiteral("31.12.2026"));
    // No choice at all in the list, which is stored as -1 and not as Null, as the check after
    // saving shows.
    card->cboDruhClenstvi()->setCurrentIndex(-1);
    // A membership that ends before it begins is refused; the card keeps what was typed.
    card->txtDatum(0)->setText(QStringLiteral("1.1.2027"));
    kvrtest::prompt().clear();
    // The start, 1.1.2027, lies one day after the end, 31.12.2026. The refusal leaves both dates
    // in their boxes, and correcting the start is enough for the next attempt.
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Datum konce platnosti nesmí být dříve než datum počátku")});
    EXPECT_EQ(card->txtDatum(1)->Text(), QStringLiteral("31.12.2026"));
    card->txtDatum(0)->setText(QStringLiteral("1.1.2020"));
    ASSERT_TRUE(card->cmdOK_Click());
    QApplication::processEvents();
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID = ?"), {id}).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DruhClenstvi FROM Najemnici WHERE ID = ?"), {id}).toInt(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DatumClenstviDo FROM Najemnici WHERE ID = ?"), {id}).toDate(),
              QDate(2026, 12, 31));
    // Saving reads the list again, and it must come back to the same person.
    EXPECT_EQ(current(list, QStringLiteral("ID")).toInt(), id);

    // A member's share that is no amount: the save fails, the card stays with what was typed.
    list->HotKeyF3();
    card = activeCard();
    ASSERT_TRUE(card);
    card->txtAdresa(3)->setText(QStringLiteral("Kolín"));
    // This text gets as far as the save itself and fails there, which the title "Chyba" shows; the
    // checks of missing fields use "Osoba".
    card->txtClenskyPodil()->setText(QStringLiteral("1-2-3"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(LastTitle(), QStringLiteral("Chyba"));
    EXPECT_EQ(activeCard(), card);
    // The other change on the card survives the failure, so the clerk corrects the amount and
    // saves both together.
    EXPECT_EQ(card->txtAdresa(3)->text(), QStringLiteral("Kolín"));
    card->txtClenskyPodil()->setText(QStringLiteral("15000"));
    ASSERT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Obec FROM Najemnici WHERE ID = ?"), {id}).toString(), QStringLiteral("Kolín"));
}

TEST_F(PersonRegisterWindow, FindInOneColumnInAllColumnsAndNext)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // Without a limit the helper takes the first row, so this is the first name in the order of
    // names.
    const QString first = scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici2 ORDER BY Nazev")).toString();
    const QString prefix = first.left(3);
    window->RunMenuCommand(QStringLiteral("mnuTableFind"));
    cFindDialog* find = list->FindDialog();
    ASSERT_TRUE(find);
    // Stands at the end on purpose: the search has to start from the beginning of the list, or it
    // could not come to the first name.
    list->rsADO()->MoveLast();
    find->txtFindText()->setText(prefix);
    find->optWhere(1)->click();
    find->cboField()->setCurrentIndex(1);   // "Jméno"
    find->cmdFind()->click();
    EXPECT_EQ(current(list, QStringLiteral("Nazev")).toString(), first);
    // The typed text is matched from the start of the value, with the percent sign after it.
    EXPECT_EQ(list->FindCriteria(), QStringLiteral("(Nazev) Like '%1%'").arg(prefix));
    EXPECT_TRUE(Shown().isEmpty());
    // A successful search hides the dialog and says nothing.
    EXPECT_FALSE(find->isVisible());

    // All columns: the towns begin only in column "Město".
    const QString town = scalar(QStringLiteral("SELECT Obec FROM Najemnici WHERE Obec Is Not Null ORDER BY Obec")).toString();
    ASSERT_FALSE(town.isEmpty());
    // An empty field name searches all columns. The criteria then name the column in which the
    // text was found, and the following searches stay with it.
    EXPECT_TRUE(list->FindFirst(town, QString()));
    EXPECT_TRUE(current(list, QStringLiteral("Obec")).toString().startsWith(town));
    EXPECT_EQ(list->FindCriteria(), QStringLiteral("(Obec) Like '%1%'").arg(town));
    const int found = list->rsADO()->AbsolutePosition();
    // The data file's own Like takes the star, while the list's criteria use the percent sign.
    const int sameTown = scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE Obec Like ?"), {town + u'*'}).toInt();
    int next = 0;
    // Runs until FindNext fails. With 4 persons of the town, the first is already found and the
    // loop counts 3 more.
    while (list->FindNext())
        ++next;
    EXPECT_EQ(next, sameTown - 1);
    // The failed last step does not throw the list back to the first hit.
    EXPECT_GT(list->rsADO()->AbsolutePosition(), found);
    EXPECT_EQ(Shown().last(), QStringLiteral("Nebyl nalezen žádný další vyhovující záznam !"));

    // A text found nowhere; an apostrophe is searched as typed.
    EXPECT_FALSE(list->FindFirst(QStringLiteral("O'Neil"), QString()));
    EXPECT_EQ(Shown().last(), QStringLiteral("Nebyl nalezen žádný odpovídající záznam !"));
    EXPECT_EQ(list->rsADO()->AbsolutePosition(), 1);
    // "*" first: anywhere in the value.
    const QString inner = first.mid(2, 3);
    EXPECT_TRUE(list->FindFirst(u'*' + inner, QStringLiteral("Nazev")));
    EXPECT_TRUE(current(list, QStringLiteral("Nazev")).toString().contains(inner));
}

TEST_F(PersonRegisterWindow, SortByTheCurrentColumnAndRemoveIt)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // Without a current column there is nothing to sort by, and the call has to pass quietly.
    list->Sorting(true);
    EXPECT_TRUE(list->rsADO()->Sort().isEmpty()) << "no column chosen yet";
    // Column 3 is the town. Making a cell current is what tells the sort its column.
    list->dgdNajemnici()->setCurrentIndex(list->dgdNajemnici()->model()->index(0, 3));
    window->ToolbarClick(QStringLiteral("SORTDESC"));
    EXPECT_TRUE(list->rsADO()->Sort().isEmpty()) << "the main toolbar's sort is not the register's";
    list->Sorting(true);
    // True sorts downwards and adds DESC; false sorts upwards and leaves the field name alone, as
    // seen below.
    EXPECT_EQ(list->rsADO()->Sort(), QStringLiteral("Obec DESC"));
    EXPECT_TRUE(list->Button(QStringLiteral("SORTDEL"))->isEnabled());
    const QString last = scalar(QStringLiteral("SELECT Obec FROM Najemnici ORDER BY Obec DESC")).toString();
    list->rsADO()->MoveFirst();
    EXPECT_EQ(current(list, QStringLiteral("Obec")).toString(), last);
    list->dgdNajemnici()->setCurrentIndex(list->dgdNajemnici()->model()->index(0, 0));
    list->Sorting(false);
    // The new order replaces the one by town; the two are not combined.
    EXPECT_EQ(list->rsADO()->Sort(), QStringLiteral("Nazev"));
    list->Button(QStringLiteral("SORTDEL"))->trigger();
    EXPECT_TRUE(list->rsADO()->Sort().isEmpty());
    EXPECT_FALSE(list->Button(QStringLiteral("SORTDEL"))->isEnabled());
}

TEST_F(PersonRegisterWindow, DeleteRefusedForATenantAndDoneForAnUnreferencedPerson)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int persons = rows(list);
    stand(list, tenant());
    // The refusal comes before any question, names the places where the person is used and has its
    // own title.
    window->RunMenuCommand(QStringLiteral("mnuTableDelete"));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown().front().startsWith("Osobu nelze odstranit, je uvedena v evidenci:\r\nnájmy bytů a nebytových prostor: "))
        << Shown().front().toStdString();
    EXPECT_EQ(LastTitle(), QStringLiteral("Blokace"));

    const int free = unreferenced();
    ASSERT_GT(free, 0);
    stand(list, free);
    // An open card of the person counts as editing, and that blocks the removal.
    list->HotKeyF3();
    kvrtest::prompt().clear();
    // Opening the card made it the active window, so the list is brought back before its key is
    // used.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    list->HotkeyF8();
    EXPECT_EQ(Shown(), QStringList{"Záznam nelze odstranit. Aktuálně je editován !"});
    ASSERT_TRUE(activeCard());
    // Nothing was typed, so the card closes without a question and the person is free to be
    // removed.
    activeCard()->close();
    QApplication::processEvents();

    // From here on the questions go to this prompt and not to the fixture's, so the answers and
    // texts are taken from `topics`.
    auto topics = std::make_shared<TopicPrompt>();
    prompt::setService(topics);
    stand(list, free);
    topics->answer(prompt::Answer::No);
    // The key and the button below have to ask the same question: No leaves the list as it was,
    // Yes removes the row.
    list->HotkeyF8();
    EXPECT_EQ(rows(list), persons);
    topics->answer(prompt::Answer::Yes);
    list->Button(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(topics->texts(), (QStringList{"Odstranit aktuální osobu z evidence ?", "Odstranit aktuální osobu z evidence ?"}));
    EXPECT_EQ(topics->topics, (QList<int>{910, 910}));
    EXPECT_EQ(rows(list), persons - 1);
    // With its row gone the list goes to the first one.
    EXPECT_EQ(list->rsADO()->AbsolutePosition(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE ID = ?"), {free}).toInt(), 0);
    // The topic set for the question is taken back afterwards, so help does not stay on the
    // removal.
    EXPECT_EQ(prompt::helpTopic(), 0);
}

// A person named by nothing but a reminder stays: the refusal names the reminder with its count
// and nothing is asked.
TEST_F(PersonRegisterWindow, APersonNamedOnlyByAReminderIsKeptAndTheRefusalCountsIt)
{
    const int free = unreferenced();
    ASSERT_GT(free, 0);
    // Entered before the register is opened. The helper does not look at reminders, so the count
    // of 1 in the refusal shows that this is the person's only one.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Upominky (Pasport, Najemce) VALUES (1, ?)"), {free}));
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int persons = rows(list);
    stand(list, free);
    kvrtest::prompt().clear();
    list->HotkeyF8();
    EXPECT_EQ(Shown(), QStringList{"Osobu nelze odstranit, je uvedena v evidenci:\r\nupomínky: 1"});
    EXPECT_EQ(LastTitle(), QStringLiteral("Blokace"));
    EXPECT_EQ(rows(list), persons);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE ID = ?"), {free}).toInt(), 1);
}

// On a data file that can only be read the register is shown, never stored: a new person and
// a removal are refused before anything is asked, a person opens for reading, told once.
TEST_F(PersonRegisterWindow, OnAFileThatCanOnlyBeReadAPersonOpensForReadingAndNothingIsStored)
{
    // The person is chosen while the file can still be written; the file is then opened again for
    // reading.
    const int free = unreferenced();
    ASSERT_GT(free, 0);
    // Returns the text that the program tells in this state, and the three refusals below are
    // compared with it.
    const QString readOnly = reopenReadOnly();
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int persons = rows(list);
    kvrtest::prompt().clear();
    list->HotKeyF5();
    // No card may appear, since a new person could not be stored.
    EXPECT_EQ(activeCard(), nullptr);
    EXPECT_EQ(Shown(), QStringList{readOnly});

    stand(list, free);
    kvrtest::prompt().clear();
    // Yes is prepared on purpose: if the question were asked after all, the removal would go on
    // and the checks below would fail.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(Shown(), QStringList{readOnly});
    EXPECT_EQ(rows(list), persons);

    kvrtest::prompt().clear();
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    // One message for opening the card, not one for each closed box.
    EXPECT_EQ(Shown(), QStringList{readOnly});
    ExpectShownForReading(card);
    card->close();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici WHERE ID = ?"), {free}).toInt(), 1);
}

TEST_F(PersonRegisterWindow, CardTotalsAndTheRedDifference)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    const int id = tenant();
    // One more prescription than was paid.
    const int unit = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE Najemnik = ?"), {id}).toInt();
    // Adds an amount of 1000 for December 2026 without any payment, so that the person owes and
    // the difference turns negative.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Najemnik, Pasport, Obdobi, Celkem, VS) VALUES (?, ?, '202612', 1000, '1')"),
                        {id, unit}));
    stand(list, id);
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    // Printing belongs to the tab with the prescriptions and payments, so the button is hidden
    // until that tab is shown.
    EXPECT_FALSE(card->cmdPrint()->isVisible());
    card->SelectTab(3);
    EXPECT_TRUE(card->cmdPrint()->isVisible());
    const int predpisy = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Najemnik = ?"), {id}).toInt();
    EXPECT_EQ(card->lvwPredpisy()->topLevelItemCount(), predpisy);
    // The period 202612 is shown as "2026 / 12" and, being the latest, stands last.
    EXPECT_EQ(card->lvwPredpisy()->topLevelItem(predpisy - 1)->text(0), QStringLiteral("2026 / 12"));
    const double predepsano = scalar(QStringLiteral("SELECT Sum(Celkem) FROM Predpisy WHERE Najemnik = ?"), {id}).toDouble();
    const double zaplaceno = scalar(QStringLiteral("SELECT Sum(Castka) FROM PrijatePlatby WHERE NajemnikID = ?"), {id}).toDouble();
    // Writes the amount as the card does, but without gaps between thousands: 1234.5 becomes
    // "1234,50". The boxes' text has ordinary and non-breaking spaces removed before it is
    // compared.
    const auto money = [](double v) { return QString::number(v, 'f', 2).replace(u'.', u','); };
    EXPECT_EQ(card->txtPredpisCelkem()->text().remove(QChar(0xa0)).remove(u' '), money(predepsano));
    EXPECT_EQ(card->txtPlatbyCelkem()->text().remove(QChar(0xa0)).remove(u' '), money(zaplaceno));
    // Paid less prescribed: 3000 paid against 4000 prescribed gives -1000,00, shown bold and red.
    EXPECT_EQ(card->txtRozdil()->text().remove(QChar(0xa0)).remove(u' '), money(zaplaceno - predepsano));
    EXPECT_TRUE(card->txtRozdil()->font().bold());
    EXPECT_TRUE(card->txtRozdil()->styleSheet().contains(QStringLiteral("red")));
    // Chosen again, the tab is shown as loaded.
    card->SelectTab(1);
    card->SelectTab(3);
    // Coming back to the tab must not add the same lines a second time.
    EXPECT_EQ(card->lvwPredpisy()->topLevelItemCount(), predpisy);

    auto kept = std::make_shared<KeptReports>();
    // Installed just for the one click. The shared pointer keeps the document alive for the checks
    // after the output is taken out.
    ReportOutput::install(kept);
    card->cmdPrint()->click();
    ReportOutput::install(nullptr);
    ASSERT_EQ(kept->documents.size(), 1U) << Shown().join(u'|').toStdString();
    const reports::ReportDocument& report = kept->documents.front();
    EXPECT_EQ(report.Name, QStringLiteral("NajemcePohyby"));
    EXPECT_EQ(kept->views.front(), Zobrazeni::Nahled);
    QStringList texts;
    for (const auto& page : report.Pages)
        for (const auto& item : page.items)
            texts << item.text;
    const QString nazev = scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici2 WHERE ID = ?"), {id}).toString();
    // The name may be part of a longer item, so the joined text is searched. The headings below
    // are looked for in the list itself, where an entire item has to match.
    EXPECT_TRUE(texts.join(u'\n').contains(nazev)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Předepsané platby")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Přijaté platby")));
    // Each unit closes with what is left, in words: the card's person owes.
    EXPECT_TRUE(texts.contains(QStringLiteral("Zůstatek za objekt")));
    EXPECT_TRUE(texts.contains(QStringLiteral("nedoplatek"))) << texts.join(u'|').toStdString();
    const QString pdf = kvrtest::path(QStringLiteral("NajemcePohyby.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

TEST_F(PersonRegisterWindow, UnitsTabShowsEndedTenancyAndOpensTheUnitThroughTheTree)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // A person with a tenancy that has ended; the end date must show in the line on the card.
    const int former = scalar(QStringLiteral("SELECT Najemnik FROM Najemce WHERE PlatiDo Is Not Null")).toInt();
    ASSERT_GT(former, 0);
    stand(list, former);
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->SelectTab(4);
    // Exactly one line, so the unit read below without further conditions is certainly the one
    // shown.
    ASSERT_EQ(card->lvwObjekty()->topLevelItemCount(), 1);
    QTreeWidgetItem* line = card->lvwObjekty()->topLevelItem(0);
    EXPECT_FALSE(line->text(4).isEmpty());
    const int unit = scalar(QStringLiteral("SELECT Pasport FROM Najemce WHERE Najemnik = ?"), {former}).toInt();
    // The line carries the unit's ID as hidden data, for unit 5 "ID=5;". The tree uses its own
    // form, "ID5", as checked further down.
    EXPECT_EQ(line->data(0, Qt::UserRole).toString(), QStringLiteral("ID=%1;").arg(unit));
    card->lvwObjekty()->setCurrentItem(line);
    // Chosen through the menu by its caption, on the line made current just before.
    window->LocalMenus().Choose(QStringLiteral("mnuLocalNajemnikDlgObjekt"), QStringLiteral("Otevři pasport objektu"));
    frmPasportsTree* tree = nullptr;
    // Goes through the open windows and keeps the first one that is a tree.
    for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
        tree = tree ? tree : qobject_cast<frmPasportsTree*>(sub->widget());
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->tvwPasport()->currentItem());
    EXPECT_EQ(tree->tvwPasport()->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("ID%1").arg(unit));
    // The tree opens the unit's card.
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PASBYT%1").arg(unit))
                || window->MultiForms().Contains(QStringLiteral("PASPROSTOR%1").arg(unit)));
}

TEST_F(PersonRegisterWindow, UnitsPopupWithoutTheTreeWindowTellsItIsNotAvailable)
{
    // Taken away before the register opens, so the command behind the menu item has nothing to
    // start.
    cCommandRegistry::instance().Unregister(cmd::frmPasportsTree);
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    stand(list, tenant());
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->SelectTab(4);
    ASSERT_GT(card->lvwObjekty()->topLevelItemCount(), 0);
    card->lvwObjekty()->setCurrentItem(card->lvwObjekty()->topLevelItem(0));
    // Counts as handled even though no tree can be opened; the clerk gets one message and the card
    // stays in front.
    EXPECT_TRUE(card->MainFormMenuAction(LMI_NajemniciDlg_Objekt_Open));
    EXPECT_EQ(Shown(), QStringList{kNotAvailable});
    EXPECT_EQ(activeCard(), card);
}

TEST_F(PersonRegisterWindow, ObjectsViewOneRowPerPersonAndUnit)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // Noted before the switch, because the added columns are counted from here: with 6 columns the
    // view has 9 and "Užívá do" is at index 8.
    const int columns = list->FindColumnCount();
    list->Button(QStringLiteral("HOUSE"))->trigger();
    EXPECT_TRUE(list->InUseView());
    // Once in the objects view, the button and its separator have nothing left to do and are
    // hidden.
    EXPECT_FALSE(list->Button(QStringLiteral("HOUSE"))->isVisible());
    EXPECT_FALSE(list->Button(QStringLiteral("SEPHOUSE"))->isVisible());
    ASSERT_EQ(list->FindColumnCount(), columns + 3);
    EXPECT_EQ(list->FindColumnCaption(columns + 2), QStringLiteral("Užívá do"));
    const int expected = scalar(QStringLiteral("SELECT Count(*) FROM sqlNajemniciObjekt")).toInt();
    EXPECT_EQ(rows(list), expected);
    // Persons without a unit have a row too, so there can't be fewer rows than persons.
    EXPECT_GE(expected, scalar(QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt());
    // The former tenant's row shows the end of the use; a person without a unit an empty one.
    QAbstractItemModel* model = list->dgdNajemnici()->model();
    bool ended = false;
    bool empty = false;
    for (int r = 0; r < model->rowCount(); ++r) {
        // Collected over all rows, since the position of either kind of row depends on the sample.
        ended = ended || !model->index(r, columns + 2).data().toString().isEmpty();
        empty = empty || model->index(r, columns).data().toString().isEmpty();
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(empty);
    // The search has to work with the added columns as well.
    EXPECT_TRUE(list->FindFirst(scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici2 ORDER BY Nazev")).toString(), QString()));
}

// Each person's tenancy names its unit as the data file's objects query does: "house / unit" on
// a full path, nothing for a unit of a house hung under another house or a tenancy of a node that
// is no unit; the same house, unit and dates a row.
TEST_F(PersonRegisterWindow, TheObjectsViewNamesEachUnitAsTheObjectsQueryDoes)
{
    // The smallest ID that fits, or 0 when nothing does, which the checks below catch before the
    // data is changed.
    const auto first = [&](const QString& where) { return scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE ") + where).toInt(); };
    const int samostatny = first(QStringLiteral("Level = 3 AND ParentID Is Null"));
    const int podDomem = first(QStringLiteral("Level = 3 AND ParentID Is Not Null"));
    ASSERT_GT(samostatny, 0);
    ASSERT_GT(podDomem, 0);
    // A house hung under another house, and a tenancy of a floor.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET ParentID = ? WHERE ID = ?"), {samostatny, podDomem}));
    const int podlazi = first(QStringLiteral("Level = 4"));
    const int osoba = scalar(QStringLiteral("SELECT Min(ID) FROM Najemnici")).toInt();
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, #1/1/2020#)"), {podlazi, osoba}));
    const QString sloupce = QStringLiteral("ID, InUse, Pasport, DumID, PlatiOd, PlatiDo");
    // Takes the way of reading a column as its argument, so the rows of the query and of the list
    // are turned into text by the same steps and can be compared.
    const auto radek = [&](const auto& value) {
        QStringList cells;
        for (const QString& column : sloupce.split(QStringLiteral(", ")))
            cells << value(column).toString();
        return cells.join(u'|');
    };
    QStringList expected;
    const auto query = db->OpenRecordset(QStringLiteral("SELECT %1 FROM sqlNajemniciObjekt").arg(sloupce), 4);
    ASSERT_TRUE(query);
    for (; !query->isEOF(); query->MoveNext())
        expected << radek([&](const QString& column) { return query->value(column); });

    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    list->Button(QStringLiteral("HOUSE"))->trigger();
    ASSERT_TRUE(list->InUseView());
    QStringList shown;
    // Walks the list's own records, not the grid, because some of the columns compared are not
    // shown there.
    const auto rows = list->rsADO()->innerRecordset();
    for (list->rsADO()->MoveFirst(); !rows->isEOF(); rows->MoveNext())
        shown << radek([&](const QString& column) { return rows->value(column); });
    // Rows of one person and house may come in either order.
    const auto names = [](QStringList lines) {
        lines.sort();
        return lines;
    };
    EXPECT_EQ(names(shown), names(expected));
    // The tenancy of the floor: the person, no unit name, the floor's ID, no building. For person
    // 1 and floor 40 the line begins "1||40||".
    EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [&](const QString& line) {
        return line.startsWith(QStringLiteral("%1||%2||").arg(osoba).arg(podlazi));
    }));
}

// The person stored by its card is told to the payment cards; a Storno stores nothing and
// tells nothing.
TEST_F(PersonRegisterWindow, AStoredCardRefreshesThePaymentCardsAndAStornoNone)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // Two cards alike except for the kind of change they follow; the second one shows that the
    // notice does not go to everybody.
    auto* payment = new PaymentCard(*agenda, enmZmena::Najemnik);
    auto* other = new PaymentCard(*agenda, enmZmena::Revize);
    // The window area takes the widgets over, so the test does not delete them.
    window->MdiArea()->addSubWindow(payment);
    window->MdiArea()->addSubWindow(other);
    window->MultiForms().Add(QStringLiteral("IncomCash"), QStringLiteral("12"), payment);
    window->MultiForms().Add(QStringLiteral("PASBYT"), QStringLiteral("3"), other);
    const int id = current(list, QStringLiteral("ID")).toInt();
    list->HotKeyF3();
    ASSERT_TRUE(activeCard());
    activeCard()->cmdStorno()->click();
    QApplication::processEvents();
    // The cancelled card had nothing to tell.
    EXPECT_TRUE(payment->refreshed.isEmpty());
    list->HotKeyF3();
    ASSERT_TRUE(activeCard());
    // Saved without a change and still told, so the notice hangs on saving and not on a difference
    // in the values.
    ASSERT_TRUE(activeCard()->cmdOK_Click()) << Shown().join(u'|').toStdString();
    QApplication::processEvents();
    // One notice, with the ID of the stored person.
    EXPECT_EQ(payment->refreshed, QList<qint32>{id});
    EXPECT_TRUE(other->refreshed.isEmpty());
    // The list and the two added cards; the person's card has closed itself.
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 3);
}

TEST_F(PersonRegisterWindow, DoubleClickOpensTheCardAndHelpWithoutAHelpFileSaysNothing)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    QTableView* grid = list->dgdNajemnici();
    // The third row, so a card opened for the first row by mistake would be noticed. The rectangle
    // is in the coordinates of the grid's viewport, which is why the clicks go there.
    const QRect cell = grid->visualRect(grid->model()->index(2, 0));
    // A single click comes first, as with a real mouse, and makes the row current before the card
    // opens.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->RecordID().toInt(), current(list, QStringLiteral("ID")).toInt());
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 3 / %1").arg(rows(list)));
    list->Button(QStringLiteral("HELP"))->trigger();
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PersonRegisterWindow, AFailedSwitchToTheObjectsViewLeavesThePlainList)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    {
        // The tenancies go missing under the open list (another station's damage).
        const auto file = jet::Database::open(kvrtest::path(QStringLiteral("Ukazka.mdb")));
        ASSERT_TRUE(file && file->executeNative(QStringLiteral("ALTER TABLE Najemce RENAME TO NajemceJinde")));
    }
    // Read after the damage and before the switch, so the checks compare the list just before and
    // just after the failure.
    const int persons = rows(list);
    const int columns = list->FindColumnCount();
    list->ShowInUse();
    // A failed switch has to leave the view, the columns, the rows and the button as they were.
    EXPECT_FALSE(list->InUseView());
    EXPECT_EQ(list->FindColumnCount(), columns);
    EXPECT_EQ(rows(list), persons);
    EXPECT_TRUE(list->Button(QStringLiteral("HOUSE"))->isVisible());
    EXPECT_FALSE(Shown().isEmpty());
    // The message begins with the place where the error was caught.
    EXPECT_TRUE(Shown().last().startsWith(QStringLiteral("KVR.frmNajemnici.ShowInUse"))) << Shown().join(u'|').toStdString();
    // The plain list is still usable: it opens a card.
    list->HotKeyF3();
    EXPECT_TRUE(activeCard());
}

TEST_F(PersonRegisterWindow, AnInvalidAccountWarnsAndStillSaves)
{
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->PasportyDomy()->Count(), 3);
    // The buildings are read once and the same object is given out again.
    EXPECT_EQ(list->PasportyDomy(), list->PasportyDomy());
    const int id = tenant();
    stand(list, id);
    list->HotKeyF3();
    frmNajemniciDlg* card = activeCard();
    ASSERT_TRUE(card);
    card->SelectTab(2);
    // The prefix 19 is in order: 1 times 2 plus 9 is 11. The main number gives 12+10+20+40+12+18+8
    // = 120, which is not divisible by 11.
    card->txtUcet()->setText(QStringLiteral("19-2000145398"));
    emit card->txtUcet()->AfterUpdate();
    EXPECT_EQ(Shown(), QStringList{"Kontrolní součet čísla účtu je chybný !"});
    EXPECT_EQ(LastTitle(), QStringLiteral("Kontrola"));
    // The warning about the checksum does not stop the save, unlike the checks of the birth number
    // or the postcode.
    ASSERT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ucet FROM Najemnici WHERE ID = ?"), {id}).toString(),
              QStringLiteral("19-2000145398"));
    // Esc closes a card without saving once the clerk says Ne to saving.
    list->HotKeyF3();
    card = activeCard();
    ASSERT_TRUE(card);
    card->txtAdresa(3)->setText(QStringLiteral("Jinde"));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    // Sent to the card itself and not to one of its boxes, so Escape works wherever the focus is.
    QTest::keyClick(card, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("Najemnik%1").arg(id)));
    // The town typed before No must not be in the data file.
    EXPECT_NE(scalar(QStringLiteral("SELECT Obec FROM Najemnici WHERE ID = ?"), {id}).toString(), QStringLiteral("Jinde"));
}

TEST_F(PersonRegisterWindow, OtherWindowsAskForANewPersonCard)
{
    frmNajemniciDlg* card = modNajemnici::NovaOsoba(*window);
    // The ways in from other windows need no register opened beforehand by the caller.
    ASSERT_TRUE(card);
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("NajemniNEW")));
    // The second call returns the card already open, and the number of windows stays at two.
    EXPECT_EQ(modNajemnici::NovaOsoba(*window), card);
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 2);
}

} // namespace persontest

#include "PersonRegisterTest.moc"

namespace persontest {

// After the register and a person card were used, the repair still finds the data file free.
TEST_F(PersonRegisterWindow, RepairAfterTheRegisterAndACardWereUsed)
{
    // Done before anything is opened, as the repair is run from the tools menu by an administrator
    // here.
    loginAdministrator();
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    list->HotKeyF3();
    ASSERT_TRUE(activeCard());
    // Nothing was typed, so the card closes without a question and uses up no answer.
    activeCard()->cmdStorno()->click();
    QApplication::processEvents();
    kvrtest::prompt().clear();
    // The answers are used in the order given, so they have to follow the order of the questions.
    kvrtest::prompt().answer(prompt::Answer::Yes);   // close the open windows
    kvrtest::prompt().answer(prompt::Answer::Yes);   // repair and compact
    window->RunMenuCommand(QStringLiteral("mnuToolsDataRepair"));
    // One copy of the messages for all the checks below, including the texts shown on a failure.
    const QStringList told = Shown();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.back().startsWith(QStringLiteral("Údržba databáze dokončena"))) << told.join(u'|').toStdString();
    // Messages of caught errors begin with their place, as in "KVR.frmNajemnici.ShowInUse", so
    // none of that form may be among those told.
    EXPECT_TRUE(told.filter(QStringLiteral("KVR.")).isEmpty()) << told.join(u'|').toStdString();
}

// A closed card gives the focus back to the window it was opened from, not to the oldest one.
TEST_F(PersonRegisterWindow, AClosedCardActivatesTheListItWasOpenedFrom)
{
    // An unrelated window opened before the list. It is the one that would come forward if the
    // oldest were chosen.
    auto* older = new QWidget;
    older->setWindowTitle(QStringLiteral("Pasporty"));
    window->MdiArea()->addSubWindow(older)->show();
    frmNajemnici* list = open();
    ASSERT_TRUE(list);
    // Shows that the list was in front before the card opened, otherwise the check after closing
    // would prove nothing.
    ASSERT_EQ(window->ActiveChild(), list);
    list->HotKeyF3();
    ASSERT_TRUE(activeCard());
    activeCard()->cmdStorno()->click();
    QApplication::processEvents();
    EXPECT_EQ(window->ActiveChild(), list);
    // So does a modal dialog opened from the list.
    systemdbtest::WhenModal<QDialog>([](QDialog* dialog) { dialog->reject(); });
    // A local dialog with the list as its parent. It is destroyed at the end of the test, before
    // the fixture takes the window down.
    QDialog dialog(list);
    dialog.exec();
    QApplication::processEvents();
    EXPECT_EQ(window->ActiveChild(), list);
}

} // namespace persontest
