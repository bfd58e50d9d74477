// The prescription archive's reports and period tools on a copy of the sample agenda: the report
// chooser with its periods, the parameters each item hands the report service, the eleven
// designs written to PDF, the summaries window, the rent listing of a house, the duplicate
// search, the deletion of a period and the confirmation of payment.
#include "KVR/app/frmMain.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivTabulka.h"
#include "KVR/prescriptions/frmPredpisySouhrny.h"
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
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The tests share one round trip. choose() opens the archive's modal chooser and clicks through
// it. What comes out is collected in output->documents, with the kind of view in output->views,
// and callerItems() and texts() read it back. Both lists keep growing until a test clears them, so
// a test that counts documents has to clear them between its steps.
class PrescriptionReports : public prescriptiontest::PrescriptionWindows {
protected:
    // Every question and message since the last prompt().clear(), oldest first. A test comparing
    // the whole list must therefore clear it beforehand or expect the earlier texts as well.
    QStringList shown() const { return kvrtest::prompt().texts(); }
    // Obdobi is text made of year and month, such as "202612", so the greatest text is also the
    // latest month. An empty table gives Null, which becomes an empty string here.
    QString newest() const { return scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy")).toString(); }
    // The condition is pasted into the statement as it stands, so the caller puts the quotes
    // around text values itself.
    int count(const QString& where) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ") + where).toInt();
    }

    // Chooses the item of the caption in the chooser the archive opens, with the period at
    // `period` of its list; null caption closes the chooser. `look` sees it first.
    void choose(frmPredpisyArchiv* archiv, const char* caption, bool preview = true, int period = 0,
                const std::function<void(frmReportSelect*)>& look = {})
    {
        // Set from inside the handler and checked at the end. Without it a chooser that never
        // opened would skip the expectations in `look` and the test would still pass.
        bool ran = false;
        systemdbtest::WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
            ran = true;
            // Called before the caption is considered, so a test can inspect the chooser and then
            // have it closed without creating a report.
            if (look)
                look(chooser);
            if (!caption) {
                chooser->cmdClose()->click();
                return;
            }
            // The reports are children of the group headings, hence the recursive search. Exactly
            // one hit is required, so a renamed caption or one used twice is reported here and not
            // as a missing document later. The ASSERT leaves only the handler and choose() carries
            // on, which is why callers check the number of documents themselves.
            const auto items = chooser->tvwReport()->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1) << caption;
            chooser->tvwReport()->setCurrentItem(items[0]);
            // The period is set after the item and before Create. An index of -1 leaves no period
            // chosen, which is what the test on an empty archive needs.
            chooser->cboObdobi()->setCurrentIndex(period);
            chooser->cmdCreate()->click();
        });
        // The handler has to be in place before this call, because the action opens the modal
        // chooser and comes back only when that is closed.
        archiv->MainFormAction(preview ? QStringLiteral("PREVIEW") : QStringLiteral("PRINT"));
        EXPECT_TRUE(ran);
    }

    // The caller's items of the last report: what it was handed before the administrator's.
    QString callerItems() const
    {
        // Reads the last document only, and gives an empty string when there is none. The text is
        // cut at the first "Nazev=", so "Obdobi=202612;Nazev=..." comes back as "Obdobi=202612;".
        // Text without that item is returned whole.
        QString text = output->documents.empty() ? QString() : output->documents.back().Parameters.toItemString();
        const int admin = text.indexOf(QStringLiteral("Nazev="));
        return admin >= 0 ? text.left(admin) : text;
    }

    static QStringList texts(const reports::ReportDocument& document) { return ReportTexts(document); }

    void writePdf(const reports::ReportDocument& document)
    {
        // The file is named after the design, so each design gets its own PDF. The size check
        // catches a file that was created but holds next to nothing. Both checks are EXPECTs, so a
        // loop over several documents goes on to the next one.
        const QString pdf = kvrtest::path(document.Name + QStringLiteral(".pdf"));
        EXPECT_TRUE(reports::ReportPainter::writePdf(document, pdf)) << document.Name.toStdString();
        EXPECT_GT(QFile(pdf).size(), 1000) << document.Name.toStdString();
    }

    // The archive narrowed to one house, as the filter dialog leaves it.
    void filterHouse(frmPredpisyArchiv* archiv, int dum)
    {
        // The item takes the house's ID, not its caption. Setting the items alone does not filter;
        // ActivateFilter() applies them. The filter stays on for every later choose() on the same
        // archive.
        archiv->setFilterItems(QStringLiteral("Dum=%1;").arg(dum));
        archiv->ActivateFilter();
        ASSERT_TRUE(archiv->FilterActive());
    }

};

TEST_F(PrescriptionReports, ChooserOffersThreeGroupsWithDescriptionsAndThePeriodsNewestFirst)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // Counted from the table and not written as a number, so the check on the period list follows
    // the sample data.
    const int periods = scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Obdobi FROM Predpisy)")).toInt();
    choose(archiv, nullptr, true, 0, [&](frmReportSelect* chooser) {
        QTreeWidget* tree = chooser->tvwReport();
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Předpisy dle objektů"));
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 4);
        EXPECT_EQ(tree->topLevelItem(1)->childCount(), 4);
        EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("Ostatní - různé"));
        ASSERT_EQ(chooser->cboObdobi()->count(), periods);
        const QString obdobi = newest();
        // The list shows "202612" as "2026 / 12", four digits of the year and then the rest, while
        // the item's data keeps the plain number 202612.
        EXPECT_EQ(chooser->cboObdobi()->currentText(), obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4));
        EXPECT_EQ(chooser->cboObdobi()->currentData().toInt(), obdobi.toInt());
        // The first entry is the greatest period and the second is smaller, which shows that the
        // list starts with the newest.
        EXPECT_LT(chooser->cboObdobi()->itemData(1).toInt(), obdobi.toInt());
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        EXPECT_TRUE(chooser->lblPopis()->text().startsWith(QStringLiteral("Sestava zobrazí výpis celkových předepsaných plateb")));
        EXPECT_TRUE(chooser->cmdCreate()->isEnabled());
        // A group heading is no report, so selecting it has to disable Create again after the
        // child item had enabled it.
        tree->setCurrentItem(tree->topLevelItem(1));
        EXPECT_FALSE(chooser->cmdCreate()->isEnabled());
    });
    // Closing the chooser must not create anything, even though a report was selected in it for a
    // moment.
    EXPECT_TRUE(output->documents.empty());
}

