// The program's main windows on the sample agenda, on a screen of 1024×768 (the test program runs
// on such a screen): no text cut, no window outside the screen or the main window's work area.
#include "KVR/app/AllWindows.h"
#include "KVR/app/AppSetup.h"
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/frmMain.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/TextRoom.h"
#include "tools/samplegen/lib/SampleAgenda.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers every box with its default and keeps what it was asked.
class ScreenPrompt : public prompt::IPrompt {
public:
    prompt::Answer msgBox(const QString& text, prompt::Buttons, prompt::Icon, const QString&, int) override
    {
        Texts << text;
        return prompt::Answer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString& value) override { return value; }
    QString openFileName(const prompt::FileDialog&) override { return {}; }
    QString saveFileName(const prompt::FileDialog&) override { return {}; }
    QStringList Texts;
};

class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
        AppSetup::SetUp();
        prompt::setService(nullptr);
        AllWindows::Register();
        const QString path = kvrtest::path(QStringLiteral("Ukazka.mdb"));
        QString error;
        ASSERT_TRUE(samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) << error.toStdString();
        registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
        main = std::make_unique<frmMain>();
        ASSERT_TRUE(main->Load());
        ASSERT_NE(main->Agenda(), nullptr);
        main->Show();
        QTest::qWait(50);
    }

    void TearDown() override
    {
        main.reset();
        prompt::setService(nullptr);
    }

    // What a clerk could not read on the window, one line each.
    static QStringList faults(const QWidget& window, const QString& name)
    {
        QStringList found;
        for (const fit::CutText& cut : fit::CutTextCheck::Texts(window))
            found << QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6")
                         .arg(name, cut.Kind, cut.Widget, cut.Text).arg(cut.Need).arg(cut.Have);
        if (fit::CutTextCheck::Outside(window))
            found << name + QStringLiteral(": outside the screen or the work area");
        return found;
    }

    // The columns of the window's lists that run past the list's right edge: the clerk scrolls
    // to read an amount beside the others.
    static QStringList columnsOutOfSight(const QWidget& window, const QString& name)
    {
        QStringList found;
        for (const QTreeView* view : window.findChildren<QTreeView*>()) {
            const QHeaderView* header = view->header();
            if (!view->isVisible() || view->isHeaderHidden() || view->horizontalScrollBar()->value() != 0)
                continue;
            // A list wider than the window that holds it is cut by the window.
            if (const int shown = view->visibleRegion().boundingRect().width(); shown < view->width())
                found << QStringLiteral("%1: %2 shows %3 of its %4 px").arg(name, view->objectName()).arg(shown).arg(view->width());
            for (int column = 0; column < header->count(); ++column) {
                const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
                if (!header->isSectionHidden(column) && header->sectionSize(column) > 0 && right > view->viewport()->width())
                    found << QStringLiteral("%1: %2 column \"%3\" ends at %4 px, the list shows %5")
                                 .arg(name, view->objectName(), view->model()->headerData(column, Qt::Horizontal).toString())
                                 .arg(right).arg(view->viewport()->width());
            }
        }
        return found;
    }

    // Runs the command, looks at the child windows it opened and closes them.
    QStringList open(const QString& what, const std::function<void()>& command)
    {
        const auto before = main->MdiArea()->subWindowList();
        command();
        QTest::qWait(30);
        QStringList found;
        for (QMdiSubWindow* sub : main->MdiArea()->subWindowList()) {
            if (before.contains(sub))
                continue;
            found += faults(*sub, what);
            sub->close();
            QTest::qWait(10);
        }
        return found;
    }

    std::unique_ptr<frmMain> main;
};

TEST_F(ScreenFit, TheScreenIsTheSmallOneTheProgramMustFit)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

