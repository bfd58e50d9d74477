/*
 * Drives the DOUBLE export window against a folder of code books and documents that SetUp writes
 * for each fixture test. SetUp links it to the agenda through registry values and agenda settings,
 * and Open then builds the window on the agenda's data connection. The tests make choices, click
 * Export and compare the prompts, the prescriptions and the row count of POH1. That table starts
 * with one row, so a count of 1 means that nothing was exported.
 */
#include "KVR/testsupport/PersonRegisterFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/exchange/modDouble.h"
#include "KVR/rent/cDoubleOsnova.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucDateBox.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/DoubleFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QMenu>
#include <QPushButton>

namespace {

// The sample agenda linked to a stand-in DOUBLE folder in Kamenický, its company this year's.
class DoubleExportWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modDouble::RegisterWindows();
        // The archive opens on all its rows, without its start dialog.
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        folder_ = kvrtest::path(QStringLiteral("DOUBLE"));
        // The year comes from the clock and has to agree in three places: the folder written,
        // DOUBLEACTIVE and the name of the company setting. In 2027 that setting is DOUBLE2027.
        const int year = QDate::currentDate().year();
        QString error;
        ASSERT_TRUE(kvrfixtures::WriteDoubleFolder(folder_, 1, year, &error)) << error.toStdString();
        registry::Store::instance().setString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), folder_);
        // Borrowed from the agenda, which belongs to the window; valid until TearDown.
        settings_ = window->Agenda()->DataProperties();
        ASSERT_TRUE(settings_);
        settings_->setValue(QStringLiteral("DOUBLEJOIN"), 1);
        settings_->setValue(QStringLiteral("DOUBLECODEPAGE"), 1);
        settings_->setValue(QStringLiteral("DOUBLEACTIVE"), year);
        // F1 is the subfolder of the company, the same one in which Rows looks for the tables.
        settings_->setValue(QStringLiteral("DOUBLE%1").arg(year), QStringLiteral("F1|Správa"));
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // The registry outlives the test, so the names are taken out for the next one.
        for (const cCommandName name : {cmd::frmNajemnePredpisNew, cmd::frmPredpisyArchiv, cmd::frmPredpisyArchivSipo, cmd::frmPredpisyArchivUpominky,
                                 cmd::frmPredpisyArchivUpominkyList, cmd::frmPredpisyExportDouble})
            cCommandRegistry::instance().Unregister(name);
    }

    // Builds the window without going through the archive and does not show it. The main window is
    // its parent, but the caller owns it: as a local of the test it is deleted before TearDown
    // ends the main window.
    std::unique_ptr<frmPredpisyExportDouble> Open()
    {
        auto dialog = std::make_unique<frmPredpisyExportDouble>(*window->Agenda(), window.get());
        dialog->setConnection(window->Agenda()->DataDBConnection());
        return dialog;
    }

    // Opens the table anew on each call, so it counts what has reached the disk: Rows("POH1")
    // reads F1/POH1.DBF in the DOUBLE folder.
    int Rows(const char* table) const
    {
        dbf::DbfTable t;
        EXPECT_TRUE(t.open(folder_ + QStringLiteral("/F1/") + QString::fromLatin1(table) + QStringLiteral(".DBF")));
        return t.recordCount();
    }

    QString folder_;
    cPropertyFields* settings_ = nullptr;
};

