// The reminders of the prescription archive on a copy of the sample agenda, driven as a clerk
// drives them: the wizard through its five steps and its input checks, the list of created
// runs with their reminders and report, the Excel export and the accounting launchers.
#include "KVR/app/frmMain.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PrescriptionWindowsFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/TestZip.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Every window driven here is modal, so the helpers arm a handler first and only then trigger the
// action that opens the window. The tests hand their steps over as a lambda and look at the
// database and the captured report output after the helper returns.
class RemindersWindows : public prescriptiontest::PrescriptionWindows {
protected:
    // The wizard from the archive's report chooser; `act` drives it while it is shown.
    void withWizard(frmPredpisyArchiv* archiv, const std::function<void(frmPredpisyArchivUpominky*)>& act)
    {
        // Set only inside the wizard's handler. If the chooser or the wizard never opened, all
        // checks inside `act` would be skipped silently; the flag turns that into a failure.
        bool ran = false;
        systemdbtest::WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
            const auto items = chooser->tvwReport()->findItems(QStringLiteral("Upomínky nezaplaceného nájemného"),
                                                               Qt::MatchExactly | Qt::MatchRecursive);
            // A fatal assertion in a lambda leaves only that lambda. The wizard is then never
            // created, `ran` stays false and the check at the end of the helper fails too.
            ASSERT_EQ(items.size(), 1);
            chooser->tvwReport()->setCurrentItem(items[0]);
            chooser->cmdCreate()->click();
        });
        systemdbtest::WhenModal<frmPredpisyArchivUpominky>([&](frmPredpisyArchivUpominky* wizard) {
            ran = true;
            // Qt reports a focus widget only within the active window, so without this the focus
            // checks of typeAndLeave and focusIn would have nothing to look at.
            QApplication::setActiveWindow(wizard);
            act(wizard);
            // A wizard that was finished in `act` has closed itself. One that is still open, also
            // after a fatal assertion returned early from `act`, is closed here so that its modal
            // loop ends and the test can go on.
            if (wizard->isVisible())
                wizard->cmdClose()->click();
        });
        // PREVIEW opens the report chooser, whose Create button opens the wizard. Both handlers
        // have to be in place by now, and the call returns once both windows are done.
        archiv->MainFormAction(QStringLiteral("PREVIEW"));
        EXPECT_TRUE(ran);
    }

    void withList(frmPredpisyArchiv* archiv, const std::function<void(frmPredpisyArchivUpominkyList*)>& act)
    {
        // Same guard as for the wizard: it proves that the handler, and with it `act`, was
        // reached.
        bool ran = false;
        systemdbtest::WhenModal<frmPredpisyArchivUpominkyList>([&](frmPredpisyArchivUpominkyList* list) {
            ran = true;
            act(list);
            // The list has no step that closes it by itself, so it is closed without asking
            // whether it is visible; `act` is expected to leave it open.
            list->cmdClose()->click();
        });
        archiv->ToolButton(QStringLiteral("UPOMINKA"))->trigger();
        EXPECT_TRUE(ran);
    }

    // Types into a box and leaves it for `next`, as the clerk does with the mouse.
    static void typeAndLeave(QWidget* box, const QString& text, QWidget* next)
    {
        // The box may be a line edit itself or a control that holds one, such as an editable combo
        // box or the composite text box. Precondition: one of the two is true, as the edit is used
        // without a further check.
        QLineEdit* edit = qobject_cast<QLineEdit*>(box);
        if (!edit)
            edit = box->findChild<QLineEdit*>();
        // The order matters: focus goes in first, the old content is removed, the new text is
        // typed, and moving the focus to `next` is what makes the box check its value. An empty
        // `text` leaves the box empty, which is how the missing number of days is tested.
        box->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        edit->del();
        systemdbtest::TypeText(edit, text);
        next->setFocus(Qt::MouseFocusReason);
    }

    static bool focusIn(QWidget* box)
    {
        // In a composite control the focus sits on the inner line edit, so a focused descendant
        // counts as well. The equality is needed besides, because a widget is not its own
        // ancestor. No focus at all gives false.
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == box || box->isAncestorOf(focus));
    }

    static int ticked(QTreeWidget* list)
    {
        // Counts top-level rows by the check box in column 0, whether or not the row is enabled.
        int n = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            n += list->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
        return n;
    }

    // The texts of the prompts raised since the last clear(), in order. Tests clear the recorder
    // right before the step they examine, so that value(0) is the first message of that step; with
    // none, value(0) is an empty string.
    QStringList shown() const { return kvrtest::prompt().texts(); }
    // A null result becomes 0, so Max(ID) over an empty table also gives a usable lower bound.
    int count(const QString& sql, const QVariantList& parameters = {}) const { return scalar(sql, parameters).toInt(); }
    // Direct access to the agenda's database, used to create and drop a trigger that makes a store
    // fail.
    std::shared_ptr<jet::Database> database() const { return agenda->DataDBConnection()->Connection()->database(); }

    static QString texts(const reports::ReportDocument& document)
    {
        // Items are joined by line breaks, page after page. A contains() on the result therefore
        // finds a phrase only when it lies within one printed item.
        QStringList all;
        for (const auto& page : document.Pages)
            for (const auto& item : page.items)
                all << item.text;
        return all.join(u'\n');
    }

    void writePdf(const reports::ReportDocument& document)
    {
        // The file is named after the document. A missing file has size 0, so the size check
        // catches a writer that reports success without producing a page.
        const QString pdf = kvrtest::path(document.Name + QStringLiteral(".pdf"));
        EXPECT_TRUE(reports::ReportPainter::writePdf(document, pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }

};

TEST_F(RemindersWindows, WizardChecksTheDaysAndTheBuildingAndKeepsTheFocus)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Upomínky předpisů nájemného"));
        EXPECT_TRUE(w->fraStep(1)->isVisible());
        EXPECT_FALSE(w->fraStep(2)->isVisible());
        // On opening, the first choice is active: the days can be typed, while the building and
        // the second limit wait for their own options. Back is disabled because there is no step
        // before the first.
        EXPECT_TRUE(w->txtNeuhrazeneDny()->isEnabled());
        EXPECT_FALSE(w->cboDum()->isEnabled());
        EXPECT_FALSE(w->txtPodminka(2)->isEnabled());
        EXPECT_FALSE(w->cmdBack()->isEnabled());
        EXPECT_EQ(w->txtNeuhrazeneDny()->Text(), QStringLiteral("30"));
        EXPECT_EQ(w->txtPodminka(2)->Text(), QStringLiteral("100,00"));
        EXPECT_EQ(w->txtPodminka(3)->Text(), QStringLiteral("30,00"));   // both limits in one money format
        EXPECT_EQ(w->txtPromile()->Text(), QStringLiteral("1"));   // the rate of the regulation in force
        EXPECT_GT(w->cboDum()->count(), 0);

        // The limit is tested on both sides: 4 days are refused, 5 are accepted. An empty box has
        // a message of its own rather than being read as 0 days.
        const struct {
            const char* typed;
            const char* warning;   // "" when the box may be left
        } cases[] = {
            {"4", "Upomínku lze vystavit na předpisy neuhrazené 5 dní a více!"},
            {"", "Musí být uveden počet dní !"},
            {"5", ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            kvrtest::prompt().clear();
            typeAndLeave(w->txtNeuhrazeneDny(), QString::fromUtf8(c.typed), w->optPodminka(1));
            if (*c.warning) {
                // Exactly one message: pulling the focus back into the box must not run the check
                // a second time and repeat the warning.
                ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
                EXPECT_EQ(kvrtest::prompt().shown()[0].text, QString::fromUtf8(c.warning));
                EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Neuhrazené předpisy"));
                EXPECT_TRUE(focusIn(w->txtNeuhrazeneDny()));
            } else {
                EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
                EXPECT_FALSE(focusIn(w->txtNeuhrazeneDny()));
            }
        }

        // A building is required for the reminders of one building.
        w->optNeuhrazene(3)->click();
        // Choosing the third option swaps the two inputs: the building becomes editable and the
        // days are locked.
        EXPECT_TRUE(w->cboDum()->isEnabled());
        EXPECT_FALSE(w->txtNeuhrazeneDny()->isEnabled());
        kvrtest::prompt().clear();
        // The combo box has entries but no building has been chosen yet, so Next warns and the
        // wizard stays on step 1.
        w->cmdNext()->click();
        EXPECT_EQ(w->Krok(), 1);
        EXPECT_EQ(shown().value(0), QStringLiteral("Vyberte dům, pro nějž chcete vytvořit upomínky nezaplaceného nájemného !"));

        // Part of a caption in any case selects the first building that holds it.
        const QString caption = w->cboDum()->itemText(w->cboDum()->count() - 1);
        // Four characters from the second one on, in upper case: a caption "Dlouhá 12" would give
        // "LOUH". The match thus has to work inside the caption and regardless of case.
        const QString part = caption.mid(1, 4).toUpper();
        // The part comes from the last building, but an earlier caption may hold it too. The
        // expected index is therefore searched from the top, and the loop stops at the first hit.
        int first = -1;
        for (int i = 0; i < w->cboDum()->count() && first < 0; ++i)
            if (w->cboDum()->itemText(i).contains(part, Qt::CaseInsensitive))
                first = i;
        typeAndLeave(w->cboDum(), part, w->optPodminka(1));
        EXPECT_EQ(w->cboDum()->currentIndex(), first);
        kvrtest::prompt().clear();
        // Text that no caption holds raises the warning and the focus returns to the box. The
        // valid part is typed again afterwards, since Next needs a building to reach step 2.
        typeAndLeave(w->cboDum(), QStringLiteral("žádný takový"), w->optPodminka(1));
        EXPECT_EQ(shown().value(0),
                  QStringLiteral("Musí být zadáno platné číslo popisné, nebo musí být vybrán existující dům!"));
        EXPECT_TRUE(focusIn(w->cboDum()));
        typeAndLeave(w->cboDum(), part, w->optPodminka(1));
        w->cmdNext()->click();
        EXPECT_EQ(w->Krok(), 2);
    });
}

