// The program's main windows on the sample agenda, on a screen of 1024×768 (the test program runs
// on such a screen): no text cut, no window outside the screen or the main window's work area.
#include "KVR/app/AllWindows.h"
#include "KVR/app/AppSetup.h"
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/frmMain.h"
#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/TextRoom.h"
#include "tools/cutcheck/lib/MoneyDialogs.h"
#include "tools/samplegen/lib/SampleAgenda.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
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

// The inspections' alert shows each group's devices with the house and unit whole where the
// workspace has room: on a screen of 1440×900 through the supplier, on the screen of 1024 pixels
// either so or with every column whole, the list scrolling sideways; nothing cut either way.
TEST_F(ScreenFit, TheInspectionsAlertShowsTheHouseAndUnitWhole)
{
    const int dumJednotka = 1;
    const int dodavatel = 6;
    for (const QSize screen : {QSize(1024, 768), QSize(1440, 900)}) {
        SCOPED_TRACE(screen.width());
        if (screen.width() > 1024) {
            // The main window as a screen of that size shows it.
            main->showNormal();
            main->setGeometry(QRect(QPoint(0, 0), screen));
            QTest::qWait(30);
        }
        main->RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
        auto* alert = qobject_cast<frmRevizeAlert*>(main->ActiveChild());
        ASSERT_TRUE(alert);
        for (int skupina = 1; skupina <= 3; ++skupina) {
            SCOPED_TRACE(skupina);
            alert->SelectTab(skupina);
            QTest::qWait(30);
            QTreeWidget* list = alert->lvRevize(skupina);
            ASSERT_GT(list->topLevelItemCount(), 0);
            EXPECT_GE(list->columnWidth(dumJednotka), fit::ColumnFit::Need(*list, dumJednotka));
            const bool inSight = list->header()->sectionViewportPosition(dodavatel) + list->columnWidth(dodavatel)
                <= list->viewport()->width();
            if (screen.width() > 1024) {
                EXPECT_TRUE(inSight);
            } else if (!inSight) {
                for (int c = 0; c < list->columnCount(); ++c) {
                    EXPECT_GE(list->columnWidth(c), fit::ColumnFit::Need(*list, c)) << c;
                }
                EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
            }
            if (screen.width() == 1024) {
                EXPECT_TRUE(faults(*alert->parentWidget(), QStringLiteral("frmRevizeAlert")).isEmpty());
            }
        }
        alert->parentWidget()->close();
        QTest::qWait(10);
    }
}

// The matching window on a payment owing several prescriptions, put on the first: the payers'
// names stay whole, and the candidates show their objects beside the amounts in the room the
// payments' list gives them, each whole or whole in its tip.
TEST_F(ScreenFit, TheMatchingWindowShowsTheCandidatesObjectsWholeWithAPaymentPut)
{
    prompt::setService(std::make_shared<ScreenPrompt>());
    main->RunMenuCommand(QStringLiteral("mnuNajemnePrirazeniPlateb"));
    auto* prirazeni = ListWindowParts::OpenWindow<frmPrirazeniPlatebPredpisy>(*main);
    ASSERT_TRUE(prirazeni);
    QTreeWidget* platby = prirazeni->lvwPlatby();
    QTreeWidgetItem* platba = nullptr;
    for (int i = 0; i < platby->topLevelItemCount() && !platba; ++i)
        if (platby->topLevelItem(i)->text(4) == QStringLiteral("více předpisů"))
            platba = platby->topLevelItem(i);
    ASSERT_TRUE(platba);
    platby->setCurrentItem(platba);
    emit platby->itemClicked(platba, 0);
    QTreeWidget* kandidati = prirazeni->lvwPredpisy();
    ASSERT_GE(kandidati->topLevelItemCount(), 2);
    kandidati->setCurrentItem(kandidati->topLevelItem(0));
    emit kandidati->itemClicked(kandidati->topLevelItem(0), 0);
    QTest::qWait(50);
    for (int row = 0; row < platby->topLevelItemCount(); ++row)
        EXPECT_LE(fit::TextRoom::CellNeed(*platby, platby->model()->index(row, 1)), platby->columnWidth(1))
            << platby->topLevelItem(row)->text(1).toStdString();
    for (int row = 0; row < kandidati->topLevelItemCount(); ++row) {
        QTreeWidgetItem* kandidat = kandidati->topLevelItem(row);
        EXPECT_TRUE(fit::TextRoom::CellNeed(*kandidati, kandidati->model()->index(row, 0)) <= kandidati->columnWidth(0)
                    || kandidat->toolTip(0) == kandidat->text(0))
            << kandidat->text(0).toStdString();
    }
    EXPECT_GE(kandidati->columnWidth(0), fit::ColumnFit::LeastGivingWay);
    EXPECT_TRUE(moneydialogs::ColumnFaults(*prirazeni, QStringLiteral("frmPrirazeniPlatebPredpisy")).isEmpty());
}

