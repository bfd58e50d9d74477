// The abbreviated rent statement on the sample agenda: the builder's rows for units added with
// the cases that matter (two payers in a month, a closing's result beside the rent, a unit without
// a prescription, a legal entity, the variable symbol's sources, a space), the table filled in one
// transaction, and the window from the menu ticking a building and previewing report 6, its list
// of the months with stored prescriptions and its tenant search.
#include "KVR/app/frmMain.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/cSestavyZkracenyVypis.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/UnitReportFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>

namespace persontest {

using systemdbtest::WhenModal;

// Takes the abbreviated rent statement from database rows to printed letters. The builder works in
// steps that feed each other: VyberJednotky picks the unit, prescription and rent record for a
// month, Radky turns the picks into rows, and Zapis stores them in MesicniPredpisUhrad, from which
// the report is previewed. Some tests call the builder directly, others press the buttons of the
// window opened from the menu and then compare the table, the prompt's record and the captured
// documents. Answers to boxes have to be queued before the click that raises them. Two tests need
// no agenda and check wording alone.
class ZkracenyVypis : public UnitReportFixture {
protected:
    // The window's node of the building or group whose caption starts so; null when none.
    static QTreeWidgetItem* Dum(frmSestavyZkracenyVypis* d, const QString& zacatek)
    {
        // Walks the whole tree, groups and units included, and takes the first caption that fits,
        // so the start given has to be distinctive enough for the node meant.
        for (QTreeWidgetItemIterator it(d->tvwDomy()); *it; ++it)
            if ((*it)->text(0).startsWith(zacatek))
                return *it;
        return nullptr;
    }