// Each item of the chooser: the report it opens and the caller's items, with and without the
// archive's filter; every design written to PDF.
TEST_F(PrescriptionReports, EveryItemOpensItsReportWithThePeriodAndTheFilter)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const QString obdobi = newest();
    const QString rok = obdobi.left(4);
    const int dum = scalar(QStringLiteral("SELECT Min(DumID) FROM sqlPredpisyArchiv")).toInt();
    const QString dumCaption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {dum}).toString();
    // The caption of some other house serves as a marker. If it appears in a report, the filter
    // for `dum` did not reach that report.
    const QString jinyDum =
        scalar(QStringLiteral("SELECT First(Dum) FROM sqlPredpisyArchiv WHERE DumID <> ?"), {dum}).toString();
    // Distinct kinds of service on the lines of the newest month. The listing of a period makes
    // one column for each of them.
    const int kinds = scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT DruhSluzby FROM PredpisyPolozky INNER "
                                            "JOIN Predpisy ON Predpisy.ID = PredpisyPolozky.Predpis WHERE Obdobi = ?)"),
                             {obdobi})
                          .toInt();
    // Pinned because the expected items below contain "Sluzby=9" and, for the year, "Sluzby=10".
    // If the sample gains a kind, this line fails first and shows why the others do.
    EXPECT_EQ(kinds, 9);

    struct Case {
        const char* caption;
        const char* report;
        // Compared as the beginning of the caller's items, so "SL1=" may stop before the ID of the
        // first kind. An empty value fits anything, so in the unfiltered round the tenants'
        // listing is checked by its name, the absent filter and its texts.
        QString items;   // without the filter
        bool filtered;   // the filter reaches it
    };
    const Case cases[] = {
        {"Soupis celkových předpisů dle objektů", "PredpisyCelkovySoupis", QStringLiteral("Obdobi=%1;").arg(obdobi), true},
        {"Jmenný seznam podle objektů bez nájemného", "PredpisyJmennySeznam", QStringLiteral("Obdobi=%1;").arg(obdobi), true},
        {"Jmenný přehled přímých a zálohových částek", "PredpisyPrimeZalohy", QStringLiteral("Obdobi=%1;").arg(obdobi), true},
        {"Soupis předpisů podle nájemce za objekty", "PredpisyCelkovySoupisNajemce", QString(), true},
        {"Tabulka předepsaného nájemného za období", "PredpisyVypisObdobi", QStringLiteral("Obdobi=%1;Sluzby=9;SL1=").arg(obdobi),
         false},
        // The year holds the closing's results too: a column of their own after the kinds.
        {"Tabulka předepsaného nájemného za kalendářní rok", "PredpisyVypisObdobiRok",
         QStringLiteral("Obdobi=%1;Sluzby=10;SL1=").arg(rok), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // First round: no filter and a preview. The documents are cleared at the end of each pass,
        // which is what lets the size be exactly 1 for every case.
        choose(archiv, c.caption);
        ASSERT_EQ(output->documents.size(), 1u) << shown().join(u'|').toStdString();
        EXPECT_EQ(output->documents.back().Name, QString::fromLatin1(c.report));
        EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
        EXPECT_TRUE(callerItems().startsWith(c.items)) << callerItems().toStdString();
        EXPECT_FALSE(callerItems().contains(QStringLiteral("Filter"))) << callerItems().toStdString();
        // Without a filter the other house must be there; otherwise its absence in the filtered
        // round would prove nothing.
        EXPECT_TRUE(texts(output->documents.back()).join(u'\n').contains(jinyDum));
        writePdf(output->documents.back());
        output->documents.clear();
    }

    filterHouse(archiv, dum);
    // Taken from the archive's own recordset, so the reports are compared with the condition that
    // is really in force and not with a copy of it written here.
    const QString filter = archiv->rsADO()->Filter().toString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        choose(archiv, c.caption, false);
        ASSERT_EQ(output->documents.size(), 1u);
        EXPECT_EQ(output->views.back(), Zobrazeni::Tisk);
        // The filter follows the caller's other items. For the tenants' listing, which has no
        // items of its own, "Filter=" comes first.
        const QString expected = c.filtered ? c.items + QStringLiteral("Filter=") + filter + u';' : c.items;
        EXPECT_TRUE(callerItems().startsWith(expected)) << callerItems().toStdString();
        const QString all = texts(output->documents.back()).join(u'\n');
        // The two rent tables are created without the filter, so the other house still has to
        // appear in them. In the remaining reports it must be gone.
        EXPECT_EQ(all.contains(jinyDum), !c.filtered) << all.toStdString();
        if (c.filtered) {
            EXPECT_TRUE(all.contains(dumCaption));
        }
        output->documents.clear();
    }
    // Exactly the selected prescriptions: one line each, found by its variable symbol.
    choose(archiv, "Soupis celkových předpisů dle objektů");
    // Symbols of the newest month split by house: those the filter selects and those it must leave
    // out.
    QStringList vybrane;
    QStringList ostatni;
    const auto rs = db->OpenRecordset(
        QStringLiteral("SELECT VS, DumID FROM sqlPredpisyArchiv WHERE Obdobi = '%1'").arg(obdobi), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        (rs->value(1).toInt() == dum ? vybrane : ostatni) << rs->value(0).toString();
    // With no selected symbols the comparison at the end could match two empty lists.
    ASSERT_FALSE(vybrane.isEmpty());
    QStringList lines;
    // Symbols of both groups are collected, so a prescription of another house that slipped into
    // the report makes the lists differ instead of being passed over.
    for (const QString& text : texts(output->documents.back()))
        if (vybrane.contains(text) || ostatni.contains(text))
            lines << text;
    // The report has its own order, so both lists are sorted before they are compared. Duplicates
    // are kept, so a prescription printed twice fails as well.
    lines.sort();
    vybrane.sort();
    EXPECT_EQ(lines, vybrane);
}

