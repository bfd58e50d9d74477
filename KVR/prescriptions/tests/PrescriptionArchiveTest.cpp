// The prescription windows on a copy of the sample agenda, driven as a clerk drives them: the
// new prescriptions of a month, the archive with its start dialog, filter, sums and delete,
// and the open archive following a month stored elsewhere.
#include "KVR/app/frmMain.h"
#include "KVR/persons/cPredpisPickers.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"
#include "KVR/prescriptions/frmPredpisyArchivStart.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PrescriptionWindowsFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/billing/cNovePredpisy.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

// Adds the counting and window driving shared by the tests below. kvrtest::prompt() stands in for
// the message boxes: it records each text and gives the answers queued beforehand, so a test
// clears it and queues its answers before the step that asks.
class PrescriptionArchive : public prescriptiontest::PrescriptionWindows {
protected:
    // The texts in the order they were shown. Tests read them with value(i), which gives an empty
    // string for a missing message, so the comparison fails instead of the test crashing.
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& s : kvrtest::prompt().shown())
            texts << s.text;
        return texts;
    }

    // The condition is pasted into the statement as it stands; "True" counts the whole table.
    int count(const QString& where) const { return scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ") + where).toInt(); }

    // The new prescriptions window through the menu; `act` runs while it is shown.
    void withNewWindow(const std::function<void(frmNajemnePredpisNew*)>& act)
    {
        bool ran = false;
        // Set up before the menu command, because the command returns only after the modal window
        // has closed. An ASSERT that fails inside act leaves act alone, so the window is still
        // closed by reject().
        systemdbtest::WhenModal<frmNajemnePredpisNew>([&](frmNajemnePredpisNew* w) {
            act(w);
            ran = true;
            w->reject();
        });
        window->RunMenuCommand(QStringLiteral("mnuNajemnePredpisy"));
        // Without this a window that never opened would let the test pass, as none of the checks
        // in act would have run.
        EXPECT_TRUE(ran);
    }

    static void choosePeriod(frmNajemnePredpisNew* w, int rok, int mesic)
    {
        // The year is found by its value, the month by its position: month 2 is index 1.
        w->cboRok()->setCurrentIndex(w->cboRok()->findData(rok));
        w->cboMesic()->setCurrentIndex(mesic - 1);
    }

    // The run of a month for every unit, with the account chosen in the box, the question answered yes.
    static void runWithAccount(frmNajemnePredpisNew* w, int rok, int mesic, int ucet)
    {
        choosePeriod(w, rok, mesic);
        // findData gives -1 for an account not in the list, which clears the choice, so a wrong ID
        // makes the run fail instead of using another account.
        w->cboBankovniUcet()->setCurrentIndex(w->cboBankovniUcet()->findData(ucet));
        // Cleared here, so after the run shown() starts with the question and continues with the
        // closing message.
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_TRUE(w->cmdCreate_Click());
    }

    int rows(frmPredpisyArchiv* archiv) const { return archiv->rsADO()->RecordCount(); }

    // Every row of the archive shows the value in the field.
    static bool allRows(frmPredpisyArchiv* archiv, const QString& field, const QVariant& value)
    {
        // Reads the rows as the archive shows them, after filter and sort. With no rows the result
        // is true, so callers also compare the number of rows.
        const auto rs = archiv->rsADO()->innerRecordset();
        const int column = rs->fieldIndex(field);
        for (int i = 0; i < rs->viewCount(); ++i) {
            if (rs->value(i, column) != value)
                return false;
        }
        return true;
    }
};

// Checks what the window offers before anything is created: the years, the proposed month, its
// dates and which controls are enabled.
TEST_F(PrescriptionArchive, NewPrescriptionsWindowOffersPeriodsUpToNextYearWithDueDates)
{
    withNewWindow([&](frmNajemnePredpisNew* w) {
        // Taken from today's date, as the list of years moves with the calendar while the proposed
        // month does not.
        const int next = QDate::currentDate().year() + 1;
        EXPECT_EQ(w->cboRok()->itemData(w->cboRok()->count() - 1).toInt(), next);
        EXPECT_EQ(w->cboMesic()->itemText(1), QString::fromUtf8("únor"));
        // The month after the file's newest monthly run, whatever today is.
        cPredpisy archiv;
        archiv.setConnection(agenda->DataDBConnection());
        const QString nejnovejsi = archiv.NejnovejsiObdobi(1);
        // The text is cut below into a year of four digits and a month of two, so its length has
        // to be right first.
        ASSERT_EQ(nejnovejsi.size(), 6);
        // Going through a date carries the year over: "202612" becomes 1.12.2026, a month later
        // 1.1.2027, and the expected text is "202701" with the month padded to two digits.
        const QDate vychozi = QDate(nejnovejsi.left(4).toInt(), nejnovejsi.mid(4).toInt(), 1).addMonths(1);
        EXPECT_EQ(w->Obdobi(), QStringLiteral("%1%2").arg(vychozi.year()).arg(vychozi.month(), 2, 10, QLatin1Char('0')));
        // A period chosen by hand moves both dates: issued on the first of the month, due on the
        // fifteenth.
        choosePeriod(w, 2027, 2);
        EXPECT_EQ(w->txtVystaveno()->Value().toDate(), QDate(2027, 2, 1));
        EXPECT_EQ(w->txtSplatno()->Value().toDate(), QDate(2027, 2, 15));
        // Two administrator accounts: the box shows; the tree waits for "Vybrané domy".
        EXPECT_FALSE(w->cboBankovniUcet()->isHidden());
        EXPECT_FALSE(w->tvwDomy()->isEnabled());
        EXPECT_FALSE(w->cmdFind()->isEnabled());
        w->chkDomy()->setChecked(true);
        EXPECT_TRUE(w->tvwDomy()->isEnabled());
        EXPECT_TRUE(w->cmdFind()->isEnabled());
    });
}