TEST_F(ScreenFit, TheMainWindowAndItsListsShowEverything)
{
    QStringList found = faults(*main, QStringLiteral("frmMain"));
    for (const MenuItemDef& item : MainMenuItems())
        if ((item.Open == enmMenuOpen::Single || item.Open == enmMenuOpen::Child) && !item.Window.IsEmpty())
            found += open(item.Name, [&] { main->RunMenuCommand(item.Name); });
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(ScreenFit, TheCardsOfABuildingAFlatAndASpaceShowEverything)
{
    const auto db = main->Agenda()->DAODataDB();
    QStringList found;
    for (int type : {1, 2, 3}) {
        const auto rs = db->OpenRecordset(
            QStringLiteral("SELECT ID, Caption FROM Pasporty WHERE PasportType = %1 ORDER BY ID").arg(type), 4);
        ASSERT_TRUE(rs && !rs->isEOF());
        const qint32 id = rs->value(0).toInt();
        const QString caption = rs->value(1).toString();
        found += open(caption, [&] {
            type == 1   ? modPasportKarty::OtevriPasportDomu(*main, id, caption)
            : type == 2 ? modPasportKarty::OtevriPasportBytu(*main, id, caption, 0)
                        : modPasportKarty::OtevriPasportProstoru(*main, id, caption, 0);
        });
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The dialogs the lists open, with rows of the sample's amounts and a payment of a year's rent:
// the money columns show their values whole.
TEST_F(ScreenFit, TheDialogsWithMoneyColumnsShowTheirRowsWhole)
{
    const auto asked = std::make_shared<ScreenPrompt>();
    prompt::setService(asked);
    const auto db = main->Agenda()->DAODataDB();
    const auto scalar = [&](const QString& sql) {
        const auto rs = db->OpenRecordset(sql, 4);
        return rs && !rs->isEOF() ? rs->value(0) : QVariant();
    };
    QStringList found;
    const auto look = [&](const QString& name, QWidget& window) {
        QTest::qWait(30);
        found += faults(window, name) + columnsOutOfSight(window, name);
    };

    // The payment card of a payer with prescriptions to pay, a year's payment split over them.
    main->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(*main);
    ASSERT_TRUE(platby);
    platby->HotKeyF5();
    auto* card = qobject_cast<frmPrijatePlatbyDlg*>(main->MultiForms().Item(QStringLiteral("IncomCashNew")));
    ASSERT_TRUE(card);
    card->txtVS()->setText(scalar(QStringLiteral("SELECT TOP 1 VS FROM Predpisy WHERE VS Is Not Null GROUP BY VS "
                                                 "ORDER BY Count(*) DESC, VS")).toString());
    emit card->txtVS()->AfterUpdate();
    card->txtCastka()->setText(QStringLiteral("114 158,00"));
    emit card->txtCastka()->AfterUpdate();
    card->tsPlatba()->setCurrentIndex(1);
    card->chkMultiPay()->setChecked(true);
    QTreeWidget* predpisy = card->lvwPredpisy();
    ASSERT_GE(predpisy->topLevelItemCount(), 2);
    for (int i = 0; i < predpisy->topLevelItemCount(); ++i)
        predpisy->topLevelItem(i)->setCheckState(0, Qt::Checked);
    look(QStringLiteral("frmPrijatePlatbyDlg"), *card);
    main->MdiArea()->closeAllSubWindows();

    // The matching window on a payment with its candidates.
    main->RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
    auto* prirazeni = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(*main);
    ASSERT_TRUE(prirazeni);
    const auto rows = prirazeni->lvwPlatby()->findItems(QString::fromUtf8("více předpisů"), Qt::MatchExactly, 4);
    ASSERT_FALSE(rows.isEmpty());
    prirazeni->lvwPlatby()->setCurrentItem(rows.front());
    emit prirazeni->lvwPlatby()->itemClicked(rows.front(), 0);
    ASSERT_GT(prirazeni->lvwPredpisy()->topLevelItemCount(), 0);
    // The payments and their candidates fill the workspace side by side: the columns after the
    // state and the symbol lie beyond, where the list scrolls.
    QTest::qWait(30);
    found += faults(*prirazeni, QStringLiteral("frmPrirazeniPlatebPredpisy"));
    // The unit gives way to the amounts, yet the room they leave holds it whole.
    QTreeWidget* kandidati = prirazeni->lvwPredpisy();
    for (int i = 0; i < kandidati->topLevelItemCount(); ++i) {
        const QModelIndex cell = kandidati->model()->index(i, 0);
        if (kandidati->visualRect(cell).width() < fit::TextRoom::CellNeed(*kandidati, cell))
            found << QStringLiteral("frmPrirazeniPlatebPredpisy: unit \"%1\" cut").arg(cell.data().toString());
    }
    main->MdiArea()->closeAllSubWindows();

    // The reminders wizard at its list of reminders, and the list of the runs.
    // The archive opens on its whole content, without asking for a selection.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    main->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*main);
    ASSERT_TRUE(archiv);
    {
        frmPredpisyArchivUpominky wizard(*main, *main->Agenda(), main.get());
        wizard.setPasportyDomy(archiv->PasportyDomy());
        wizard.show();
        wizard.optNeuhrazene(2)->setChecked(true);
        wizard.cmdNext()->click();
        wizard.optPenale(2)->setChecked(true);
        wizard.cmdNext()->click();
        ASSERT_GT(wizard.lvwUpominky()->topLevelItemCount(), 0);
        look(QStringLiteral("frmPredpisyArchivUpominky"), wizard);
    }
    {
        frmPredpisyArchivUpominkyList runs(*main->Agenda(), main.get());
        runs.show();
        ASSERT_GT(runs.lstPrehled()->count(), 0);
        runs.lstPrehled()->setCurrentRow(0);
        QTest::qWait(30);
        ASSERT_GT(runs.lvwUpominky()->topLevelItemCount(), 0);
        look(QStringLiteral("frmPredpisyArchivUpominkyList"), runs);
    }
    main->MdiArea()->closeAllSubWindows();

    // The card of a device with its inspections and their protocols.
    main->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeZarizeni"));
    auto* revize = qobject_cast<frmRevize*>(main->ActiveChild());
    ASSERT_TRUE(revize);
    revize->EditRecord(scalar(QStringLiteral("SELECT TOP 1 Revize FROM RevizePolozky GROUP BY Revize ORDER BY Count(*) DESC")).toInt());
    auto* zarizeni = qobject_cast<frmRevizeDlg*>(main->ActiveChild());
    ASSERT_TRUE(zarizeni);
    zarizeni->tsRevize()->setCurrentIndex(1);
    ASSERT_GT(zarizeni->lvRevize()->topLevelItemCount(), 0);
    look(QStringLiteral("frmRevizeDlg"), *zarizeni);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    // Only the wizard's word that it has read the prescriptions.
    EXPECT_EQ(asked->Texts, QStringList{QStringLiteral("Načtení dokončeno")});
}

} // namespace
