// The Pohoda payments import window over the payments list of a copy of the sample agenda,
// against a stand-in Pohoda data file: read, choose a candidate, write, and the list standing
// on the last payment written.
#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyImportPohoda.h"
#include "KVR/payments/frmPrijatePlatbyImportPohodaPr.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/payments/cPohodaUhrady.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Each test works on the agenda of the inherited fixture, whose accounting data is pointed at a
// fresh Pohoda.mdb in a temporary directory. The connection held here edits that same file behind
// the import window. A test that skips TwoPayments reads the file just as SetUp wrote it and gets
// an empty list.
class PohodaImportWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modPlatby::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        const QString file = dir.filePath(QStringLiteral("Pohoda.mdb"));
        ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(file));
        agenda->PohodaData().setDataFile(file);
        pohoda = std::make_shared<cConnection>();
        pohoda->setFileName(file);
        ASSERT_TRUE(pohoda->Connection());
        // Drops whatever the set-up showed, so that the counts of shown texts in the tests cover
        // only the test's own steps.
        kvrtest::prompt().clear();
    }
    void TearDown() override
    {
        // Two tests close this connection themselves, so closing it a second time has to do no
        // harm. The temporary directory is deleted later, with the fixture object, when this
        // connection no longer holds the file.
        pohoda->CloseConnection();
        persontest::PersonRegister::TearDown();
    }
    // A failed ASSERT returns only from this helper: the test is marked as failed, but its caller
    // carries on with the next statement.
    void Pohoda(const QString& sql) { ASSERT_TRUE(pohoda->Execute(sql)) << sql.toStdString(); }

    // One payment exported as invoice 1 (its prescription due), one of two prescriptions of a
    // payer under one variable symbol.
    void TwoPayments()
    {
        // The common tail of the queries below. An amount due over 100 leaves something owing
        // after payment 501 of 100, so the result can be checked as dueOK - 100.
        const QString due = QStringLiteral("FROM Predpisy WHERE TypPredpisu=1 AND KUhrade>100 AND Najemnik Is Not Null");
        predpisOK = scalar(QStringLiteral("SELECT Min(ID) ") + due).toInt();
        const int payer = scalar(QStringLiteral("SELECT Najemnik FROM Predpisy WHERE ID=?"), {predpisOK}).toInt();
        const QString guid = scalar(QStringLiteral("SELECT RowGUID FROM Najemnici WHERE ID=?"), {payer}).toString();
        // Groups the other payers' due prescriptions, keeps payers with more than one and takes
        // the highest ID. With no such payer Max gives Null, which toInt reads as 0 and the next
        // check refuses.
        const int other = scalar(QStringLiteral("SELECT Max(Najemnik) FROM (SELECT Najemnik ") + due
                                     + QStringLiteral(" AND Najemnik<>? GROUP BY Najemnik HAVING Count(*)>1)"),
                                 {payer}).toInt();
        ASSERT_NE(other, 0);
        const QString otherGuid = scalar(QStringLiteral("SELECT RowGUID FROM Najemnici WHERE ID=?"), {other}).toString();
        // The lowest and the highest due prescription of that payer. They must differ, or payment
        // 502 would have a single candidate and no choice to offer.
        vice = {scalar(QStringLiteral("SELECT Min(ID) ") + due + QStringLiteral(" AND Najemnik=?"), {other}).toInt(),
                scalar(QStringLiteral("SELECT Max(ID) ") + due + QStringLiteral(" AND Najemnik=?"), {other}).toInt()};
        ASSERT_NE(vice.first, vice.second);
        // Ties the prescription to invoice 1, the one payment 501 points at through RelIDH, which
        // leaves that payment exactly one match.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET PohodaFA=1 WHERE ID=?"), {predpisOK}));
        // No prescription is given invoice 2, so payment 502 can be matched only by its symbol
        // T77, and that now stands on two prescriptions.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET VS='T77' WHERE ID=? OR ID=?"), {vice.first, vice.second}));
        // Read before any import, as the starting amount for the later comparison.
        dueOK = scalar(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID=?"), {predpisOK}).toDouble();
        // The payer's RowGUID goes into IoID, so the rows form a chain: payment, invoice (RelIDH),
        // address (RefAD), payer (IoID).
        Pohoda(QStringLiteral("INSERT INTO AD (ID, IoID, Firma) VALUES (1, '%1', 'Plátce jedna');").arg(guid));
        Pohoda(QStringLiteral("INSERT INTO AD (ID, IoID, Firma) VALUES (2, '%1', 'Plátce dva');").arg(otherGuid));
        // Filed under the contract of its prescription's period, as the invoice export files it.
        const QString obdobiOK = scalar(QStringLiteral("SELECT Obdobi FROM Predpisy WHERE ID=?"), {predpisOK}).toString();
        Pohoda(QStringLiteral("INSERT INTO FA (ID, Datum, Firma, RefAD, CisloZAK) VALUES (1, #03/01/2026#, 'Plátce jedna', 1, 'KVR%1');")
                   .arg(obdobiOK));
        Pohoda(QStringLiteral("INSERT INTO FA (ID, Datum, Firma, RefAD) VALUES (2, #03/01/2026#, 'Plátce dva', 2);"));
        // Date literals put the month first: #03/10/2026# is 10 March and is expected in the list
        // as 10.3.2026.
        Pohoda(QStringLiteral("INSERT INTO Uhrady (ID, DatumU, RelAgH, RelIDH, RelAgU, VarSymH, CisloU, KcU) VALUES "
                              "(501, #03/10/2026#, 18, 1, 27, 'VS1', 'BV-501', 100);"));
        // Later in date and higher in ID than 501, and expected as the second row and the last
        // payment written.
        Pohoda(QStringLiteral("INSERT INTO Uhrady (ID, DatumU, RelAgH, RelIDH, RelAgU, VarSymH, CisloU, KcU) VALUES "
                              "(502, #03/12/2026#, 18, 2, 28, 'T77', 'PD-502', 50);"));
    }
    frmPrijatePlatby* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        return modPlatby::Platby(*window);
    }
    // Joins the cells of each row with "|" and adds " [x]" when the first column is ticked, so one
    // string comparison covers the texts, their columns and the tick.
    static QStringList rowTexts(const QTreeWidget* list)
    {
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << row->text(c);
            rows << cells.join(QStringLiteral("|")) + (row->checkState(0) == Qt::Checked ? QStringLiteral(" [x]") : QString());
        }
        return rows;
    }

    QTemporaryDir dir;
    std::shared_ptr<cConnection> pohoda;
    // The prescription payment 501 belongs to.
    int predpisOK = 0;
    double dueOK = 0;
    // The two candidates of payment 502, the lower ID first.
    std::pair<int, int> vice;
};