// A flat passes from its tenant on 31.12.2026 to another, whom its passport already names: the
// tree of the run for 01/2027 names it with the new tenant, for 12/2026 with the one leaving.
TEST_F(PrescriptionArchive, NewPrescriptionsNameEachUnitWithTheTenantOfTheMonthPrescribed)
{
    // The fixture gives the flat with its leaving and its coming tenant; a zero flat means that
    // the sample offered none.
    const auto [byt, former, next] = flatPassesAtTheYearsEnd();
    ASSERT_NE(byt, 0);
    // Set before the window opens, so that its tree shows tenants in brackets after the captions.
    // -1 is True in the Access manner.
    agenda->DataProperties()->setValue(QStringLiteral("PasShowNajemce"), -1);
    const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {byt}).toString();
    const auto nazev = [this](int id) { return scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?"), {id}).toString(); };
    withNewWindow([&](frmNajemnePredpisNew* w) {
        w->chkDomy()->setChecked(true);
        // Unfolded as a clerk unfolds it, level by level.
        for (int level = 0; level < 4; ++level)
            for (QTreeWidgetItemIterator it(w->tvwDomy()); *it; ++it)
                (*it)->setExpanded(true);
        QTreeWidgetItem* unit = nullptr;
        // The node is found by its key, "ID" with the passport's ID, and not by its text, which is
        // the very thing that changes below.
        for (QTreeWidgetItemIterator it(w->tvwDomy()); *it && !unit; ++it)
            if (cPasportTree::NodeKey(*it) == QStringLiteral("ID%1").arg(byt))
                unit = *it;
        ASSERT_TRUE(unit);
        // The same node is read after each change of month, so the tree has to rename its nodes in
        // place. January comes first and December after it, which shows that the name also goes
        // back to the former tenant.
        for (const auto& [mesic, tenant] : {std::pair{1, next}, std::pair{12, former}}) {
            choosePeriod(w, mesic == 1 ? 2027 : 2026, mesic);
            EXPECT_EQ(unit->text(0), QStringLiteral("%1 (%2)").arg(caption, nazev(tenant))) << w->Obdobi().toStdString();
        }
    });
}

// One calendar serves both date boxes. The test follows it from opening on a box's own date,
// through picking a day, to closing it without a choice.
TEST_F(PrescriptionArchive, NewPrescriptionsDatesTakeADayFromTheCalendarAndEscapeClosesOnlyTheCalendar)
{
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 2);
        // The key goes to the line edit inside the date box, the part that has the focus when a
        // clerk types.
        QTest::keyClick(w->txtSplatno()->findChild<QLineEdit*>(), Qt::Key_F4);
        auto* calendar = w->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
        ASSERT_TRUE(calendar);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate(2027, 2, 15));
        // The signal stands for the clerk confirming a day in the calendar by double click or
        // Enter.
        emit calendar->activated(QDate(2027, 2, 20));
        EXPECT_EQ(w->txtSplatno()->Value().toDate(), QDate(2027, 2, 20));
        EXPECT_FALSE(calendar->isVisible());

        QTest::keyClick(w->txtVystaveno()->findChild<QLineEdit*>(), Qt::Key_F4);
        EXPECT_TRUE(calendar->isVisible());
        // The calendar was last used for the due date, so this shows that it takes the date of the
        // box it is opened from.
        EXPECT_EQ(calendar->selectedDate(), QDate(2027, 2, 1));
        // Escape in a dialog ends in reject(). The first one closes just the open calendar and
        // keeps the date; the one made later by withNewWindow closes the window.
        w->reject();
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtVystaveno()->Value().toDate(), QDate(2027, 2, 1));
    });
}