TEST_F(PrescriptionReports, AFilteredPrintSaysTheFilterInTheClerksWords)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const QString obdobi = newest();
    // One real prescription supplies the house, unit, tenant and period, so the filters below are
    // sure to match a row. Only tenants without Titul are taken, because the expected name is put
    // together from Jmeno and Prijmeni alone.
    const auto row = db->OpenRecordset(
        QStringLiteral("SELECT TOP 1 a.DumID, a.ObjektID, a.Najemnik, d.Caption, u.Caption, n.Jmeno, n.Prijmeni FROM "
                       "((sqlPredpisyArchiv AS a INNER JOIN Pasporty AS d ON d.ID = a.DumID) INNER JOIN Pasporty AS u "
                       "ON u.ID = a.ObjektID) INNER JOIN Najemnici AS n ON n.ID = a.Najemnik WHERE a.Obdobi = '%1' AND "
                       "n.TypPoplatnika = 1 AND n.Titul Is Null ORDER BY a.ID").arg(obdobi), 4);
    ASSERT_TRUE(row && !row->isEOF());
    const QString dum = row->value(3).toString(), objekt = row->value(4).toString();
    const QString najemce = row->value(5).toString() + u' ' + row->value(6).toString();
    // The subtitle writes the month first: "202612" becomes "12/2026".
    const QString mesic = obdobi.right(2) + u'/' + obdobi.left(4);
    struct Case {
        QString items;
        QString words;   // the subtitle after "výběr: "
    };
    // Three ways of wording a filter. A single condition stands alone. Equal lower and upper
    // bounds read as one month, not a range, and AND puts a semicolon between the conditions. A
    // lower bound alone reads "od", the amount 100 is written "100,00 Kč", and OR becomes "nebo".
    const Case cases[] = {
        {QStringLiteral("Dum=%1;").arg(row->value(0).toInt()), QStringLiteral("Dům: ") + dum},
        {QStringLiteral("Objekt=%1;Najemnik=%2;ObdobiDolni=%3;ObdobiHorni=%3;Operator=AND;")
             .arg(row->value(1).toInt()).arg(row->value(2).toInt()).arg(obdobi),
         QStringLiteral("Jednotka: %1, %2; Nájemník: %3; Období: %4").arg(objekt, dum, najemce, mesic)},
        {QStringLiteral("CelkemDolni=100;ObdobiDolni=%1;Operator=OR;").arg(obdobi),
         QStringLiteral("Předepsaná částka: od 100,00 Kč nebo Období: od %1").arg(mesic)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.toStdString());
        // New items replace those of the previous case, so the archive need not be reopened or its
        // filter switched off in between.
        archiv->setFilterItems(c.items);
        archiv->ActivateFilter();
        ASSERT_TRUE(archiv->FilterActive());
        choose(archiv, "Soupis celkových předpisů dle objektů");
        ASSERT_EQ(output->documents.size(), 1u) << shown().join(u'|').toStdString();
        const QString all = texts(output->documents.back()).join(u'\n');
        EXPECT_TRUE(all.contains(QStringLiteral("Období %1, výběr: ").arg(mesic) + c.words)) << all.left(400).toStdString();
        // The filter as the query reads it stays out of the clerk's sight.
        EXPECT_FALSE(all.contains(QStringLiteral("ID = "))) << all.left(400).toStdString();
        // The column name has a plain "i" at the end while the printed word "Období" has an
        // accented one, so this finds only the raw condition and not the subtitle.
        EXPECT_FALSE(all.contains(QStringLiteral("Obdobi"))) << all.left(400).toStdString();
        output->documents.clear();
    }
}

