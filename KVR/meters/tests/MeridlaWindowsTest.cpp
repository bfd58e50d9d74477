// The meter windows on the tree's data file, driven as a clerk does: the meters of a passport
// with their card and readings, the meters in a building with its validity filter, the
// recomputation and report 3, and the meters due for replacement.
#include "KVR/app/frmMain.h"
#include "KVR/meters/cMeridlaSeznam.h"
#include "KVR/meters/frmMeridla.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/meters/frmMeridlaKVymene.h"
#include "KVR/meters/frmMeridlaOdecty.h"
#include "KVR/meters/frmMeridlaOdectyDlg.h"
#include "KVR/meters/frmMeridlaVDome.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cOkStornoDialog.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// The dialog must hold a push button with the object name cmdOK. click() runs the connected
// handlers before it returns, so a caller can test straight afterwards whether the dialog stayed
// open, and can press again. A disabled button would ignore the click.
void clickOK(QWidget* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
}

// Writes day and month without leading zeros, the form the windows show: 1 March 2024 becomes
// 1.3.2024. The due list's proposed date is compared against this.
QString MeridlaDatum(const QDate& date)
{
    return date.toString(QStringLiteral("d.M.yyyy"));
}

// Adds to the passport tree the meter windows' registration and two kinds of helper: meter() and
// reading() write rows straight to the database, while the others drive or read the widgets. Tests
// put their rows in before opening the window that has to list them.
class MeridlaWindows : public PasportTree {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the UPDATE below needs its open database. A failed
        // ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a tree with
        // missing types.
        PasportTree::SetUp();
        modMeridla::RegisterWindows();
        registered << cmd::frmMeridla << cmd::frmMeridlaVDome << cmd::frmMeridlaKVymene << cmd::frmOdectyMeridel;
        // The in-memory tree of the listings reads every passport's type.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET PasportType = 2 WHERE PasportType Is Null")));
    }

    // A meter stored by SQL; dates as ISO texts or null.
    int meter(const char* passport, int urceni, const char* popis, const char* montaz, const char* demontaz = nullptr,
              int rok = 0, int doba = 0)
    {
        // A null pointer becomes an empty QVariant, which is stored as Null. That is how a test
        // gets a meter with no mounting date, or one that has not been removed.
        const auto date = [](const char* iso) {
            return iso ? QVariant(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate)) : QVariant();
        };
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. Reading
        // method and coefficient are fixed at 1, so a test that needs another method builds its
        // own cMeridlaItem instead.
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO Meridla (RowGUID, Pasport, Urceni, Popis, Montaz, Demontaz, "
                                               "RokOvereni, DobaPlatnosti, MetodaOdectu, Koeficient_UF) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1)"),
                                {QUuid::createUuid().toString(QUuid::Id128), id[QString::fromUtf8(passport)], urceni,
                                 QString::fromUtf8(popis), date(montaz), date(demontaz), rok, doba}))
            << db->ErrorDescription().toStdString();
        // Takes the highest ID as that of the row just inserted. This relies on IDs that grow with
        // each insert and on nothing else adding meters in between.
        return scalar(QStringLiteral("SELECT Max(ID) FROM Meridla")).toInt();
    }
    // meridlo is the ID that meter() returned. With prvni set, the row is the meter's initial
    // reading, which the readings list marks ANO in its last column.
    void reading(int meridlo, const char* odecet, double hodnota, bool prvni = false)
    {
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (RowGUID, Meridlo, Odecet, Hodnota, PrvniHodnota) "
                                               "VALUES (?, ?, ?, ?, ?)"),
                                {QUuid::createUuid().toString(QUuid::Id128), meridlo,
                                 QDate::fromString(QString::fromLatin1(odecet), Qt::ISODate), hodnota, prvni}));
    }
    // The meters of a passport as its card opens them.
    frmMeridla* openMeters(const char* passport, int urceni, const QString& caption)
    {
        // The window is registered under the prefix joined with purpose and passport ID, such as
        // PASDUMMERIDLO3_ followed by the ID. The lookup below and the check after closing build
        // the same text, so a change to the key has to be made in all three places.
        modPasportKarta::OtevriEvidenci(*window, window.get(), cmd::frmMeridla, QStringLiteral("PASDUMMERIDLO"),
                                        QStringLiteral("%1_%2").arg(urceni).arg(id[QString::fromUtf8(passport)]),
                                        id[QString::fromUtf8(passport)], caption, QStringLiteral("Nelze načíst tabulku měřidel !"),
                                        [urceni](IPasportDomuEvidence& w) { w.setUrceniMeridla(urceni); });
        // qobject_cast gives null if the window under this key is of another class, which is why
        // callers assert the result before using it.
        return qobject_cast<frmMeridla*>(window->MultiForms().Item(
            QStringLiteral("PASDUMMERIDLO%1_%2").arg(urceni).arg(id[QString::fromUtf8(passport)])));
    }
    // Joins the cells of a row with a bar and keeps the empty ones, so the expected texts show the
    // column count too: "Vodoměr B|1.3.2024||" is four columns with the last two blank.
    static QStringList rowTexts(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(i)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    // A cell without an item counts as an empty text, so the result has one entry per grid row and
    // its index can be used as the row number.
    static QStringList gridColumn(const QTableWidget* grid, int column)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
        return out;
    }
    // Sends a real mouse click to the middle of the row, so selection and button states change by
    // the same route as for a clerk. The row must exist.
    static void clickRow(QTreeWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
    // Enters a date by keyboard and then moves the focus on to next. The tests read the periods
    // derived from the date as soon as this returns, so leaving the box is part of the job; text
    // set by code does not take this route.
    static void typeDate(ucDateBox* box, const QString& text, QWidget* next)
    {
        // Focus moves only in the active window, and a busy machine activates a new dialog late.
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus(Qt::MouseFocusReason);
        // Keys go to whichever widget really holds the focus, since the date box may pass it to an
        // editor inside itself.
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field);
        QTest::keyClicks(field, text);
        next->setFocus(Qt::MouseFocusReason);
    }
};