// One rent keeps its account from month to month: the window proposes the account the previous
// run gave the units whose building has none of its own, not the first of the list nor the one
// the box was last left at.
TEST_F(PrescriptionArchive, TheNewPrescriptionsWindowProposesTheAccountOfThePreviousRun)
{
    // Two different accounts are needed: one for the run and one left chosen in the box, so that
    // the proposal can be told from the box's last state.
    const int provozni = scalar(QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet='2400123455'")).toInt();
    const int jiny = scalar(QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet='2900456782'")).toInt();
    ASSERT_GT(provozni, 0);
    ASSERT_GT(jiny, 0);
    withNewWindow([&](frmNajemnePredpisNew* w) { runWithAccount(w, 2027, 2, provozni); });
    // Proves that the run did store prescriptions with this account, without which the proposal
    // below would rest on older rows.
    EXPECT_GT(count(QStringLiteral("Obdobi='202702' AND BankovniUcet=%1").arg(provozni)), 5);
    // The box left at another account, the window closed without a run.
    withNewWindow([&](frmNajemnePredpisNew* w) {
        EXPECT_EQ(w->cboBankovniUcet()->currentData().toInt(), provozni);
        // Changed in the box without a run. The window opened next has to ignore it.
        w->cboBankovniUcet()->setCurrentIndex(w->cboBankovniUcet()->findData(jiny));
    });
    withNewWindow([&](frmNajemnePredpisNew* w) { EXPECT_EQ(w->cboBankovniUcet()->currentData().toInt(), provozni); });
}

// A run without a due date is refused before it asks anything: its prescriptions would be late
// from a day nobody chose.
TEST_F(PrescriptionArchive, TheMonthsRunRefusesAnEmptyDueDate)
{
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 2);
        // Choosing the period has just filled in the due date, so it is emptied afterwards.
        w->txtSplatno()->setText(QString());
        kvrtest::prompt().clear();
        // A Yes is ready so that a question asked by mistake would let the run go on and be seen
        // in the count below.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(w->cmdCreate_Click());
        // The whole list is compared, so this also shows that the question about creating the
        // prescriptions never came.
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Zadejte datum splatnosti.")});
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(count(QStringLiteral("Obdobi='202702'")), 0);
}

// The sample's runs carry the rent account, which the window proposes, named beside its number.
// Without an account in the latest run, the one the rent prescriptions carry most; without any,
// none: never the first of the list, and the run waits for the clerk's choice.
TEST_F(PrescriptionArchive, TheMonthsRunProposesTheRentAccountNamedOrAsksForOne)
{
    // Three states of the file follow, each taking away more accounts: the latest run has one,
    // then only older runs have one, then none is left.
    const int najemneho = scalar(QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet='2900456782'")).toInt();
    ASSERT_GT(najemneho, 0);
    const QString posledni = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    withNewWindow([&](frmNajemnePredpisNew* w) {
        EXPECT_EQ(w->cboBankovniUcet()->currentData().toInt(), najemneho);
        EXPECT_EQ(w->cboBankovniUcet()->currentText(), QString::fromUtf8("2900456782 / 2010 – Účet nájemného"));
        // The operating account is first in the list, so proposing the rent account above cannot
        // come from simply taking the first item.
        EXPECT_EQ(w->cboBankovniUcet()->itemText(0), QString::fromUtf8("2400123455 / 2010 – Provozní účet"));
    });
    // The latest month loses its accounts, so the proposal has to come from the account used most
    // among the rents.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET BankovniUcet = Null WHERE Obdobi = ?"), {posledni}));
    withNewWindow([&](frmNajemnePredpisNew* w) { EXPECT_EQ(w->cboBankovniUcet()->currentData().toInt(), najemneho); });
    // Now the older rents lose it too, and the box has nothing to go by.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET BankovniUcet = Null WHERE BankovniUcet = ?"), {najemneho}));
    withNewWindow([&](frmNajemnePredpisNew* w) {
        EXPECT_EQ(w->cboBankovniUcet()->currentIndex(), -1);
        choosePeriod(w, 2027, 2);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // Refused although a Yes was queued. The single message shows that the account is asked
        // for before the question about creating the month.
        EXPECT_FALSE(w->cmdCreate_Click());
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Zvolte bankovní účet, na který mají nájemníci platit.")});
    });
    EXPECT_EQ(count(QStringLiteral("Obdobi='202702'")), 0);
}

// Follows a clerk through two months: one building first, then a repeat refused at the duplicate
// question, then every unit of the next month, and last the archive. The numbers of the earlier
// runs are the expected values of the later ones, so the order of the steps matters.
TEST_F(PrescriptionArchive, CreatesThePrescriptionsOfCheckedBuildingsThenOfAllAndAsksBeforeDuplicates)
{
    // Used as a ready condition in several statements below.
    const QString obdobi = QStringLiteral("Obdobi='202702'");
    const int vlastniUcet = scalar(QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet='2700889903'")).toInt();
    const int zvolenyUcet = scalar(QStringLiteral("SELECT ID FROM BankovniUcty WHERE Ucet='2900456782'")).toInt();
    // Picks a building by its having its own account, so that its prescriptions can be told from
    // those paid to the account chosen in the window.
    const int domLipova = scalar(QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 AND BankovniUcet=?"), {vlastniUcet}).toInt();
    ASSERT_GT(domLipova, 0);
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 2);
        w->cboBankovniUcet()->setCurrentIndex(w->cboBankovniUcet()->findData(zvolenyUcet));
        // The tree is disabled until this box is checked, so it has to come before the building is
        // ticked.
        w->chkDomy()->setChecked(true);
        w->TreeControl().FoundSelectByID(domLipova);
        QTreeWidgetItem* dum = w->TreeControl().Node(QStringLiteral("ID%1").arg(domLipova));
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // Compared after the run and after the pending layout events, so a progress bar that
        // pushed the window larger would be noticed.
        const QSize size = w->size();
        EXPECT_TRUE(w->cmdCreate_Click());
        EXPECT_EQ(shown().value(0), QString::fromUtf8("Vytvořit nové předpisy pro období: únor 2027 ?"));
        QApplication::processEvents();
        EXPECT_EQ(w->size(), size) << "the run's progress has its place from the start";
        // Left open, the window proposes the next month to make, with its dates.
        EXPECT_EQ(w->Obdobi(), QStringLiteral("202703"));
        EXPECT_EQ(w->txtVystaveno()->Value().toDate(), QDate(2027, 3, 1));
        EXPECT_EQ(w->txtSplatno()->Value().toDate(), QDate(2027, 3, 15));
    });
    // Kept as the measure for the rest of the test: the repeated month must not change it, and the
    // next month must contain it.
    const int zDomu = count(obdobi);
    EXPECT_GT(zDomu, 5);
    EXPECT_EQ(shown().value(1),
              QString::fromUtf8("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořeno %1 předpisů.").arg(zDomu));
    // Only the checked building's units, each paid to the building's own account, due on the 15th.
    EXPECT_EQ(count(obdobi + QStringLiteral(" AND BankovniUcet=%1").arg(vlastniUcet)), zDomu);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM sqlPredpisyArchiv WHERE Obdobi='202702' AND DumID<>%1").arg(domLipova)).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Min(Splatno) FROM Predpisy WHERE ") + obdobi).toDate(), QDate(2027, 2, 15));
    // There must be more lines than prescriptions, so at least one prescription has several. With
    // one line each the two counts would be equal and the test would fail.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky INNER JOIN Predpisy ON PredpisyPolozky.Predpis = "
                                    "Predpisy.ID WHERE Predpisy.Obdobi='202702'")).toInt() > zDomu, true);

    // The duplicate question: No leaves the tables as they were.
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 2);
        kvrtest::prompt().clear();
        // Yes answers the question about creating the month, No the one about duplicates; the
        // answers are used up in the order queued.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        kvrtest::prompt().answer(prompt::Answer::No);
        EXPECT_FALSE(w->cmdCreate_Click());
        EXPECT_TRUE(shown().value(1).startsWith(QString::fromUtf8("Archiv předpisů již obsahuje předpisy pro zvolené období !")));
        EXPECT_FALSE(w->lblCount()->isVisible());
    });
    // The same number as before: the refused run neither added prescriptions nor removed the
    // earlier ones.
    EXPECT_EQ(count(obdobi), zDomu);

    // All units of the next month: the other buildings pay to the chosen account.
    withNewWindow([&](frmNajemnePredpisNew* w) { runWithAccount(w, 2027, 3, zvolenyUcet); });
    // The full month has to hold more than the one building, or the split by account below would
    // prove nothing.
    const int vse = count(QStringLiteral("Obdobi='202703'"));
    EXPECT_GT(vse, zDomu);
    // The sample's month leaves no let unit and no base rent out.
    EXPECT_EQ(shown().value(1), QString::fromUtf8("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořeno %1 předpisů.").arg(vse));
    // The window opened again proposes the month after the latest run, read from the data file.
    withNewWindow([&](frmNajemnePredpisNew* w) { EXPECT_EQ(w->Obdobi(), QStringLiteral("202704")); });
    EXPECT_EQ(count(QStringLiteral("Obdobi='202703' AND BankovniUcet=%1").arg(vlastniUcet)), zDomu);
    // Together with the line above this accounts for each prescription. With 10 in the building
    // and 40 in all, 10 go to its own account and the other 30 to the chosen one, leaving none for
    // a third account or for no account.
    EXPECT_EQ(count(QStringLiteral("Obdobi='202703' AND BankovniUcet=%1").arg(zvolenyUcet)), vse - zDomu);

    // The archive shows them.
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    EXPECT_EQ(archiv->cboTypPredpisu()->currentText(), QStringLiteral("< všechny typy >"));
    ASSERT_TRUE(archiv);
    // Narrows the archive to the month just made, so its rows can be compared with the count from
    // the table.
    archiv->setObdobiStart(202703);
    EXPECT_EQ(rows(archiv), vse);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(vse));
}

// The run shows that it works, in the window opened from the menu (whose hourglass pauses while
// the window is open): the hourglass over the window and the count of the units done moving.
TEST_F(PrescriptionArchive, TheMonthsRunShowsTheHourglassAndTheCountMoving)
{
    QStringList counts;
    // Starts as true and is joined with each sample, so one moment without the hourglass or the
    // count turns it false for good.
    bool hourglass = true;
    withNewWindow([&](frmNajemnePredpisNew* w) {
        // The progress signal is the one chance to look at the window during the run, as
        // cmdCreate_Click returns only after it has ended.
        QObject::connect(w->pbPrubeh(), &QProgressBar::valueChanged, w, [&, w](int) {
            counts << w->lblCount()->text();
            hourglass = hourglass && w->lblCount()->isVisible() && w->cursor().shape() == Qt::WaitCursor;
        });
        choosePeriod(w, 2027, 4);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_TRUE(w->cmdCreate_Click());
        EXPECT_NE(w->cursor().shape(), Qt::WaitCursor) << "the hourglass goes with the run";
    });
    // Needed before the next check, which would be true also if the progress had never moved.
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_TRUE(hourglass);
    // The \1 repeats the first number, so "40 / 40" matches and "39 / 40" does not: the count has
    // to end with all units done.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(\\d+) / \\1$")).match(counts.last()).hasMatch()) << counts.last().toStdString();
}