TEST_F(PrescriptionReports, PeriodListingsOfFourteenKindsTakeTheWideDesigns)
{
    const QString obdobi = newest();
    const int predpis = scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE Obdobi = ?"), {obdobi}).toInt();
    // The sample's nine kinds and these five make fourteen. All five lines go to a single
    // prescription of the newest month, which is enough because the columns come from the kinds
    // used anywhere in the period. Poradi runs from 20 to 24, and the new kind's ID is looked up
    // through its Kod, "X0" to "X4".
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO DruhySluzeb (Kod, Nazev) VALUES (?, ?)"),
                            {QStringLiteral("X%1").arg(i), QStringLiteral("Služba %1").arg(i)}));
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Poradi, Castka, DruhSluzby) SELECT ?, ?, 25, "
                                           "ID FROM DruhySluzeb WHERE Kod = ?"),
                            {predpis, 20 + i, QStringLiteral("X%1").arg(i)}));
    }
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    choose(archiv, "Tabulka předepsaného nájemného za období");
    choose(archiv, "Tabulka předepsaného nájemného za kalendářní rok");
    // Neither report is cleared here, so the period's listing is at index 0 and the year's at
    // index 1. callerItems() below therefore speaks of the year's.
    ASSERT_EQ(output->documents.size(), 2u);
    EXPECT_EQ(output->documents[0].Name, QStringLiteral("PredpisyVypisObdobi27"));
    EXPECT_EQ(output->documents[1].Name, QStringLiteral("PredpisyVypisObdobiRok27"));
    // The year's fourteen kinds, then the closing's results of April in a column of their own.
    EXPECT_TRUE(callerItems().contains(QStringLiteral("Sluzby=15;"))) << callerItems().toStdString();
    // The columns are numbered from 1: fourteen kinds fill SL1 to SL14 and the results take SL15,
    // with -3 where the others have the ID of a kind.
    EXPECT_TRUE(callerItems().contains(QStringLiteral("SL15=-3;"))) << callerItems().toStdString();
    // The five kinds added head their columns by name ("Služba 0" .. "Služba 4", on one line or two).
    const QStringList shownTexts = texts(output->documents[0]);
    EXPECT_EQ(std::count_if(shownTexts.begin(), shownTexts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Služba")); }),
              5);
    for (const auto& document : output->documents)
        writePdf(document);
}

TEST_F(PrescriptionReports, SummariesWindowTakesTypedPeriodsAndWarnsWithoutClosing)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const QString obdobi = newest();
    const QString rok = obdobi.left(4);
    const QString mesic = obdobi.mid(4);
    // The body runs only when choose() at the end of the test creates the item and the window
    // opens. Until it closes the window, that call does not return.
    systemdbtest::WhenModal<frmPredpisySouhrny>([&](frmPredpisySouhrny* w) {
        // On opening, the newest month and its year are already chosen, and only the list
        // belonging to the selected kind of summary is shown.
        EXPECT_EQ(w->cboObdobi()->currentData().toInt(), obdobi.toInt());
        EXPECT_EQ(w->cboRok()->currentText(), rok);
        EXPECT_FALSE(w->cboObdobi()->isHidden());
        EXPECT_TRUE(w->cboRok()->isHidden());
        const auto type = [w](const QString& text) {
            // The last entry is selected first so that the period checked later cannot be left
            // over from an earlier pass. The text is then typed key by key, as a clerk would enter
            // it.
            w->cboObdobi()->setCurrentIndex(w->cboObdobi()->count() - 1);
            w->cboObdobi()->lineEdit()->clear();
            QTest::keyClicks(w->cboObdobi()->lineEdit(), text);
        };
        // Six digits, "/" with or without blanks, the year alone: the period's entry.
        for (const QString& typed : {obdobi, rok + u'/' + mesic, rok + QStringLiteral(" / ") + mesic, rok}) {
            SCOPED_TRACE(typed.toStdString());
            // For December 2026 the texts are "202612", "2026/12", "2026 / 12" and "2026". The
            // last names no month and is expected to give the newest one of that year.
            type(typed);
            w->cmdNahled()->click();
            ASSERT_EQ(output->documents.size(), 1u) << shown().join(u'|').toStdString();
            EXPECT_EQ(output->documents.back().Name, QStringLiteral("PredpisySouhrnnyPrehled_1"));
            // The filter first; the notice of payments without a unit follows.
            EXPECT_TRUE(callerItems().startsWith(QStringLiteral("Filter=Obdobi='%1';").arg(obdobi))) << callerItems().toStdString();
            // The value itself contains an equals sign and apostrophes. Reading it back by name
            // shows that it stays whole and is not cut at the inner "=".
            EXPECT_EQ(output->documents.back().Parameters.text(QStringLiteral("Filter")), QStringLiteral("Obdobi='%1'").arg(obdobi));
            EXPECT_EQ(w->cboObdobi()->currentData().toInt(), obdobi.toInt());
            output->documents.clear();
        }
        // The print is clicked inside the argument, so the document exists by the time writePdf()
        // receives it.
        writePdf([&] {
            w->cmdPrint()->click();
            return output->documents.back();
        }());
        EXPECT_EQ(output->views.back(), Zobrazeni::Tisk);
        output->documents.clear();
        kvrtest::prompt().clear();
        // A month of one digit, "2026/2" for December, matches no entry. The window has to refuse
        // it, create nothing and stay open for a correction.
        type(rok + QStringLiteral("/") + QString::number(mesic.toInt() % 10));
        w->cmdNahled()->click();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Musí být vybráno platné zúčtovací období !")});
        EXPECT_TRUE(output->documents.empty());
        EXPECT_TRUE(w->isVisible());

        // The options count from 0 and the designs from 1, so option 2 gives "_3" and option 1
        // gives "_2". Both are for a whole year, so the list of years takes the place of the list
        // of periods.
        w->optZobrazeni(2)->setChecked(true);
        EXPECT_TRUE(w->cboObdobi()->isHidden());
        EXPECT_FALSE(w->cboRok()->isHidden());
        w->cmdNahled()->click();
        w->optZobrazeni(1)->setChecked(true);
        w->cmdNahled()->click();
        ASSERT_EQ(output->documents.size(), 2u);
        EXPECT_EQ(output->documents[0].Name, QStringLiteral("PredpisySouhrnnyPrehled_3"));
        EXPECT_EQ(output->documents[1].Name, QStringLiteral("PredpisySouhrnnyPrehled_2"));
        // The last document is the one from option 1. Its condition uses ObdobiRok with the year
        // alone, where the monthly summary used Obdobi.
        EXPECT_TRUE(callerItems().startsWith(QStringLiteral("Filter=ObdobiRok='%1';").arg(rok))) << callerItems().toStdString();
        EXPECT_EQ(output->documents.back().Parameters.text(QStringLiteral("Filter")), QStringLiteral("ObdobiRok='%1'").arg(rok));
        for (const auto& document : output->documents)
            writePdf(document);

        kvrtest::prompt().clear();
        // Clearing the choice checks the refusal for the year, and the same is done for the period
        // further down. That one is compared through last() because the first message is still in
        // the list.
        w->cboRok()->setCurrentIndex(-1);
        w->cmdPrint()->click();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Vyberte, prosím, kalendářní rok, pro který chcete sestavu zobrazit !")});
        w->optZobrazeni(0)->setChecked(true);
        EXPECT_FALSE(w->cboObdobi()->isHidden());
        w->cboObdobi()->setCurrentIndex(-1);
        w->cmdPrint()->click();
        EXPECT_EQ(shown().last(), QStringLiteral("Vyberte, prosím, období, pro které chcete sestavu zobrazit !"));
        EXPECT_TRUE(w->isVisible());
        // The window is modal, so without this click choose() would not return and the test would
        // hang.
        w->cmdClose()->click();
    });
    choose(archiv, "Souhrnné přehledy předpisů za domy");
}

