// The abbreviated rent statement on the sample agenda: the builder's rows for units added with
// the cases that matter (two rent records, a tenant changing, a legal entity, no tenancy, the
// variable symbol's sources, a space), the table filled in one transaction, and the window from
// the menu ticking a building and previewing report 6, its month list and its tenant search.
#include "KVR/app/frmMain.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/reports/cSestavyAccess.h"
#include "KVR/reports/cSestavyZkracenyVypis.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/tests/PersonRegisterFixture.h"
#include "KVR/tests/ReportFixture.h"
#include "KVR/tests/SystemDbFixture.h"
#include "KVR/tests/TestTexts.h"
#include "KVR/tests/UnitReportFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QComboBox>
#include <QMap>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>

namespace persontest {

using systemdbtest::WhenModal;

// The base fixture supplies the main window, the agenda and the helpers that add units, rents,
// persons and tenancies.
class ZkracenyVypis : public UnitReportFixture {
protected:
    // Opens the window from the menu and hands it to `act`; the window is closed after it, also
    // when an assertion failed, so the test ends.
    void Okno(const std::function<void(frmSestavyZkracenyVypis*)>& act)
    {
        // Without this flag a menu command that opened no window would pass unnoticed, since the
        // checks inside `act` would simply not run.
        bool shown = false;
        WhenModal<frmSestavyZkracenyVypis>([&](frmSestavyZkracenyVypis* d) {
            shown = true;
            // A failed assertion only returns from `act`, and the menu command would then wait for
            // a window nobody closes. The guard rejects it in that case; the visibility check
            // skips windows that `act` has already closed.
            const auto closes = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            act(d);
        });
        window->RunMenuCommand(QStringLiteral("mnuVystupyZkracenyVypis"));
        EXPECT_TRUE(shown);
    }
};

// Two dates decide a row. The month's end picks the rent record, and the start of that record, not
// the month asked for, picks the tenant and the number of residents.
TEST_F(ZkracenyVypis, RowsTakeTheRentRecordValidAtTheMonthsEndAndTheTenancyAtItsStart)
{
    // Last year is used so that the dates lie in the past whatever day the test runs.
    const int year = QDate::currentDate().year() - 1;
    // For July the month's end is 31 July: the record of 1 March is valid and that of 1 September
    // is not yet, so March is taken.
    const int twoRents = unit(true, QStringLiteral("Z1"), QString());
    rent(twoRents, QDate(year, 3, 1));
    rent(twoRents, QDate(year, 9, 1));
    const int novak = person(1, QStringLiteral("Novák"), QString(), QStringLiteral("5551"), QString());
    const int firma = person(2, QStringLiteral("Stavby s.r.o."), QString(), QString(), QStringLiteral("12345678"));
    // On 1 March the tenant is still Novák, although the company has been there since 1 May and so
    // is the tenant in July itself. A builder that looked at the month's end would name the
    // company.
    tenancy(twoRents, novak, QDate(2020, 1, 1));
    tenancy(twoRents, firma, QDate(year, 5, 1));
    // The same rule applies to residents: 3 from 2020 and 1 from 1 April, so the March record has
    // to show 3.
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PlatiOd, PocetObyvatel"), {twoRents, QDate(2020, 1, 1), 3});
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PlatiOd, PocetObyvatel"), {twoRents, QDate(year, 4, 1), 1});

    const int legal = unit(true, QStringLiteral("Z2"), QStringLiteral("7002"));
    rent(legal, QDate(year, 1, 1));
    tenancy(legal, firma, QDate(year, 1, 1));
    const int empty = unit(true, QStringLiteral("Z3"), QString());
    rent(empty, QDate(year, 1, 1));
    const int space = unit(false, QStringLiteral("Z4"), QStringLiteral("9004"));
    rent(space, QDate(year, 1, 1));
    tenancy(space, firma, QDate(year, 1, 1));
    // The period is the year followed by a two-digit month, such as 202301 for January 2023. The
    // prescription carries 8004 and the space itself 9004, so the row shows which of them was
    // used.
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Najemnik, Obdobi, VS"),
           {space, firma, QStringLiteral("%1%2").arg(year).arg(1, 2, 10, QLatin1Char('0')), QStringLiteral("8004")});
    // This unit has no rent record at all, which is why five units give four rows.
    const int noRent = unit(true, QStringLiteral("Z5"), QString());