// Goes the whole way from the list's menu action to the stored rows. The steps inside the modal
// windows are handed over as callbacks before the action that opens each window, because that
// action does not return until the window is closed.
TEST_F(PohodaImportWindow, ReadChooseWriteAndTheListStandsOnTheLastPayment)
{
    TwoPayments();
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const QString obdobiVice = scalar(QStringLiteral("SELECT Obdobi FROM Predpisy WHERE ID=?"), {vice.second}).toString();
    // Without this flag the test would pass when the window never came up, since the checks inside
    // the callback would simply not run.
    bool shownWindow = false;
    systemdbtest::WhenModal<frmPrijatePlatbyImportPohoda>([&](frmPrijatePlatbyImportPohoda* w) {
        shownWindow = true;
        // A failed check must not leave the modal window waiting.
        const std::unique_ptr<QObject, void (*)(QObject*)> closer(w, [](QObject* o) {
            auto* dialog = static_cast<frmPrijatePlatbyImportPohoda*>(o);
            // After a successful write the window has closed itself, so the click is made only
            // when an early return from the callback left it open.
            if (dialog->isVisible())
                dialog->cmdClose()->click();
        });
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Import úhrad nájemného z účetnictví POHODA"));
        EXPECT_FALSE(w->cmdSave()->isEnabled());
        w->cmdImport()->click();
        const QStringList rows = rowTexts(w->lvwPlatby());
        // The rows are indexed below, so their number has to be right first. On failure this
        // leaves the callback, and the closer then shuts the window.
        ASSERT_EQ(rows.size(), 2);
        // Only the start is compared, because the last column depends on the prescription picked
        // from the sample.
        EXPECT_TRUE(rows.at(0).startsWith(QStringLiteral("OK|2026 / 03|100,00|VS1|10.3.2026|Plátce jedna|"))) << rows.at(0).toStdString();
        EXPECT_TRUE(rows.at(0).endsWith(QStringLiteral(" [x]")));
        EXPECT_FALSE(rows.at(0).contains(QStringLiteral("|?")));
        // Two candidates: the row stays unticked and holds "?" in its last column until one of
        // them is chosen.
        EXPECT_EQ(rows.at(1), QStringLiteral("Více předpisů|2026 / 03|50,00|T77|12.3.2026|Plátce dva|?"));
        EXPECT_TRUE(w->cmdSave()->isEnabled());
        EXPECT_FALSE(w->pbStatus()->isVisible());

        // Registered before the double click, as the picker opens and closes while the signal is
        // being emitted.
        systemdbtest::WhenModal<frmPrijatePlatbyImportPohodaPr>([&](frmPrijatePlatbyImportPohodaPr* picker) {
            EXPECT_EQ(picker->lvwPredpisy()->topLevelItemCount(), 2);
            // Zero stands for nothing chosen yet, and OK stays disabled as long as that holds.
            EXPECT_EQ(picker->PredpisID(), 0);
            EXPECT_FALSE(picker->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
            picker->setPredpisID(vice.second);
            EXPECT_EQ(picker->PredpisID(), vice.second);
            picker->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        QTreeWidgetItem* second = w->lvwPlatby()->topLevelItem(1);
        // The signal's receivers run before emit returns, so the checks below already see the row
        // as the picker left it.
        emit w->lvwPlatby()->itemDoubleClicked(second, 0);
        EXPECT_EQ(second->text(0), QStringLiteral("OK"));
        // A period is stored as six digits and shown split: 202603 becomes "2026 / 03". It now
        // comes from the chosen prescription.
        EXPECT_EQ(second->text(1), obdobiVice.left(4) + QStringLiteral(" / ") + obdobiVice.right(2));
        EXPECT_EQ(second->checkState(0), Qt::Checked);
        EXPECT_NE(second->text(6), QStringLiteral("?"));

        // The answer has to be waiting before the click, because the question is put and answered
        // while click() runs.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdSave()->click();
    });
    QAction* entry = list->findChild<QAction*>(QStringLiteral("POHODAIMPORT"));
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(shownWindow);
    // The whole run may show this one question and nothing else.
    EXPECT_EQ(kvrtest::shownTexts(), QStringList {QStringLiteral("Zapsat označené platby do evidence přijatých plateb ?")});

    // PohodaUhrada keeps the ID of the payment's row in the accounting file, which is how the
    // stored payment is found again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE PohodaUhrada=501")).toInt(), predpisOK);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE PohodaUhrada=502")).toInt(), vice.second);
    // Exactly one link row: a payment without its link, or with a doubled one, fails here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis=? AND Platba IN "
                                    "(SELECT ID FROM PrijatePlatby WHERE PohodaUhrada=502)"), {vice.second}).toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID=?"), {predpisOK}).toDouble(), dueOK - 100);
    const QString last = scalar(QStringLiteral("SELECT RowGUID FROM PrijatePlatby WHERE PohodaUhrada=502")).toString();
    EXPECT_EQ(list->CurrentValue(QStringLiteral("RowGUID")).toString(), last);
    // A living import window counts as one member, as the next test shows, so zero means the
    // window has given the data file up.
    EXPECT_EQ(agenda->PohodaData().MembersCount(), 0);
}

// The window is opened with show() rather than from the list, so it does not block and the test
// can press its buttons directly.
TEST_F(PohodaImportWindow, NoToTheQuestionWritesNothingAndCloseGivesTwo)
{
    TwoPayments();
    frmPrijatePlatbyImportPohoda w(*agenda);
    EXPECT_EQ(agenda->PohodaData().MembersCount(), 1);
    w.show();
    w.cmdImport()->click();
    kvrtest::prompt().answer(prompt::Answer::No);
    w.cmdSave()->click();
    // A refused write keeps the window open, and CloseStyle is 2 already at this point, before the
    // close button is pressed.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.CloseStyle(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PohodaUhrada Is Not Null")).toInt(), 0);
    // Reading again lists the same payments once.
    w.cmdImport()->click();
    // A second reading replaces the rows; if it appended them there would be 4.
    EXPECT_EQ(w.lvwPlatby()->topLevelItemCount(), 2);
    w.cmdClose()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.CloseStyle(), 2);
    // Nothing was written, so there is no payment for a list to stand on.
    EXPECT_TRUE(w.LastRecord().isEmpty());
}