TEST_F(PrescriptionReports, TheSummariesNameThePayersAskedToPayWhosePaymentsHaveNoUnit)
{
    // On 18.12.2026 Marek, Veselá and Jelínková paid with their symbols, the payments without a
    // unit; Svoboda's 300,00 too, but his December is paid. SIPO012 of 20.12.2026 has neither a
    // payer nor a unit: the summaries of December and of the year name it too.
    const QString obdobi = newest();
    // The names and amounts expected below belong to this month of the sample. With another newest
    // period they would all fail without saying why.
    ASSERT_EQ(obdobi, QStringLiteral("202612"));
    // This is the amount due, not the amount paid. The three payments named below add up to 7 022
    // + 7 876 + 7 338 = 22 236, which shows that the notice lists payments as received, whatever
    // is still owed.
    EXPECT_EQ(vb::CCur(scalar(QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE Obdobi = '202612' AND VS IN "
                                             "('001003', '001006', '001014')"))),
              vb::Currency(21436))
        << "what the summary counts as due of theirs";
    // The thousands are separated by a non-breaking space, so an ordinary space typed here would
    // not match. The payers stand in alphabetical order and the payment without a payer comes
    // last.
    const QString named = QStringLiteral(
        "Platby nepřiřazené k předpisům nejsou v přehledu započteny (přiřaďte je v seznamu plateb). Uvedeny jsou jen platby "
        "plátců, kteří mají v přehledu co uhradit, a platby bez plátce z období přehledu: Jelínková Markéta: 1 platba 7\u00A0022,00 Kč; Marek Jaroslav: 1 platba 7\u00A0876,00 Kč; "
        "Veselá Anna: 1 platba 7\u00A0338,00 Kč; bez plátce: 1 platba 1\u00A0250,00 Kč.");
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The expectations sit in the handler, so the test would pass without checking anything if the
    // window never opened.
    bool shownWindow = false;
    // The printed summary names them under its table as the window does.
    const auto printed = [this](frmPredpisySouhrny* w) {
        // Earlier documents are dropped so that back() is the preview just made. The texts are
        // joined with a blank, so a notice broken between words over several lines of the report
        // is still found as one sentence.
        output->documents.clear();
        w->cmdNahled()->click();
        return output->documents.empty() ? QString() : texts(output->documents.back()).join(u' ');
    };
    systemdbtest::WhenModal<frmPredpisySouhrny>([&](frmPredpisySouhrny* w) {
        shownWindow = true;
        EXPECT_EQ(w->lblNeprirazene()->text(), named);
        EXPECT_TRUE(w->lblNeprirazene()->isVisibleTo(w));
        EXPECT_TRUE(printed(w).contains(named)) << printed(w).toStdString();
        // November: only Veselá still owes; September: nobody of them.
        w->cboObdobi()->setCurrentIndex(w->cboObdobi()->findData(202611));
        EXPECT_EQ(w->lblNeprirazene()->text(), QStringLiteral("Platby nepřiřazené k předpisům nejsou v přehledu započteny "
                                                              "(přiřaďte je v seznamu plateb). Uvedeny jsou jen platby plátců, "
                                                              "kteří mají v přehledu co uhradit, a platby bez plátce z období "
                                                              "přehledu: Veselá Anna: 1 platba 7\u00A0338,00 Kč."));
        w->cboObdobi()->setCurrentIndex(w->cboObdobi()->findData(202609));
        // isVisibleTo() asks whether the label would be seen within its window, so the answer does
        // not depend on the state of the window itself.
        EXPECT_FALSE(w->lblNeprirazene()->isVisibleTo(w)) << w->lblNeprirazene()->text().toStdString();
        EXPECT_FALSE(printed(w).contains(QStringLiteral("nepřiřazené k předpisům")));
        // The year holds December.
        for (const int volba : {1, 2}) {
            // Both yearly summaries must name the same payments as December, although September
            // was the month chosen just before.
            w->optZobrazeni(volba)->setChecked(true);
            EXPECT_EQ(w->lblNeprirazene()->text(), named);
            EXPECT_TRUE(w->lblNeprirazene()->isVisibleTo(w));
            EXPECT_TRUE(printed(w).contains(named)) << volba;
        }
        w->cmdClose()->click();
    });
    choose(archiv, "Souhrnné přehledy předpisů za domy");
    EXPECT_TRUE(shownWindow);
}