TEST_F(MeridlaWindows, AMeterIsAddedWithItsInitialReadingEditedCancelledAndRemovedWithItsReadings)
{
    frmMeridla* w = openMeters("Dům Lipová 1", 3, QStringLiteral("Měřidla (Topení) - Dům Lipová 1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Měřidla (Topení) - Dům Lipová 1"));
    EXPECT_EQ(w->lvwMeridla()->topLevelItemCount(), 0);
    EXPECT_TRUE(w->Seznam().cmdAdd()->isEnabled());
    EXPECT_FALSE(w->Seznam().cmdEdit()->isEnabled());
    EXPECT_FALSE(w->Seznam().cmdExtra()->isEnabled());

    // An empty designation keeps the card open; then the heating meter with its coefficient.
    bool coefficientShown = false;
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        clickOK(card);
        EXPECT_TRUE(card->isVisible());
        // isVisibleTo asks whether the field would show inside the card. The answer is kept in a
        // variable because the card is only at hand while the handler runs.
        coefficientShown = card->txtKoeficient_UF()->isVisibleTo(card);
        card->txtPopis()->setText(QStringLiteral("Měřič tepla A"));
        card->txtDatum(0)->setText(QStringLiteral("1.3.2024"));
        card->txtPocStav()->setText(QStringLiteral("12,5"));
        card->txtKoeficient_UF()->setText(QStringLiteral("1,2"));
        clickOK(card);
    });
    // The handler has to be in place before this click: the modal card holds the click until it
    // closes, so the lines below see the finished result.
    w->Seznam().cmdAdd()->click();
    EXPECT_TRUE(coefficientShown);
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Musí být uvedeno označení měřidla !"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Měřidla"));
    // The third cell is the serial number, still blank here and SN-7 after the confirmed edit
    // below.
    EXPECT_EQ(rowTexts(w->lvwMeridla()), QStringList{"Měřič tepla A|1.3.2024||"});
    const int meridlo = scalar(QStringLiteral("SELECT ID FROM Meridla")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pasport FROM Meridla")).toInt(), id["Dům Lipová 1"]);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Urceni FROM Meridla")).toInt(), 3);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Koeficient_UF FROM Meridla")).toDouble(), 1.2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RokOvereni FROM Meridla")).toInt(), 0) << "a new meter shows 0, kept";
    // The state typed as 12,5 with a decimal comma arrives as 12.5 in a reading row of its own,
    // flagged as the initial one and tied to the new meter.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE PrvniHodnota AND Meridlo=%1 "
                                    "AND Hodnota=12.5").arg(meridlo)).toInt(), 1);

    // Edited and cancelled: neither the meter nor the row changes.
    clickRow(w->lvwMeridla(), 0);
    WhenModal<frmMeridlaDlg>([](frmMeridlaDlg* card) {
        EXPECT_EQ(card->txtPopis()->Text(), QStringLiteral("Měřič tepla A"));
        card->txtPopis()->setText(QStringLiteral("Jiný"));
        // The answer is queued before reject(), because the changed card asks its question inside
        // that call. No closes it without storing.
        kvrtest::prompt().answer(prompt::Answer::No);
        card->reject();
    });
    w->Seznam().cmdEdit()->click();
    // The collection counts from 1 and the list from 0, so Item(1) is the meter shown in row 0.
    // Both the object in memory and the stored row must have kept the old name.
    EXPECT_EQ(w->Meridla()->Item(1)->Popis(), QStringLiteral("Měřič tepla A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM Meridla")).toString(), QStringLiteral("Měřič tepla A"));
    // Edited and confirmed: the row follows the stored meter.
    WhenModal<frmMeridlaDlg>([](frmMeridlaDlg* card) {
        card->txtVyrobniCislo()->setText(QStringLiteral("SN-7"));
        clickOK(card);
    });
    // No row is clicked again: the choice made before the cancelled edit has to survive it, and
    // the removal further down relies on it as well.
    w->Seznam().cmdEdit()->click();
    EXPECT_EQ(rowTexts(w->lvwMeridla()), QStringList{"Měřič tepla A|1.3.2024|SN-7|"});

    // Opened again from the card: the same window comes forward.
    EXPECT_EQ(openMeters("Dům Lipová 1", 3, QStringLiteral("x")), w);

    // Removed with its readings; the question has its Help button.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->Seznam().cmdRemove()->click();
    // The prompts were cleared just before, so a count of one means the removal asked a single
    // question and reported nothing else.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1U);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Odstranit zvolený záznam z evidence ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].helpTopic, 911);
    EXPECT_EQ(w->lvwMeridla()->topLevelItemCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty")).toInt(), 0);

    w->Seznam().cmdClose()->click();
    // Lets pending events from the close be handled before the key is looked up.
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASDUMMERIDLO3_%1").arg(id["Dům Lipová 1"])));
}