// The penalty page cites the regulation in force and proposes its rate, or what the office set.
TEST_F(RemindersWindows, PenaltyPageCitesTheLegalBasisTheOfficeKeeps)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Reads the sentence from the label by its object name, each time anew, because the second
    // wizard is another window with another label.
    const auto page = [](frmPredpisyArchivUpominky* w) {
        return w->findChild<QLabel*>(QStringLiteral("lblPenale"))->text();
    };
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        EXPECT_TRUE(page(w).contains(QStringLiteral("nařízení vlády č. 351/2013 Sb."))) << page(w).toStdString();
        EXPECT_TRUE(page(w).contains(QStringLiteral("za každý den prodlení 1 promile")));
        EXPECT_TRUE(page(w).contains(QStringLiteral("nejméně však 10 Kč za každý i započatý měsíc prodlení")));
        // The negative checks keep a different regulation number and a misspelt phrase out of the
        // sentence, which the positive checks alone would not notice.
        EXPECT_FALSE(page(w).contains(QStringLiteral("142/1994")));
        EXPECT_FALSE(page(w).contains(QStringLiteral("každý dne")));
    });
    // The settings are changed between two wizards: the first shows the defaults, the second has
    // to pick up the regulation, rate and minimum when it opens. The rate is written with a
    // decimal comma, as it is shown in the box.
    cPropertyFields* settings = window->Agenda()->DataProperties();
    settings->setValue(QStringLiteral("PenalePredpis"), QStringLiteral("nařízení vlády č. 12/2027 Sb."));
    settings->setValue(QStringLiteral("PenalePromile"), QStringLiteral("0,5"));
    settings->setValue(QStringLiteral("PenaleMinimum"), QStringLiteral("7"));
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        EXPECT_TRUE(page(w).contains(QStringLiteral("nařízení vlády č. 12/2027 Sb."))) << page(w).toStdString();
        EXPECT_TRUE(page(w).contains(QStringLiteral("nejméně však 7 Kč za každý i započatý měsíc prodlení")));
        EXPECT_EQ(w->txtPromile()->Text(), QStringLiteral("0,5"));
        // The reminders built reckon with the office's minimum: a rate this small gives it alone.
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        w->optPenale(2)->click();
        // At 0,0001 per mille a debt of 10 000 Kč grows by 0,001 Kč a day, far below 7 Kč a month,
        // so the minimum decides the penalty.
        typeAndLeave(w->txtPromile(), QStringLiteral("0,0001"), w->optPenale(1));
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        // Without at least one reminder the loop below would check nothing and still pass.
        ASSERT_GT(w->Upominky().Count(), 0);
        for (int i = 1; i <= w->Upominky().Count(); ++i) {
            // The raw value counts ten-thousandths of a crown, so 7 Kč are 70000. Two begun months
            // give 14 Kč, raw 140000, and the remainder is 0; a penalty still reckoned from 10 Kč,
            // raw 100000, would leave 30000.
            const vb::Currency penale = w->Upominky().Item(i)->Penale();
            EXPECT_GT(penale, vb::Currency());
            EXPECT_EQ(penale.raw() % (7 * 10000), 0) << penale.toString().toStdString();
        }
    });
}