    // Opens the window from the menu and hands it to `act`; the window is closed after it, also
    // when an assertion failed, so the test ends.
    void Okno(const std::function<void(frmSestavyZkracenyVypis*)>& act)
    {
        // The checks of `act` run only if the window appears. Without this flag a menu command
        // that opened nothing would let the test pass unchecked.
        bool shown = false;
        // The handler is set up before the menu command, because a modal window holds
        // RunMenuCommand until it is closed; nothing after that call could reach the window.
        WhenModal<frmSestavyZkracenyVypis>([&](frmSestavyZkracenyVypis* d) {
            shown = true;
            const auto closes = qScopeGuard([d] {
                // `act` usually closes the window itself with cmdStorno; reject is only for one
                // that is still open. A failed ASSERT leaves just `act`, and the guard then ends
                // the modal loop.
                if (d->isVisible())
                    d->reject();
            });
            act(d);
        });
        window->RunMenuCommand(QStringLiteral("mnuVystupyZkracenyVypis"));
        EXPECT_TRUE(shown);
    }
};

TEST_F(ZkracenyVypis, RowsTakeTheMonthsRentPrescriptionsWithTheirPayersAndTheRentRecordValidAtTheMonthsEnd)
{
    // A period is stored as text, four digits of the year and two of the month.
    const QString july = QStringLiteral("199007");
    const int twoRents = unit(true, QStringLiteral("Z1"), QString());
    // Two rent records around July 1990: the one from March is in force on 31 July, the one from
    // September is not yet. Both picks of this unit therefore carry 1 March.
    rent(twoRents, QDate(1990, 3, 1));
    rent(twoRents, QDate(1990, 9, 1));
    // The payer's own symbol, 5551, is the last resort: his prescription below has an empty VS and
    // the flat was added without one, so his row shows this one.
    const int novak = person(1, QStringLiteral("Novák"), QString(), QStringLiteral("5551"), QString());
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET Titul = 'Ing.' WHERE ID = ?;"), {novak}));
    const int firma = person(2, QStringLiteral("Stavby s.r.o."), QString(), QString(), QStringLiteral("12345678"));
    tenancy(twoRents, novak, QDate(1990, 1, 1));
    tenancy(twoRents, firma, QDate(1990, 7, 20));
    // Three residents by the register, while the first prescription says 2 and the second leaves
    // the number null. The rows therefore show 2 for the first payer and 3 for the second.
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PlatiOd, PocetObyvatel"), {twoRents, QDate(1990, 1, 1), 3});
    const QString predpis = QStringLiteral("Pasport, Najemnik, Obdobi, VS, PocetObyvatel, TypPredpisu");
    // The tenant changed within July: a prescription for each payer; a closing's result is no rent.
    const int novakuv = insert(QStringLiteral("Predpisy"), predpis, {twoRents, novak, july, QString(), 2, 1});
    const int firmy = insert(QStringLiteral("Predpisy"), predpis, {twoRents, firma, july, QStringLiteral("8001"), QVariant(), 1});
    // Type 3 is a closing's result. If it were taken for rent, the unit would get a third pick and
    // the symbol 9999 would turn up.
    insert(QStringLiteral("Predpisy"), predpis, {twoRents, novak, july, QStringLiteral("9999"), QVariant(), 3});

    // A let flat with no prescription for July. It is still picked, with 0 in place of the
    // prescription's ID, and its symbol comes from the unit.
    const int bezPredpisu = unit(true, QStringLiteral("Z3"), QStringLiteral("7003"));
    rent(bezPredpisu, QDate(1990, 1, 1));
    tenancy(bezPredpisu, novak, QDate(1990, 1, 1));
    const int space = unit(false, QStringLiteral("Z4"), QStringLiteral("9004"));
    rent(space, QDate(1990, 1, 1));
    tenancy(space, firma, QDate(1990, 1, 1));
    // The last value, TypPredpisu, is null here, and the prescription still counts as rent: the
    // pick below expects its ID.
    const int prostoru = insert(QStringLiteral("Predpisy"), predpis, {space, firma, july, QStringLiteral("8004"), QVariant(), QVariant()});
    // Three units that must drop out, each for its own reason: Z5 has no rent record, the record
    // of Z6 starts only in August, and the prescription of Z7 has payer 0, which marks a month the
    // unit stood empty.
    const int noRent = unit(true, QStringLiteral("Z5"), QString());
    const int later = unit(true, QStringLiteral("Z6"), QString());
    rent(later, QDate(1990, 8, 1));
    const int empty = unit(true, QStringLiteral("Z7"), QStringLiteral("7007"));
    rent(empty, QDate(1990, 1, 1));
    insert(QStringLiteral("Predpisy"), predpis, {empty, 0, july, QStringLiteral("7007"), QVariant(), 1});

    cSestavyZkracenyVypis vypis(*db, agenda->Sestavy().SestavyDB());
    const auto vyber = vypis.VyberJednotky({twoRents, bezPredpisu, space, noRent, later, empty}, july);
    // Each pick is the unit, the prescription's ID or 0, and the start of the rent record. The
    // comparison is of whole lists, so the order counts too: units as they were passed in, and the
    // two payers of Z1 side by side.
    EXPECT_EQ(vyber, (cSestavyZkracenyVypis::Vyber{{twoRents, novakuv, QDate(1990, 3, 1)},
                                                   {twoRents, firmy, QDate(1990, 3, 1)},
                                                   {bezPredpisu, 0, QDate(1990, 1, 1)},
                                                   {space, prostoru, QDate(1990, 1, 1)}}))
        << "units without a prescription or a rent record in the month, and a month the unit stood empty, are left out";
    const auto rows = vypis.Radky(vyber, july, QStringLiteral("Správa"));
    // Cases and rows are paired by index below, so the size has to be settled first.
    ASSERT_EQ(rows.size(), 4);

    // The numbers are floats compared exactly, which holds because the expected values are small
    // whole numbers.
    struct Case {
        const char* name;
        QString Najemce, VarSymbol, CisloBytu, VelikostBytu;
        float PocetOsob, ObytnaPlocha;
        int TypProstoru, PredpisID;
    };
    const QList<Case> cases{
        {"the first payer, title first; the residents the prescription was made for", QStringLiteral("Ing. Jan Novák"),
         QStringLiteral("5551"), QStringLiteral("Z1"), QStringLiteral("2+1"), 2, 40, 2, novakuv},
        {"the second payer; residents at the month's end", QStringLiteral("Stavby s.r.o."), QStringLiteral("8001"),
         QStringLiteral("Z1"), QStringLiteral("2+1"), 3, 40, 2, firmy},
        {"no prescription: the tenant at the month's end, the flat's symbol", QStringLiteral("Ing. Jan Novák"),
         QStringLiteral("7003"), QStringLiteral("Z3"), QStringLiteral("2+1"), 0, 40, 2, 0},
        // A space has no number of its own but the one its Long column holds.
        {"a space: the prescription's symbol, not the space's", QStringLiteral("Stavby s.r.o."), QStringLiteral("8004"),
         QStringLiteral("4"), QStringLiteral("0"), 0, 0, 3, prostoru},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        const cSestavyMesicniPredpisUhrad& r = rows.at(i);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.Najemce, c.Najemce);
        EXPECT_EQ(r.Adresa, QStringLiteral("Polní 7, 11000 Praha"));
        EXPECT_EQ(r.VarSymbol, c.VarSymbol);
        EXPECT_EQ(r.CisloBytu, c.CisloBytu);
        EXPECT_EQ(r.VelikostBytu, c.VelikostBytu);
        EXPECT_EQ(r.PocetOsob, c.PocetOsob);
        EXPECT_EQ(r.ObytnaPlocha, c.ObytnaPlocha);
        EXPECT_EQ(r.TypProstoru, c.TypProstoru);
        EXPECT_EQ(r.PredpisID, c.PredpisID);
        EXPECT_EQ(r.Pronajimatel, QStringLiteral("Správa"));
        EXPECT_FALSE(r.AdresaObjektu.isEmpty());
    }
    // The second row is the firm's: a company that has a member's number stored gets it into its
    // row. The next test empties that number to see the label disappear.
    EXPECT_EQ(rows.at(1).ClenskeCislo, QStringLiteral("C1"));
}