TEST_F(PrescriptionReports, RentListingReordersKindsAndPrintsEveryHouseInTurn)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const QString obdobi = newest();
    // Only houses with a prescription in the newest period count, since the window is expected to
    // list exactly those.
    const int houses =
        scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT DumID FROM sqlPredpisyArchiv WHERE Obdobi = ?)"), {obdobi})
            .toInt();
    // The steps below go to a second house and back, and print the houses one after another, which
    // one house could not show.
    ASSERT_GE(houses, 2);
    systemdbtest::WhenModal<frmPredpisyArchivTabulka>([&](frmPredpisyArchivTabulka* w) {
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - období: %1 / %2").arg(obdobi.left(4), obdobi.mid(4))));
        ASSERT_EQ(w->lstObjekt()->count(), houses);
        // No house is selected yet, so there is nothing to print. Selecting one fills the kinds
        // and enables the button.
        EXPECT_FALSE(w->cmdReport()->isEnabled());
        w->lstObjekt()->setCurrentRow(0);
        QListWidget* kinds = w->lstDruhySluzeb();
        // With two kinds the moves below would cancel each other out. With three, A B C becomes B
        // A C when the first goes down, then B C A when the last goes up.
        ASSERT_GE(kinds->count(), 3);
        EXPECT_TRUE(w->cmdReport()->isEnabled());
        const auto order = [kinds] {
            QList<int> ids;
            for (int i = 0; i < kinds->count(); ++i)
                ids << kinds->item(i)->data(Qt::UserRole).toInt();
            return ids;
        };
        const QList<int> byCode = order();
        kinds->setCurrentRow(0);
        EXPECT_FALSE(w->cmdMoveUp()->isEnabled());
        EXPECT_TRUE(w->cmdMoveDown()->isEnabled());
        w->cmdMoveDown()->click();
        // The selection goes along with the moved kind, so repeated clicks carry the same one
        // further.
        EXPECT_EQ(kinds->currentRow(), 1);
        kinds->setCurrentRow(kinds->count() - 1);
        EXPECT_FALSE(w->cmdMoveDown()->isEnabled());
        w->cmdMoveUp()->click();
        // The same two swaps are done on the remembered order, in the same sequence as the clicks.
        // With three kinds they overlap in the middle, so the sequence matters.
        QList<int> moved = byCode;
        moved.swapItemsAt(0, 1);
        moved.swapItemsAt(moved.size() - 1, moved.size() - 2);
        EXPECT_EQ(order(), moved);
        // The same house again keeps the order; another house and back restores the code order.
        w->lstObjekt()->setCurrentRow(0);
        EXPECT_EQ(order(), moved);
        w->cmdReport()->click();
        ASSERT_EQ(output->documents.size(), 1u);
        EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
        QString sl;
        // The columns are numbered from 1 in the order shown in the window. The items are compared
        // whole, so a missing, additional or misplaced kind fails.
        for (int i = 0; i < moved.size(); ++i)
            sl += QStringLiteral("SL%1=%2;").arg(i + 1).arg(moved[i]);
        const int dum = w->lstObjekt()->item(0)->data(Qt::UserRole).toInt();
        EXPECT_EQ(callerItems(), QStringLiteral("Obdobi=%1;DumID=%2;Sluzby=%3;").arg(obdobi).arg(dum).arg(moved.size()) + sl);
        writePdf(output->documents.back());
        w->lstObjekt()->setCurrentRow(1);
        w->lstObjekt()->setCurrentRow(0);
        EXPECT_EQ(order(), byCode);
        output->documents.clear();
        // The views must go too: the loop over them below expects prints only, and the preview
        // made above would fail it.
        output->views.clear();

        // Every house in turn; interrupted once and resumed.
        w->setPrintInterval(20);
        // The same button starts the run and interrupts it, and its caption tells which. Printing
        // a single house is locked while the run lasts.
        w->cmdPrintAll()->click();
        EXPECT_EQ(w->cmdPrintAll()->text(), QStringLiteral("Přerušit"));
        EXPECT_FALSE(w->cmdReport()->isEnabled());
        // The answer is queued before the click because the question is asked during it. No lets
        // the run continue, so the timer has to be active still.
        kvrtest::prompt().answer(prompt::Answer::No);
        w->cmdPrintAll()->click();
        EXPECT_TRUE(w->tmPrint()->isActive());
        // The wait keeps processing events, without which the timer could not fire. It gives up
        // after five seconds, so a run that never ends fails instead of blocking the tests.
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->tmPrint()->isActive(); }, 5000));
        EXPECT_EQ(w->cmdPrintAll()->text(), QStringLiteral("Tiskni &vše"));
        EXPECT_TRUE(w->cmdReport()->isEnabled());
        // One document for each house: refusing the interruption neither skips a house nor prints
        // one twice.
        ASSERT_EQ(int(output->documents.size()), houses);
        for (const Zobrazeni view : output->views)
            EXPECT_EQ(view, Zobrazeni::Tisk);
        EXPECT_EQ(w->lstObjekt()->currentRow(), houses - 1);

        output->documents.clear();
        // A minute between houses means the timer cannot fire between the two clicks, so the
        // number of documents after the interruption is certain.
        w->setPrintInterval(60000);
        w->cmdPrintAll()->click();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdPrintAll()->click();
        EXPECT_FALSE(w->tmPrint()->isActive());
        EXPECT_EQ(w->cmdPrintAll()->text(), QStringLiteral("Tiskni &vše"));
        // The first house is printed by the click itself, before the timer's first tick, so one
        // document exists and the selection is still on row 0.
        EXPECT_EQ(output->documents.size(), 1u);
        EXPECT_EQ(w->lstObjekt()->currentRow(), 0);
        EXPECT_TRUE(shown().contains(QStringLiteral("Přerušit postupný tisk ?")));
        w->cmdStorno()->click();
    });
    choose(archiv, "Tabulka předepsaného nájemného pro objekt");
}

