// The person register's reports, filter and exports on the sample agenda, driven as a clerk
// drives them: the chooser, the conditions dialog, a pick on a cell, the toolbar buttons.
#include "KVR/app/frmMain.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciFilter.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/TestZip.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/outputs/cNajemniciSoupis.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

namespace persontest {

namespace {

// Reads the scripted prompt's whole log. No test in this class clears that log, so a count such as
// "one message" covers everything told since the test began. The titles of save dialogs are in it
// too, which the address file test relies on.
QStringList VystupyZpravy()
{
    return kvrtest::prompt().texts();
}

// Every text item of a report's pages, one a line.
QString VystupyReportTexts(const reports::ReportDocument& report)
{
    // Items are joined by line breaks, so a search with contains has to find its text inside one
    // item. A name divided between two items would not be found.
    QStringList texts;
    for (const auto& page : report.Pages)
        for (const auto& item : page.items)
            texts << item.text;
    return texts.join(u'\n');
}

} // namespace

// Fixture with the register already open and the report output replaced by KeptReports, so a
// created report ends up in `kept` with its document and its view (preview or print) instead of on
// screen or paper.
class PersonRegisterOutputs : public PersonRegister {
protected:
    void SetUp() override
    {
        // The base fixture comes first because openRegister works on what it prepares.
        PersonRegister::SetUp();
        list = openRegister();
        // A fatal failure in SetUp makes the framework skip the test body but still run TearDown,
        // so the bodies may use `list` without testing it again.
        ASSERT_TRUE(list);
        kept = std::make_shared<KeptReports>();
        ReportOutput::install(kept);
    }
    void TearDown() override
    {
        // The output and the opener are set through static calls and would outlive this test. The
        // spreadsheet test's opener holds a reference to a local variable, so it must be gone
        // before another test can open a document.
        ReportOutput::install(nullptr);
        modDokumenty::setOpener(nullptr);
        PersonRegister::TearDown();
    }
    // Counts what the grid's model shows, so it follows the filter and the view in force.
    int rows() const { return list->dgdNajemnici()->model()->rowCount(); }
    int count(const QString& where) const
    {
        // Works out the expected number straight from the data file, independently of the list.
        // The source follows the view: sqlNajemnici2 for the plain list, sqlNajemniciObjekt for
        // the objects view. The condition goes into the SQL as it is, so text and dates must bring
        // their own quotes or # signs.
        return scalar(
                   QStringLiteral("SELECT Count(*) FROM %1 WHERE %2")
                       .arg(list->InUseView() ? QStringLiteral("sqlNajemniciObjekt") : QStringLiteral("sqlNajemnici2"),
                            where))
            .toInt();
    }
    // The chooser's groups as shown, then the item of the caption chosen (none for empty).
    QStringList choose(const QString& caption, bool preview)
    {
        // Filled by the handler while the chooser is open, one entry a group, such as
        // "Osoby:Soupis osob,Přehled...". The handler holds references to this list and to the
        // arguments, so it has to run before choose returns.
        QStringList groups;
        // Registered before the action below, because the modal chooser keeps MainFormAction from
        // returning until something closes it.
        systemdbtest::WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
            for (int g = 0; g < chooser->tvwReport()->topLevelItemCount(); ++g) {
                QTreeWidgetItem* group = chooser->tvwReport()->topLevelItem(g);
                QStringList items;
                for (int i = 0; i < group->childCount(); ++i)
                    items << group->child(i)->text(0);
                groups << group->text(0) + u':' + items.join(u',');
            }
            // The search is recursive because the reports sit one level below the groups, and
            // exact because two of the captions begin with the same words.
            const auto found = chooser->tvwReport()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
            // A caption that is not offered closes the chooser as well, so a missing report shows
            // up as a failed check in the caller and not as a dialog left waiting.
            if (caption.isEmpty() || found.isEmpty()) {
                chooser->cmdClose()->click();
                return;
            }
            chooser->tvwReport()->setCurrentItem(found[0]);
            chooser->cmdCreate()->click();
        });
        EXPECT_EQ(list->MainFormAction(preview ? QStringLiteral("PREVIEW") : QStringLiteral("PRINT")),
                  MainFormChild::Handled);
        return groups;
    }
    // Runs the conditions dialog with what `fill` does to it.
    void conditions(const std::function<void(frmNajemniciFilter*)>& fill)
    {
        // The handler is set before the button is clicked, since the dialog is modal. The dialog
        // is made the active window because focus moves between its boxes, which the building test
        // depends on, work only in an active window. `fill` has to end by closing the dialog, with
        // cmdVyber, cmdStorno or cmdClear.
        systemdbtest::WhenModal<frmNajemniciFilter>([&](frmNajemniciFilter* dialog) {
            QApplication::setActiveWindow(dialog);
            fill(dialog);
        });
        click("FILTEREDIT");
        // Lets queued events run before the caller counts rows.
        QApplication::processEvents();
    }
    // The button is used without a test for null, so the key must be one the register's toolbar
    // has.
    void click(const char* key) { list->Button(QString::fromLatin1(key))->trigger(); }
    // Null comes back as an empty string, so a test that needs a real value has to check for that
    // itself.
    QString sample(const QString& sql) const { return scalar(sql).toString(); }
    // Stands on the first row whose column holds the value and picks the cell of that column.
    void pick(const QString& field, const QString& where)
    {
        // The condition must match a row: with no match the ID becomes 0 and the search below has
        // nobody to find.
        const int id = scalar(QStringLiteral("SELECT First(ID) FROM sqlNajemniciObjekt WHERE %1").arg(where)).toInt();
        // Starts from the first row, so that the forward search covers the whole list and not just
        // what follows the current row.
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(id), 0, 1);
        // The column is found by its data field, not by its caption or position. If no column has
        // the field, the current column stays as it was.
        for (int c = 0; c < list->FindColumnCount(); ++c)
            if (list->FindColumnDataField(c) == field)
                list->setCurrentColumn(c);
        click("FILTERSELECT");
    }

    frmNajemnici* list = nullptr;
    // Shared with ReportOutput while installed, so the kept documents can still be read after the
    // output is taken out.
    std::shared_ptr<KeptReports> kept;
};