TEST_F(RemindersWindows, WizardListsTicksRebuildsAfterAChangeAndStoresTheRunWithItsReport)
{
    // The letter's text is a shared setting: stored under "Systémová nastavení".
    loginAdministrator();
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The sample already holds reminders, so the test compares the growth of the table and not its
    // absolute size.
    const int before = count(QStringLiteral("SELECT Count(*) FROM Upominky"));
    QString nadpis;
    int stored = 0;
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 2);
        EXPECT_TRUE(w->cmdBack()->isEnabled());
        w->optPenale(2)->click();
        EXPECT_TRUE(w->txtPromile()->isEnabled());
        EXPECT_FALSE(w->txtPenale()->isEnabled());
        // A zero is accepted and rewritten with one decimal place. The second entry shows that a
        // regular rate is kept as typed, and it is the rate used for the list in step 3.
        typeAndLeave(w->txtPromile(), QStringLiteral("0"), w->optPenale(1));
        EXPECT_EQ(w->txtPromile()->Text(), QStringLiteral("0,0"));
        typeAndLeave(w->txtPromile(), QStringLiteral("2,5"), w->optPenale(1));
        EXPECT_EQ(w->txtPromile()->Text(), QStringLiteral("2,5"));

        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        QTreeWidget* list = w->lvwUpominky();
        ASSERT_GT(list->topLevelItemCount(), 1);
        // One row for each reminder, none ticked at first, and the progress bar is hidden again
        // once the list has been built.
        EXPECT_EQ(list->topLevelItemCount(), w->Upominky().Count());
        EXPECT_EQ(ticked(list), 0);
        EXPECT_FALSE(w->pbStatus()->isVisible());
        // Per mille: at least 10 Kč for every begun month of delay.
        const auto first = w->Upominky().Item(1);
        EXPECT_GE(first->Penale(), vb::Currency::fromUnits(10));
        // The row is compared with the reminder behind it: column 1 joins unit and building,
        // column 5 shows the penalty in the Standard number format. Item() counts from 1 while the
        // tree counts from 0.
        EXPECT_EQ(list->topLevelItem(0)->text(1), first->Objekt() + QStringLiteral(" / ") + first->Dum());
        EXPECT_EQ(list->topLevelItem(0)->text(5), vb::Format(QVariant::fromValue(first->Penale()), QStringLiteral("Standard")));
        EXPECT_EQ(list->headerItem()->text(6), QStringLiteral("Up."));

        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // The row carries its reminder's key in the user data of column 0. Looking the reminder up
        // by that key, not by position, proves that the tick reached the right object and not just
        // the row.
        EXPECT_TRUE(w->Upominky().Item(list->topLevelItem(0)->data(0, Qt::UserRole).toString())->ItemCheck());
        w->cmdNext()->click();
        EXPECT_EQ(w->Krok(), 4);
        EXPECT_EQ(w->txtUpominkaNadpis()->text(), QStringLiteral("Upomínka nezaplaceného nájemného"));
        EXPECT_TRUE(w->txtUpominkaText()->toPlainText().startsWith(QStringLiteral("Vážená paní")));
        w->cmdBack()->click();
        EXPECT_EQ(ticked(list), 1);   // nothing changed: the list and its ticks stay

        // A fixed penalty rebuilds the list, every row unticked.
        w->cmdBack()->click();
        w->optPenale(3)->click();
        // A negative penalty is not kept; the box falls back to 0,00. The 1,50 typed next is the
        // amount that the stored letter quotes further down.
        typeAndLeave(w->txtPenale(), QStringLiteral("-1"), w->optPenale(1));
        EXPECT_EQ(w->txtPenale()->Text(), QStringLiteral("0,00"));
        typeAndLeave(w->txtPenale(), QStringLiteral("1,50"), w->optPenale(1));
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        EXPECT_EQ(ticked(list), 0);
        w->cmdUpominkyVyber()->click();
        EXPECT_EQ(ticked(list), list->topLevelItemCount());
        // Every row is ticked at this point, so the row count is the number of reminders that the
        // store has to add.
        stored = list->topLevelItemCount();

        w->cmdNext()->click();
        w->txtUpominkaNadpis()->setText(QStringLiteral("Druhá výzva"));
        nadpis = w->txtUpominkaNadpis()->text();
        w->txtUpominkaText()->setPlainText(QStringLiteral("Prosíme o úhradu.\nDěkujeme."));
        // Saving the text writes the shared setting right away, apart from storing the run. The
        // heading was changed before it on purpose, to show below that this button leaves the
        // heading's setting alone.
        w->cmdUpominkaTextSave()->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 5);
        EXPECT_EQ(w->cmdNext()->text(), QStringLiteral("&Dokončit"));
        // The first choice of the last step, storing with the report, is preselected. Next doubles
        // as the finishing button here: it stores, shows the preview and closes the wizard.
        EXPECT_TRUE(w->optDokoncit(1)->isChecked());
        w->cmdNext()->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky")), before + stored);
    // The heading typed above tells the new run from the sample's runs and so leads to its key,
    // which the checks of the letter and of the report filter then use.
    const QString key = scalar(QStringLiteral("SELECT ReportKey FROM Upominky WHERE Nadpis = ?"), {nadpis}).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(key).hasMatch()) << key.toStdString();
    // The letter's text closes with the terms of the fixed penalty chosen.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky WHERE ReportKey = ? AND TextUpominka = ?"),
                    {key, QStringLiteral("Prosíme o úhradu.\nDěkujeme.\n\nPoplatek z prodlení: 1,50 Kč za každý den prodlení, "
                                         "za dny po splatnosti (sloupec Dní).")}),
              stored);
    // The letter is kept for the next time; the heading is not.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'UpominkaText'")).toString(),
              QStringLiteral("Prosíme o úhradu.\nDěkujeme."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'UpominkaNadpis'")).toString(),
              QStringLiteral("Upomínka nezaplaceného nájemného"));

    // The fixture's output collects documents instead of opening a viewer. One finish gives one
    // document, shown as a preview and limited to the rows with this run's key.
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("PredpisyUpominky"));
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    EXPECT_EQ(output->documents.back().Parameters.text(QStringLiteral("Filter")),
              QStringLiteral("((ReportKey)='%1')").arg(key));
    EXPECT_EQ(output->documents.back().Pages.size(), stored);   // one sheet per reminder
    const QString all = texts(output->documents.back());
    EXPECT_TRUE(all.contains(QStringLiteral("Druhá výzva")));
    EXPECT_TRUE(all.contains(QStringLiteral("Děkujeme.")));
    writePdf(output->documents.back());
}