TEST_F(ZkracenyVypis, TheLetterGivesTheRentFromThePayersOwnStartTheUnitsNumberAsItsCaptionAndNoResidentsOfASpace)
{
    const QString december = QStringLiteral("202512");
    // A flat whose rent record dates from January, its tenant came in July; a company's space.
    const int flat = unit(true, QStringLiteral("1"), QString());
    // The number is written past the helper, straight into the flats' table, to get a leading
    // zero. PasportSource in Pasporty holds the ID of the row in PasportyByty for a flat and in
    // PasportyProstory for a space.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PasportyByty SET CisloBytu = '01' WHERE ID = (SELECT PasportSource FROM Pasporty "
                                       "WHERE ID = ?);"), {flat}));
    const int space = unit(false, QStringLiteral("1"), QString());
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PasportyProstory SET CisloProstoru = '01' WHERE ID = (SELECT PasportSource "
                                       "FROM Pasporty WHERE ID = ?);"), {space}));
    const int byvaly = person(1, QStringLiteral("Dvořák"), QString(), QString(), QString());
    const int ruzickova = person(1, QStringLiteral("Růžičková"), QString(), QString(), QString());
    const int firma = person(2, QStringLiteral("Obchod s.r.o."), QString(), QString(), QStringLiteral("12345678"));
    rent(flat, QDate(2025, 1, 1));
    rent(space, QDate(2025, 1, 1));
    // Inserted by hand because this tenancy has an end, 30 June 2025, and the calls of tenancy()
    // give only a start. She follows on 1 July, the day after.
    insert(QStringLiteral("Najemce"), QStringLiteral("Pasport, Najemnik, PlatiOd, PlatiDo"),
           {flat, byvaly, QDate(2020, 1, 1), QDate(2025, 6, 30)});
    tenancy(flat, ruzickova, QDate(2025, 7, 1));
    tenancy(space, firma, QDate(2024, 3, 1));
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PlatiOd, PocetObyvatel"), {flat, QDate(2025, 7, 1), 2});
    // The space has a resident on record, and its prescription below says 1 as well. The letter
    // must leave the line out regardless, so the data offers it something to print by mistake.
    insert(QStringLiteral("PocetObyvatel"), QStringLiteral("Pasport, PlatiOd, PocetObyvatel"), {space, QDate(2024, 3, 1), 1});
    const QString predpis = QStringLiteral("Pasport, Najemnik, Obdobi, PocetObyvatel, TypPredpisu");
    insert(QStringLiteral("Predpisy"), predpis, {flat, ruzickova, december, 2, 1});
    insert(QStringLiteral("Predpisy"), predpis, {space, firma, december, 1, 1});
    // Her December is paid, but November is not and a closing's credit stands against it; the
    // company, a firm, has no member's number.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Celkem = 5000, KUhrade = 0 WHERE Najemnik = ?;"), {ruzickova}));
    const QString dluh = QStringLiteral("Pasport, Najemnik, Obdobi, TypPredpisu, Celkem, KUhrade, Potvrzeno");
    // 3,000 of the 5,000 for November is still open. With the credit of 500 in the next row she
    // owes 2,500, the sum the letter is expected to name.
    insert(QStringLiteral("Predpisy"), dluh, {flat, ruzickova, QStringLiteral("202511"), 1, 5000, 3000, false});
    insert(QStringLiteral("Predpisy"), dluh, {flat, ruzickova, QStringLiteral("202510"), 3, -500, -500, false});
    // If debts were gathered by unit instead of by payer, these 4,000 would raise her sum to 6,500
    // and make 05/2025 the oldest unpaid month.
    insert(QStringLiteral("Predpisy"), dluh, {flat, byvaly, QStringLiteral("202505"), 1, 4000, 4000, false});   // the former tenant's
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET ClenskeCislo = Null WHERE ID = ?;"), {firma}));

    cSestavyZkracenyVypis vypis(*db, agenda->Sestavy().SestavyDB());
    const auto rows = vypis.Radky(vypis.VyberJednotky({flat, space}, december), december, QStringLiteral("Správa"));
    ASSERT_EQ(rows.size(), 2);
    // The later of two dates is taken. For her that is the tenancy, 1 July, over the rent record
    // of 1 January; for the company it is the rent record, 1 January 2025, over the tenancy of
    // March 2024.
    EXPECT_EQ(rows[0].PlatiOd, QDate(2025, 7, 1)) << "the rent applies to her from her own tenancy";
    EXPECT_EQ(rows[1].PlatiOd, QDate(2025, 1, 1)) << "a tenant of longer standing: the rent record's start";
    // The table has to be filled before Show, since the report gets no rows handed over, only the
    // month's parameters.
    ASSERT_NO_THROW(vypis.Zapis(rows));
    agenda->Sestavy().Show(Sestava::MesicniPredpisUhrad, Zobrazeni::Nahled, cSestavyZkracenyVypis::Parametry(december));
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    const reports::ReportDocument& report = output->documents.back();
    // One page for each row, in the order of the rows: page 0 is the flat, page 1 the space. The
    // cases below use their index as the page number.
    ASSERT_EQ(report.pageCount(), 2);
    // A field's value: the text printed on its label's line.
    const auto field = [&](int page, const QString& label) {
        // The label has to match a whole text item. The value is the first other text item whose
        // top edge lies within 0.5 of the label's. The result is "(none)" both when the label is
        // missing and when nothing stands beside it.
        const auto& items = report.Pages[page].items;
        for (const auto& item : items)
            if (item.kind == reports::PageItem::Kind::Text && item.text == label)
                for (const auto& value : items)
                    if (value.kind == reports::PageItem::Kind::Text && &value != &item
                        && qAbs(value.rect.top() - item.rect.top()) < 0.5)
                        return value.text;
        return QStringLiteral("(none)");
    };
    struct Case {
        const char* name;
        QString platiOd, osob;
    };
    const QList<Case> cases{{"her flat", QStringLiteral("1.7.2025"), QStringLiteral("2")},
                            {"the company's space: nobody lives in it", QStringLiteral("1.1.2025"), QStringLiteral("(none)")}};
    EXPECT_EQ(field(0, QStringLiteral("Členské číslo:")), QStringLiteral("C1"));
    EXPECT_EQ(field(1, QStringLiteral("Členské číslo:")), QStringLiteral("(none)")) << "no empty label for the firm";
    // Only December is said to be paid; what she still owes on the flat is named with how to pay it.
    const QString page1 = report.texts(0).join(u' ');
    // Looked for in the page's texts joined by spaces, so the sentence is found even when it is
    // split over several items. The oldest month is 11/2025 although the credit belongs to
    // October: a credit is not an unpaid prescription.
    EXPECT_TRUE(page1.contains(QStringLiteral("Předpis za období 12/2025 je uhrazen. Dále evidujeme k úhradě 2\u00A0500,00 Kč "
                                              "(nejstarší neuhrazený předpis za období 11/2025); uhraďte je na účet ")))
        << page1.toStdString();
    EXPECT_FALSE(page1.contains(QStringLiteral("není co doplácet")));
    EXPECT_FALSE(report.texts(1).join(u' ').contains(QStringLiteral("Dále evidujeme"))) << report.texts(1).join(u' ').toStdString();
    for (int page = 0; page < cases.size(); ++page) {
        SCOPED_TRACE(cases[page].name);
        EXPECT_EQ(field(page, QStringLiteral("Nájemné platí od:")), cases[page].platiOd);
        EXPECT_EQ(field(page, QStringLiteral("Číslo jednotky:")), QStringLiteral("01")) << "flats and spaces numbered alike";
        // Expects 2 for the flat; for the space the whole line is absent, in spite of the resident
        // stored for it.
        EXPECT_EQ(field(page, QStringLiteral("Počet osob:")), cases[page].osob);
    }
}