// A monthly run that no window of the archive started (here the run itself over every passport,
// as a script would start it): the open archive shows the new month as soon as control is back
// in the event loop.
TEST_F(PrescriptionArchive, AnOpenArchiveShowsAMonthStoredWithoutIt)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Narrowed to a month with no rows yet, so any row seen later comes from the run below.
    archiv->setObdobiStart(202705);
    ASSERT_EQ(rows(archiv), 0);
    const std::shared_ptr<cConnection> connection = agenda->DataDBConnection();
    cPasporty pasporty;
    pasporty.setConnection(connection);
    // Ordered by level, so the upper passports are added to the collection before the units that
    // lie under them.
    auto all = connection->Connection()->database()->query(QStringLiteral("SELECT ID FROM Pasporty ORDER BY Level, ID;"),
                                                           jet::Dialect::Ado, {});
    ASSERT_TRUE(all);
    while (all->next()) {
        auto pasport = std::make_shared<cPasport>();
        pasport->setConnection(connection);
        ASSERT_TRUE(pasport->LoadData(all->value(0).toInt(), false));
        pasporty.Add(pasport, pasport->Key());
    }
    // The query is closed before the run writes to the same database.
    all.reset();
    cNovePredpisy beh;
    beh.setConnection(connection);
    beh.setNajemnici(agenda->Najemnici());
    cNovePredpisy::Udaje udaje;
    udaje.Obdobi = QStringLiteral("202705");
    QString chyba;
    // No chosen buildings, progress or window are passed, so no form takes part that could refresh
    // the archive itself.
    ASSERT_TRUE(beh.Vytvor(pasporty, nullptr, udaje, nullptr, &chyba)) << chyba.toStdString();
    const int stored = count(QStringLiteral("Obdobi='202705'"));
    // A run that stored nothing would make the comparison below hold as 0 = 0.
    ASSERT_GT(stored, 0);
    // The refresh waits for the event loop, so the pending events have to be processed before the
    // rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(archiv), stored);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(stored));
}

// Another workstation stores the month's prescriptions while this one counts and makes them:
// neither was told of a duplicate, so this run stores nothing and says why.
TEST_F(PrescriptionArchive, AMonthStoredMeanwhileAtAnotherStationIsNotStoredTwice)
{
    const QString obdobi = QStringLiteral("Obdobi='202704'");
    // The month must start empty, as the final count of one is meant to be the other station's row
    // alone.
    ASSERT_EQ(count(obdobi), 0);
    kvrtest::OtherStation other(agenda->DataDBName());
    // The other station inserts one prescription in a transaction left open, so this run cannot
    // see the row when it first looks for duplicates.
    ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO Predpisy (RowGUID, Pasport, Obdobi, Najemnik, Celkem, KUhrade, DatumTvorby) "
                                         "SELECT '0000000000000000000000000000AB04', Pasport, '202704', Najemnik, Celkem, "
                                         "Celkem, DatumTvorby FROM Predpisy ORDER BY ID LIMIT 1")}),
              QString());
    // The commit comes on its own while the run below is under way, so the row appears between the
    // run's first look and its storing.
    other.CommitAfter(300);
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 4);
        kvrtest::prompt().clear();
        // One answer is enough: the usual question about duplicates must not appear, since at that
        // moment there was nothing to find.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(w->cmdCreate_Click());
        // Exactly the opening question and the refusal, which names the other station as the
        // cause.
        ASSERT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
        EXPECT_EQ(shown().value(1), QString::fromUtf8("Archiv předpisů již obsahuje předpisy pro zvolené období !\r\n\r\n"
                                                      "Mezitím je vytvořila jiná pracovní stanice.\r\n\r\n"
                                                      "Žádný předpis období nebyl uložen."));
    });
    // The one row is the other station's.
    EXPECT_EQ(count(obdobi), 1);
    // That row was inserted without lines, so any line here would be left over from the run that
    // should have been undone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky INNER JOIN Predpisy ON PredpisyPolozky.Predpis = "
                                    "Predpisy.ID WHERE Predpisy.Obdobi='202704'")).toInt(), 0);
}

// Goes through the choices of the start dialog and then through its switch for not showing it
// again, which is stored in the registry settings.
TEST_F(PrescriptionArchive, StartDialogNarrowsToAYearOrAPeriodOrShowsAll)
{
    // The value 1 makes the archive open with the dialog, whatever an earlier test has left there.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1);
    const int vse = count(QStringLiteral("True"));
    const int brezen = count(QStringLiteral("Obdobi='202603'"));
    // Each case names the row to click, the number of rows expected and whether the archive should
    // call itself filtered.
    const struct {
        QString Row;
        int Rows;
        bool Filtered;
    } cases[] = {
        {QStringLiteral(" < zobrazit vše >"), vse, false},
        {QStringLiteral("< 2026 >"), count(QStringLiteral("Obdobi Like '2026*'")), true},
        {QStringLiteral("2026 / 03"), brezen, true},
    };
    for (const auto& c : cases) {
        // Prepared before the archive is opened, since the dialog is modal and holds openArchive
        // until it is answered.
        systemdbtest::WhenModal<frmPredpisyArchivStart>([&](frmPredpisyArchivStart* start) {
            EXPECT_EQ(start->lstVyber()->item(0)->text(), QStringLiteral(" < zobrazit vše >"));
            const auto found = start->lstVyber()->findItems(c.Row, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            start->lstVyber()->setCurrentItem(found.first());
            start->cmdOK()->click();
        });
        frmPredpisyArchiv* archiv = openArchive();
        ASSERT_TRUE(archiv) << c.Row.toStdString();
        EXPECT_EQ(rows(archiv), c.Rows) << c.Row.toStdString();
        EXPECT_EQ(archiv->FilterActive(), c.Filtered);
        // The frame around the archive is closed, so the next case opens a new one with the
        // dialog; an archive left open would just come forward.
        archiv->parentWidget()->close();
        QApplication::processEvents();
    }
    // Storno opens the whole archive; the box ticked with "Zobrazit" turns the dialog off.
    systemdbtest::WhenModal<frmPredpisyArchivStart>([&](frmPredpisyArchivStart* start) {
        start->chkNextShow()->setChecked(true);
        start->cmdStorno()->click();
    });
    EXPECT_EQ(rows(openArchive()), vse);
    // Still 1: the ticked box counts only together with the confirming button, and here the dialog
    // was cancelled.
    EXPECT_EQ(registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1), 1);
    modPredpisy::Archiv(*window)->parentWidget()->close();
    QApplication::processEvents();
    systemdbtest::WhenModal<frmPredpisyArchivStart>([&](frmPredpisyArchivStart* start) {
        start->chkNextShow()->setChecked(true);
        start->cmdOK()->click();
    });
    ASSERT_TRUE(openArchive());
    // Now 0, as the dialog was confirmed with the box ticked.
    EXPECT_EQ(registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1), 0);
    // Already open: brought forward without the dialog.
    EXPECT_EQ(openArchive(), modPredpisy::Archiv(*window));
}