// A payer's payment with no unit yet is not in the reminders: step 3 names the payer, and the
// clerk can leave such payers out; "select all" then passes them by and they are not stored.
TEST_F(RemindersWindows, PayersWithPaymentsWithoutAUnitAreNamedAndCanBeLeftOut)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    int platce = 0;
    int stored = 0;
    const int before = count(QStringLiteral("SELECT Count(*) FROM Upominky"));
    // The payer may already have reminders from the sample's earlier runs. Rows above this ID are
    // the ones stored by this test.
    const int lastID = count(QStringLiteral("SELECT Max(ID) FROM Upominky"));
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        ASSERT_GT(w->Upominky().Count(), 1);
        platce = w->Upominky().Item(1)->Najemce();
        const QString jmeno = w->Upominky().Item(1)->Nazev();
        // The payment gets a payer, a date and an amount but no unit. It is inserted while the
        // wizard is open, so the list already built does not know about it.
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PrijatePlatby (NajemnikID, Datum, Castka) VALUES (?, ?, ?);"),
                            {platce, QDate::currentDate(), 8623.0}));
        // Back and forth after a change of the selection builds the list again.
        w->cmdBack()->click();
        w->cmdBack()->click();
        // Going back and forward alone would keep the list as it is. Switching to the first option
        // and back marks the selection as changed yet ends on the same choice, so the list is
        // rebuilt with the new payment in it.
        w->optNeuhrazene(1)->click();
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        EXPECT_FALSE(w->lblNeprirazene()->isHidden());
        EXPECT_TRUE(w->lblNeprirazene()->text().contains(jmeno + QStringLiteral(": 1 platba 8\u00A0623,00 Kč")))
            << w->lblNeprirazene()->text().toStdString();
        ASSERT_FALSE(w->chkNeprirazeneVynechat()->isHidden());
        QTreeWidget* list = w->lvwUpominky();
        // Naming the payers does not exclude them by itself: until the box is ticked, "select all"
        // still takes every row.
        w->cmdUpominkyVyber()->click();
        EXPECT_EQ(ticked(list), list->topLevelItemCount());
        w->chkNeprirazeneVynechat()->click();
        // The sample's own payments without a unit name their payers too.
        QSet<int> platci;
        // The payers are gathered from the wizard's own list of unassigned payments, so the
        // expectation holds however many of them the sample brings along.
        for (const auto& p : w->Upominky().NeprirazenePlatby())
            platci.insert(p.Najemnik);
        EXPECT_TRUE(platci.contains(platce));
        int vynechane = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const auto upominka = w->Upominky().Item(list->topLevelItem(i)->data(0, Qt::UserRole).toString());
            const bool jeho = platci.contains(upominka->Najemce());
            vynechane += jeho ? 1 : 0;
            // A payer left out must be consistent in both places: the row is disabled and the
            // reminder behind it loses the tick it got from "select all" a moment ago. The other
            // rows keep theirs.
            EXPECT_EQ(list->topLevelItem(i)->isDisabled(), jeho);
            EXPECT_EQ(upominka->ItemCheck(), !jeho);
        }
        // Guards the subtraction below: with nobody left out, "select all" would prove nothing
        // about passing rows by.
        ASSERT_GT(vynechane, 0);
        w->cmdUpominkyVyber()->click();
        EXPECT_EQ(ticked(list), list->topLevelItemCount() - vynechane);
        stored = ticked(list);
        w->cmdNext()->click();
        w->cmdNext()->click();
        // The second choice of the last step stores the reminders without showing the report.
        w->optDokoncit(2)->click();
        w->cmdNext()->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky")), before + stored);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky WHERE Najemce = ? AND ID > ?"), {platce, lastID}), 0);
}