TEST_F(PrescriptionReports, DuplicateSearchMarksBothRentPrescriptionsOfAUnitAndPeriod)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The menu's actions are looked up by object name, which does not depend on their captions.
    QAction* duplicity = archiv->ToolButton(QStringLiteral("TOOLS"))->menu()->findChild<QAction*>(QStringLiteral("mnuDuplicity"));
    ASSERT_TRUE(duplicity);
    // The sample's settlement results share their month with the rent (and a flat whose tenant
    // changed has two): each moved to a month of its own, the archive holds no duplicates.
    const int vysledky = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE TypPredpisu = 3")).toInt();
    for (int i = 0; i < vysledky; ++i) {
        // Each pass takes the lowest ID still later than '2020' and moves it to 200001, 200002 and
        // so on. As text these sort before '2020', so the next pass finds the next one; the
        // thirteenth would get 200101.
        const int predpis = scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE TypPredpisu = 3 AND Obdobi > '2020'")).toInt();
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Obdobi = ? WHERE ID = ?"),
                            {QDate(2000, 1, 1).addMonths(i).toString(QStringLiteral("yyyyMM")), predpis}));
    }
    kvrtest::prompt().answer(prompt::Answer::Yes);
    duplicity->trigger();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Vyhledat duplicitní záznamy předpisů ?"),
                                    QStringLiteral("Nebyl nalezen žádný duplicitní záznam.")}));
    EXPECT_FALSE(archiv->FilterActive());

    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE TypPredpisu = 1")).toInt();
    // A second rent prescription with the same unit, period and tenant is the duplicate being
    // looked for. The copy and its original must both be marked, hence two records below and not
    // one.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, VS) "
                                       "SELECT Pasport, Obdobi, Najemnik, Celkem, KUhrade, 1, VS FROM Predpisy WHERE ID = ?"),
                        {id}));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    duplicity->trigger();
    EXPECT_EQ(count(QStringLiteral("Vyber = True")), 2);
    EXPECT_TRUE(archiv->FilterActive());
    EXPECT_EQ(archiv->rsADO()->RecordCount(), 2);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("Záznam: 1 / 2"));

    // No: nothing is searched.
    kvrtest::prompt().answer(prompt::Answer::No);
    // The marks of the previous search are removed, so any mark found after the refusal could only
    // come from a new search.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Vyber = False")));
    duplicity->trigger();
    EXPECT_EQ(count(QStringLiteral("Vyber = True")), 0);
}

TEST_F(PrescriptionReports, PeriodDeletionUnderAFilterRemovesItsRentPrescriptionsWithLinesAndLinks)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    const QString obdobi = newest();
    const int dum = scalar(QStringLiteral("SELECT Min(DumID) FROM sqlPredpisyArchiv WHERE Obdobi = ?"), {obdobi}).toInt();
    // Used again and again below, so the counts before and after the deletion are taken over the
    // same rows: the newest period, and units belonging to the chosen house.
    const QString vDomu = QStringLiteral("Obdobi = '%1' AND Pasport IN (SELECT ID FROM sqlPasporFullPath WHERE DumID = %2)")
                              .arg(obdobi)
                              .arg(dum);
    // A settlement of the house in the period stays; a payment that named a rent prescription forgets it.
    const int rent = scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE TypPredpisu = 1 AND ") + vDomu).toInt();
    // Same unit, period and tenant as the rent prescription, but of type 3. It differs only by its
    // type, so its survival shows that the deletion goes by type.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu) "
                                       "SELECT Pasport, Obdobi, Najemnik, 50, 50, 3 FROM Predpisy WHERE ID = ?"),
                        {rent}));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = ? WHERE ID = (SELECT Min(ID) FROM PrijatePlatby)"), {rent}));
    const int rents = count(QStringLiteral("TypPredpisu = 1 AND ") + vDomu);
    // Rent prescriptions of the same period in the other houses. The filter must protect them, so
    // this number has to be unchanged at the end.
    const int elsewhere = count(QStringLiteral("TypPredpisu = 1 AND Obdobi = '%1'").arg(obdobi)) - rents;
    ASSERT_GE(rents, 5);
    filterHouse(archiv, dum);
    // The filter admits the house's prescriptions of other periods too. The archive is placed on
    // one from the newest period, the period the questions are expected to name.
    archiv->rsADO()->FindKey(QStringLiteral("ID"), rent);
    QAction* smazat = archiv->ToolButton(QStringLiteral("TOOLS"))->menu()->findChild<QAction*>(QStringLiteral("mnuDelete"));
    ASSERT_TRUE(smazat);

    const QString shownPeriod = obdobi.left(4) + QStringLiteral(" / ") + obdobi.mid(4);
    // Yes to the first question and No to the warning: the second answer alone has to stop the
    // deletion, and the count below confirms that nothing went.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::No);
    smazat->trigger();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Odstranit aktuálně vybrané záznamy za období %1 ?").arg(shownPeriod),
                                    QStringLiteral("! POZOR ! Budou odstraněny všechny aktuálně vybrané záznamy za období "
                                                   "%1! Pokračovat?")
                                        .arg(shownPeriod)}));
    EXPECT_EQ(count(QStringLiteral("TypPredpisu = 1 AND ") + vDomu), rents);

    kvrtest::prompt().clear();
    for (int i = 0; i < 3; ++i)   // both questions, and the one about payment links
        kvrtest::prompt().answer(prompt::Answer::Yes);
    smazat->trigger();
    // The number reported covers the rent prescriptions only; the settlement that stays is not
    // included.
    EXPECT_EQ(shown().last(), QStringLiteral("Bylo odstraněno %1 záznamů!").arg(rents)) << shown().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("TypPredpisu = 1 AND ") + vDomu), 0);
    EXPECT_EQ(count(QStringLiteral("TypPredpisu = 3 AND ") + vDomu), 1);
    EXPECT_EQ(count(QStringLiteral("TypPredpisu = 1 AND Obdobi = '%1'").arg(obdobi)), elsewhere);
    // No line and no payment link may be left pointing to a deleted prescription. The payment
    // itself is kept and only loses its reference.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis NOT IN (SELECT ID FROM Predpisy)")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis NOT IN (SELECT ID FROM Predpisy)")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PredpisID = ?"), {rent}).toInt(), 0);
    // The archive reads its rows on the delete's notice, back in the event loop.
    QCoreApplication::processEvents();
    // The filter for the house is still on, so the archive must show what remains of that house
    // over all periods, the settlement included.
    EXPECT_EQ(archiv->rsADO()->RecordCount(), count(QStringLiteral("Pasport IN (SELECT ID FROM sqlPasporFullPath WHERE DumID = %1)").arg(dum)));
}