TEST_F(PersonRegisterOutputs, ChooserOffersTheObjectsReportsOnlyInTheObjectsView)
{
    // Expected in the form choose returns: the group's caption, a colon, then its reports divided
    // by commas.
    const QString osoby = QStringLiteral("Osoby:Soupis osob,Přehled předpisů a plateb (aktuální záznam),"
                                         "Přehled předpisů a plateb bez rozdělení objektů");
    // The empty caption closes the chooser without creating anything, which is why no document may
    // be kept afterwards. The plain list is asked through PREVIEW and the objects view through
    // PRINT.
    EXPECT_EQ(choose(QString(), true), QStringList{osoby});
    EXPECT_TRUE(kept->documents.empty());
    click("HOUSE");
    EXPECT_EQ(choose(QString(), false),
              (QStringList{osoby, QStringLiteral("Užívání objektů:Skupiny podle objektů,Abecední seznam s objektem")}));
    EXPECT_TRUE(kept->documents.empty());
    EXPECT_TRUE(VystupyZpravy().isEmpty());
}

TEST_F(PersonRegisterOutputs, EveryAccessReportPrintsForTheCurrentPersonOrTheFilteredList)
{
    // A person with a tenancy, who therefore has a unit in the objects view and can be expected in
    // the reports by unit as well.
    const int person = scalar(QStringLiteral("SELECT Min(Najemnik) FROM Najemce")).toInt();
    const QString nazev = sample(QStringLiteral("SELECT Nazev FROM sqlNajemnici2 WHERE ID = %1").arg(person));
    // The order matters: HOUSE is clicked at the third case and nothing here switches back, so the
    // cases for the plain list have to come first.
    const struct {
        const char* caption;
        bool preview;
        const char* report;
        bool inUse; // run in the objects view
    } cases[] = {
        {"Přehled předpisů a plateb (aktuální záznam)", false, "NajemcePohyby", false},
        {"Přehled předpisů a plateb bez rozdělení objektů", true, "NajemcePohybySouhrn", false},
        {"Přehled předpisů a plateb (aktuální záznam)", true, "NajemcePohyby", true},
        {"Přehled předpisů a plateb bez rozdělení objektů", false, "NajemcePohybySouhrn", true},
        {"Skupiny podle objektů", true, "NajemceInUseObjects", true},
        {"Abecední seznam s objektem", false, "NajemceInUseNames", true},
    };
    for (const auto& c : cases) {
        if (c.inUse && !list->InUseView())
            click("HOUSE");
        // Done in every round and after the possible switch of view, because the reports of
        // prescriptions and payments are about the current row's person.
        list->rsADO()->MoveFirst();
        list->rsADO()->Find(QStringLiteral("ID=%1").arg(person), 0, 1);
        // Emptied so that a size of one, and back(), speak of this round's report alone.
        kept->documents.clear();
        kept->views.clear();
        choose(QString::fromUtf8(c.caption), c.preview);
        // Fatal, since back() on an empty list is undefined. The messages told are added because
        // they are the likeliest reason for a missing report.
        ASSERT_EQ(kept->documents.size(), 1U) << c.caption << VystupyZpravy().join(u'|').toStdString();
        const reports::ReportDocument& report = kept->documents.back();
        EXPECT_EQ(report.Name, QString::fromLatin1(c.report));
        EXPECT_EQ(kept->views.back(), c.preview ? Zobrazeni::Nahled : Zobrazeni::Tisk);
        EXPECT_TRUE(VystupyReportTexts(report).contains(nazev)) << c.report;
        // Named by the report, so a report that occurs twice, such as NajemcePohyby, overwrites
        // its own file from the earlier round.
        const QString pdf = kvrtest::path(QString::fromLatin1(c.report) + QStringLiteral(".pdf"));
        ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
    EXPECT_TRUE(VystupyZpravy().isEmpty()) << VystupyZpravy().join(u'|').toStdString();

    // The filtered list's persons alone, as the list shows them.
    const QString other = sample(QStringLiteral("SELECT Max(Nazev) FROM sqlNajemniciObjekt WHERE InUse Is Not Null"));
    conditions([&](frmNajemniciFilter* dialog) {
        dialog->txtNazev()->setText(nazev);
        dialog->cmdVyber()->click();
    });
    choose(QStringLiteral("Abecední seznam s objektem"), true);
    const QString texts = VystupyReportTexts(kept->documents.back());
    EXPECT_TRUE(texts.contains(nazev));
    EXPECT_FALSE(texts.contains(other)) << other.toStdString();
    // The subtitle says the filter as the clerk chose it.
    EXPECT_TRUE(texts.contains(QStringLiteral("Výběr: Jméno: ") + nazev)) << texts.left(300).toStdString();
    // The subtitle must not show the condition in the database's wording, with the field in
    // brackets as FilterCriteria gives it.
    EXPECT_FALSE(texts.contains(QStringLiteral("Nazev) =")));
}

TEST_F(PersonRegisterOutputs, ListOfPersonsReadsBackLineByLine)
{
    choose(QStringLiteral("Soupis osob"), true);
    // This list does not go to the report output. It opens as a text window registered under its
    // own key, so it is fetched from there and not from `kept`.
    auto* report = qobject_cast<frmRTFReport*>(window->MultiForms().Item(QStringLiteral("Report_NajemniciSoupis")));
    ASSERT_TRUE(report);
    const QStringList lines = report->rtfTextBox()->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), rows() + 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Soupis osob ")));
    EXPECT_EQ(lines[0].size(), 91);
    EXPECT_EQ(lines[1], QString(96, u'-'));
    const auto db = scalar(QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt();
    // Without a filter the plain list has one row for each person in the table.
    EXPECT_EQ(rows(), db);
    for (int r = 0; r < rows(); ++r) {
        list->rsADO()->AbsolutePosition();
        // Reads row r directly by number, so the list's current row need not move.
        const auto cell = [&](const char* field) {
            const int column = list->rsADO()->innerRecordset()->fieldIndex(QString::fromLatin1(field));
            return list->rsADO()->innerRecordset()->value(r, column);
        };
        // The expected line comes from the same routine that formats a person, so this checks the
        // order and the fields passed. The width of 96, equal to the rules, is checked on its own.
        EXPECT_EQ(lines[r + 2],
                  cNajemniciSoupis::Radek(cell("Nazev"), cell("RCICO"), cell("UliceFull"), cell("PSC"), cell("Obec")));
        EXPECT_EQ(lines[r + 2].size(), 96);
    }
    EXPECT_EQ(lines[rows() + 2], QString(96, u'-'));
    // The character format is taken at the cursor, so it is first put at the beginning of the
    // text. The columns line up only in a font of fixed pitch.
    report->rtfTextBox()->moveCursor(QTextCursor::Start);
    EXPECT_EQ(report->rtfTextBox()->currentCharFormat().fontFamilies().toStringList().value(0),
              QStringLiteral("Courier New CE"));
    EXPECT_EQ(report->rtfTextBox()->currentCharFormat().fontPointSize(), 9);

    // Asked again while open: the same window, as it was, also after a filter.
    conditions([](frmNajemniciFilter* dialog) {
        dialog->txtNazev()->setText(QStringLiteral("N*"));
        dialog->cmdVyber()->click();
    });
    choose(QStringLiteral("Soupis osob"), false);
    // An open list is brought back, not rebuilt: the filter set meanwhile changes neither its
    // window nor its number of lines.
    EXPECT_EQ(window->MultiForms().Item(QStringLiteral("Report_NajemniciSoupis")), report);
    EXPECT_EQ(report->rtfTextBox()->toPlainText().split(u'\n').size(), lines.size());
    // Closing the surrounding sub-window frees the key, so the next request builds a new list,
    // this time from the filtered rows.
    report->parentWidget()->close();
    QApplication::processEvents();
    choose(QStringLiteral("Soupis osob"), false);
    report = qobject_cast<frmRTFReport*>(window->MultiForms().Item(QStringLiteral("Report_NajemniciSoupis")));
    ASSERT_TRUE(report);
    const QStringList filtered = report->rtfTextBox()->toPlainText().split(u'\n');
    EXPECT_TRUE(filtered[0].startsWith(QStringLiteral("Soupis osob dle výběru ")));
    // The same four extra lines as in the unfiltered list.
    EXPECT_EQ(filtered.size(), count(QStringLiteral("Left(Nazev, 1) = 'N'")) + 4);
}

TEST_F(PersonRegisterOutputs, EmptyListHasNothingToPrint)
{
    conditions([](frmNajemniciFilter* dialog) {
        dialog->txtNazev()->setText(QStringLiteral("Nikdo takový"));
        dialog->cmdVyber()->click();
    });
    // Fatal, because the messages expected below are those of an empty list.
    ASSERT_EQ(rows(), 0);
    choose(QStringLiteral("Soupis osob"), true);
    EXPECT_EQ(VystupyZpravy(), QStringList{"Není žádný záznam k tisku !"});
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("Report_NajemniciSoupis")));
    // With no current person the report is not created and nothing more is said: the one message
    // is still the one from the list of persons.
    choose(QStringLiteral("Přehled předpisů a plateb (aktuální záznam)"), true);
    EXPECT_TRUE(kept->documents.empty());
    EXPECT_EQ(VystupyZpravy().size(), 1);
}