// Every reminded payer with a payment without a unit: the notice keeps to a few lines and
// scrolls, and the list of reminders keeps its room.
TEST_F(RemindersWindows, ALongNoticeOfPaymentsWithoutAUnitLeavesTheListInView)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        // The notice has to outgrow its visible lines for this test to mean anything, hence the
        // demand for a longer list of reminders.
        ASSERT_GT(w->Upominky().Count(), 10);
        // The list's height without a notice, measured before the payments are added, is the
        // yardstick for the last check.
        const int height = w->lvwUpominky()->height();
        // A payer can have several reminders, one for each unit. The set gives each payer one
        // payment only.
        QSet<int> platci;
        for (int i = 1; i <= w->Upominky().Count(); ++i)
            platci.insert(w->Upominky().Item(i)->Najemce());
        for (const int platce : platci)
            ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PrijatePlatby (NajemnikID, Datum, Castka) VALUES (?, ?, ?);"),
                                {platce, QDate::currentDate(), 1234.5}));
        w->cmdBack()->click();
        w->cmdBack()->click();
        w->optNeuhrazene(1)->click();
        w->optNeuhrazene(2)->click();
        w->cmdNext()->click();
        w->cmdNext()->click();
        ASSERT_EQ(w->Krok(), 3);
        // Lets the pending layout and show events run; the heights measured before that could be
        // those of the old arrangement.
        QApplication::processEvents();
        QLabel* notice = w->lblNeprirazene();
        ASSERT_FALSE(notice->isHidden());
        const int lines = notice->fontMetrics().lineSpacing();
        // The visible region is the part the scroll area lets through, while height() is that of
        // the whole label. Comparing the two shows that the text is really cut off by scrolling
        // and not merely short.
        const int shown = notice->visibleRegion().boundingRect().height();
        // Four lines and both margins are the ceiling. With a line spacing of 16 and a margin of 4
        // that makes 4 * 16 + 2 * 4 = 72 pixels; the list may then shrink by those 72 plus two
        // lines of slack, 104 in all.
        EXPECT_LE(shown, 4 * lines + 2 * notice->margin());
        EXPECT_GT(notice->height(), shown);
        EXPECT_GE(w->lvwUpominky()->height(), height - shown - 2 * lines);
    });
}