    cSestavyZkracenyVypis vypis(*db, agenda->SestavyAccess().SestavyDB());
    const auto vyber = vypis.VyberJednotky({twoRents, legal, empty, space, noRent}, cSestavyZkracenyVypis::KonecMesice(year, 7));
    ASSERT_EQ(vyber.size(), 4) << "the unit without a rent record is left out";
    // The selection pairs the unit with the start of the rent record chosen, and that date is what
    // the rows are built from.
    EXPECT_EQ(vyber.at(0), qMakePair(twoRents, QDate(year, 3, 1)));
    const auto rows = vypis.Radky(vyber, QStringLiteral("Správa"));
    ASSERT_EQ(rows.size(), 4);

    struct Case {
        const char* name;
        QString Najemce, Adresa, VarSymbol, CisloBytu, TypBytu, VelikostBytu;
        float PocetOsob, ObytnaPlocha;
        int TypProstoru;
    };
    const QString adresa = QStringLiteral("Polní 7, 11000 Praha");
    // The expected rows stand in the order in which the units were passed to the selection, as the
    // loop below matches them by index. The size assertion above keeps that index within the rows.
    const QList<Case> cases{
        {"tenant and residents at the start of the March record", QStringLiteral("Pan-paní Jan  Novák"), adresa,
         QStringLiteral("5551"), QStringLiteral("Z1"), QString(), QStringLiteral("2+1"), 3, 40, 2},
        {"a legal entity; the flat's symbol before the tenant's", QStringLiteral("Stavby s.r.o."), adresa,
         QStringLiteral("7002"), QStringLiteral("Z2"), QString(), QStringLiteral("2+1"), 0, 40, 2},
        {"no tenancy", QStringLiteral("objekt není obsazen"), QString(), QString(), QStringLiteral("Z3"), QString(),
         QStringLiteral("2+1"), 0, 40, 2},
        {"a space: the prescription's symbol, not the space's", QStringLiteral("Stavby s.r.o."), adresa,
         QStringLiteral("8004"), QStringLiteral("Z4"), QString(), QStringLiteral("0"), 0, 0, 3},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        const cSestavyMesicniPredpisUhrad& r = rows.at(i);
        // The case's name is added to each failure message, since all cases fail on the same
        // source lines.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.Najemce, c.Najemce);
        EXPECT_EQ(r.Adresa, c.Adresa);
        EXPECT_EQ(r.VarSymbol, c.VarSymbol);
        EXPECT_EQ(r.CisloBytu, c.CisloBytu);
        EXPECT_EQ(r.VelikostBytu, c.VelikostBytu);
        EXPECT_EQ(r.PocetOsob, c.PocetOsob);
        EXPECT_EQ(r.ObytnaPlocha, c.ObytnaPlocha);
        EXPECT_EQ(r.TypProstoru, c.TypProstoru);
        EXPECT_EQ(r.Pronajimatel, QStringLiteral("Správa"));
        EXPECT_FALSE(r.AdresaObjektu.isEmpty());
    }
    EXPECT_EQ(rows.at(1).ClenskeCislo, QStringLiteral("C1"));
    // The prescription was inserted last, so the highest ID in the table is its own.
    EXPECT_EQ(rows.at(3).PredpisID, scalar(QStringLiteral("SELECT Max(ID) FROM Predpisy;")).toInt());
}