// A month chosen at the start: the type box does not say that everything is shown, and an
// amount below zero reads as everywhere else in the program.
TEST_F(PrescriptionArchive, OneMonthListedReadsAsSuchWithItsAmountsBelowZero)
{
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE Obdobi='202603'")).toInt();
    ASSERT_GT(id, 0);
    // Changed before the archive is opened, so it reads these values at once. The amount paid is
    // the difference: -637 less -1637 makes 1000.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Celkem = -637, KUhrade = -1637 WHERE ID = ?;"), {id}));
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1);
    systemdbtest::WhenModal<frmPredpisyArchivStart>([](frmPredpisyArchivStart* start) {
        const auto found = start->lstVyber()->findItems(QStringLiteral("2026 / 03"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        start->lstVyber()->setCurrentItem(found.first());
        start->cmdOK()->click();
    });
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    ASSERT_EQ(rows(archiv), count(QStringLiteral("Obdobi='202603'")));
    EXPECT_NE(archiv->cboTypPredpisu()->currentText(), QStringLiteral("< zobrazit vše >"));
    // The year and month chosen at the start do not concern the type, so the box has to say that
    // all types are shown.
    EXPECT_EQ(archiv->cboTypPredpisu()->currentText(), QStringLiteral("< všechny typy >"));
    const auto rs = archiv->rsADO()->innerRecordset();
    // The row is searched by ID in the order shown, since the changed prescription may stand
    // anywhere in the month.
    int row = -1;
    for (int i = 0; i < rs->viewCount() && row < 0; ++i)
        if (rs->value(i, rs->fieldIndex(QStringLiteral("ID"))).toInt() == id)
            row = i;
    ASSERT_GE(row, 0);
    // Takes the text from the grid's model, which is what the clerk sees, and not the raw number
    // in the recordset.
    const auto text = [&](int column) { return archiv->Grid()->model()->index(row, column).data().toString(); };
    EXPECT_EQ(text(2), QStringLiteral("-637,00"));
    // The thousands are parted by a non-breaking space, so an ordinary space here would not match.
    EXPECT_EQ(text(3), QStringLiteral("1\u00a0000,00"));
    EXPECT_EQ(text(4), QStringLiteral("-1\u00a0637,00"));
}

// Traces one set of conditions through its life: joined by AND, narrowed by type, switched off and
// on, joined by OR, and finally cleared. The expected counts come from the same conditions written
// directly in SQL.
TEST_F(PrescriptionArchive, FilterDialogJoinsConditionsWithAndOrOr)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Any building with prescriptions will do; the highest ID is simply one that is certain to
    // exist in the archive.
    const int dum = scalar(QStringLiteral("SELECT Max(DumID) FROM sqlPredpisyArchiv")).toInt();
    const auto apply = [&](bool soucasne) {
        systemdbtest::WhenModal<frmPredpisyArchivFilter>([&](frmPredpisyArchivFilter* dialog) {
            EXPECT_TRUE(dialog->chkPodminka()->isChecked());
            dialog->setDumID(dum);
            // The units have to be listed as soon as the building is set.
            EXPECT_GT(dialog->cboObjekt()->count(), 0);
            // Both ends belong to the range, so 202603 to 202605 covers three months, as BETWEEN
            // does in the comparison below.
            dialog->setObdobiDolni(QStringLiteral("202603"));
            dialog->setObdobiHorni(QStringLiteral("202605"));
            dialog->chkPodminka()->setChecked(soucasne);
            dialog->cmdVyber()->click();
        });
        archiv->FilterEditButton();
    };
    apply(true);
    EXPECT_TRUE(archiv->FilterActive());
    const int together = scalar(QStringLiteral("SELECT Count(*) FROM sqlPredpisyArchiv WHERE DumID=%1 AND Obdobi "
                                               "BETWEEN '202603' AND '202605'").arg(dum)).toInt();
    // Guards against a sample without such rows, where a filter letting nothing through would look
    // right.
    EXPECT_GT(together, 0);
    EXPECT_EQ(rows(archiv), together);
    EXPECT_TRUE(allRows(archiv, QStringLiteral("DumID"), dum));

    // The type selector narrows what the conditions pass; FILTER off drops the type, on brings the rest back.
    archiv->cboTypPredpisu()->setCurrentIndex(archiv->cboTypPredpisu()->findData(1));
    // The same number, as the rows passed by the conditions are all of type 1; type 4 then leaves
    // none.
    EXPECT_EQ(rows(archiv), together);
    archiv->cboTypPredpisu()->setCurrentIndex(archiv->cboTypPredpisu()->findData(4));
    EXPECT_EQ(rows(archiv), 0);
    archiv->FilterButton();
    EXPECT_FALSE(archiv->FilterActive());
    EXPECT_EQ(archiv->cboTypPredpisu()->currentIndex(), 0);
    EXPECT_EQ(rows(archiv), count(QStringLiteral("True")));
    // The conditions were kept while switched off. The rows come back to the earlier number and
    // not to zero, so the type 4 chosen before has been dropped.
    archiv->FilterButton();
    EXPECT_TRUE(archiv->FilterActive());
    EXPECT_EQ(rows(archiv), together);

    apply(false);
    EXPECT_TRUE(archiv->FilterItems().contains(QStringLiteral("Operator=OR;")));
    // The OR takes the building in any month and any building in the three months, so the result
    // is counted anew.
    EXPECT_EQ(rows(archiv), scalar(QStringLiteral("SELECT Count(*) FROM sqlPredpisyArchiv WHERE DumID=%1 OR Obdobi "
                                                  "BETWEEN '202603' AND '202605'").arg(dum)).toInt());

    // "Zrušit výber" empties the conditions; the next FILTER opens the dialog, whose Storno changes nothing.
    systemdbtest::WhenModal<frmPredpisyArchivFilter>([&](frmPredpisyArchivFilter* dialog) {
        EXPECT_EQ(dialog->DumID(), dum);
        // The last filter was joined by OR, yet the dialog opens with the box checked again while
        // the building is kept.
        EXPECT_TRUE(dialog->chkPodminka()->isChecked());
        dialog->cmdClear()->click();
    });
    archiv->FilterEditButton();
    EXPECT_TRUE(archiv->FilterItems().isEmpty());
    EXPECT_FALSE(archiv->FilterActive());
    // Needed because a cancelled dialog leaves the same state as one that never opened.
    bool asked = false;
    systemdbtest::WhenModal<frmPredpisyArchivFilter>([&](frmPredpisyArchivFilter* dialog) {
        asked = true;
        dialog->cmdStorno()->click();
    });
    archiv->FilterButton();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(archiv->FilterActive());
}