TEST_F(RemindersWindows, FinishingWantsATickStoresWithoutTheReportAndSurvivesAFailedStore)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const int before = count(QStringLiteral("SELECT Count(*) FROM Upominky"));
    withWizard(archiv, [&](frmPredpisyArchivUpominky* w) {
        w->optNeuhrazene(2)->click();
        for (int i = 0; i < 4; ++i)
            w->cmdNext()->click();
        // Steps 3 and 4 let the clerk pass without a tick. Only finishing asks for one, and it
        // then returns to step 3, where the ticks are set.
        ASSERT_EQ(w->Krok(), 5);
        kvrtest::prompt().clear();
        w->cmdNext()->click();
        EXPECT_EQ(shown().value(0), QStringLiteral("Musí být označeny upomínky, které mají být vytvořeny !"));
        EXPECT_EQ(w->Krok(), 3);
        const int rows = w->lvwUpominky()->topLevelItemCount();
        ASSERT_GT(rows, 0);
        w->lvwUpominky()->topLevelItem(rows - 1)->setCheckState(0, Qt::Checked);
        w->cmdNext()->click();
        w->cmdNext()->click();
        w->optDokoncit(2)->click();

        // A store that fails keeps the wizard where it was, with its ticks and texts.
        ASSERT_TRUE(database()->executeNative(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UpominkyPredpisy BEGIN SELECT RAISE(ABORT, 'x'); END;")));
        // The trigger refuses rows in UpominkyPredpisy, the table that goes with Upominky. The
        // unchanged count of Upominky below shows that the store is all or nothing: no reminder
        // stays behind without its prescriptions.
        kvrtest::prompt().clear();
        w->cmdNext()->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Krok(), 5);
        EXPECT_TRUE(shown().contains(QStringLiteral("Upomínky nebyly uloženy. Výběr a texty zůstávají, ukládání lze opakovat.")))
            << shown().join(u'|').toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky")), before);
        EXPECT_EQ(ticked(w->lvwUpominky()), 1);

        // With the obstacle gone the same wizard finishes without any new input, which proves that
        // the kept ticks and texts are still usable. One row was ticked, so one reminder is added.
        ASSERT_TRUE(database()->executeNative(QStringLiteral("DROP TRIGGER refuse;")));
        w->cmdNext()->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Upominky")), before + 1);
    EXPECT_TRUE(output->documents.empty());
}

TEST_F(RemindersWindows, CreatedRemindersListShowsTheRunsNewestFirstAndPreviewsTheChosenOne)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The sample's two runs, dated within its story (its year's December), not when it was made.
    QStringList keys;
    // The keys are read straight from the table as the expectation for the window. A recordset
    // that failed to open is null; the loop then does not run and the size check reports it.
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT DISTINCT ReportKey FROM Upominky"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        keys << rs->value(0).toString();
    ASSERT_EQ(keys.size(), 2);
    // Collects the key behind each row as the window reports it, for comparison with the table's
    // keys at the end.
    QStringList shownKeys;

    withList(archiv, [&](frmPredpisyArchivUpominkyList* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Vytvořené upomínky"));
        ASSERT_EQ(list->lstPrehled()->count(), 2);
        // Told apart by their number, with their day, time and rate.
        EXPECT_EQ(list->lstPrehled()->item(0)->text(), QStringLiteral("č. 2 · 29.12.2026 10:15 · 1 ‰"));
        EXPECT_EQ(list->lstPrehled()->item(1)->text(), QStringLiteral("č. 1 · 28.12.2026 9:30 · 1 ‰"));
        EXPECT_EQ(list->lstPrehled()->item(0)->toolTip(), vb::Format(QDate(2026, 12, 29), QStringLiteral("Long Date")));
        for (int i = 0; i < 2; ++i)
            EXPECT_GE(list->lstPrehled()->viewport()->width(),
                      list->lstPrehled()->fontMetrics().horizontalAdvance(list->lstPrehled()->item(i)->text()));
        // No run is preselected, so Show has nothing to print: it asks for a choice and produces
        // no document.
        EXPECT_TRUE(list->lstPrehled()->selectedItems().isEmpty());
        kvrtest::prompt().clear();
        list->cmdShow()->click();
        EXPECT_EQ(shown().value(0), QStringLiteral("Vyberte existující skupinu upomínek !"));
        EXPECT_TRUE(output->documents.empty());

        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            // Making a row current is enough to load its run: the key changes and the tree fills
            // with that run's reminders.
            list->lstPrehled()->setCurrentRow(run);
            shownKeys << list->ShownKey();
            const int reminders = count(QStringLiteral("SELECT Count(*) FROM Upominky WHERE ReportKey = ?"), {shownKeys.last()});
            ASSERT_GT(reminders, 0);
            EXPECT_EQ(list->lvwUpominky()->topLevelItemCount(), reminders);
            list->cmdShow()->click();
            // Documents pile up over the loop: one after the first run, two after the second.
            // back() is therefore the one just shown.
            ASSERT_EQ(output->documents.size(), size_t(run + 1));
            EXPECT_EQ(output->documents.back().Name, QStringLiteral("PredpisyUpominky"));
            EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
            // A letter a reminder, each numbered from its own first page.
            int letters = 0;
            // A letter can take more than one page, so pages cannot be counted. Only a letter's
            // first page has an item starting with "Strana 1 z "; the space after the 1 keeps page
            // 11 out.
            for (int page = 0; page < output->documents.back().pageCount(); ++page) {
                const QStringList onPage = output->documents.back().texts(page);
                letters += int(std::any_of(onPage.begin(), onPage.end(),
                                           [](const QString& t) { return t.startsWith(QStringLiteral("Strana 1 z ")); }));
            }
            EXPECT_EQ(letters, reminders);
            // The list names the payer surname first, the letter's address first name first.
            const QString payer = list->lvwUpominky()->topLevelItem(0)->text(0);
            // Takes the first word as the surname and moves it to the end: "A B C" becomes "B C
            // A".
            const QString addressed = payer.section(u' ', 1) + u' ' + payer.section(u' ', 0, 0);
            EXPECT_TRUE(texts(output->documents.back()).contains(addressed)) << addressed.toStdString();
            writePdf(output->documents.back());
        }
    });
    // DISTINCT promises no order and the window shows the newest first, so both lists are sorted
    // before they are compared.
    shownKeys.sort();
    keys.sort();
    EXPECT_EQ(shownKeys, keys);
}