TEST_F(ZkracenyVypis, AFailedFillLeavesTheTableAsItWas)
{
    cDAODBServices& sestavy = agenda->Sestavy().SestavyDB();
    cSestavyZkracenyVypis vypis(*db, sestavy);
    cSestavyMesicniPredpisUhrad row;
    row.Najemce = QStringLiteral("Novák");
    // The same row twice is accepted and makes two records, which gives the failed fill below a
    // known state to be measured against.
    ASSERT_NO_THROW(vypis.Zapis({row, row})) << kvrtest::prompt().texts().join(u'|').toStdString();
    // A recordset that cannot be opened counts as -1, so it is not mistaken for an empty table.
    const auto count = [&] {
        const auto rs = sestavy.OpenRecordset(QStringLiteral("SELECT Count(*) FROM MesicniPredpisUhrad;"), 4);
        return rs ? rs->value(0).toInt() : -1;
    };
    ASSERT_EQ(count(), 2);
    cSestavyMesicniPredpisUhrad tooLong;
    tooLong.Najemce = QString(300, u'x');
    // The good row goes first and the name of 300 characters second, so the failure comes when
    // part of the work is done. Had the table been emptied and the first row kept, the count would
    // be 1; had rows only been added, 3. Only a full rollback leaves 2.
    EXPECT_ANY_THROW(vypis.Zapis({row, tooLong}));
    EXPECT_EQ(count(), 2);
}