TEST_F(PohodaImportWindow, AReadingWithoutNewPaymentsLeavesWritingDisabled)
{
    frmPrijatePlatbyImportPohoda w(*agenda);
    w.show();
    w.cmdImport()->click();
    EXPECT_EQ(w.lvwPlatby()->topLevelItemCount(), 0);
    EXPECT_FALSE(w.cmdSave()->isEnabled());
    EXPECT_TRUE(kvrtest::shownTexts().isEmpty());
}

// A file that is no database at all: one refusal in Czech naming it, no engine words before it.
// A file without the tables the payments are read from is told as the window loads, and the
// window is not shown; a sound one is.
TEST_F(PohodaImportWindow, AFileWithoutThePaymentsTablesIsToldAsTheWindowLoadsAndRefusesIt)
{
    {
        // The first window lives only in this block and is gone before the table is dropped. With
        // a sound file its construction says nothing.
        const frmPrijatePlatbyImportPohoda w(*agenda);
        EXPECT_FALSE(w.Odmitnut());
        EXPECT_TRUE(kvrtest::shownTexts().isEmpty()) << kvrtest::shownTexts().join(QStringLiteral(" | ")).toStdString();
    }
    // The agenda's side of the file is closed before the drop and this connection after it, so the
    // next window meets a file without FA.
    agenda->PohodaData().CloseMe();
    Pohoda(QStringLiteral("DROP TABLE FA;"));
    pohoda->CloseConnection();
    const frmPrijatePlatbyImportPohoda w(*agenda);
    // The refusal is known from the constructor alone; show() is not called here.
    EXPECT_TRUE(w.Odmitnut());
    const QStringList shown = kvrtest::shownTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Soubor účetnictví POHODA %1 je poškozen nebo to není databáze POHODA (chybí "
                                                 "v něm úhrady či faktury)")
                                      .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Pohoda.mdb"))))))
        << shown[0].toStdString();
}