// Goes the clerk's way, from the menu through the archive's button, while the other tests build
// the window directly.
TEST_F(DoubleExportWindow, TheArchiveOpensItWithTheCodeBooksOfDouble)
{
    window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    ASSERT_TRUE(archiv->ToolButton(QStringLiteral("DOUBLE"))->isVisible());
    bool shown = false;
    // Set up before the button is triggered, because trigger returns only after the modal window
    // is closed.
    systemdbtest::WhenModal<frmPredpisyExportDouble>([&](frmPredpisyExportDouble* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export předpisů"));
        EXPECT_GT(dialog->cboObdobi()->count(), 0);
        EXPECT_TRUE(dialog->chkOnlyNew()->isChecked());
        ASSERT_EQ(dialog->cboDruhDokladu()->count(), 2);
        EXPECT_EQ(dialog->cboDruhDokladu()->currentText(), QStringLiteral("FV Předpisy nájemného (311000/602000)"));
        EXPECT_EQ(dialog->cboDruhDokladu()->itemText(1), QStringLiteral("FW Nájemné nebytových prostor (311100/602100)"));
        EXPECT_EQ(dialog->cboStredisko()->itemText(1), QStringLiteral("20  Obchody Židenice"));
        // No centre is chosen at first, yet the price group already stands on its first entry.
        EXPECT_EQ(dialog->cboStredisko()->currentIndex(), -1);
        EXPECT_EQ(dialog->cboCenovaSkupina()->currentText(), QStringLiteral("1 Byty"));
        dialog->cmdClose()->click();
    });
    archiv->ToolButton(QStringLiteral("DOUBLE"))->trigger();
    EXPECT_TRUE(shown);
    // Code books that load well are not commented on; the test of the damaged ones expects a
    // message.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(DoubleExportWindow, APeriodSetsTheDatesByTheDueDayOfTheDataFile)
{
    // Day 15 gives the 15th of the period's month. Day 0 gives the last day, 31 December. Day 31
    // in April, which has 30 days, runs over into 1 May.
    const struct {
        int splatnost;
        const char* obdobi;
        QDate vystaveno;
        QDate splatno;
    } cases[] = {
        {15, "202512", QDate(2025, 12, 1), QDate(2025, 12, 15)},
        {0, "202512", QDate(2025, 12, 1), QDate(2025, 12, 31)},
        {31, "202504", QDate(2025, 4, 1), QDate(2025, 5, 1)},
    };
    auto dialog = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.splatnost);
        // Has to come before the period is chosen, because choosing it is what works out the
        // dates.
        settings_->setValue(QStringLiteral("PredpisySplatnost"), c.splatnost);
        // The period is added by hand, so the case does not depend on which periods the sample
        // has. Its data is the number, such as 202512.
        dialog->cboObdobi()->addItem(QStringLiteral("x"), QString::fromLatin1(c.obdobi).toInt());
        // Selecting the entry just added changes the index, and that sets the three dates.
        dialog->cboObdobi()->setCurrentIndex(dialog->cboObdobi()->count() - 1);
        EXPECT_EQ(dialog->txtVystaveno()->Value().toDate(), c.vystaveno);
        EXPECT_EQ(dialog->txtPlneni()->Value().toDate(), c.vystaveno);
        EXPECT_EQ(dialog->txtSplatno()->Value().toDate(), c.splatno);
    }
}

TEST_F(DoubleExportWindow, TheCentreChoosesItsPriceGroupAndItsPopupClearsIt)
{
    auto dialog = Open();
    // Shown because the test asks whether the popup is visible and needs real screen positions.
    dialog->show();
    QComboBox* stredisko = dialog->cboStredisko();
    const QPoint at = stredisko->rect().center();
    QContextMenuEvent none(QContextMenuEvent::Mouse, at, stredisko->mapToGlobal(at));
    QApplication::sendEvent(stredisko, &none);
    EXPECT_FALSE(dialog->mnuStredisko()->isVisible());   // no centre chosen: no menu

    stredisko->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit stredisko->activated(1);
    EXPECT_EQ(dialog->cboCenovaSkupina()->currentText(), QStringLiteral("2 Nebytové prostory"));
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, stredisko->mapToGlobal(at));
    QApplication::sendEvent(stredisko, &right);
    ASSERT_TRUE(dialog->mnuStredisko()->isVisible());
    QAction* clear = dialog->mnuStredisko()->findChild<QAction*>(QStringLiteral("mnuStrediskoClear"));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->text(), QStringLiteral("Zrušit výběr"));
    // Triggering the action from code does not close the popup as a click would; the next line
    // hides it.
    clear->trigger();
    dialog->mnuStredisko()->hide();
    EXPECT_EQ(stredisko->currentIndex(), -1);
    // Clearing the centre does not touch the price group it had chosen.
    EXPECT_EQ(dialog->cboCenovaSkupina()->currentText(), QStringLiteral("2 Nebytové prostory"));
}