// The dialogs nest: the outer handler runs inside the readings window and prepares an inner
// handler before each click that opens the reading dialog. Texts needed later are copied out while
// those windows still exist.
TEST_F(MeridlaWindows, ReadingsAreAddedChangedAndRemovedWithPeriodsFromTheDate)
{
    const int m = meter("Dům Lipová 1", 1, "Vodoměr", "2003-06-01");
    reading(m, "2003-06-01", 5, true);
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla (Studená voda) - Dům Lipová 1"));
    ASSERT_TRUE(w);
    QStringList periods;
    QStringList rows;
    WhenModal<frmMeridlaOdecty>([&](frmMeridlaOdecty* readings) {
        EXPECT_EQ(rowTexts(readings->Seznam().List()), QStringList{"1.6.2003|5|ANO"});
        EXPECT_FALSE(readings->Seznam().cmdEdit()->isEnabled()) << "no row chosen on a first load";
        WhenModal<frmMeridlaOdectyDlg>([&](frmMeridlaOdectyDlg* dialog) {
            // meter() stores reading method 1, for which the dialog shows the single period of the
            // reading and hides the from-to pair. The hidden pair is filled all the same, as the
            // periods collected below show.
            EXPECT_TRUE(dialog->fraOdecetObdobi()->isVisibleTo(dialog));
            EXPECT_FALSE(dialog->fraObdobi()->isVisibleTo(dialog));
            typeDate(dialog->txtDatum(), QStringLiteral("15.1.2004"), dialog->txtHodnota());
            periods << dialog->utxOdecetObdobi()->Obdobi() << dialog->utxObdobiOd()->Obdobi()
                    << dialog->utxObdobiDo()->Obdobi();
            dialog->txtHodnota()->setText(QStringLiteral("30,5"));
            clickOK(dialog);
        });
        readings->Seznam().cmdAdd()->click();
        // Row 1 is the reading just added; row 0 is the initial one from 1.6.2003.
        clickRow(readings->Seznam().List(), 1);
        WhenModal<frmMeridlaOdectyDlg>([&](frmMeridlaOdectyDlg* dialog) {
            dialog->txtHodnota()->setText(QStringLiteral("31"));
            clickOK(dialog);
        });
        readings->Seznam().cmdEdit()->click();
        // Copied before the removal, so that the changed value 31 can still be checked after the
        // row is gone.
        rows = rowTexts(readings->Seznam().List());
        kvrtest::prompt().answer(prompt::Answer::Yes);
        readings->Seznam().cmdRemove()->click();
        // After a removal no row is chosen, so Edit must be disabled until another row is clicked.
        EXPECT_FALSE(readings->Seznam().cmdEdit()->isEnabled());
        readings->Seznam().cmdClose()->click();
    });
    clickRow(w->lvwMeridla(), 0);
    w->Seznam().cmdExtra()->click();
    // 15 January lies in the first half of the month, so the reading closes December 2003, and the
    // twelve months ending there run from 200301 to 200312.
    EXPECT_EQ(periods, (QStringList{"200312", "200301", "200312"}));
    EXPECT_EQ(rows, (QStringList{"1.6.2003|5|ANO", "15.1.2004|31|"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty")).toInt(), 1) << "the changed one removed";
}

TEST_F(MeridlaWindows, TheReadingCardProposesTheMonthTheReadingCloses)
{
    // Day 1-15 closes the month before, 16-31 its own month; a per-period reading covers the
    // twelve months ending with it.
    const struct {
        const char* datum;
        const char* obdobi;
        const char* od;
    } cases[] = {
        {"31.12.2026", "202612", "202601"},
        {"31.3.2026", "202603", "202504"},
        {"16.1.2027", "202701", "202602"},
        {"15.1.2027", "202612", "202601"},
        {"1.4.2026", "202603", "202504"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum);
        // A new dialog for each case keeps the periods of one date from showing up in the next.
        // The meter is set before the dialog is shown.
        frmMeridlaOdectyDlg dialog;
        dialog.setMeridlo(std::make_shared<cMeridlaItem>());
        dialog.show();
        typeDate(dialog.txtDatum(), QString::fromLatin1(c.datum), dialog.txtHodnota());
        // For 1.4.2026 the day is at most 15, so the month is March, 202603, and the twelve months
        // begin at 202504. For 15.1.2027 the step back also crosses the year, to 202612.
        EXPECT_EQ(dialog.utxOdecetObdobi()->Obdobi(), QString::fromLatin1(c.obdobi));
        EXPECT_EQ(dialog.utxObdobiOd()->Obdobi(), QString::fromLatin1(c.od));
        EXPECT_EQ(dialog.utxObdobiDo()->Obdobi(), QString::fromLatin1(c.obdobi));
    }
}

TEST_F(MeridlaWindows, ReadingDialogRefusesWhatIsMissingAndKeepsAReadingOnCancel)
{
    // The third text is named doo because do is a C++ keyword. Method 1 is used for the missing
    // date, method 2 for the two ends of the from-to period.
    struct Case {
        int metoda;
        const char* datum;
        const char* od;
        const char* doo;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {1, "", "", "", "Musí být zadán datum odečtu stavu měřidla !", "Odečet"},
        {2, "15.1.2004", "200301", "", "Musí být zadáno koncové období pro odečtenou hodnotu !", "Hodnota odečtu"},
        {2, "15.1.2004", "", "200312", "Musí být zadáno počáteční období pro odečtenou hodnotu !", "Hodnota odečtu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kvrtest::prompt().clear();
        auto meter = std::make_shared<cMeridlaItem>();
        meter->setMetodaOdectu(c.metoda);
        frmMeridlaOdectyDlg dialog;
        dialog.setMeridlo(meter);
        dialog.show();
        // The periods are written after the date, so the case's own values, blanks included, are
        // what OK finds, whatever the date may have proposed.
        dialog.txtDatum()->setText(QString::fromLatin1(c.datum));
        dialog.utxObdobiOd()->setObdobi(QString::fromLatin1(c.od));
        dialog.utxObdobiDo()->setObdobi(QString::fromLatin1(c.doo));
        clickOK(&dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.CloseStyle(), 2);
        // Hodnota() stays null as long as OK has been refused, so a caller cannot pick up a
        // half-filled reading.
        EXPECT_FALSE(dialog.Hodnota());
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1U);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(c.title));
    }
}

// The same steps are taken twice, first ended by Cancel and then by OK. The proposed final state
// and the typed initial state may reach the database in the second round only.
TEST_F(MeridlaWindows, TheCardsProposalIsStoredOnlyWhenTheCardIsConfirmed)
{
    const int m = meter("Dům Lipová 1", 1, "Vodoměr", "2024-03-01");
    reading(m, "2025-03-01", 40);
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla"));
    ASSERT_TRUE(w);
    const QString initial = QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE PrvniHodnota");
    QString proposed;
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        card->txtPocStav()->setText(QStringLiteral("5"));
        // Fills the final state in the card from the meter's readings; here the one of 1.3.2025
        // gives 40.
        card->cmdStav()->click();
        proposed = card->txtKonStav()->Text();
        kvrtest::prompt().answer(prompt::Answer::No);
        card->reject();
    });
    // No row was clicked since the window opened, so the test also rests on the meter being chosen
    // on loading. click() on a disabled Edit button would do nothing and proposed would stay
    // empty.
    w->Seznam().cmdEdit()->click();
    EXPECT_EQ(proposed, QStringLiteral("40"));
    EXPECT_EQ(scalar(initial).toInt(), 0) << "a cancelled card stores nothing";
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        card->txtPocStav()->setText(QStringLiteral("5"));
        card->cmdStav()->click();
        clickOK(card);
    });
    w->Seznam().cmdEdit()->click();
    // The typed initial state 5 has become one initial reading, next to the ordinary reading of
    // 40.
    EXPECT_EQ(scalar(initial).toInt(), 1);
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT KonecnyStav FROM Meridla")).toFloat(), 40);
}