TEST_F(RemindersWindows, ReportFilterTakesTheKeyAsALiteral)
{
    // The report is opened directly, without a wizard. The quote in the key has to be doubled so
    // that the whole key, Or included, remains one string in the filter.
    frmPredpisyArchivUpominky::ZobrazSestavu(*window->Agenda(), QStringLiteral("X') Or (1=1"));
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_EQ(output->documents.back().Parameters.text(QStringLiteral("Filter")),
              QStringLiteral("((ReportKey)='X'') Or (1=1')"));
    // No stored run has such a key, so the document still opens but says that no reminder was
    // found. A filter that let the condition through would list letters instead.
    EXPECT_TRUE(texts(output->documents.back()).contains(QStringLiteral("Nebyla nalezena žádná upomínka.")));
}

TEST_F(RemindersWindows, ExcelExportWritesTheGridsRowsInItsOrderAndLeavesItsRow)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Any building with prescriptions will do; the smallest ID gives the same one on every run.
    const int dum = count(QStringLiteral("SELECT Min(DumID) FROM sqlPredpisyArchiv"));
    archiv->setFilterItems(QStringLiteral("Dum=%1;").arg(dum));
    archiv->ActivateFilter();
    archiv->setCurrentColumn(4);   // K úhradě, descending
    archiv->Sorting(true);
    // The second row is made current, so an export that walks the records and ends on the first or
    // last one without restoring the position is noticed (provided the filter leaves more than two
    // rows).
    archiv->rsADO()->MoveFirst();
    archiv->rsADO()->MoveNext();
    const int position = archiv->rsADO()->AbsolutePosition();
    QStringList opened;
    // Takes the place of the desktop's opener: the path is recorded, no spreadsheet program
    // starts, and true reports the opening as successful.
    modDokumenty::setOpener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });

    archiv->ToolButton(QStringLiteral("EXCEL"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(archiv->rsADO()->AbsolutePosition(), position);
    const QString path = opened[0];
    EXPECT_TRUE(path.startsWith(QDir(qEnvironmentVariable("KVR_HOME")).filePath(QStringLiteral("Exporty/Predpisy_"))))
        << path.toStdString();

    // The expected values come from the grid's own recordset in its filtered and sorted view. At
    // least two rows are needed for the first and the last to differ.
    const auto rows = archiv->rsADO()->innerRecordset();
    const int n = rows->viewCount();
    ASSERT_GT(n, 1);
    const QString workbook = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/workbook.xml")));
    EXPECT_TRUE(workbook.contains(QStringLiteral("name=\"Archiv předpisů Kaveron\""))) << workbook.toStdString();
    QStringList strings;
    // Text cells hold only an index into this table, so its entries are read in file order. The
    // pattern takes entries of a single plain text.
    const QString shared = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    static const QRegularExpression si(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (auto m = si.globalMatch(shared); m.hasNext();)
        strings << m.next().captured(1);
    const QString sheet = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Returns a cell's content as text. A cell marked t="s" is resolved through the shared
    // strings, so a value of 12 means the thirteenth entry; any other cell gives its raw value. A
    // missing cell or one without a value gives an empty string, which the check past the last row
    // relies on.
    const auto cell = [&](const QString& ref) {
        const QRegularExpression re(QStringLiteral("<c r=\"%1\"([^>]*)><v>([^<]*)</v>").arg(ref));
        const auto m = re.match(sheet);
        if (!m.hasMatch())
            return QString();
        return m.captured(1).contains(QStringLiteral("t=\"s\"")) ? strings.value(m.captured(2).toInt()) : m.captured(2);
    };
    const QStringList headers{QStringLiteral("Období"), QStringLiteral("Nájemce"), QStringLiteral("Částka"),
                              QStringLiteral("Úhrada"),  QStringLiteral("K úhradě"), QStringLiteral("VS"),
                              QStringLiteral("Dům"),     QStringLiteral("Objekt"), QStringLiteral("Typ"),
                              QStringLiteral("Export")};
    // Ten headers run from A1 to J1; adding the index to the letter A gives the column.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(cell(QChar(u'A' + c) + QStringLiteral("1")), headers[c]);
    // Rows in the grid's order: the first and the last.
    for (const int row : {0, n - 1}) {
        SCOPED_TRACE(row);
        // Sheet rows count from 1 and the headers take the first, so grid row 0 is sheet row 2 and
        // the last, n - 1, is sheet row n + 1.
        const QString r = QString::number(row + 2);
        const auto value = [&](const char* field) { return rows->value(row, rows->fieldIndex(QString::fromLatin1(field))); };
        const QString obdobi = value("Obdobi").toString();
        // The period is stored as year and month in one value: 202612 is exported as "2026 / 12".
        EXPECT_EQ(cell(QStringLiteral("A") + r), obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2));
        EXPECT_EQ(cell(QStringLiteral("B") + r), value("Nazev").toString());
        // The amount must be a number in the sheet, not formatted text; the field goes through
        // Currency first so that both sides have the same rounding.
        EXPECT_DOUBLE_EQ(cell(QStringLiteral("E") + r).toDouble(), vb::CCur(value("KUhrade")).toDouble());
        EXPECT_EQ(cell(QStringLiteral("F") + r), value("VS").toString());
        EXPECT_EQ(cell(QStringLiteral("J") + r), value("Export").toBool() ? QStringLiteral("ano") : QStringLiteral("ne"));
    }
    // Column E is the amount the grid was sorted by in descending order, so the first data row
    // cannot be below the last. The row after the last one must be empty: nothing beyond the
    // filter was exported.
    EXPECT_GE(cell(QStringLiteral("E2")).toDouble(), cell(QStringLiteral("E%1").arg(n + 1)).toDouble());
    EXPECT_TRUE(cell(QStringLiteral("A%1").arg(n + 2)).isEmpty());
    const QString styles = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/styles.xml")));
    // The style sheet has to define the two-decimal money format and the text format "@", which
    // keeps a cell's digits as text.
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0.00_ ;-#,##0.00\\ \""))) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"@\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("FF969696")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col ")));

    // A second export never replaces the first file.
    archiv->ToolButton(QStringLiteral("EXCEL"))->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[1], opened[0]);
    EXPECT_TRUE(QFile::exists(opened[0]));
}