// The column shows a name, but the filter made from it must use the tenant's ID, or two tenants of
// the same name would fall together. The sums then have to speak of the selection while a filter
// is on.
TEST_F(PrescriptionArchive, CellSelectionFiltersByTheTenantsIdAndSumsFollowTheFilter)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Moves to a row that has a tenant, as a row without one would give no ID to filter by.
    archiv->rsADO()->Find(QStringLiteral("Najemnik > 0"));
    const QVariant najemnik = archiv->CurrentValue(QStringLiteral("Najemnik"));
    archiv->setCurrentColumn(1);   // "Nájemce": the tenant's name
    archiv->FilterSelectButton();
    EXPECT_EQ(archiv->FilterItems(), QStringLiteral("Najemnik=%1;").arg(najemnik.toInt()));
    // Counted straight from the table, so it checks the number of rows, while the next line checks
    // that they are the right ones.
    EXPECT_EQ(rows(archiv), count(QStringLiteral("Najemnik=%1").arg(najemnik.toInt())));
    EXPECT_TRUE(allRows(archiv, QStringLiteral("Najemnik"), najemnik));

    // The sums are shown in a message box; earlier messages are cleared so that the first text is
    // theirs.
    kvrtest::prompt().clear();
    archiv->SumaCalculate();
    const QString text = shown().value(0);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Celkový součet předepsaných plateb (dle výběru) : "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\r\nDoposud uhrazeno: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\r\nZbývá k úhradě: "))) << text.toStdString();
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QString::fromUtf8("Předepsané platby"));

    // A cell of a column without a condition of its own switches the filter off.
    archiv->setCurrentColumn(4);   // "K úhradě"
    archiv->FilterSelectButton();
    EXPECT_FALSE(archiv->FilterActive());
    EXPECT_EQ(rows(archiv), count(QStringLiteral("True")));
    // Without a filter the text loses its "(dle výběru)" and covers all prescriptions.
    EXPECT_TRUE(archiv->SumaText().startsWith(QString::fromUtf8("Celkový součet předepsaných plateb: ")));
}

// The conditions travel as text and end up in a query, so each kind of bound is tried with text
// that would change the query if it were pasted in unquoted or unchecked.
TEST_F(PrescriptionArchive, AnAmountBoundThatIsNoNumberIsReportedAndTheConditionsStay)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // An amount must be a number. This text is none, though as SQL it would be valid and always
    // true.
    archiv->setFilterItems(QStringLiteral("CelkemDolni=1 OR 1=1;"));
    kvrtest::prompt().clear();
    archiv->ActivateFilter();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Chyba"));
    EXPECT_TRUE(shown().value(0).startsWith(QStringLiteral("KVR.frmPredpisyArchiv.ActivateFilter")));
    // After the failure the filter counts as off and all rows stay listed, while the text of the
    // conditions is kept for correction.
    EXPECT_FALSE(archiv->FilterActive());
    EXPECT_EQ(archiv->FilterItems(), QStringLiteral("CelkemDolni=1 OR 1=1;"));
    EXPECT_EQ(rows(archiv), count(QStringLiteral("True")));
    // An apostrophe in a period bound stays inside its literal.
    archiv->setFilterItems(QStringLiteral("ObdobiDolni=2099' OR Obdobi > '0;"));
    archiv->ActivateFilter();
    EXPECT_TRUE(archiv->FilterActive());
    EXPECT_EQ(rows(archiv), 0);
}

// A typed period is checked when the focus leaves its box. A wrong one has to bring the focus back
// with the text untouched, so the clerk can correct it instead of typing it again.
TEST_F(PrescriptionArchive, FilterDialogRefusesABadPeriodAndKeepsTheText)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    systemdbtest::WhenModal<frmPredpisyArchivFilter>([&](frmPredpisyArchivFilter* dialog) {
        // Focus events reach only the active window, which in a test has to be set by hand.
        QApplication::setActiveWindow(dialog);
        QComboBox* od = dialog->cboObdobi(0);
        const struct {
            const char* Typed;
            const char* Message;
        } cases[] = {
            {"2026 / 3", "Musí být zadán měsíc na 2 místa !"},
            {"202603", "Musí být zadáno období ve formátu \"rrrr / mm\", např. 2000 / 07 !"},
            {"26 / 03", "Rok musí být zadán na 4 místa !"},
        };
        for (const auto& c : cases) {
            kvrtest::prompt().clear();
            // The focus is put back for each case, so the typing starts as a new edit.
            od->setFocus(Qt::MouseFocusReason);
            od->lineEdit()->clear();
            systemdbtest::TypeText(od->lineEdit(), QString::fromUtf8(c.Typed));
            // Moving to the other box is what sets off the check; the focus has to be back in the
            // first box right after it.
            dialog->cboObdobi(1)->setFocus(Qt::MouseFocusReason);
            EXPECT_TRUE(od->hasFocus()) << c.Typed;
            EXPECT_EQ(shown().value(0), QString::fromUtf8(c.Message));
            EXPECT_EQ(od->currentText(), QString::fromUtf8(c.Typed));
        }
        od->lineEdit()->clear();
        systemdbtest::TypeText(od->lineEdit(), QStringLiteral("2026/03"));
        dialog->cboObdobi(1)->setFocus(Qt::MouseFocusReason);
        // A loosely typed "2026/03" is accepted and rewritten to "2026 / 03", while the condition
        // itself carries "202603".
        EXPECT_EQ(od->currentText(), QStringLiteral("2026 / 03"));
        EXPECT_EQ(dialog->ObdobiDolni(), QStringLiteral("202603"));
        dialog->cmdVyber()->click();
    });
    archiv->FilterEditButton();
    // The empty upper bound is left out of the conditions altogether and is not written as an
    // empty value.
    EXPECT_EQ(archiv->FilterItems(), QStringLiteral("ObdobiDolni=202603;Operator=AND;"));
}