// The validity dates are taken from today, so the filter gives the same result on whatever day the
// test runs. The meters are stored in another order than the tree has, so the expected list cannot
// come out right by order of insertion.
TEST_F(MeridlaWindows, BuildingListsTheSubtreeInPreOrderFiltersValidityRecomputesAndPrints)
{
    const QDate today = QDate::currentDate();
    const QString zitra = today.addDays(1).toString(Qt::ISODate);
    const QString dnes = today.toString(Qt::ISODate);
    meter("Dům Lipová 1", 1, "Dům", "2020-01-01");
    meter("Sklep", 1, "Sklep", nullptr);
    // Removed today, so already invalid today: this is the filter's boundary case. The temporary
    // byte array lives until the end of the whole call, which keeps the pointer good while meter()
    // reads it.
    meter("Prostor 2", 1, "Prostor odstraněný dnes", "2020-01-01", dnes.toLatin1().constData());
    const int byt = meter("Byt 1", 1, "Byt zítra", zitra.toLatin1().constData());
    meter("1. patro", 1, "Patro", "2021-01-01");
    // A hot water meter in the same flat. It must stay out of the cold water list and so out of
    // the recomputation.
    meter("Byt 1", 2, "Teplá", "2021-01-01");
    reading(byt, "2025-06-30", 17);

    window->RunMenuCommand(QStringLiteral("mnuMeridlaVDome"));
    auto* w = qobject_cast<frmMeridlaVDome*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Button(QStringLiteral("NEW"))->isEnabled());
    QTreeWidget* tree = w->tvwDomy();
    QTreeWidgetItem* dum = tree->topLevelItem(0);
    ASSERT_EQ(dum->text(0), QStringLiteral("Dům Lipová 1"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(dum).center());
    // Column 2 holds the designation and column 1 the place. Clicking the building brings in the
    // meters of its whole subtree, with each place ahead of what lies below it.
    EXPECT_EQ(gridColumn(w->fgMeridla(), 2),
              (QStringList{"Dům", "Patro", "Byt zítra", "Prostor odstraněný dnes", "Sklep"}));
    EXPECT_EQ(gridColumn(w->fgMeridla(), 1).first(), QStringLiteral("Dům Lipová 1"));
    EXPECT_TRUE(w->Button(QStringLiteral("CALC"))->isEnabled());

    w->chkPlatne()->click();
    // The meter mounted tomorrow and the one removed today drop out. The cellar meter has no
    // mounting date and still counts as valid.
    EXPECT_EQ(gridColumn(w->fgMeridla(), 2), (QStringList{"Dům", "Patro", "Sklep"}));
    // The filter is switched off again so that the recomputation and the report cover all five
    // listed meters.
    w->chkPlatne()->click();

    // The states of every listed meter: an initial reading of 0 where a date allows one.
    kvrtest::prompt().clear();
    w->Button(QStringLiteral("CALC"))->trigger();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Výpočet konečných stavů měřidel byl proveden."});
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT KonecnyStav FROM Meridla WHERE ID=%1").arg(byt)).toFloat(), 17);
    // Index 2 is the flat's meter in the order checked above. The grid has to show the new state
    // without being loaded again by hand.
    EXPECT_EQ(gridColumn(w->fgMeridla(), 7)[2], QStringLiteral("17"));
    // Of the five listed meters four have a mounting date and get an initial reading. The hot
    // water meter has a date too but is not listed, so a count of five would mean the
    // recomputation reached beyond the list.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE PrvniHodnota")).toInt(), 4)
        << "the meter without an installation date gets none";

    // Report 3 from the list, headed by the administrator.
    for (const char* name : {"NazevKVR", "Ulice", "Mesto", "ICO"})
        agenda->DataProperties()->setValue(name, QStringLiteral("Správa %1").arg(QLatin1String(name)));
    // Printed reports are collected here instead of going to the usual output. The default is put
    // back right after the trigger, ahead of the checks, so that a failing ASSERT cannot leave the
    // collector installed for later tests.
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    w->Button(QStringLiteral("PRINT"))->trigger();
    ReportOutput::install(nullptr);
    ASSERT_EQ(kept->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(kept->views.front(), Zobrazeni::Nahled);
    const reports::ReportDocument& report = kept->documents.front();
    QStringList texts;
    for (const auto& page : report.Pages)
        for (const auto& item : page.items)
            texts << item.text;
    const QString all = texts.join(u'\n');
    // The heading names the building, the kind of meter and the state of the validity filter: with
    // the box unticked it says that all meters are included.
    EXPECT_TRUE(all.contains(QStringLiteral("Dům Lipová 1 – studená voda, všechna měřidla"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Prostor odstraněný dnes")));
    const QString pdf = kvrtest::path(QStringLiteral("MeridlaVDomePrehled.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    // A rough check that the painter wrote real content; the texts themselves were checked on the
    // document above.
    EXPECT_GT(QFile(pdf).size(), 1000);
}

// A selected row (as a closed meter card leaves it) draws no caption wider than its column.
TEST_F(MeridlaWindows, TheCaptionsStayWholeWithARowSelected)
{
    // Installed before the window is opened, so the fitting is already in place when the columns
    // are laid out.
    fit::WindowFit::Install();
    meter("Dům Lipová 1", 1, "Dům", "2020-01-01");
    meter("Byt 1", 1, "Byt", "2021-01-01");
    window->RunMenuCommand(QStringLiteral("mnuMeridlaVDome"));
    auto* w = qobject_cast<frmMeridlaVDome*>(window->ActiveChild());
    ASSERT_TRUE(w);
    QTreeWidget* tree = w->tvwDomy();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
    QTableWidget* grid = w->fgMeridla();
    ASSERT_GT(grid->rowCount(), 0);
    grid->selectRow(0);
    QApplication::processEvents();
    // Only column captions count as failures here; cell texts may be cut. Each cut caption is
    // reported on its own, with the width it needs and the width it has.
    for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*grid))
        if (cut.Kind == QLatin1String("header"))
            ADD_FAILURE() << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
}

// Unfolded branches widen the tree to their names; the row over the grid keeps its texts whole.
TEST_F(MeridlaWindows, UnfoldedBranchesWidenTheTreeAndLeaveTheRowOverTheGridWhole)
{
    fit::WindowFit::Install();
    meter("Byt 1", 1, "Byt", "2021-01-01");
    // A small main window makes the widening tree and the row over the grid compete for the same
    // width.
    window->resize(800, 600);
    window->RunMenuCommand(QStringLiteral("mnuMeridlaProVymenu"));
    auto* w = qobject_cast<frmMeridlaKVymene*>(window->ActiveChild());
    ASSERT_TRUE(w);
    // Inside an MDI area the parent widget is the subwindow frame, so that is what has to be
    // resized to fill the viewport.
    w->parentWidget()->resize(window->MdiArea()->viewport()->size());
    QApplication::processEvents();
    QTreeWidget* tree = w->tvwDomy();
    const int before = tree->width();
    tree->setCurrentItem(tree->topLevelItem(0));
    // In a Qt tree view the asterisk key unfolds the current item with everything below it, which
    // brings the long names of the deeper branches into view.
    QTest::keyClick(tree, Qt::Key_Asterisk);
    QApplication::processEvents();
    EXPECT_GT(tree->width(), before);
    // The growth has a limit: the tree may take at most half the width of the MDI area, which
    // leaves the rest to the grid and the row above it.
    EXPECT_LE(tree->width(), window->MdiArea()->width() / 2);
    for (const fit::CutText& cut : fit::CutTextCheck::Texts(*w))
        ADD_FAILURE() << cut.Kind.toStdString() << " " << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
}

// Each meter stands for one case at 1.3.2006. A check in 2004 valid for 2 years gives 2006, due.
// Without a check year the mounting counts: 2001 plus 5 is 2006, due although the day would be 1
// July, so the expected list goes by years. 2030 plus 5 is not due. The last would have run out in
// 2001, but it has no mounting date and is left out.
TEST_F(MeridlaWindows, DueListForAllTypesAndForOne)
{
    meter("Dům Lipová 1", 1, "Dům studená", "2003-05-01", nullptr, 2004, 2);
    meter("Dům Lipová 1", 2, "Dům teplá", "2001-07-01", nullptr, 0, 5);
    meter("Dům Lipová 1", 2, "Dům teplá nová", "2001-07-01", nullptr, 2030, 5);
    meter("Dům Lipová 1", 2, "Bez montáže", nullptr, nullptr, 2000, 1);

    window->RunMenuCommand(QStringLiteral("mnuMeridlaProVymenu"));
    auto* w = qobject_cast<frmMeridlaKVymene*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtDatum()->Text(), MeridlaDatum(QDate::currentDate()));
    EXPECT_TRUE(w->cmdCreate()->isEnabled());
    w->tvwDomy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->txtDatum()->setText(QStringLiteral("1.3.2006"));
    w->cmdCreate()->click();
    // For all types the grid has an extra column naming the type, here column 2, which moves the
    // designation to column 3. Built for one type it has eight columns and the designation is back
    // in column 2.
    EXPECT_EQ(w->fgMeridla()->columnCount(), 9);
    EXPECT_EQ(gridColumn(w->fgMeridla(), 3), (QStringList{"Dům teplá", "Dům studená"}));
    EXPECT_EQ(gridColumn(w->fgMeridla(), 2), (QStringList{"teplá voda", "studená voda"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Měřidla k výměně - (všechny typy)(1.3.2006)"));

    w->cboTypMeridla()->setCurrentIndex(2);
    EXPECT_EQ(w->fgMeridla()->rowCount(), 2) << "a new type takes effect at the next build";
    w->cmdCreate()->click();
    EXPECT_EQ(w->fgMeridla()->columnCount(), 8);
    EXPECT_EQ(gridColumn(w->fgMeridla(), 2), QStringList{"Dům teplá"});

    // A text that is no date disables the button, so a list cannot be built for it.
    w->txtDatum()->setText(QStringLiteral("nic"));
    EXPECT_FALSE(w->cmdCreate()->isEnabled());
}

// Enter in the notes of the meter card and of the reading dialog moves on and types nothing.
TEST_F(MeridlaWindows, EnterInTheNotesMovesToTheNextField)
{
    auto meter = std::make_shared<cMeridlaItem>();
    meter->setMetodaOdectu(1);
    frmMeridlaDlg card;
    card.setMeridlo(meter);
    card.show();
    card.activateWindow();
    // A widget has the focus only in an active window, so without this wait the hasFocus() checks
    // could pass or fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    card.txtPoznamka()->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(card.txtPoznamka(), QStringLiteral("nova"));
    QTest::keyClick(card.txtPoznamka(), Qt::Key_Return);
    // A plain text field would take Enter as a new line; the unchanged text shows that the key was
    // used for moving on.
    EXPECT_EQ(card.txtPoznamka()->toPlainText(), QStringLiteral("nova"));
    EXPECT_FALSE(card.txtPoznamka()->hasFocus());

    frmMeridlaOdectyDlg reading;
    reading.setMeridlo(meter);
    reading.show();
    reading.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&reading));
    reading.txtPoznamka()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(reading.txtPoznamka(), Qt::Key_Return);
    EXPECT_FALSE(reading.txtPoznamka()->hasFocus());
}

// A meter that the file refuses keeps its card open with what was typed; stored or left, the
// list shows what the file holds.
TEST_F(MeridlaWindows, AMeterThatCannotBeStoredKeepsItsCardWithWhatWasTyped)
{
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla"));
    ASSERT_TRUE(w);
    // The SQLite trigger makes the next insert fail in the database itself, so the card meets a
    // real storage error. It is SQLite's own syntax and therefore goes through executeNative.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE INSERT ON Meridla BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    bool stayed = false;
    QString kept;
    // Starts at -1, so that a handler that did not run cannot be mistaken for an empty list.
    int listed = -1;
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        card->txtPopis()->setText(QStringLiteral("Vodoměr B"));
        card->txtDatum(0)->setText(QStringLiteral("1.3.2024"));
        card->txtPocStav()->setText(QStringLiteral("7"));
        clickOK(card);
        stayed = card->isVisible();
        kept = card->txtPopis()->Text();
        listed = w->lvwMeridla()->topLevelItemCount();
        // Once the file takes it, the same OK stores the meter with its initial reading, once.
        EXPECT_TRUE(db->Database()->executeNative(QStringLiteral("DROP TRIGGER kvrtest_refuse")));
        clickOK(card);
    });
    w->Seznam().cmdAdd()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, QStringLiteral("Vodoměr B"));
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla")).toInt(), 1);
    // One initial reading after two presses of OK: the refused attempt left nothing behind and the
    // second did not store it twice.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE PrvniHodnota")).toInt(), 1);
    EXPECT_EQ(rowTexts(w->lvwMeridla()), QStringList{"Vodoměr B|1.3.2024||"});

    // A change refused by the file: the card stays with it, the meter keeps what is stored.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE UPDATE ON Meridla BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    clickRow(w->lvwMeridla(), 0);
    stayed = false;
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        card->txtPopis()->setText(QStringLiteral("Vodoměr C"));
        clickOK(card);
        stayed = card->isVisible();
        kept = card->txtPopis()->Text();
        kvrtest::prompt().answer(prompt::Answer::No);
        card->reject();
    });
    w->Seznam().cmdEdit()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, QStringLiteral("Vodoměr C"));
    // The refused name must not stay in the object either, or the list would show Vodoměr C while
    // the database holds Vodoměr B.
    EXPECT_EQ(w->Meridla()->Item(1)->Popis(), QStringLiteral("Vodoměr B"));
    EXPECT_EQ(rowTexts(w->lvwMeridla()), QStringList{"Vodoměr B|1.3.2024||"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM Meridla")).toString(), QStringLiteral("Vodoměr B"));
}

// A meter removed before it was mounted is refused with the removal's box to mend; removed on
// the day it was mounted it is taken.
TEST_F(MeridlaWindows, AMeterRemovedBeforeItWasMountedIsRefused)
{
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla"));
    ASSERT_TRUE(w);
    bool stayed = false;
    bool onRemoval = false;
    WhenModal<frmMeridlaDlg>([&](frmMeridlaDlg* card) {
        card->txtPopis()->setText(QStringLiteral("Vodoměr D"));
        // Box 0 is the mounting date and box 1 the removal date.
        card->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        card->txtDatum(1)->setText(QStringLiteral("1.1.2024"));
        kvrtest::prompt().clear();
        clickOK(card);
        stayed = card->isVisible();
        // The focus may sit on the date box itself or on an editor inside it, so both are
        // accepted.
        onRemoval = card->focusWidget() == card->txtDatum(1) || card->txtDatum(1)->isAncestorOf(card->focusWidget());
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla")).toInt(), 0);
        // The same day is the boundary: removal equal to mounting passes, one day earlier would
        // not.
        card->txtDatum(1)->setText(QStringLiteral("1.1.2025"));
        clickOK(card);
    });
    w->Seznam().cmdAdd()->click();
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Datum odstranění nesmí být dříve než datum montáže !"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Měřidla"));
    EXPECT_TRUE(onRemoval);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla WHERE Demontaz = #2025-01-01#")).toInt(), 1);
}