// Three clicks on Export, each getting one step further: no document kind, no price group, then
// everything chosen and No to the question.
TEST_F(DoubleExportWindow, AMissingDocumentKindOrPriceGroupStopsTheExport)
{
    auto dialog = Open();
    ASSERT_GT(dialog->cboObdobi()->count(), 0);
    dialog->cboDruhDokladu()->setCurrentIndex(-1);
    dialog->cmdExport()->click();
    dialog->cboDruhDokladu()->setCurrentIndex(0);
    dialog->cboCenovaSkupina()->setCurrentIndex(-1);
    dialog->cmdExport()->click();
    // Queued only now, as the first two clicks end in a message before any question is asked.
    kvrtest::prompt().answer(prompt::Answer::No);
    dialog->cboCenovaSkupina()->setCurrentIndex(0);
    dialog->cmdExport()->click();
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{QStringLiteral("Musíte zvolit druh dokladu !"), QStringLiteral("Musíte zvolit cenovou skupinu !")}));
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("\n\nExportovat předpisy plateb do účetnictví ?")));
    // Still the single row from the start: neither the refused clicks nor the No wrote anything.
    EXPECT_EQ(Rows("POH1"), 1);
}

TEST_F(DoubleExportWindow, ExportWritesThePeriodAndLeavesItOffTheListOfNewOnes)
{
    auto dialog = Open();
    ASSERT_GT(dialog->cboObdobi()->count(), 0);
    const QString obdobi = QString::number(dialog->cboObdobi()->currentData().toInt());
    // Counts what the export should take: prescriptions of the chosen period with TypPredpisu 1
    // that are not marked as exported.
    const int pocet = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi = ? AND TypPredpisu = 1 AND Export = False"),
                             {obdobi}).toInt();
    ASSERT_GT(pocet, 0);
    const int periods = dialog->cboObdobi()->count();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog->cmdExport()->click();

    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 2);
    // The sample's items have no account: DOUBLE would get them with an empty credit account.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Tyto položky předpisů období %1 nemají účet a do účetnictví půjdou s prázdným "
                                                   "účtem Dal:\n")
                                        .arg(obdobi.mid(4) + u'/' + obdobi.left(4))))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("(pole „Účet DOUBLE:“); předpisy už vytvořené jej dostanou až při novém vytvoření.\n\n"
                                                 "Exportovat předpisy plateb do účetnictví ?")));
    EXPECT_EQ(texts[1], QStringLiteral("Export předpisů plateb dokončen !"));
    // One new row for each prescription on top of the one already there: 40 prescriptions would
    // give 41.
    EXPECT_EQ(Rows("POH1"), 1 + pocet);
    // Each exported prescription is given its Double_Doklad, and no other row of the period has
    // one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi = ? AND Double_Doklad Is Not Null"), {obdobi}).toInt(),
              pocet);
    // With only new ones listed, the finished period drops out and another one becomes current.
    EXPECT_EQ(dialog->cboObdobi()->count(), periods - 1);
    EXPECT_NE(QString::number(dialog->cboObdobi()->currentData().toInt()), obdobi);

    // With the tick removed the exported period is listed again, so the count is back at its old
    // value.
    dialog->chkOnlyNew()->setChecked(false);
    EXPECT_EQ(dialog->cboObdobi()->count(), periods);
}

// The missing date is noticed only after the clerk has said Yes: the first text is the question,
// the second the error.
TEST_F(DoubleExportWindow, ADateThatIsNoDateIsReportedAndNothingIsExported)
{
    auto dialog = Open();
    dialog->txtSplatno()->setText(QString());
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog->cmdExport()->click();
    ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("(KVR.frmPredpisyExportDouble.cmdExport_Click, chyba ")));
    // The error comes before the first row is written.
    EXPECT_EQ(Rows("POH1"), 1);
}