// A name typed in the filter that matches nobody may be turned into a new person through the
// person's card. Two modal windows lie over each other here, the filter and the card above it.
TEST_F(PrescriptionArchive, UnknownTenantBecomesANewPersonOfTheRegister)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Taken before, so that one new person can be told from none or from two.
    const int osob = scalar(QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt();
    QVariant vybrany;
    systemdbtest::WhenModal<frmPredpisyArchivFilter>([&](frmPredpisyArchivFilter* dialog) {
        QApplication::setActiveWindow(dialog);
        QComboBox* najemnik = dialog->cboNajemnik();
        najemnik->setFocus(Qt::MouseFocusReason);
        systemdbtest::TypeText(najemnik->lineEdit(), QString::fromUtf8("Zátopková"));
        kvrtest::prompt().clear();
        // Agrees to create the tenant, which opens the card; the handler for it has to be ready
        // before the focus moves.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        systemdbtest::WhenModalWidget([](QWidget* w) {
            auto* card = qobject_cast<frmNajemniciDlg*>(w);
            // Returning false says that this modal window is not the card, so the handler has not
            // done its work yet.
            if (!card)
                return false;
            card->txtPrijmeni()->setText(QString::fromUtf8("Zátopková"));
            card->txtJmeno()->setText(QStringLiteral("Dana"));
            card->txtRCICO()->setText(QStringLiteral("785215/1230"));
            EXPECT_TRUE(card->cmdOK_Click());
            return true;
        });
        // Leaving the box starts the whole chain: the search, the question, the card and its
        // storing, all finished before this call returns.
        dialog->cboObdobi(0)->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(shown().value(0), QString::fromUtf8("Nájemník nenalezen ! Vytvořit nového nájemníka ?"));
        // Copied out while the dialog still exists, for the comparison after it has closed.
        vybrany = dialog->NajemceID();
        EXPECT_TRUE(najemnik->currentText().startsWith(QString::fromUtf8("Zátopková"))) << najemnik->currentText().toStdString();
        // The filter itself is cancelled, yet the person stays, since the card has stored it on
        // its own.
        dialog->cmdStorno()->click();
    });
    archiv->FilterEditButton();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt(), osob + 1);
    EXPECT_EQ(vybrany.toInt(), scalar(QStringLiteral("SELECT Max(ID) FROM Najemnici")).toInt());
}

// A payment is tied to its prescription in two places, in PredpisyPlatby and in
// PrijatePlatby.PredpisID. Deleting has to clear both as well as the lines, or payments would
// point to a prescription that is gone.
TEST_F(PrescriptionArchive, DeletingAPaidPrescriptionTakesItsLinesAndLinks)
{
    // Taken from the links and not from the prescriptions, so the chosen one certainly has a
    // payment.
    const int id = scalar(QStringLiteral("SELECT Min(Predpis) FROM PredpisyPlatby")).toInt();
    ASSERT_GT(id, 0);
    // Fills in the second tie for the same payments, so that the check at the end has something to
    // find if it were left behind.
    execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID=? WHERE ID IN (SELECT Platba FROM PredpisyPlatby WHERE Predpis=?)"),
            {id, id});
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    archiv->rsADO()->Find(QStringLiteral("ID=%1").arg(id));
    // Checked before the delete, which works on the current row: a failed search would remove some
    // other prescription.
    ASSERT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), id);
    const int pred = rows(archiv);
    // No at the first question keeps it; Yes at both deletes it.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    archiv->HotkeyF8();
    EXPECT_EQ(count(QStringLiteral("ID=%1").arg(id)), 1);
    kvrtest::prompt().clear();
    // Two answers, as a prescription with payments is asked about twice: first for the removal,
    // then with a warning about the payments.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    archiv->HotkeyF8();
    EXPECT_EQ(shown().value(0), QString::fromUtf8("Odstranit aktuální záznam z evidence ?"));
    EXPECT_TRUE(shown().value(1).startsWith(QString::fromUtf8("Odstraňované předpisy (1) mají přiřazené platby")));
    EXPECT_EQ(count(QStringLiteral("ID=%1").arg(id)), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis=%1").arg(id)).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis=%1").arg(id)).toInt(), 0);
    // The payments themselves are not asked about here, only that none still names the deleted
    // prescription.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PredpisID=%1").arg(id)).toInt(), 0);
    // The archive reads its rows on the delete's notice, back in the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(archiv), pred - 1);
    EXPECT_EQ(archiv->rsADO()->AbsolutePosition(), 1);
}

// On a data file that can only be read the archive is shown, never stored: a new receivable, a
// removal, a period's removal, a confirmation and the duplicates' marks are refused before
// anything is asked; a prescription of either card opens for reading, told once.
TEST_F(PrescriptionArchive, OnAFileThatCanOnlyBeReadAPrescriptionOpensForReadingAndNothingIsStored)
{
    // Stored before the file becomes read-only: the second card needs a prescription that is not a
    // rent, and a copy of the first one with type 5 serves.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu) "
                                       "SELECT Pasport, Obdobi, Najemnik, 50, 50, 5 FROM Predpisy WHERE ID = (SELECT Min(ID) FROM Predpisy)")));
    const int stored = count(QStringLiteral("True"));
    const QVariant confirmed = scalar(QStringLiteral("SELECT Potvrzeno FROM Predpisy WHERE ID = (SELECT Min(ID) FROM Predpisy)"));
    // Reopens the data and returns the message expected from each refusal.
    const QString readOnly = reopenReadOnly();
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The menu entries are found by their object names, so the test does not depend on their
    // captions or order.
    const auto item = [archiv](const char* button, const char* key) {
        return archiv->ToolButton(QString::fromLatin1(button))->menu()->findChild<QAction*>(QString::fromLatin1(key));
    };
    // A refused step must not open a card either, so the number of open windows is kept for
    // comparison.
    const int forms = window->MultiForms().Count();
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"F5", [archiv] { archiv->HotKeyF5(); }},
        {"NEW_5", [&] { item("NEW", "NEW_5")->trigger(); }},
        {"F8", [archiv] { archiv->HotkeyF8(); }},
        {"mnuDelete", [&] { item("TOOLS", "mnuDelete")->trigger(); }},
        {"mnuDuplicity", [&] { item("TOOLS", "mnuDuplicity")->trigger(); }},
        {"POTVRZENO", [archiv] { archiv->ToolButton(QStringLiteral("POTVRZENO"))->trigger(); }}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        kvrtest::prompt().clear();
        // More answers than any step should ask for. If one of them asked, it would go through and
        // show in the messages or in the counts below.
        for (int i = 0; i < 3; ++i)
            kvrtest::prompt().answer(prompt::Answer::Yes);
        write();
        // Just the refusal and nothing before it, so no clerk answers questions for a step that
        // cannot succeed.
        EXPECT_EQ(shown(), QStringList{readOnly});
        EXPECT_EQ(window->MultiForms().Count(), forms);
    }
    EXPECT_EQ(count(QStringLiteral("True")), stored);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Potvrzeno FROM Predpisy WHERE ID = (SELECT Min(ID) FROM Predpisy)")), confirmed);
    // Type 1 opens the card of a monthly rent and type 5 the card for the other kinds, so both are
    // covered.
    for (const char* kind : {"TypPredpisu = 1", "TypPredpisu = 5"}) {
        SCOPED_TRACE(kind);
        // Find goes on from the current row, so the second search has to start from the top again.
        archiv->rsADO()->MoveFirst();
        archiv->rsADO()->Find(QString::fromLatin1(kind));
        ASSERT_TRUE(archiv->HasCurrentRow());
        kvrtest::prompt().clear();
        archiv->HotKeyF3();
        QWidget* card = window->ActiveChild();
        // Without this the archive itself could pass for the card if none had opened.
        ASSERT_TRUE(card && card != archiv);
        EXPECT_EQ(shown(), QStringList{readOnly});
        persontest::ExpectShownForReading(card);
        ListWindowParts::CloseFrame(card);
        // Plain event processing may leave a deferred delete waiting. Sent explicitly, it makes
        // sure the first card is gone before the second one opens.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(count(QStringLiteral("True")), stored);
}