TEST_F(ZkracenyVypis, TheWindowTicksABuildingFillsTheTableAndPreviewsReport6)
{
    bool shown = false;
    // Uses WhenModal directly and not Okno, as closing the window with its own button is part of
    // what is checked.
    WhenModal<frmSestavyZkracenyVypis>([&](frmSestavyZkracenyVypis* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zkrácený rozpis plateb"));
        EXPECT_TRUE(d->optObdobi(0)->isChecked());
        // The months are already loaded, but the list stays disabled until the option for a chosen
        // month is set.
        EXPECT_FALSE(d->cboObdobi()->isEnabled());
        EXPECT_GT(d->cboObdobi()->count(), 0);
        d->optObdobi(1)->setChecked(true);
        EXPECT_TRUE(d->cboObdobi()->isEnabled());
        QTreeWidgetItem* dum = Dum(d, QStringLiteral("Květinová"));
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        d->cmdReport()->click();
        // After a report the cancel button reads as a close button: there is nothing left to
        // cancel.
        EXPECT_EQ(d->cmdStorno()->text(), QStringLiteral("Zavří&t"));
        d->cmdStorno()->click();
    });
    window->RunMenuCommand(QStringLiteral("mnuVystupyZkracenyVypis"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{});
    const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT Count(*), Min(Najemce), Max(AdresaObjektu) FROM MesicniPredpisUhrad;"), 4);
    ASSERT_TRUE(rs);
    // Guards against a nearly empty statement; the page count below is then compared with this
    // same number, one letter for each row.
    EXPECT_GT(rs->value(0).toInt(), 5);
    EXPECT_TRUE(rs->value(2).toString().contains(QStringLiteral("Květinová"))) << rs->value(2).toString().toStdString();
    ASSERT_EQ(output->documents.size(), 1U);
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    const reports::ReportDocument& report = output->documents.back();
    EXPECT_EQ(report.Name, QStringLiteral("MesicniPredpisUhrad"));
    EXPECT_EQ(report.pageCount(), rs->value(0).toInt());
    const QString pdf = kvrtest::path(QStringLiteral("MesicniPredpisUhrad.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
}

// A month a unit of the ticked building stood empty gets no letter: before the preview the
// clerk is told which unit is not in the statement.
TEST_F(ZkracenyVypis, TheEmptyUnitsMonthLeftOutIsNamedBeforeThePreview)
{
    // The newest month with rent prescriptions is also the one the window takes when its option is
    // left alone, so the change made below falls into the month being printed.
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    // Kept outside the lambda, because the box and the table are checked after the window has
    // closed.
    int id = 0;
    QString jednotka;
    Okno([&](frmSestavyZkracenyVypis* d) {
        QTreeWidgetItem* dum = Dum(d, QStringLiteral("Květinová"));
        ASSERT_TRUE(dum);
        // A month of a unit of the building stood empty.
        id = scalar(QStringLiteral("SELECT Min(ID) FROM sqlPredpisyArchiv WHERE Obdobi = ? AND TypPredpisu = 1 AND Dum = ?"),
                    {obdobi, dum->text(0)}).toInt();
        ASSERT_GT(id, 0);
        // Payer 0 is how a month without a tenant is stored. The total is set to a known amount so
        // that it can be expected in the message. The window is already open at this point, so the
        // report has to read prescriptions when the button is pressed.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Najemnik = 0, Celkem = 9548 WHERE ID = ?;"), {id}));
        jednotka = scalar(QStringLiteral("SELECT Dum & ' / ' & Objekt FROM sqlPredpisyArchiv WHERE ID = ?"), {id}).toString();
        dum->setCheckState(0, Qt::Checked);
        d->cmdReport()->click();
    });

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << kvrtest::prompt().texts().join(u'|').toStdString();
    // The period is cut into month and year, 202612 giving 12/2026. The first arg call fills three
    // places at once, the second the prescription's ID.
    EXPECT_EQ(kvrtest::prompt().texts().first(),
              QStringLiteral("Tyto jednotky byly v období %1/%2 neobsazené. Jejich předpisy nemají plátce, a proto nejsou ve "
                             "výpisu:\n\n%3: předpis %4, 9\u00a0548,00 Kč")
                  .arg(obdobi.mid(4), obdobi.left(4), jednotka)
                  .arg(id));
    // An information box and not a question: the clerk cannot stop here, and the preview of the
    // other units follows.
    EXPECT_EQ(kvrtest::prompt().shown().front().icon, prompt::Icon::Information);
    ASSERT_EQ(output->documents.size(), 1U);
    const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM MesicniPredpisUhrad WHERE PredpisID = %1;").arg(id), 4);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 0);
}

TEST_F(ZkracenyVypis, PayersAskedToPayWhosePaymentsHaveNoUnitAreNamedFirstAndMayBeLeftOut)
{
    // On 18.12.2026 Marek, Veselá and Jelínková of Nádražní paid December with their symbols,
    // the payments without a unit yet.
    const auto predpis = [&](const char* vs) {
        return scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Obdobi = '202612' AND VS = ?"), {QString::fromLatin1(vs)}).toInt();
    };
    const QSet<int> jejich{predpis("001003"), predpis("001006"), predpis("001014")};
    ASSERT_EQ(jejich.size(), 3);
    // One question for all the payers concerned. They are listed by name and not by symbol, each
    // with the number and sum of the payments.
    const QString otazka = QStringLiteral(
        "Platby nepřiřazené k předpisům nejsou ve výpisu započteny (přiřaďte je v seznamu plateb): "
        "Jelínková Markéta: 1 platba 7\u00A0022,00 Kč; Marek Jaroslav: 1 platba 7\u00A0876,00 Kč; "
        "Veselá Anna: 1 platba 7\u00A0338,00 Kč.\n\nVynechat tyto plátce z výpisu ?\n(Ano: výpis bez nich, Ne: výpis i pro ně)");
    // Reads the table anew at each call, as the IDs of the prescriptions currently in the
    // statement. Letters without a prescription share the ID 0 and count once in the set.
    const auto radky = [&] {
        QSet<int> out;
        const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(QStringLiteral("SELECT PredpisID FROM MesicniPredpisUhrad;"), 4);
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out.insert(rs->value(0).toInt());
        return out;
    };
    struct Case {
        const char* name;
        prompt::Answer answer;
        bool printed;    // a statement previewed
        bool theirs;     // their letters in it
    };
    // The order matters, because the table keeps what the last completed run wrote. "Stopped"
    // follows "kept", so after Cancel the three payers are still in the table although nothing was
    // previewed; following "left out" they would be missing.
    const Case cases[] = {
        {"left out", prompt::Answer::Yes, true, false},
        {"kept", prompt::Answer::No, true, true},
        {"stopped", prompt::Answer::Cancel, false, true},
    };
    Okno([&](frmSestavyZkracenyVypis* d) {
        QTreeWidgetItem* dum = Dum(d, QStringLiteral("Sídliště"));   // the group of Nádražní
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The record is emptied before the answer is queued, and both come before the click.
            // Each pass then sees exactly one box, its own.
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(c.answer);
            // Documents pile up over the passes in one window, so each pass is measured against
            // the number before its click.
            const size_t before = output->documents.size();
            d->cmdReport()->click();
            ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << kvrtest::prompt().texts().join(u'|').toStdString();
            const auto& asked = kvrtest::prompt().shown().front();
            EXPECT_EQ(asked.text, otazka);
            EXPECT_EQ(asked.title, QStringLiteral("Zkrácený rozpis plateb"));
            EXPECT_EQ(asked.buttons, prompt::Buttons::YesNoCancel);
            EXPECT_EQ(output->documents.size(), before + (c.printed ? 1 : 0));
            const QSet<int> shown = radky();
            // Two checks for all or nothing. An empty difference means that all three are in the
            // table, no intersection means that none is. A table with only one or two of them
            // would fail one of the checks in either case.
            EXPECT_EQ(QSet<int>(jejich).subtract(shown).isEmpty(), c.theirs);
            EXPECT_EQ(QSet<int>(jejich).intersects(shown), c.theirs);
            EXPECT_GT(shown.size(), 10) << "the building's other units stay";
        }
        d->cmdStorno()->click();
    });
}

// Kept in the statement, a payer's letter names beside the amount it asks each of his payments
// linked to no prescription, which the amount does not count (Marek: "zbývající částku 9 120,00
// Kč uhraďte …" beside his payment of 9 392,00).
TEST_F(ZkracenyVypis, ALetterAskingToPayNamesThePayersUnlinkedPaymentsByDateAndAmount)
{
    Okno([&](frmSestavyZkracenyVypis* d) {
        QTreeWidgetItem* dum = Dum(d, QStringLiteral("Sídliště"));
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        kvrtest::prompt().clear();
        // No keeps these payers in the statement; with Yes their letters would not be there to
        // read.
        kvrtest::prompt().answer(prompt::Answer::No);
        const size_t before = output->documents.size();
        d->cmdReport()->click();
        ASSERT_EQ(output->documents.size(), before + 1) << kvrtest::prompt().texts().join(u'|').toStdString();
        const reports::ReportDocument& doc = output->documents.back();
        const QString marek = QStringLiteral("s variabilním symbolem 001003 do 15.12.2026. Vaše platba z 18.12.2026 ve výši "
                                             "7\u00A0876,00 Kč je zatím nepřiřazená k předpisu, výpis ji proto nezapočítává.");
        bool named = false;
        // Pages without the name are passed over, and the search ends at the first one that has
        // the sentence. A page that bears the name but lacks the sentence fails with its text
        // printed.
        for (int p = 0; p < doc.pageCount() && !named; ++p) {
            const QString page = doc.texts(p).join(u' ');
            if (!page.contains(QStringLiteral("Marek")))
                continue;
            named = page.contains(marek);
            EXPECT_TRUE(named) << page.toStdString();
            // Beside what the letter asks, in its paragraph.
            EXPECT_LT(page.indexOf(QStringLiteral("uhraďte")), page.indexOf(marek)) << page.toStdString();
        }
        // Also catches the case in which no page bears the name at all and the loop checked
        // nothing.
        EXPECT_TRUE(named);
        // Svoboda, Marek, Veselá and Jelínková have such payments; the letters of the others name none.
        int letters = 0;
        for (int p = 0; p < doc.pageCount(); ++p)
            letters += doc.texts(p).join(u' ').contains(QStringLiteral("nepřiřazen")) ? 1 : 0;
        // The stem searched for fits both the singular and the plural wording, so a letter with
        // several payments would be counted too.
        EXPECT_EQ(letters, 4);
        // In this letter the sentence follows the symbol directly, with no due date in between, so
        // it is added to both forms of the request.
        const QString vesela = QStringLiteral("s variabilním symbolem 001006. Vaše platba z 18.12.2026 ve výši 7\u00A0338,00 Kč je "
                                              "zatím nepřiřazená k předpisu");
        bool veselaNamed = false;
        for (int p = 0; p < doc.pageCount(); ++p)
            veselaNamed = veselaNamed || doc.texts(p).join(u' ').contains(vesela);
        EXPECT_TRUE(veselaNamed);
        d->cmdStorno()->click();
    });
}

// Works on a payer put together by hand. The three texts cover one payment, several and none.
TEST(ZkracenyVypisNeprirazene, NamesEachPaymentByDateAndAmount)
{
    cNeprirazenePlatby::Platce platce{7, QStringLiteral("Novák Jan"), 1, vb::Currency(300), {{QDate(2026, 12, 5), vb::Currency(300)}}};
    EXPECT_EQ(cNeprirazenePlatby::VeVypisu(platce),
              QStringLiteral("Vaše platba z 5.12.2026 ve výši 300,00 Kč je zatím nepřiřazená k předpisu, výpis ji proto nezapočítává."));
    // Only the list of payments grows; the count of 1 and the sum of 300 given above stay as they
    // were. The plural wording and the amounts therefore come from the list itself.
    platce.Platby.prepend({QDate(2026, 11, 30), vb::Currency(1250)});
    // Half a crown, to see the amount padded to two decimal places: 0,50.
    platce.Platby.append({QDate(2026, 12, 20), vb::CCur(QStringLiteral("0.5"))});
    EXPECT_EQ(cNeprirazenePlatby::VeVypisu(platce),
              QStringLiteral("Vaše platby z 30.11.2026 ve výši 1\u00A0250,00 Kč, z 5.12.2026 ve výši 300,00 Kč a z 20.12.2026 ve "
                             "výši 0,50 Kč jsou zatím nepřiřazené k předpisu, výpis je proto nezapočítává."));
    // A payer without payments gives an empty text, so a letter can add the result without asking
    // first.
    EXPECT_EQ(cNeprirazenePlatby::VeVypisu({}), QString());
}

TEST(ZkracenyVypisOtazka, NamesTenPayersAndCountsTheRest)
{
    QList<cNeprirazenePlatby::Platce> platci;
    // Payer i has paid 10 * i, and the twelfth has two payments where the others have one. The
    // sums of any two groups differ, and payments can be told apart from payers in the count.
    for (int i = 1; i <= 12; ++i)
        platci.append({i, QStringLiteral("Plátce %1").arg(i, 2, 10, QLatin1Char('0')), i == 12 ? 2 : 1, vb::Currency(10 * i)});
    const QString otazka = cSestavyZkracenyVypis::Otazka(platci);
    // Ten are named and two remain: 1 + 2 = 3 payments, and 110 + 120 = 230 crowns.
    EXPECT_TRUE(otazka.contains(QStringLiteral("Plátce 10: 1 platba 100,00 Kč; další plátci (2): 3 platby 230,00 Kč.\n\n")))
        << otazka.toStdString();
    EXPECT_FALSE(otazka.contains(QStringLiteral("Plátce 11")));
    // Exactly ten payers is the limit: the list ends with the tenth and no remainder is mentioned.
    EXPECT_TRUE(cSestavyZkracenyVypis::Otazka(platci.mid(0, 10)).contains(QStringLiteral("Plátce 10: 1 platba 100,00 Kč.\n\n")));
}

namespace {

// Ticks the top level only and relies on the window to include the units beneath: the month test
// finds Z1 in the table after this call.
void ZkracenyVypisZaskrtniVse(QTreeWidget* tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

} // namespace

TEST_F(ZkracenyVypis, TheMonthListOffersTheMonthsOfStoredRentPrescriptionsAndAktualniTakesTheNewest)
{
    const QString newest = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1;")).toString();
    ASSERT_EQ(newest.size(), 6);
    const int z1 = unit(true, QStringLiteral("Z1"), QString());
    rent(z1, QDate(1990, 1, 1));
    const int novak = person(1, QStringLiteral("Novák"), QString(), QString(), QString());
    tenancy(z1, novak, QDate(1990, 1, 1));
    const QString predpis = QStringLiteral("Pasport, Najemnik, Obdobi, TypPredpisu");
    // Both months lie long before the newest one stored, so they are expected at the end of the
    // list, the later one first.
    const int march = insert(QStringLiteral("Predpisy"), predpis, {z1, novak, QStringLiteral("199003"), 1});
    const int september = insert(QStringLiteral("Predpisy"), predpis, {z1, novak, QStringLiteral("199009"), 1});
    // A closing's result in a month of its own, older than the others. If the list took in every
    // type, 1989 / 01 would be its last entry.
    insert(QStringLiteral("Predpisy"), predpis, {z1, novak, QStringLiteral("198901"), 3});

    struct Case {
        const char* name;
        int option;
        QString month;
        int predpis;   // Z1's prescription in the statement
    };
    // In the first case Z1 has no prescription for the month, yet it has a tenant and a rent
    // record, so it still gets a row, with PredpisID 0.
    const QList<Case> cases{
        {"aktuální: the newest month stored, when Z1 has none", 0, QString(), 0},
        {"historie, September", 1, QStringLiteral("1990 / 09"), september},
        {"historie, March", 1, QStringLiteral("1990 / 03"), march},
    };
    Okno([&](frmSestavyZkracenyVypis* d) {
        QComboBox* months = d->cboObdobi();
        QStringList offered;
        for (int i = 0; i < months->count(); ++i)
            offered << months->itemText(i);
        ASSERT_GE(offered.size(), 3);
        EXPECT_EQ(offered.first(), newest.left(4) + QStringLiteral(" / ") + newest.right(2));
        EXPECT_EQ(offered.mid(offered.size() - 2), (QStringList{QStringLiteral("1990 / 09"), QStringLiteral("1990 / 03")}))
            << "a closing's result makes no month of its own";
        // The texts can be sorted as they are because the year comes first and the month has two
        // digits. Duplicates are then removed, so a month offered twice would make the two lists
        // differ in length.
        QStringList sorted = offered;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        EXPECT_EQ(offered, sorted) << "newest first, each month once";
        EXPECT_EQ(months->currentIndex(), 0);

        ZkracenyVypisZaskrtniVse(d->tvwDomy());
        // The newest month names the payers whose payments have no unit yet: kept in it.
        kvrtest::prompt().answer(prompt::Answer::No);
        // The single answer queued above serves all three runs: the months of 1990 raise no
        // question, and the check after the window closes expects one box in total.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            d->optObdobi(c.option)->click();
            if (!c.month.isEmpty())
                months->setCurrentIndex(months->findText(c.month));
            d->cmdReport()->click();
            // Read within the loop, since the next run replaces the contents of the table.
            const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
                QStringLiteral("SELECT PredpisID FROM MesicniPredpisUhrad WHERE CisloBytu = 'Z1';"), 4);
            ASSERT_TRUE(rs && !rs->isEOF());
            EXPECT_EQ(rs->value(0).toInt(), c.predpis);
        }
        d->cmdStorno()->click();
    });
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Platby nepřiřazené k předpisům nejsou ve výpisu")));
    EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
    ASSERT_EQ(output->documents.size(), size_t(cases.size()));
    // The statement of the newest month: Z1 has none stored, and its letter says so.
    const reports::ReportDocument& aktualni = output->documents.front();
    // The first document belongs to the first case, the newest month. The sentence is compared
    // with whole text items, so it has to be printed as one piece.
    const QString says = QStringLiteral("Za období %1/%2 není pro jednotku uložen žádný předpis nájemného.").arg(newest.right(2), newest.left(4));
    bool found = false;
    for (int page = 0; page < aktualni.pageCount(); ++page)
        found = found || aktualni.texts(page).contains(says);
    EXPECT_TRUE(found) << says.toStdString();
}

TEST_F(ZkracenyVypis, WithoutRentPrescriptionsOnlyTheCurrentMonthIsOfferedAndEveryLetterSaysNoneIsStored)
{
    // Turning every prescription into a closing's result leaves the data in place but no month
    // with rent, which is the state of an agenda that has not prescribed any yet.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET TypPredpisu = 3;")));
    Okno([&](frmSestavyZkracenyVypis* d) {
        // With no months to offer, the option for a chosen month is disabled as well, and only the
        // current one remains.
        EXPECT_EQ(d->cboObdobi()->count(), 0);
        EXPECT_FALSE(d->optObdobi(1)->isEnabled());
        EXPECT_TRUE(d->optObdobi(0)->isChecked());
        ZkracenyVypisZaskrtniVse(d->tvwDomy());
        d->cmdReport()->click();
        d->cmdStorno()->click();
    });
    ASSERT_EQ(output->documents.size(), 1U);
    const reports::ReportDocument& report = output->documents.back();
    const QString says = QStringLiteral("Za období %1 není pro jednotku uložen žádný předpis nájemného.")
                             .arg(QDate::currentDate().toString(QStringLiteral("MM/yyyy")));
    int letters = 0;
    for (int page = 0; page < report.pageCount(); ++page) {
        const QStringList texts = report.texts(page);
        // A letter may run over several pages. Its first page is known by the page number, so each
        // letter is counted once and its sentence is looked for only there.
        if (std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Strana 1 z ")); })) {
            ++letters;
            EXPECT_TRUE(texts.contains(says)) << texts.join(u'|').toStdString();
            EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("uhraďte"))) << texts.join(u'|').toStdString();
            // The tenant's address in two lines of the envelope's window: the street, then the post code and town.
            static const QRegularExpression oneLine(QStringLiteral(", [0-9]{3} ?[0-9]{2} "));
            // The pattern finds a street and post code run together, such as "Polní 7, 11000
            // Praha"; an address broken before the post code does not match.
            EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return oneLine.match(t).hasMatch(); }))
                << texts.join(u'|').toStdString();
        }
    }
    // The checks above run only on pages recognised as first pages, so their number is checked to
    // show that there were some.
    EXPECT_GT(letters, 5);
}