TEST_F(PersonRegisterOutputs, FilterByNamePatternTownWithOrAndTheToggle)
{
    const int all = rows();
    // The number must lie strictly between nothing and everybody, otherwise a filter that does
    // nothing, or one that hides everything, could pass the checks below.
    const int n = count(QStringLiteral("Left(Nazev, 1) = 'N'"));
    ASSERT_GT(n, 0);
    ASSERT_LT(n, all);
    // The first FILTER without conditions opens the dialog.
    systemdbtest::WhenModal<frmNajemniciFilter>([](frmNajemniciFilter* dialog) {
        // The objects part of the conditions is closed off in the plain list. The ticked box joins
        // the conditions with AND; it is unticked further down to get OR.
        EXPECT_FALSE(dialog->fraObjekt()->isEnabled());
        EXPECT_TRUE(dialog->chkPodminka()->isChecked());
        dialog->txtNazev()->setText(QStringLiteral("N*"));
        dialog->cmdVyber()->click();
    });
    click("FILTER");
    EXPECT_EQ(rows(), n);
    EXPECT_TRUE(list->FilterActive());
    // The clerk's star becomes the database's percent sign: "N*" turns into LIKE 'N%'.
    EXPECT_EQ(list->FilterCriteria(), QStringLiteral("((Nazev) LIKE 'N%')"));
    // A second click switches the filter off but keeps its conditions, so the third click applies
    // them again without the dialog. No handler is waiting for one there.
    click("FILTER");
    EXPECT_EQ(rows(), all);
    EXPECT_FALSE(list->FilterActive());
    click("FILTER");
    EXPECT_EQ(rows(), n);

    // A town of somebody whose name does not begin with N, so that OR has to bring in at least one
    // more person. The surname and the firm's name are joined because the & operator takes Null as
    // empty text, which covers persons and firms alike.
    const QString town =
        sample(QStringLiteral("SELECT First(Obec) FROM Najemnici WHERE Left(Prijmeni & ObchJmeno, 1) <> 'N'"));
    conditions([&](frmNajemniciFilter* dialog) {
        // The dialog opens again with the conditions in force already filled in.
        EXPECT_EQ(dialog->txtNazev()->Text(), QStringLiteral("N*"));
        dialog->txtMesto()->setText(town);
        dialog->chkPodminka()->setChecked(false);
        dialog->cmdVyber()->click();
    });
    EXPECT_EQ(rows(), count(QStringLiteral("Left(Nazev, 1) = 'N' OR Obec = '%1'").arg(town)));
    // After filtering the list stands on its first row.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(rows()));
    // Cancelled: nothing changes; cleared: no filter and no conditions.
    conditions([](frmNajemniciFilter* dialog) { dialog->cmdStorno()->click(); });
    EXPECT_EQ(rows(), count(QStringLiteral("Left(Nazev, 1) = 'N' OR Obec = '%1'").arg(town)));
    conditions([](frmNajemniciFilter* dialog) { dialog->cmdClear()->click(); });
    EXPECT_EQ(rows(), all);
    EXPECT_TRUE(list->FilterItems().isEmpty());
    EXPECT_TRUE(VystupyZpravy().isEmpty()) << VystupyZpravy().join(u'|').toStdString();
}