// The choices are kept in the registry by their codes, not by their position in the list.
TEST_F(DoubleExportWindow, TheLastChoicesAreRememberedAndACentreThatIsGoneLeavesNone)
{
    auto& store = registry::Store::instance();
    // Written before Open, because the window reads them as it loads.
    store.setString(registry::configKey(), QStringLiteral("PredpisyExportDruhDokladu"), QStringLiteral("FW"));
    store.setString(registry::configKey(), QStringLiteral("PredpisyExportStrediskoDouble"), QStringLiteral("300"));
    auto dialog = Open();
    EXPECT_EQ(dialog->cboDruhDokladu()->currentText().left(2), QStringLiteral("FW"));
    EXPECT_EQ(dialog->cboStredisko()->currentText(), QStringLiteral("300 Garáže Líšeň"));
    // The price group follows the remembered centre without anyone choosing it.
    EXPECT_EQ(dialog->cboCenovaSkupina()->currentText(), QStringLiteral("3 Garáže"));

    // Leaving the lists stores the codes chosen.
    dialog->cboStredisko()->setCurrentIndex(0);
    QFocusEvent out(QEvent::FocusOut);
    // The codes are stored when a list loses the focus. The window is not shown and never had it,
    // so the event is sent directly.
    QApplication::sendEvent(dialog->cboStredisko(), &out);
    dialog->cboDruhDokladu()->setCurrentIndex(0);
    QApplication::sendEvent(dialog->cboDruhDokladu(), &out);
    EXPECT_EQ(store.getString(registry::configKey(), QStringLiteral("PredpisyExportStrediskoDouble"), QString()), QStringLiteral("1"));
    EXPECT_EQ(store.getString(registry::configKey(), QStringLiteral("PredpisyExportDruhDokladu"), QString()), QStringLiteral("FV"));

    // No centre has this code, so none is selected and the price group falls back to the first
    // entry.
    store.setString(registry::configKey(), QStringLiteral("PredpisyExportStrediskoDouble"), QStringLiteral("999"));
    auto again = Open();
    EXPECT_EQ(again->cboStredisko()->currentIndex(), -1);
    EXPECT_EQ(again->cboCenovaSkupina()->currentText(), QStringLiteral("1 Byty"));
}

// The cases expect the text before the first space, even if it has seven characters. A text
// without a space is cut after six, a shorter one stays whole, and a leading space gives an empty
// code.
TEST(KodDouble, TheAccountCodeOfAChartEntry)
{
    const std::pair<const char*, const char*> cases[] = {
        {"311000 Odběratelé", "311000"}, {"3110001 Odběratelé", "3110001"}, {"ABCDEFGH", "ABCDEF"},
        {"ABC", "ABC"}, {" 311000", ""}, {"", ""},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(cDoubleOsnova::KodDouble(QString::fromUtf8(text)), QString::fromUtf8(code)) << text;
}

} // namespace

// A damaged code book of DOUBLE (a cut file, an empty one) leaves its list empty: the window says
// why when it opens, not only the log.
TEST_F(DoubleExportWindow, ADamagedCodeBookIsToldWhenTheWindowOpens)
{
    const QString doklady = folder_ + QStringLiteral("/F1/DOKLADY.DBF");
    QFile file(doklady);
    // Opened for reading and writing because WriteOnly alone would empty the file, and half of
    // nothing would no longer be a cut file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    QFile osnova(folder_ + QStringLiteral("/F1/OSNOVA.DBF"));
    // Truncate leaves a file of zero bytes, the second kind of damage.
    ASSERT_TRUE(osnova.open(QIODevice::WriteOnly | QIODevice::Truncate));
    osnova.close();
    // Only the prompts that Open causes are to be counted.
    kvrtest::prompt().clear();
    const auto dialog = Open();
    EXPECT_EQ(dialog->cboDruhDokladu()->count(), 0);
    // Two files are damaged, but the clerk gets a single prompt, and it begins with DOKLADY.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    const QString said = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(said.startsWith(QStringLiteral("Číselník DOKLADY programu DOUBLE (soubor %1) nelze načíst: Soubor DOKLADY.DBF "
                                               "je poškozen").arg(doklady)))
        << said.toStdString();
    // The lists the other code books fill stay.
    EXPECT_GT(dialog->cboStredisko()->count(), 0);
}