TEST_F(ZkracenyVypis, TheTenantSearchStepsThroughTheTenanciesAndSaysWhenNoneOrNoFurtherIsFound)
{
    const int z1 = unit(true, QStringLiteral("Z1"), QString());
    const int z2 = unit(true, QStringLiteral("Z2"), QString());
    const int tenant = person(1, QStringLiteral("Zkratková"), QString(), QString(), QString());
    // The tenancy in Z1 starts a year after the one in Z2, which makes Z1 the first hit and Z2 the
    // second.
    tenancy(z1, tenant, QDate(1991, 1, 1));
    tenancy(z2, tenant, QDate(1990, 1, 1));
    const QString otazka = QStringLiteral("Zadejte jméno hledaného uživatele bytu nebo nebytového prostoru\r\n\r\n"
                                          "Vyhledá se pouze aktuální uživatel bytu nebo nebytového prostoru");
    const QString hledej = QStringLiteral("&Hledej");
    const QString dalsi = QStringLiteral("Najdi &další");
    struct Step {
        const char* name;
        std::optional<QString> typed;   // an answer to the question, when it is asked
        QString message;                // the box shown after it, if any
        QString button;                 // the button's caption then
        QString selected;               // the unit selected then, if any
    };
    // The steps build on each other in one window. Each starts with the button as the step before
    // left it, so they cannot be reordered: "the next one" needs a hit before it, and "past the
    // last" needs both tenancies used up.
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
            // The caption tells what the click will do: with "&Hledej" it asks for a name, with
            // "Najdi &další" it carries on with the name given before.
            const bool asks = d->cmdFind()->text() == hledej;
            kvrtest::prompt().clear();
            if (asks)
                kvrtest::prompt().input(step.typed);
            d->cmdFind()->click();
            const auto& boxes = kvrtest::prompt().shown();
            // Index of the next box to check. For "not found" the question is box 0 and the
            // message box 1, two in all; for "past the last" there is no question and the message
            // is box 0.
            size_t next = 0;
            if (asks) {
                ASSERT_GT(boxes.size(), next);
                EXPECT_EQ(boxes.at(next).text, otazka);
                EXPECT_EQ(boxes.at(next).title, QStringLiteral("Hledej"));
                ++next;
            }
            if (step.message.isEmpty()) {
                EXPECT_EQ(boxes.size(), next);
            } else {
                ASSERT_EQ(boxes.size(), next + 1);
                EXPECT_EQ(boxes.at(next).text, step.message);
                EXPECT_EQ(boxes.at(next).title, QStringLiteral("Vyhledávání"));
                EXPECT_EQ(boxes.at(next).icon, prompt::Icon::Information);
            }
            EXPECT_EQ(d->cmdFind()->text(), step.button);
            // Checked only for steps that name a unit; where a search ends without a hit, the
            // selection is left open.
            if (!step.selected.isEmpty()) {
                ASSERT_TRUE(d->tvwDomy()->currentItem());
                EXPECT_TRUE(d->tvwDomy()->currentItem()->text(0).startsWith(step.selected))
                    << d->tvwDomy()->currentItem()->text(0).toStdString();
            }
        }
        d->cmdStorno()->click();
    });
}

} // namespace persontest