TEST_F(PersonRegisterOutputs, PicksInTheObjectsViewFilterTheBuildingAndTheDate)
{
    click("HOUSE");
    // A building that at least one row of the objects view belongs to.
    const int dum =
        scalar(QStringLiteral("SELECT First(DumID) FROM sqlNajemniciObjekt WHERE DumID Is Not Null")).toInt();
    // The column shows the unit, yet the pick filters by the whole building, as the condition
    // "Dum=" shows.
    pick(QStringLiteral("InUse"), QStringLiteral("DumID = %1").arg(dum));
    EXPECT_EQ(list->FilterItems(), QStringLiteral("Dum=%1;").arg(dum));
    EXPECT_EQ(rows(), count(QStringLiteral("DumID = %1").arg(dum)));
    EXPECT_GT(rows(), 1);

    const QDate od =
        scalar(QStringLiteral("SELECT First(PlatiOd) FROM sqlNajemniciObjekt WHERE PlatiOd Is Not Null")).toDate();
    // Switches the building filter off first, so the row with the date is looked for in the full
    // list. The condition checked afterwards holds the date alone: the new pick has replaced the
    // building.
    list->Button(QStringLiteral("FILTER"))->trigger();
    // The database wants a date between # signs with the month first, while the filter's own text
    // uses the Czech order: 1 March 2020 is #03/01/2020# in one and 1.3.2020 in the other.
    pick(QStringLiteral("PlatiOd"), QStringLiteral("PlatiOd = #%1#").arg(od.toString(QStringLiteral("MM/dd/yyyy"))));
    EXPECT_EQ(list->FilterItems(), QStringLiteral("PlatiOd=%1;").arg(od.toString(QStringLiteral("d.M.yyyy"))));
    EXPECT_EQ(rows(), count(QStringLiteral("PlatiOd = #%1#").arg(od.toString(QStringLiteral("MM/dd/yyyy")))));
    EXPECT_GT(rows(), 0);

    // A building chosen in the dialog, typed as a part of its name.
    const QString caption = sample(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1").arg(dum));
    conditions([&](frmNajemniciFilter* dialog) {
        EXPECT_TRUE(dialog->fraObjekt()->isEnabled());
        EXPECT_EQ(dialog->txtNazev()->Text(), QString());
        QComboBox* combo = dialog->cboDum();
        // The building is checked when its box loses the focus, so the box has to have it before
        // the text is typed.
        combo->setFocus(Qt::MouseFocusReason);
        systemdbtest::TypeText(combo->lineEdit(), QStringLiteral("žádný takový dům"));
        // Leaving the box with an unknown building gives the message and puts the focus back, with
        // the typed text kept for correction.
        dialog->txtNazev()->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(combo->hasFocus());
        // value(0) gives an empty string when nothing was told, so a missing message fails the
        // comparison without an index out of range.
        EXPECT_EQ(VystupyZpravy().value(0),
                  QStringLiteral("Musí být zadáno platné číslo popisné, nebo musí být vybrán existující dům!"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("žádný takový dům"));
        combo->lineEdit()->clear();
        // Typed in capitals to show that the match does not depend on upper and lower case.
        systemdbtest::TypeText(combo->lineEdit(), caption.toUpper());
        dialog->txtNazev()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(dialog->DumID(), dum);
        // Settling on a building also fills the list of its units. None is chosen here, so the
        // filter covers the whole building.
        EXPECT_GT(dialog->cboObjekt()->count(), 0);
        dialog->cmdVyber()->click();
    });
    EXPECT_EQ(rows(), count(QStringLiteral("DumID = %1").arg(dum)));
}

TEST_F(PersonRegisterOutputs, SpreadsheetHoldsTheFilteredListAsText)
{
    QUrl opened;
    // Takes the place of opening the finished file in another program and notes its address.
    // Returning true reports success to the export.
    modDokumenty::setOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    conditions([](frmNajemniciFilter* dialog) {
        dialog->txtNazev()->setText(QStringLiteral("N*"));
        dialog->cmdVyber()->click();
    });
    const int n = rows();
    click("EXCEL");
    ASSERT_TRUE(opened.isLocalFile()) << VystupyZpravy().join(u'|').toStdString();
    const QString path = opened.toLocalFile();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(kvrtest::home()).filePath(QStringLiteral("Exporty")));
    EXPECT_TRUE(kvrtest::zipEntry(path, QStringLiteral("xl/workbook.xml")).contains("name=\"Osoby\""));
    const QString sheet = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString strings = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    // One row for the headings and one for each person. The space after "<row" keeps other tags
    // that begin the same way out of the count.
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), n + 1);
    // Every written cell is a string.
    EXPECT_EQ(sheet.count(QRegularExpression(QStringLiteral("<c [^>]*t=\"s\""))), sheet.count(QStringLiteral("<v>")));
    for (const char* header : {"Jméno", "RČ / IČO", "Ulice", "Město", "SIPO"})
        EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(QString::fromUtf8(header)))) << header;
    // Row 0 of the list directly, so the person must be found whatever the current row is.
    const QString first =
        list->rsADO()->innerRecordset()->value(0, list->rsADO()->innerRecordset()->fieldIndex("Nazev")).toString();
    const QString sipo =
        sample(QStringLiteral("SELECT First(SIPO) FROM sqlNajemnici2 WHERE Left(Nazev, 1) = 'N' AND SIPO Is Not Null"));
    EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(first)));
    // An empty number would turn the search below into one for an empty text, which proves nothing
    // about the column.
    ASSERT_FALSE(sipo.isEmpty());
    EXPECT_TRUE(strings.contains(QStringLiteral("<t>%1</t>").arg(sipo)));
    const QString styles = QString::fromUtf8(kvrtest::zipEntry(path, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(styles.contains(QStringLiteral("FF969696")));
    // "@" is the spreadsheet's format for text, which keeps long rows of digits from being shown
    // as numbers.
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"@\"")));
}