// First a good fill puts two rows in the table, then a fill that breaks on its second row has to
// leave those two in place.
TEST_F(ZkracenyVypis, AFailedFillLeavesTheTableAsItWas)
{
    cDAODBServices& sestavy = agenda->SestavyAccess().SestavyDB();
    cSestavyZkracenyVypis vypis(*db, sestavy);
    cSestavyMesicniPredpisUhrad row;
    row.Najemce = QStringLiteral("Novák");
    ASSERT_NO_THROW(vypis.Zapis({row, row})) << kvrtest::prompt().texts().join(u'|').toStdString();
    // A recordset that cannot be opened counts as -1, so it cannot pass for an empty table.
    const auto count = [&] {
        const auto rs = sestavy.OpenRecordset(QStringLiteral("SELECT Count(*) FROM MesicniPredpisUhrad;"), 4);
        return rs ? rs->value(0).toInt() : -1;
    };
    ASSERT_EQ(count(), 2);
    cSestavyMesicniPredpisUhrad tooLong;
    // 300 characters are more than the column takes. The good row goes ahead of it so that
    // something has already been written when the fill fails; if that row were kept the count
    // would be 3, or 1 if the table had been emptied first.
    tooLong.Najemce = QString(300, u'x');
    EXPECT_ANY_THROW(vypis.Zapis({row, tooLong}));
    EXPECT_EQ(count(), 2);
}