TEST_F(PrescriptionReports, ConfirmationTogglesPotvrzenoOfTheCurrentPrescription)
{
    // The setting matters only while the archive opens. It is put back right after that, ahead of
    // the ASSERT, so that a failed opening cannot leave it switched on for later tests.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 1);
    frmPredpisyArchiv* archiv = openArchive();
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0);
    ASSERT_TRUE(archiv);
    QAction* potvrzeno = archiv->ToolButton(QStringLiteral("POTVRZENO"));
    ASSERT_TRUE(potvrzeno->isVisible());
    // The last row is used so that the check of the current ID further down would notice the
    // archive jumping back to its first row after the change.
    archiv->rsADO()->MoveLast();
    const int id = archiv->CurrentValue(QStringLiteral("ID")).toInt();
    // Null is neither confirmed nor refused. Starting from it lets the test tell an untouched
    // value from one that was written as False.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Potvrzeno = Null WHERE ID = ?"), {id}));
    archiv->RequeryData();
    // Read from the table on every call, so it shows what was stored and not what the archive
    // displays.
    const auto potvrzen = [&] { return scalar(QStringLiteral("SELECT Potvrzeno FROM Predpisy WHERE ID = ?"), {id}); };

    kvrtest::prompt().answer(prompt::Answer::No);
    potvrzeno->trigger();
    EXPECT_TRUE(potvrzen().isNull());
    kvrtest::prompt().answer(prompt::Answer::Yes);
    potvrzeno->trigger();
    EXPECT_TRUE(potvrzen().toBool());
    EXPECT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), id);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    potvrzeno->trigger();
    EXPECT_FALSE(potvrzen().toBool());
    // The question depends on the current state: the first two clicks find the prescription
    // unconfirmed, the third finds it confirmed and offers to cancel that.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Označit předpis platby jako potvrzený ?"),
                                    QStringLiteral("Označit předpis platby jako potvrzený ?"),
                                    QStringLiteral("Předpis platby je již označen jako potvrzený. Zrušit toto označení ?")}));
}

} // namespace

namespace {

TEST_F(PrescriptionReports, WithoutPrescriptionsThePeriodItemsRefuseAndTheTenantListStillPrints)
{
    // The payment links and the lines go first because they refer to the prescriptions, which are
    // deleted last.
    for (const char* table : {"PredpisyPlatby", "PredpisyPolozky", "Predpisy"})
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table)));
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // The list of periods is empty, so there is nothing to select and -1 is passed. Create can
    // still be clicked, and the refusal comes as a message.
    choose(archiv, "Tabulka předepsaného nájemného za období", true, -1,
           [](frmReportSelect* chooser) { EXPECT_EQ(chooser->cboObdobi()->count(), 0); });
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Archiv neobsahuje žádné předpisy, sestavu nelze vytvořit.")});
    EXPECT_TRUE(output->documents.empty());
    // This listing takes no period, so it is created even from an empty archive, and the caller
    // hands over no items at all.
    choose(archiv, "Soupis předpisů podle nájemce za objekty", true, -1);
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_EQ(callerItems(), QString());

    // The special functions' button only points to its menu; the SIPO files need the number.
    kvrtest::prompt().clear();
    archiv->ToolButton(QStringLiteral("TOOLS"))->trigger();
    ASSERT_TRUE(archiv->ToolButton(QStringLiteral("SIPO")));
    // The number is emptied after the archive has opened, so the message also shows that the
    // button looks at the value when it is clicked.
    agenda->DataProperties()->setValue(QStringLiteral("SIPO"), QString());
    archiv->ToolButton(QStringLiteral("SIPO"))->trigger();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Vyberte jednu ze speciálních funkcí"),
                                    QStringLiteral("Není definováno spojové číslo organizace !")}));
}

} // namespace