TEST_F(MeridlaWindows, AReadingTypedAsTextIsRefusedNotStoredAsZero)
{
    auto meter = std::make_shared<cMeridlaItem>();
    meter->setMetodaOdectu(1);
    frmMeridlaOdectyDlg dialog;
    dialog.setMeridlo(meter);
    dialog.show();
    dialog.txtDatum()->setText(QStringLiteral("15.1.2004"));
    // Date and period are filled in beforehand, so the value is the one thing left for OK to
    // refuse.
    dialog.utxOdecetObdobi()->setObdobi(QStringLiteral("200312"));
    // A word, a number with a letter in the middle that must not be read as 12, and a number too
    // large for a double, whose limit is about 1.8e308.
    for (const char* typed : {"dvanáct", "12x4", "1e999"}) {
        kvrtest::prompt().clear();
        dialog.txtHodnota()->setText(QString::fromUtf8(typed));
        clickOK(&dialog);
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_FALSE(dialog.Hodnota()) << typed;
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1U) << typed;
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Hodnota odečtu musí být číslo !"));
        EXPECT_EQ(dialog.txtHodnota()->Text(), QString::fromUtf8(typed));
    }
    // A no-break space between the thousands and a decimal comma are accepted: the text is read as
    // 1234.5.
    dialog.txtHodnota()->setText(QStringLiteral("1\u00A0234,5"));
    clickOK(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.Hodnota());
    EXPECT_FLOAT_EQ(dialog.Hodnota()->Hodnota(), 1234.5f);
}