// The whole path is followed here: menu, window, ticked building, filled table, previewed report
// and finally a PDF file.
TEST_F(ZkracenyVypis, TheWindowTicksABuildingFillsTheTableAndPreviewsReport6)
{
    bool shown = false;
    WhenModal<frmSestavyZkracenyVypis>([&](frmSestavyZkracenyVypis* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zkrácený rozpis plateb"));
        EXPECT_TRUE(d->optObdobi(0)->isChecked());
        EXPECT_FALSE(d->cboObdobi()->isEnabled());
        EXPECT_GT(d->cboObdobi()->count(), 0);
        // The month list is of use only with the second option, so it has to become enabled by the
        // switch alone.
        d->optObdobi(1)->setChecked(true);
        EXPECT_TRUE(d->cboObdobi()->isEnabled());
        QTreeWidgetItem* dum = nullptr;
        // The iterator visits the tree at every depth and stops at the first item whose caption
        // begins with the street name; the rest of the caption may vary.
        for (QTreeWidgetItemIterator it(d->tvwDomy()); *it && !dum; ++it)
            if ((*it)->text(0).startsWith(QStringLiteral("Květinová")))
                dum = *it;
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        d->cmdReport()->click();
        // After a report has been made the button's caption changes to the one for closing, though
        // it is still the same button that ends the window.
        EXPECT_EQ(d->cmdStorno()->text(), QStringLiteral("Zavří&t"));
        d->cmdStorno()->click();
    });
    window->RunMenuCommand(QStringLiteral("mnuVystupyZkracenyVypis"));
    ASSERT_TRUE(shown);
    // An empty list of messages means that the report ran without any warning or refusal.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{});
    const auto rs = agenda->SestavyAccess().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT Count(*), Min(Najemce), Max(AdresaObjektu) FROM MesicniPredpisUhrad;"), 4);
    ASSERT_TRUE(rs);
    EXPECT_GT(rs->value(0).toInt(), 5);
    EXPECT_TRUE(rs->value(2).toString().contains(QStringLiteral("Květinová"))) << rs->value(2).toString().toStdString();
    ASSERT_EQ(output->documents.size(), 1U);
    EXPECT_EQ(output->views.back(), 2);
    const reports::ReportDocument& report = output->documents.back();
    EXPECT_EQ(report.Name, QStringLiteral("MesicniPredpisUhrad"));
    // Each row of the table is one statement on its own page, so the page count must equal the row
    // count.
    EXPECT_EQ(report.pageCount(), rs->value(0).toInt());
    const QString pdf = kvrtest::path(QStringLiteral("MesicniPredpisUhrad.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

namespace {

// The report table's rows of the units numbered so: number -> the start of the rent record taken.
QMap<QString, QDate> ZkracenyVypisRadky(cDAODBServices& sestavy, const QStringList& cisla)
{
    // The map is keyed by unit number, so the numbers asked for must be unique among the units. A
    // recordset that fails to open gives an empty map, which the comparison then reports as
    // missing units.
    QMap<QString, QDate> out;
    const auto rs = sestavy.OpenRecordset(QStringLiteral("SELECT CisloBytu, PlatiOd FROM MesicniPredpisUhrad;"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        if (cisla.contains(rs->value(0).toString()))
            out.insert(rs->value(0).toString(), rs->value(1).toDate());
    return out;
}

// Only top-level items are ticked; the reports rely on whatever lies below them following the
// tick.
void ZkracenyVypisZaskrtniVse(QTreeWidget* tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

} // namespace

// Rent records in 1990, this month and next month cover the order of the list, the repeated month
// and the choice between the current state and history.
TEST_F(ZkracenyVypis, TheMonthListOffersEveryRentStartNewestFirstAndTheChosenMonthPicksTheRecordValidAtItsEnd)
{
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    const int z1 = unit(true, QStringLiteral("Z1"), QString());
    // Z1 has two starts in March 1990 to test the later of them, and one next month that must be
    // offered in the list but not used for the current state.
    for (const QDate& od : {QDate(1990, 3, 1), QDate(1990, 3, 15), QDate(1990, 9, 1), thisMonth, thisMonth.addMonths(1)})
        rent(z1, od);
    const int z2 = unit(true, QStringLiteral("Z2"), QString());
    rent(z2, QDate(1990, 9, 1));

    struct Case {
        const char* name;
        int option;
        QString month;
        QMap<QString, QDate> rows;
    };
    // The cases run one after another in the same window. For March 1990 the month's end is the
    // 31st, so Z1 takes the record of the 15th, while Z2, rented from September, has no row.
    const QList<Case> cases{
        {"aktuální: this month's record, not next month's", 0, QString(),
         {{QStringLiteral("Z1"), thisMonth}, {QStringLiteral("Z2"), QDate(1990, 9, 1)}}},
        {"historie, September", 1, QStringLiteral("1990 / 09"),
         {{QStringLiteral("Z1"), QDate(1990, 9, 1)}, {QStringLiteral("Z2"), QDate(1990, 9, 1)}}},
        {"historie, March: the later of two March records; Z2 not yet rented", 1, QStringLiteral("1990 / 03"),
         {{QStringLiteral("Z1"), QDate(1990, 3, 15)}}},
    };
    Okno([&](frmSestavyZkracenyVypis* d) {
        QComboBox* months = d->cboObdobi();
        QStringList offered;
        for (int i = 0; i < months->count(); ++i)
            offered << months->itemText(i);
        // The assertion keeps the slice of the last three entries within the list.
        ASSERT_GE(offered.size(), 5);
        EXPECT_EQ(offered.first(), thisMonth.addMonths(1).toString(QStringLiteral("yyyy / MM")));
        EXPECT_EQ(offered.mid(offered.size() - 3),
                  (QStringList{QStringLiteral("1990 / 09"), QStringLiteral("1990 / 03"), QStringLiteral("1990 / 03")}))
            << "two starts in one month give two entries";
        // Year first and a month of two digits make the order of the texts the order of the dates,
        // so sorting the captions in reverse is a valid check for newest first.
        QStringList sorted = offered;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        EXPECT_EQ(offered, sorted);
        EXPECT_EQ(months->currentIndex(), 0);
        EXPECT_TRUE(d->optObdobi(1)->isEnabled());

        ZkracenyVypisZaskrtniVse(d->tvwDomy());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            d->optObdobi(c.option)->click();
            EXPECT_EQ(months->isEnabled(), c.option == 1);
            // findText gives the first of the two March entries. Either would do, because the
            // record is chosen by the month's end and not by the entry's own start.
            if (!c.month.isEmpty())
                months->setCurrentIndex(months->findText(c.month));
            d->cmdReport()->click();
            // The table is read after each report and has to hold that report's rows alone: Z2
            // from the September case must be gone in the March case.
            EXPECT_EQ(ZkracenyVypisRadky(agenda->SestavyAccess().SestavyDB(), {QStringLiteral("Z1"), QStringLiteral("Z2")}),
                      c.rows);
        }
        d->cmdStorno()->click();
    });
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{});
    // One document per case shows that each click made its own preview.
    EXPECT_EQ(output->documents.size(), size_t(cases.size()));
}

// With no rent starts there is nothing to fill the month list with, so the history option has to
// be disabled and the current one stay chosen.
TEST_F(ZkracenyVypis, WithoutRentRecordsOnlyTheCurrentMonthIsOffered)
{
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Najemne;")));
    Okno([&](frmSestavyZkracenyVypis* d) {
        EXPECT_EQ(d->cboObdobi()->count(), 0);
        EXPECT_FALSE(d->optObdobi(1)->isEnabled());
        EXPECT_TRUE(d->optObdobi(0)->isChecked());
        d->cmdStorno()->click();
    });
}

// One tenant holds two units, Z1 since 1991 and Z2 since 1990, so a search has two hits and the
// order from the latest tenancy is Z1, then Z2.
TEST_F(ZkracenyVypis, TheTenantSearchStepsThroughTheTenanciesAndSaysWhenNoneOrNoFurtherIsFound)
{
    const int z1 = unit(true, QStringLiteral("Z1"), QString());
    const int z2 = unit(true, QStringLiteral("Z2"), QString());
    const int tenant = person(1, QStringLiteral("Zkratková"), QString(), QString(), QString());
    tenancy(z1, tenant, QDate(1991, 1, 1));
    tenancy(z2, tenant, QDate(1990, 1, 1));
    const QString otazka = QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                          "Vyhledá se pouze autální uživatel bytu nebo nebytového prostoru");
    const QString hledej = QStringLiteral("&Hledej");
    const QString dalsi = QStringLiteral("Najdi &další");
    struct Step {
        const char* name;
        std::optional<QString> typed;   // an answer to the question, when it is asked
        QString message;                // the box shown after it, if any
        QString button;                 // the button's caption then
        QString selected;               // the unit selected then, if any
    };
    // The steps depend on each other, since the button's caption carries the state of the search
    // from one to the next: a hit turns it into "find next", and running out of hits or finding
    // none returns it to a new search.
    const QList<Step> steps{
        {"the question cancelled", std::nullopt, QString(), hledej, QString()},
        {"found: the latest tenancy first", QStringLiteral("Zkratk"), QString(), dalsi, QStringLiteral("Z1")},
        {"the next one", std::nullopt, QString(), dalsi, QStringLiteral("Z2")},
        {"past the last", std::nullopt, QStringLiteral("Nenalezen žádný další odpovídající záznam !"), hledej, QString()},
        {"not found", QStringLiteral("Xyzzy"), QStringLiteral("Nenalezen žádný odpovídající záznam !"), hledej, QString()},
    };
    Okno([&](frmSestavyZkracenyVypis* d) {
        EXPECT_EQ(d->cmdFind()->text(), hledej);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // The caption before the click tells whether this click starts a new search and
            // therefore asks for a name, or goes on with the last one.
            const bool asks = d->cmdFind()->text() == hledej;
            // Clearing at every step leaves only this step's boxes to be counted below.
            kvrtest::prompt().clear();
            if (asks)
                kvrtest::prompt().input(step.typed);
            d->cmdFind()->click();
            const auto& boxes = kvrtest::prompt().shown();
            // `next` is the position of the first box after the question. For "not found" the
            // question is box 0 and the message box 1, two in all; for "past the last" nothing is
            // asked and the message is box 0.
            size_t next = 0;
            if (asks) {
                ASSERT_GT(boxes.size(), next);
                EXPECT_EQ(boxes.at(next).text, otazka);
                EXPECT_EQ(boxes.at(next).title, QStringLiteral("Hledej"));
                ++next;
            }
            if (step.message.isEmpty()) {
                // A hit or a cancelled question must show nothing more, so the number of boxes
                // equals the questions asked.
                EXPECT_EQ(boxes.size(), next);
            } else {
                ASSERT_EQ(boxes.size(), next + 1);
                EXPECT_EQ(boxes.at(next).text, step.message);
                EXPECT_EQ(boxes.at(next).title, QStringLiteral("Vyhledávání"));
                EXPECT_EQ(boxes.at(next).icon, prompt::Icon::Information);
            }
            EXPECT_EQ(d->cmdFind()->text(), step.button);
            if (!step.selected.isEmpty()) {
                // The current item is asserted before its caption is read, because a search that
                // selected nothing would leave a null pointer here.
                ASSERT_TRUE(d->tvwDomy()->currentItem());
                EXPECT_TRUE(d->tvwDomy()->currentItem()->text(0).startsWith(step.selected))
                    << d->tvwDomy()->currentItem()->text(0).toStdString();
            }
        }
        d->cmdStorno()->click();
    });
}

} // namespace persontest