// The rent prescription's card and a hand-made prescription's, opened from the archive: on each
// tab the card fills its child window to the edge, nothing of it cut there and no empty strip.
TEST_F(ScreenFit, ThePrescriptionCardsFillTheirChildWindowsOnEveryTab)
{
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    prompt::setService(std::make_shared<ScreenPrompt>());
    const auto db = main->Agenda()->DAODataDB();
    for (const char* typ : {"TypPredpisu = 1", "TypPredpisu <> 1"}) {
        SCOPED_TRACE(typ);
        main->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        frmPredpisyArchiv* archiv = modPredpisy::Archiv(*main);
        ASSERT_TRUE(archiv);
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE %1").arg(QLatin1String(typ)), 4);
        ASSERT_TRUE(rs && !rs->isEOF());
        archiv->EditRecord(rs->value(0).toInt());
        QTest::qWait(30);
        QWidget* card = main->ActiveChild();
        ASSERT_TRUE(card);
        auto* sub = qobject_cast<QMdiSubWindow*>(card->parentWidget());
        auto* tabs = card->findChild<QTabWidget*>(QStringLiteral("tsPredpis"));
        ASSERT_TRUE(sub && tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QTest::qWait(30);
            SCOPED_TRACE(tabs->tabText(tab).toStdString());
            EXPECT_EQ(card->width(), sub->contentsRect().width());
            EXPECT_EQ(card->height(), sub->contentsRect().height());
            const QStringList found = faults(*sub, card->objectName());
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        }
        main->MdiArea()->closeAllSubWindows();
        QTest::qWait(10);
    }
}

// The dialogs the lists open, with rows of the sample's amounts and a payment of a year's rent
// or of seven figures, and a receivable of seven figures besides: the money columns show their
// values whole.
struct MoneyCase {
    const char* Platba;
    const char* Predpis;   // a receivable of the payer the dialogs show, or none
};

void PrintTo(const MoneyCase& c, std::ostream* os)
{
    *os << "payment " << c.Platba << (*c.Predpis ? ", receivable " : "") << c.Predpis;
}

class ScreenFitAmounts : public ScreenFit, public ::testing::WithParamInterface<MoneyCase> { };

TEST_P(ScreenFitAmounts, TheDialogsWithMoneyColumnsShowTheirRowsWhole)
{
    const auto asked = std::make_shared<ScreenPrompt>();
    prompt::setService(asked);
    if (*GetParam().Predpis) {
        ASSERT_TRUE(moneydialogs::Prescribe(*main, QString::fromUtf8(GetParam().Predpis)));
    }
    QStringList found;
    QStringList looked;
    const QStringList missing = moneydialogs::Open(*main, QString::fromUtf8(GetParam().Platba), [&](const QString& name, QWidget& window) {
        looked << name.section(QStringLiteral(" > "), 0, 0);
        found += faults(window, name) + moneydialogs::ColumnFaults(window, name);
    });
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    looked.removeDuplicates();
    EXPECT_EQ(looked, (QStringList{QStringLiteral("frmPrijatePlatbyDlg"), QStringLiteral("frmPrirazeniPlatebPredpisy"),
                                   QStringLiteral("frmPredpisyArchivUpominky"), QStringLiteral("frmPredpisyArchivUpominkyList"),
                                   QStringLiteral("frmRevizeDlg")}));
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    // Only the matching window's word that it has read the payments.
    EXPECT_EQ(asked->Texts, QStringList{QStringLiteral("Načtení dokončeno")});
}

INSTANTIATE_TEST_SUITE_P(Payments, ScreenFitAmounts,
                         ::testing::Values(MoneyCase{"114 158,00", ""}, MoneyCase{"1 234 567,89", ""},
                                           MoneyCase{"1 234 567,89", "9 876 543,21"}));

} // namespace