TEST_F(PohodaImportWindow, AFileThatIsNoDatabaseIsRefusedOnceInCzech)
{
    // This connection lets go of the file before it is overwritten.
    pohoda->CloseConnection();
    QFile file(dir.filePath(QStringLiteral("Pohoda.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Opening with Truncate has emptied the file, so these 8192 equal bytes are all it holds.
    file.write(QByteArray(8192, 'x'));
    file.close();
    frmPrijatePlatbyImportPohoda w(*agenda);
    EXPECT_TRUE(w.Odmitnut());
    // Showing the refused window and pressing import must add neither a row nor a second message;
    // the count below covers all three steps.
    w.show();
    w.cmdImport()->click();
    EXPECT_EQ(w.lvwPlatby()->topLevelItemCount(), 0);
    const QStringList shown = kvrtest::shownTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Soubor účetnictví POHODA %1 je poškozen")
                                      .arg(QDir::toNativeSeparators(file.fileName()))))
        << shown[0].toStdString();
}

// A payment without an amount lies greyed in the list: a click does not tick it, and the
// write that follows stores only the other.
TEST_F(PohodaImportWindow, APaymentWithoutAnAmountCannotBeTicked)
{
    TwoPayments();
    Pohoda(QStringLiteral("UPDATE Uhrady SET KcU = Null WHERE ID = 501;"));
    frmPrijatePlatbyImportPohoda w(*agenda);
    w.show();
    w.cmdImport()->click();
    // The row is looked up by its variable symbol in column 3, so the test does not depend on
    // where an unfit payment is listed.
    QTreeWidgetItem* unfit = nullptr;
    for (int i = 0; i < w.lvwPlatby()->topLevelItemCount(); ++i)
        if (w.lvwPlatby()->topLevelItem(i)->text(3) == QStringLiteral("VS1"))
            unfit = w.lvwPlatby()->topLevelItem(i);
    ASSERT_TRUE(unfit);
    EXPECT_EQ(unfit->text(0), QStringLiteral("Chybná částka"));
    EXPECT_FALSE(unfit->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(unfit->flags() & Qt::ItemIsEnabled);
    const QRect box = w.lvwPlatby()->visualItemRect(unfit);
    // A real mouse click is needed, since item flags hold back only the user: setCheckState from
    // code would tick the row regardless. visualItemRect is in viewport coordinates, so the click
    // goes to the viewport.
    QTest::mouseClick(w.lvwPlatby()->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    EXPECT_EQ(unfit->checkState(0), Qt::Unchecked);
}

// Each payment written is told on its own; the open archive reads its rows once for them all,
// when the writing is over.
TEST_F(PohodaImportWindow, AnOpenArchiveReadsOnceAfterAnImportOfManyPayments)
{
    TwoPayments();
    // A second payment of invoice 1. Payments 501 and 503 can then be written at once, while 502
    // still waits for a choice, hence the lower bound of two below.
    Pohoda(QStringLiteral("INSERT INTO Uhrady (ID, DatumU, RelAgH, RelIDH, RelAgU, VarSymH, CisloU, KcU) VALUES "
                          "(503, #03/11/2026#, 18, 1, 27, 'VS1', 'BV-503', 1);"));
    window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    // The spy is attached after the archive has opened, so its first filling is not counted.
    QSignalSpy reads(archiv->Grid()->model(), &QAbstractItemModel::modelReset);
    int told = 0;
    agenda->Zmeny().Sleduj(enmZmena::Platba, archiv, [&](qint32, qint32) { ++told; });
    frmPrijatePlatbyImportPohoda w(*agenda);
    w.show();
    w.cmdImport()->click();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w.cmdSave()->click();
    const int written = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PohodaUhrada Is Not Null")).toInt();
    ASSERT_GE(written, 2);
    EXPECT_EQ(told, written);
    // The notices have arrived, but the reading they ask for waits for the event loop: none before
    // processEvents, one after it, however many payments were written.
    EXPECT_EQ(reads.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reads.count(), 1);
    EXPECT_EQ(archiv->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(archiv->rsADO()->RecordCount()));
}

TEST_F(PohodaImportWindow, APaymentWithOneCandidateOffersNoChoice)
{
    TwoPayments();
    frmPrijatePlatbyImportPohoda w(*agenda);
    w.show();
    w.cmdImport()->click();
    QTreeWidgetItem* first = w.lvwPlatby()->topLevelItem(0);
    ASSERT_TRUE(first);
    // No picker comes up: a modal one would block here.
    emit w.lvwPlatby()->itemDoubleClicked(first, 0);
    // The method is called directly as well, so the row is tried both through the signal and
    // without it.
    w.VyberPredpis(first);
    EXPECT_EQ(first->text(0), QStringLiteral("OK"));
}

} // namespace

namespace {

// Starts every other action from inside a running reading. A nested reading would raise InitStatus
// again and make readings 2, a write would show its question, and a close would hide the window.
TEST_F(PohodaImportWindow, NothingElseStartsWhileAReadingRuns)
{
    TwoPayments();
    frmPrijatePlatbyImportPohoda w(*agenda);
    w.show();
    int readings = 0;
    int tries = 0;
    w.Uhrady().InitStatus.Connect([&](int) { ++readings; });
    // What a clerk's clicks would do while the window lets messages run mid-reading.
    w.Uhrady().NewRecord.Connect([&](const cPohodaUhrady::ItemPtr&) {
        // Only the first record makes the attempts; the following ones pass through so the reading
        // can finish.
        if (tries++ > 0)
            return;
        EXPECT_TRUE(w.Reading());
        EXPECT_FALSE(w.cmdImport()->isEnabled());
        EXPECT_FALSE(w.cmdSave()->isEnabled());
        EXPECT_FALSE(w.cmdClose()->isEnabled());
        // The methods are called directly because the disabled buttons would swallow a click, and
        // the methods have to refuse by themselves.
        w.NactiPlatby();
        w.ZapisPlatby();
        w.reject();
        w.close();
    });
    w.cmdImport()->click();
    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Reading());
    EXPECT_TRUE(kvrtest::shownTexts().isEmpty());
    // The reading that was disturbed still ends complete, with both payments listed once.
    EXPECT_EQ(w.lvwPlatby()->topLevelItemCount(), 2);
    EXPECT_TRUE(w.cmdSave()->isEnabled());
}

} // namespace