// Walks through what the archive takes from the common list window: the position text, search,
// sorting, re-reading and the answers to the main window.
TEST_F(PrescriptionArchive, ListFrameCountsFindsSortsAndAnswersTheMainWindow)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(count(QStringLiteral("True"))));
    EXPECT_TRUE(window->MenuItem(QStringLiteral("mnuTable"))->isVisible());
    EXPECT_EQ(archiv->MainFormAction(QStringLiteral("SAVE")), 7);
    archiv->rsADO()->MoveLast();
    // One step past the last row leaves no current record, so the status says so and the edit
    // button goes off.
    archiv->rsADO()->MoveNext(true);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("žádný záznam"));
    EXPECT_FALSE(archiv->ToolButton(QStringLiteral("EDIT"))->isEnabled());
    // Find in one column, with an apostrophe taken literally, and again.
    kvrtest::prompt().clear();
    // An apostrophe must be searched for as a character. Nothing contains it, so the search has to
    // end with the message and not with an error.
    EXPECT_FALSE(archiv->FindFirst(QStringLiteral("x'y"), QStringLiteral("Nazev")));
    EXPECT_EQ(shown().value(0), QString::fromUtf8("Záznam nebyl nalezen !"));
    const QString nazev = scalar(QStringLiteral("SELECT Max(Nazev) FROM sqlPredpisyArchiv")).toString();
    // The first four characters of an existing name are enough, which shows that the search
    // matches a part of the text.
    ASSERT_TRUE(archiv->FindFirst(nazev.left(4), QStringLiteral("Nazev")));
    EXPECT_TRUE(archiv->CurrentValue(QStringLiteral("Nazev")).toString().startsWith(nazev.left(4)));
    // Sorting by the chosen column, descending, and back; re-reading keeps the row.
    archiv->setCurrentColumn(2);
    archiv->Sorting(true);
    EXPECT_TRUE(archiv->ToolButton(QStringLiteral("SORTDEL"))->isEnabled());
    archiv->rsADO()->MoveFirst();
    EXPECT_EQ(archiv->CurrentValue(QStringLiteral("Celkem")), scalar(QStringLiteral("SELECT Max(Celkem) FROM Predpisy")));
    // Moves off the first row on purpose: staying on the same record after the re-read could
    // otherwise be mistaken for a return to the top.
    archiv->rsADO()->MoveNext();
    const QVariant guid = archiv->CurrentValue(QStringLiteral("RowGUID"));
    archiv->RequeryData();
    EXPECT_EQ(archiv->CurrentValue(QStringLiteral("RowGUID")), guid);
    archiv->RemoveSorting();
    EXPECT_FALSE(archiv->ToolButton(QStringLiteral("SORTDEL"))->isEnabled());
    // F5 opens the card of a new receivable.
    kvrtest::prompt().clear();
    archiv->HotKeyF5();
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
    // The card of a new prescription is kept under a key that ends with its type and not with an
    // ID, as none has been given yet.
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PredpisArchivNEW4")));
}

} // namespace

namespace {

// A month is stored as a whole or not at all. One insert is made to fail, and the test looks for
// anything left from the units handled before it.
TEST_F(PrescriptionArchive, AUnitThatCannotBeStoredEndsTheRunAndNothingOfItStays)
{
    // The file refuses the prescription of the last flat.
    const int byt = scalar(QStringLiteral("SELECT Max(ID) FROM Pasporty WHERE Level=5 AND PasportType=2")).toInt();
    // Run directly in SQLite, as the Access dialect has no triggers. RAISE(ABORT) fails the insert
    // for this one flat and lets the others pass.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral("CREATE TRIGGER kvrtest_refuse BEFORE INSERT ON Predpisy "
                                                             "WHEN NEW.Pasport = %1 BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")
                                                  .arg(byt)));
    withNewWindow([&](frmNajemnePredpisNew* w) {
        choosePeriod(w, 2027, 4);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(w->cmdCreate_Click());
        // The success message must not appear, not even beside the error; all the messages are
        // joined so that their order does not matter.
        EXPECT_FALSE(shown().join(u'|').contains(QString::fromUtf8("Tvorba předpisů nájemného byla úspěšně ukončena")));
        EXPECT_TRUE(shown().join(u'|').contains(QString::fromUtf8("Žádný předpis tohoto zpracování nebyl uložen")))
            << shown().join(u'|').toStdString();
        // The button is enabled again after the failure, so the clerk can try once more in the
        // same window.
        EXPECT_TRUE(w->cmdCreate()->isEnabled());
    });
    EXPECT_EQ(count(QStringLiteral("Obdobi='202704'")), 0);
    // Lines without their prescription would not show in the count above, so they are looked for
    // on their own.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis NOT IN (SELECT ID FROM Predpisy)")).toInt(), 0);
}

} // namespace

namespace {

// Reaches the windows by the other ways a clerk has, the toolbar and the welcome page, and then
// tries repeated searching in the archive.
TEST_F(PrescriptionArchive, ToolbarKeyAndQuickActionOpenTheWindows)
{
    kvrtest::prompt().clear();
    window->ToolbarClick(QStringLiteral("ARCHIV_PREDPISU"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    EXPECT_EQ(window->ActiveChild(), archiv);
    bool ran = false;
    systemdbtest::WhenModal<frmNajemnePredpisNew>([&](frmNajemnePredpisNew* w) {
        // Records that the quick action did open the window; a command that did nothing would
        // otherwise go unnoticed.
        ran = true;
        w->reject();
    });
    window->WelcomeStartupAction(1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
    // The Find dialog's next: on from the found row, and a box past the last.
    const QString nazev = archiv->CurrentValue(QStringLiteral("Nazev")).toString();
    // Searches for the name in the current row, so there is at least one match to start from.
    ASSERT_TRUE(archiv->FindFirst(nazev, QStringLiteral("Nazev")));
    const int first = archiv->rsADO()->AbsolutePosition();
    ASSERT_TRUE(archiv->FindNext());
    // The next match must lie further down, or the search would find the same row again and the
    // loop below would not end.
    EXPECT_GT(archiv->rsADO()->AbsolutePosition(), first);
    EXPECT_EQ(archiv->CurrentValue(QStringLiteral("Nazev")).toString(), nazev);
    kvrtest::prompt().clear();
    // Runs until the first false, which comes with the message, so that message is the only one
    // expected.
    while (archiv->FindNext()) { }
    EXPECT_EQ(shown().value(0), QString::fromUtf8("Nebyl nalezen žádný další vyhovující záznam !"));
}

} // namespace