TEST_F(RemindersWindows, AccountingLaunchersRefuseWithoutTheirLinkAndTheExchangeWindowsAreNotHereYet)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Each launcher has its button, the setting that holds its link, and the title of its
    // messages. The titles carry accents and are decoded as UTF-8, the keys are plain Latin
    // letters.
    const struct {
        const char* key;
        const char* join;
        const char* title;
    } cases[] = {
        {"ZELOR", "ZELORJOIN", "Účetnictví"},
        {"POHODA", "POHODAJOIN", "Účetnictví"},
        {"DOUBLE", "DOUBLEJOIN", "Účetnictví DOUBLE 9.x"},
    };
    cPropertyFields* settings = window->Agenda()->DataProperties();
    ASSERT_TRUE(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        kvrtest::prompt().clear();
        // First round with the link not set: the launcher stops at a single message and goes no
        // further.
        archiv->ToolButton(QString::fromLatin1(c.key))->trigger();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Není nastaveno propojení na účetnictví !"));
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(c.title));

        // With the link switched on, the same button gets past that check and reaches the notice
        // that the window is not available. Only this one message may appear, so the refusal must
        // be gone.
        settings->setValue(QString::fromLatin1(c.join), 1);
        kvrtest::prompt().clear();
        archiv->ToolButton(QString::fromLatin1(c.key))->trigger();
        EXPECT_EQ(shown(), QStringList{kvrtest::kNotAvailable});
        // Switches the link off again, so that each case starts from the same settings as the
        // first.
        settings->setValue(QString::fromLatin1(c.join), 0);
    }
    kvrtest::prompt().clear();
    // This button has no link to set: it answers with the notice at once.
    archiv->ToolButton(QStringLiteral("CISOFT"))->trigger();
    EXPECT_EQ(shown(), QStringList{kvrtest::kNotAvailable});
}

} // namespace