TEST_F(PersonRegisterOutputs, AddressFileOfTheListAtTheChosenPlace)
{
    ASSERT_TRUE(list->Button(QStringLiteral("CISOFT"))->isVisible());
    // Cancelled: nothing is written.
    kvrtest::prompt().file(QString());
    click("CISOFT");
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1U);
    const prompt::FileDialog asked = kvrtest::prompt().fileDialogs().front();
    EXPECT_EQ(asked.fileName, QStringLiteral("Adresar.txt"));
    EXPECT_EQ(asked.title, QStringLiteral("Export adresáře pro složenky"));
    // The sample names no folder of its own for the postal-order files: the program folder.
    EXPECT_TRUE(agenda->DataProperties()->Value(QStringLiteral("CiSoftAdresar")).toString().isEmpty());
    EXPECT_EQ(asked.directory, home::programFolder());

    const QString path = kvrtest::path(QStringLiteral("Adresar.txt"));
    // The file already exists and is far longer than the export, so any rest of the old content
    // would show if the export did not cut the file.
    kvrtest::writeFile(path, QByteArray(100000, 'x'));
    kvrtest::prompt().file(path);
    click("CISOFT");
    const QByteArray all = kvrtest::readFile(path);
    EXPECT_EQ(all.count("\r\n"), rows());
    // Looks for eleven x in a row and not for a single one, which a name or a street could hold.
    EXPECT_FALSE(all.contains('x' + QByteArray(10, 'x')));
    // Every line has nine fields.
    for (const QByteArray& line : all.split('\n').mid(0, rows()))
        EXPECT_EQ(line.count('|'), 8) << line.toStdString();

    conditions([](frmNajemniciFilter* dialog) {
        dialog->txtNazev()->setText(QStringLiteral("Nikdo takový"));
        dialog->cmdVyber()->click();
    });
    // An empty list still writes the file: the earlier content is replaced by nothing.
    kvrtest::prompt().file(path);
    click("CISOFT");
    EXPECT_EQ(QFile(path).size(), 0);
    // The three save dialogs and no message.
    EXPECT_EQ(VystupyZpravy(), QStringList(3, QStringLiteral("Export adresáře pro složenky")));
}

} // namespace persontest