namespace persontest {

// A letter asking to pay names the account to pay to: with no account in the code book no such
// letter is written, and the units left out are named before the preview.
TEST_F(ZkracenyVypis, ALetterWithNoAccountToPayToIsNotWrittenAndItsUnitsAreNamed)
{
    // An account can be found at the unit, at the prescription or in the code book. All three are
    // emptied, so that no letter asking for money can fall back on another one.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET BankovniUcet = Null;")));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET BankovniUcet = Null;")));
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM BankovniUcty;")));
    Okno([&](frmSestavyZkracenyVypis* d) {
        QTreeWidgetItem* dum = Dum(d, QStringLiteral("Květinová"));
        ASSERT_TRUE(dum);
        dum->setCheckState(0, Qt::Checked);
        d->cmdReport()->click();
    });
    ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
    // Only the first box and its opening words are compared, which leaves the list of units and
    // any later box open.
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Výpis nelze poslat jednotkám, u kterých není žádný "
                                                                            "bankovní účet")))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    // Letters with PredpisID 0 have no stored prescription behind them and are left out of the
    // count. Of those with one, none may be in the table.
    const auto rs = agenda->Sestavy().SestavyDB().OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM MesicniPredpisUhrad WHERE PredpisID <> 0;"), 4);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 0);
}

} // namespace persontest