TEST_F(MeridlaWindows, AReadingThatCannotBeStoredKeepsItsDialogAndIsStoredOnceLater)
{
    const int m = meter("Dům Lipová 1", 1, "Vodoměr", "2003-06-01");
    reading(m, "2003-06-01", 5, true);
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla"));
    ASSERT_TRUE(w);
    // Created after the test's own meter and initial reading are stored, since the trigger would
    // refuse that insert as well.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE INSERT ON MeridlaHodnoty BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    bool stayed = false;
    QString kept;
    QStringList rows;
    WhenModal<frmMeridlaOdecty>([&](frmMeridlaOdecty* readings) {
        WhenModal<frmMeridlaOdectyDlg>([&](frmMeridlaOdectyDlg* dialog) {
            dialog->txtDatum()->setText(QStringLiteral("15.1.2004"));
            // The period is given outright, because setting the date by code does not move the
            // focus the way typeDate does.
            dialog->utxOdecetObdobi()->setObdobi(QStringLiteral("200312"));
            dialog->txtHodnota()->setText(QStringLiteral("30,5"));
            clickOK(dialog);
            stayed = dialog->isVisible();
            kept = dialog->txtHodnota()->Text();
            EXPECT_TRUE(db->Database()->executeNative(QStringLiteral("DROP TRIGGER kvrtest_refuse")));
            clickOK(dialog);
        });
        readings->Seznam().cmdAdd()->click();
        rows = rowTexts(readings->Seznam().List());
        readings->Seznam().cmdClose()->click();
    });
    clickRow(w->lvwMeridla(), 0);
    w->Seznam().cmdExtra()->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, QStringLiteral("30,5"));
    EXPECT_EQ(rows, (QStringList{"1.6.2003|5|ANO", "15.1.2004|30,5|"}));
    // The initial reading and the new one: the refused first OK left no row, and the second stored
    // the reading once.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty")).toInt(), 2);
}

// On a file that can only be read the meters and their readings are shown, never stored: a new
// one and a removal are refused before anything is asked, a card says so and opens for reading.
TEST_F(MeridlaWindows, OnAFileThatCanOnlyBeReadTheMeterAndReadingDialogsSaySoAndStoreNothing)
{
    // The rows have to be written before the database is reopened, since nothing can be inserted
    // afterwards.
    const int m = meter("Dům Lipová 1", 1, "Vodoměr", "2003-06-01");
    reading(m, "2003-06-01", 5, true);
    // Returns the message that each refused action must show; the checks below compare the prompts
    // with it word for word.
    const QString readOnly = reopenReadOnly();
    frmMeridla* w = openMeters("Dům Lipová 1", 1, QStringLiteral("Měřidla (Studená voda) - Dům Lipová 1"));
    ASSERT_TRUE(w);
    const struct {
        const char* list;
        bool readings;
    } cases[] = {{"meters", false}, {"readings", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The meters window and the readings window both work through a cMeridlaSeznam, so one
        // check serves both.
        const auto check = [&](cMeridlaSeznam& list) {
            kvrtest::prompt().clear();
            EXPECT_FALSE(systemdbtest::OpensADialog([&] { list.cmdAdd()->click(); },
                                                    [](QWidget* d) { return qobject_cast<cOkStornoDialog*>(d) != nullptr; }));
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});

            clickRow(list.List(), 0);
            kvrtest::prompt().clear();
            // Yes is queued on purpose: if the removal did ask its question, it would be
            // confirmed, and the extra prompt and the lost row would show it.
            kvrtest::prompt().answer(prompt::Answer::Yes);
            list.cmdRemove()->click();
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
            EXPECT_EQ(list.List()->topLevelItemCount(), 1);

            kvrtest::prompt().clear();
            QStringList toldBefore;
            bool shown = false;
            WhenModal<cOkStornoDialog>([&](cOkStornoDialog* d) {
                shown = true;
                // Copied while the card is open, which proves that the message came before it. The
                // same single text after the card closes shows that nothing more was said.
                toldBefore = kvrtest::prompt().texts();
                ExpectOpenForReading(d);
            });
            list.cmdEdit()->click();
            EXPECT_TRUE(shown);
            EXPECT_EQ(toldBefore, QStringList{readOnly});
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        };
        if (!c.readings) {
            // The meters list can be checked directly. The readings list exists only while its
            // modal window is open, so its check runs inside the handler below.
            check(w->Seznam());
            continue;
        }
        bool listed = false;
        WhenModal<frmMeridlaOdecty>([&](frmMeridlaOdecty* readings) {
            listed = true;
            check(readings->Seznam());
            readings->Seznam().cmdClose()->click();
        });
        clickRow(w->lvwMeridla(), 0);
        kvrtest::prompt().clear();
        w->Seznam().cmdExtra()->click();
        // Without this a readings window that did not open would skip its checks unnoticed.
        EXPECT_TRUE(listed);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM Meridla")).toString(), QStringLiteral("Vodoměr"));
}

} // namespace

} // namespace pasporttest
