// The program's help: the map from help numbers and windows to the shipped Czech pages, the
// search over them, and the help window that F1 and every help button open in the program itself.
#include "KVR/app/frmMain.h"
#include "KVR/app/frmWelcomeWiz.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/helpers/modResourceUtil.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/rent/frmZmenyHodnotMsg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/frmVyuctovaniZaverkaNew.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/shell/frmNapoveda.h"
#include "KVR/shell/modNapoveda.h"
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/testsupport/HelpKeys.h"
#include "KVR/testsupport/PrescriptionWindowsFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cListWindow.h"
#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace helptest {

namespace {

// Whatever would go to a browser.
class BrowserUrls : public QObject {
    Q_OBJECT
public:
    // Takes over four URL schemes for as long as the object lives: QDesktopServices then calls
    // open() by its name through the meta-object instead of starting a browser, which is why
    // open() is a slot and the class carries Q_OBJECT.
    BrowserUrls()
    {
        for (const char* scheme : {"file", "http", "https", "qrc"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // URL handlers are process-wide, so each scheme taken in the constructor is given back here;
    // the two lists must stay the same, or a later test would find a scheme still bound to this
    // object.
    ~BrowserUrls() override
    {
        for (const char* scheme : {"file", "http", "https", "qrc"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Kept in order of arrival. The tests that use it expect it to stay empty, since help has to
    // open within the program.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

QString shownPage()
{
    return kvrtest::shownHelpPage();
}

using kvrtest::closeHelp;
using kvrtest::pressF1;

// Clicks the first link to a page as the clerk does, in the middle of its text.
void clickLink(QTextBrowser* browser, const QString& href)
{
    // A link is no widget but a run of text whose character format carries the address, hence the
    // walk over blocks and their fragments. The comparison is exact: an address with an anchor
    // after the page name would not match the bare name.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            if (part.charFormat().anchorHref() != href)
                continue;
            QTextCursor at(browser->document());
            // position() counts from the start of the document, so half the length lands inside
            // the link's text: a fragment at 120 with 10 characters gives 125. At its edge the
            // format under the mouse could be the neighbour's.
            at.setPosition(part.position() + part.length() / 2);
            browser->setTextCursor(at);
            // Scrolls to the cursor set just before. The order matters: cursorRect gives viewport
            // coordinates, so it is asked only after the scrolling, and the click goes to the
            // viewport, which receives a scroll area's mouse events.
            browser->ensureCursorVisible();
            const QPoint point = browser->cursorRect(at).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
            return;
        }
    }
    // Reached only when no fragment matched. The failure is not fatal, so the caller still goes on
    // to its own checks.
    ADD_FAILURE() << "no link to " << href.toStdString();
}

// Gives null when the window has no push button of that object name; the caller asserts before
// clicking. The name is a parameter because frmZmenyHodnotMsg calls its button cmdNapoveda.
QPushButton* helpButton(QWidget* window, const char* name = "cmdHelp")
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

TEST(HelpPages, EveryMappedPageIsAShippedCzechPageAndLinksOnlyToShippedPages)
{
    const QStringList pages = modNapoveda::Stranky();
    // A lower bound, so pages can be added freely, while an empty or badly shortened list cannot
    // let the loops below pass with little to check.
    EXPECT_GE(pages.size(), 30);
    // The capture ends at a quote or a #, so "osoby.html#x" yields osoby.html, and a link to an
    // anchor in the same page does not match at all, as at least one character must come before
    // the #.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
    for (const QString& page : pages) {
        const QString text = modNapoveda::Text(page);
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"cs\">"))) << page.toStdString();
        EXPECT_FALSE(modNapoveda::Nadpis(page).isEmpty()) << page.toStdString();
        for (const auto& match : link.globalMatch(text)) {
            const QString target = match.captured(1);
            // Addresses beginning with http lead out of the help and are not looked up; any other
            // target has to load as a page with text.
            if (!target.startsWith(QStringLiteral("http"))) {
                EXPECT_FALSE(modNapoveda::Text(target).isEmpty()) << page.toStdString() << " -> " << target.toStdString();
            }
        }
    }
    // Every number and window of the map leads to a page; the contents list every page once.
    for (int context : modNapoveda::Temata())
        EXPECT_TRUE(pages.contains(modNapoveda::Stranka(context))) << context;
    for (const QString& name : modNapoveda::Okna())
        EXPECT_TRUE(pages.contains(modNapoveda::StrankaOkna({name}))) << name.toStdString();
    QStringList chapters;
    for (const auto& chapter : modNapoveda::Kapitoly()) {
        // The contents' title and the page's own heading are compared, so renaming one without the
        // other fails here.
        EXPECT_EQ(chapter.Nazev, modNapoveda::Nadpis(chapter.Stranka)) << chapter.Stranka.toStdString();
        chapters << chapter.Stranka;
    }
    // The contents page does not list itself. Any other page has to be a chapter, or it could not
    // be reached from the contents list.
    for (const QString& page : pages)
        EXPECT_TRUE(page == modNapoveda::ObsahStranka() || chapters.contains(page)) << page.toStdString();
    // A page name never leaves the help folder.
    EXPECT_TRUE(modNapoveda::Text(QStringLiteral("../help/obsah.html")).isEmpty());
    // An unknown name gives an empty text, the same answer as the path refused above; the checks
    // of links and pages in this test rely on that.
    EXPECT_TRUE(modNapoveda::Text(QStringLiteral("neni.html")).isEmpty());
}

TEST(HelpPages, WindowsWithAHelpButtonAndTheirHelpNumbersMapToTheirPages)
{
    const struct {
        const char* window;
        int context;   // the window's help number, 0 where it has none of its own
        const char* page;
    } cases[] = {
        {"frmWelcomeWiz", 710, "prvni-spusteni.html"},
        {"frmPripojeniDat", 0, "datove-soubory.html"},
        {"frmPredpisyArchivUpominky", 0, "upominky.html"},
        {"frmVyuctovaniZaverkaNew", 6501, "zaverky-vyuctovani.html"},
        {"frmVyuctovaniZaverky", 6501, "zaverky-vyuctovani.html"},
        {"frmVyuctovani", 2410, "vyuctovani.html"},
        {"frmZmenyHodnotMsg", 6120, "zmeny-hodnot.html"},
        {"frmPasportDomuWizard", 0, "pasporty.html"},
        {"frmNajemnici", 3100, "osoby.html"},
        {"frmNaklady", 9101, "nakladove-faktury.html"},
        {"frmPocetObyvatel", 5210, "obyvatele.html"},
        {"frmAdresy", 3000, "ciselniky.html"},
        {"frmObceCR", 3020, "ciselniky.html"},
        {"frmKatUrady", 3070, "ciselniky.html"},
        {"frmObceCRDlg", 3030, "ciselniky.html"},
        {"frmKatUradyDlg", 3080, "ciselniky.html"},
        {"frmOkresniMesta", 3060, "ciselniky.html"},
        {"frmDodaciPosty", 3050, "ciselniky.html"},
        {"frmNajemneDefinice", 8201, "jednotkovy-predpis.html"},
        {"frmVybaveniBytuDlg", 10110, "vyhlaska-vybaveni.html"},
        {"frmPrijatePlatbyImport", 4011, "import-sipo.html"},
        {"frmExportKodyKVR", 3901, "export-kodu-kvr.html"},
        {"frmNajemnePredpisNew", 0, "nove-predpisy.html"},
        {"frmPrirazeniPlatebPredpisy", 0, "prirazeni-plateb.html"},
        {"frmMeridlaProtokoly", 0, "odectove-protokoly.html"},
    };
    // A window with a help number is looked up both ways, and both have to agree: frmVyuctovani by
    // name and 2410 by number lead to vyuctovani.html.
    for (const auto& c : cases) {
        EXPECT_EQ(modNapoveda::StrankaOkna({QString::fromLatin1(c.window)}), QString::fromLatin1(c.page)) << c.window;
        // Zero must not be looked up here: Stranka(0) answers with the contents page, as checked
        // below, and not with the window's page.
        if (c.context) {
            EXPECT_EQ(modNapoveda::Stranka(c.context), QString::fromLatin1(c.page)) << c.window;
        }
    }
    // The questions' topics.
    EXPECT_EQ(modNapoveda::Stranka(911), "odstraneni-zaznamu.html");
    EXPECT_EQ(modNapoveda::Stranka(910), "odstraneni-zaznamu.html");
    EXPECT_EQ(modNapoveda::Stranka(912), "druhy-polozek.html");
    EXPECT_EQ(modNapoveda::Stranka(0), "obsah.html");
    // A window of its own name first, then its classes; none known gives none.
    EXPECT_EQ(modNapoveda::StrankaOkna({"cmdHelp", "frmVyuctovani", "frmNaklady"}), "vyuctovani.html");
    // Qt's own class names and an empty object name are not in the map, so a plain dialog yields
    // an empty string and the caller can tell that it has no page.
    EXPECT_EQ(modNapoveda::StrankaOkna({"QDialog", "QWidget", ""}), "");
    // Unlike zero, an unknown number gives nothing here. Showing the contents instead is the work
    // of frmNapoveda::ZobrazTema, tested with the same number at the end of this suite.
    EXPECT_EQ(modNapoveda::Stranka(12345), "");
}

TEST(HelpPages, SearchWantsEveryWordIgnoresCaseAndAccentsAndPutsMostHitsFirst)
{
    // Reduces the hits to page names in the order Hledej ranks them, so a comparison covers both
    // which pages were found and their order.
    const auto pages = [](const char* words) {
        QStringList found;
        for (const auto& page : modNapoveda::Hledej(QString::fromUtf8(words)))
            found << page.Stranka;
        return found;
    };
    const QStringList penale = pages("penále");
    ASSERT_FALSE(penale.isEmpty());
    EXPECT_EQ(penale.first(), "upominky.html");
    EXPECT_EQ(pages("PENALE"), penale);
    const QStringList sipo = pages("sipo pruvodka");
    ASSERT_FALSE(sipo.isEmpty());
    EXPECT_EQ(sipo.first(), "import-sipo.html");
    // The query had no accents, the pages do. The first letter is left off the sought stem so that
    // the word matches with a capital or a small initial.
    for (const QString& page : sipo)
        EXPECT_TRUE(modNapoveda::Text(page).contains(QStringLiteral("růvodk"))) << page.toStdString();
    EXPECT_TRUE(pages("zaloha obnova").contains("zaloha-udrzba.html"));
    EXPECT_TRUE(pages("převedeno").contains("prevod-dat.html"));
    // One word without a hit empties the result, although the first word alone finds pages.
    EXPECT_TRUE(pages("penále xyzzy").isEmpty());
    // Blanks hold no word to look for. The case needs its own answer, because "every word is
    // found" would otherwise be true of each page.
    EXPECT_TRUE(pages("   ").isEmpty());
    // The page's markup is no text.
    EXPECT_TRUE(pages("href").isEmpty());
}

TEST(HelpPages, PagesNameWhatTheProgramOffers)
{
    // The backup's name as the program offers it, the default legal basis of the late fee, its
    // rate and least amount, and the installation page found by what a clerk would look for.
    const QString zaloha = modNapoveda::Text(QStringLiteral("zaloha-udrzba.html"));
    // The expected name is built by the program's own ArchiveName for 19 December 2026, so the
    // example in the page has to follow when the format of the name changes.
    EXPECT_TRUE(zaloha.contains(datafiles::cDataFileArchive::ArchiveName(QStringLiteral("Ukazka.mdb"), QDate(2026, 12, 19))));
    EXPECT_TRUE(zaloha.contains(QStringLiteral("Přepsat stávající soubor záložním souborem ?")));
    const QString upominky = modNapoveda::Text(QStringLiteral("upominky.html"));
    // Legal basis, rate and least amount are read from the defaults in the code. Changing a
    // default without rewriting the page fails here.
    EXPECT_TRUE(upominky.contains(cPoplatekZProdleni::VychoziPredpis()));
    EXPECT_TRUE(upominky.contains(QStringLiteral("<b>%1 ‰</b>").arg(cPoplatekZProdleni::VychoziPromile())));
    EXPECT_TRUE(upominky.contains(QStringLiteral("<b>%1 Kč</b>").arg(cPoplatekZProdleni::VychoziMinimum())));
    EXPECT_TRUE(upominky.contains(QStringLiteral("<b>Nejméně:</b>")));
    QStringList found;
    for (const auto& page : modNapoveda::Hledej(QStringLiteral("stanice sdileny disk")))
        found << page.Stranka;
    ASSERT_FALSE(found.isEmpty());
    // Being found is not enough: the installation page has to be ranked first for these words.
    EXPECT_EQ(found.first(), "instalace-stanice.html");
}

TEST(HelpPages, TheFirstPageNamesTheStartWindowsByTheirTitles)
{
    const QString prvni = modNapoveda::Text(QStringLiteral("prvni-spusteni.html"));
    // Both windows are built just to read their titles and are not shown. The page has to carry
    // each title letter for letter in bold, so a renamed window fails here until the page is
    // changed too.
    const frmWelcomeWiz wizard;
    const frmLogin login(nullptr);
    for (const QString& title : {wizard.windowTitle(), login.windowTitle()})
        EXPECT_TRUE(prvni.contains(QStringLiteral("<b>%1</b>").arg(title))) << title.toStdString();
    EXPECT_FALSE(prvni.contains(QStringLiteral("programu KVR")));
}

// Misspellings once met in the pages and the program's texts; none comes back.
TEST(HelpPages, PagesAndTextsSpellWhatTheyName)
{
    // Pages and program texts go into one list, so a misspelling is sought in both by the same
    // loop.
    QStringList texts;
    for (const QString& page : modNapoveda::Stranky())
        texts << modNapoveda::Text(page);
    for (const int id : {101, 201, 4119, 4124, 4127, 4128})
        texts << modResourceUtil::LoadResString(id);
    // The search is for plain substrings and minds the case: the entry with a capital V does not
    // catch the same misspelling inside a sentence.
    for (const char* wrong : {"tabuky", "natextové", "obdobi:", "Vypočet", "evideci", "správované", "mino byt",
                              "užiavtelů", "všecny", "sournných", "nájemnců"}) {
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << wrong;
    }
}

// Adds windows of four more modules to the prescriptions fixture, from which the tests take the
// main window and the agenda. A menu command looks its window up when it is chosen, so the
// registration has to be done before the first open().
class HelpWindows : public prescriptiontest::PrescriptionWindows {
protected:
    void SetUp() override
    {
        prescriptiontest::PrescriptionWindows::SetUp();
        modVyuctovani::RegisterWindows();
        modNaklady::RegisterWindows();
        modMeridla::RegisterWindows();
        modPlatby::RegisterWindows();
    }
    void TearDown() override
    {
        // The help window is reached through a static function, so it is closed after each test;
        // the next one could otherwise read a page left over from this one.
        closeHelp();
        prescriptiontest::PrescriptionWindows::TearDown();
    }
    // The child window a menu item opens, active and focused.
    QWidget* open(const char* menu)
    {
        // The result is null when the command brings no child window; callers assert on it before
        // use.
        window->RunMenuCommand(QString::fromLatin1(menu));
        QWidget* child = window->ActiveChild();
        if (child) {
            // Nobody clicks in a test, so activation and focus are given by hand. The menu's help
            // command receives no widget and has to find the window in use by itself.
            QApplication::setActiveWindow(window.get());
            child->setFocus();
        }
        return child;
    }
};

TEST_F(HelpWindows, F1InAChildWindowShowsItsPageInTheProgramsOwnHelpWindow)
{
    // Lives through the whole test, so a page sent to a browser at any step is recorded and found
    // by the check at the end.
    BrowserUrls urls;
    const struct {
        const char* menu;
        const char* page;
    } cases[] = {
        {"mnuVystupyVyucSluz", "vyuctovani.html"},
        {"mnuVystupyZaverky", "zaverky-vyuctovani.html"},
        {"mnuNajemnePlatby", "prijate-platby.html"},
        {"mnuPredpisyArchiv", "archiv-predpisu.html"},
        {"mnuEvidenceNajemnici", "osoby.html"},
        {"mnuVydajeFaktury", "nakladove-faktury.html"},
        {"mnuMeridlaOdecty", "odectove-protokoly.html"},
        {"mnuSpravaOpen", "pasporty.html"},
    };
    for (const auto& c : cases) {
        // The test does not close the children between rounds, so F1 has to follow the active
        // window while others stay open behind it.
        QWidget* child = open(c.menu);
        ASSERT_TRUE(child) << c.menu;
        pressF1(child);
        EXPECT_EQ(shownPage(), QString::fromLatin1(c.page)) << c.menu;
        // The heading is sought in the rendered text too; a page name that changed without its
        // content being loaded would fail here.
        EXPECT_TRUE(frmNapoveda::Okno()->Prohlizec()->toPlainText().contains(modNapoveda::Nadpis(QString::fromLatin1(c.page))))
            << c.menu;
    }
    // The menu's "Nápověda" follows the window in use as F1 does; "Obsah a rejstřík" gives the contents.
    window->RunMenuCommand(QStringLiteral("mnuHelpContent"));
    EXPECT_EQ(shownPage(), "obsah.html");
    // Makes the settlement list the window in use again, so that the page expected next differs
    // from the contents shown just before.
    open("mnuVystupyVyucSluz");
    window->RunMenuCommand(QStringLiteral("mnuHelpHelp"));
    EXPECT_EQ(shownPage(), "vyuctovani.html");
    // One help window all along, and no browser.
    EXPECT_EQ(window->findChildren<frmNapoveda*>().size(), 1);
    EXPECT_TRUE(urls.opened.isEmpty());
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(HelpWindows, F1WithNoWindowOpenShowsTheContents)
{
    QApplication::setActiveWindow(window.get());
    pressF1(window.get());
    EXPECT_EQ(shownPage(), "obsah.html");
}

TEST_F(HelpWindows, F1InAModalDialogShowsItsPageInAHelpWindowThatTakesInputBesideIt)
{
    // The page checks sit in the callback, so this flag is needed to prove that the dialog came; a
    // command that opened nothing would otherwise pass.
    bool ran = false;
    // Set up before the command is run, because a modal dialog keeps RunMenuCommand from
    // returning. Closing the dialog at the end of the callback is what lets the test go on.
    systemdbtest::WhenModal<frmNajemnePredpisNew>([&](frmNajemnePredpisNew* dialog) {
        ran = true;
        QApplication::setActiveWindow(dialog);
        pressF1(dialog);
        EXPECT_EQ(shownPage(), "nove-predpisy.html");
        // Owned by the dialog, so the dialog's modality does not shut it out.
        frmNapoveda* help = frmNapoveda::Okno();
        EXPECT_TRUE(help && help->parentWidget() == dialog);
        dialog->close();
    });
    window->RunMenuCommand(QStringLiteral("mnuNajemnePredpisy"));
    EXPECT_TRUE(ran);
}

TEST_F(HelpWindows, EveryHelpButtonShowsThePageOfItsWindow)
{
    BrowserUrls urls;
    // An ASSERT inside the lambda leaves the lambda only, so a window without its button is
    // reported and the next windows are still checked.
    const auto check = [&](QWidget* w, const char* button, const char* page) {
        QPushButton* help = helpButton(w, button);
        ASSERT_TRUE(help) << page;
        EXPECT_TRUE(help->isEnabled()) << page;
        // Closed before the click, so the page read afterwards comes from this button. Two windows
        // of this test share zaverky-vyuctovani.html, and a page left open could hide a dead
        // button.
        closeHelp();
        help->click();
        EXPECT_EQ(shownPage(), QString::fromLatin1(page));
    };
    {
        frmWelcomeWiz wizard;
        check(&wizard, "cmdHelp", "prvni-spusteni.html");
    }
    {
        // The underscore is needed because register is a reserved word in C++.
        frmPripojeniDat register_(*window, window.get());
        check(&register_, "cmdHelp", "datove-soubory.html");
    }
    {
        frmPredpisyArchivUpominky wizard(*window, *agenda, window.get());
        check(&wizard, "cmdHelp", "upominky.html");
    }
    {
        frmVyuctovaniZaverkaNew closing(*agenda, window.get());
        check(&closing, "cmdHelp", "zaverky-vyuctovani.html");
    }
    {
        frmZmenyHodnotMsg question(window.get());
        check(&question, "cmdNapoveda", "zmeny-hodnot.html");
        EXPECT_FALSE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));
    }
    {
        frmPasportDomuWizard wizard(*window, *agenda, window.get());
        check(&wizard, "cmdHelp", "pasporty.html");
    }
    // The toolbar buttons of the lists.
    for (const auto& [menu, page] : {std::pair{"mnuVystupyZaverky", "zaverky-vyuctovani.html"},
                                     std::pair{"mnuVystupyVyucSluz", "vyuctovani.html"},
                                     std::pair{"mnuVydajeFaktury", "nakladove-faktury.html"},
                                     std::pair{"mnuEvidenceNajemnici", "osoby.html"}}) {
        // Null both when nothing opened and when the child is no cListWindow; the assertion below
        // covers the two cases.
        auto* list = dynamic_cast<cListWindow*>(open(menu));
        ASSERT_TRUE(list) << menu;
        QAction* help = list->ToolButton(QStringLiteral("HELP"));
        ASSERT_TRUE(help) << menu;
        EXPECT_TRUE(help->isEnabled()) << menu;
        closeHelp();
        help->trigger();
        EXPECT_EQ(shownPage(), QString::fromLatin1(page)) << menu;
    }
    EXPECT_FALSE(kvrtest::prompt().texts().contains(QStringLiteral("Nápověda není připojena")));
    EXPECT_TRUE(urls.opened.isEmpty());
}

TEST_F(HelpWindows, TheHelpWindowGoesBackAndForwardShowsItsContentsAndFindsPages)
{
    frmNapoveda* help = frmNapoveda::ZobrazTema(2410);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Stranka(), "vyuctovani.html");
    EXPECT_EQ(help->windowTitle(), "Nápověda Kaveron");
    // The contents list marks the page shown.
    ASSERT_TRUE(help->ObsahSeznam()->currentItem());
    EXPECT_EQ(help->ObsahSeznam()->currentItem()->text(), "Vyúčtování služeb");
    EXPECT_TRUE(help->ObsahSeznam()->currentItem()->isSelected());
    // The actions are taken by position, so the toolbar's order of back, forward and contents is
    // part of what is tested.
    auto* back = help->findChild<QToolBar*>()->actions().at(0);
    auto* forward = help->findChild<QToolBar*>()->actions().at(1);
    auto* contents = help->findChild<QToolBar*>()->actions().at(2);
    EXPECT_EQ(back->text(), "Zpět");
    // The first page shown leaves nothing to go back to. The later steps need this start, as they
    // count on one step back leading to this page.
    EXPECT_FALSE(back->isEnabled());
    // A chapter of the contents list.
    QListWidget* list = help->ObsahSeznam();
    const auto chapters = list->findItems(QStringLiteral("Nové předpisy"), Qt::MatchExactly);
    ASSERT_EQ(chapters.size(), 1);
    // A real click on the row's rectangle in the viewport, so the way from the mouse to the page
    // is covered and not just the list's selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chapters[0]).center());
    EXPECT_EQ(help->Stranka(), "nove-predpisy.html");
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(help->Stranka(), "vyuctovani.html");
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(help->Stranka(), "nove-predpisy.html");
    // A link inside a page, clicked.
    clickLink(help->Prohlizec(), QStringLiteral("archiv-predpisu.html"));
    EXPECT_EQ(help->Stranka(), "archiv-predpisu.html");
    contents->trigger();
    EXPECT_EQ(help->Stranka(), "obsah.html");
    // The search as typed, then a found page opened with the word marked.
    QTest::keyClicks(help->HledanyText(), QStringLiteral("prukaz sipo"));
    QTest::keyClick(help->HledanyText(), Qt::Key_Return);
    // No page holds both words. The list then carries one row with the notice instead of being
    // empty, hence a count of 1.
    ASSERT_EQ(help->Nalezene()->count(), 1);
    EXPECT_EQ(help->Nalezene()->item(0)->text(), "Nic nenalezeno.");
    help->HledanyText()->setText(QStringLiteral("průvodka"));
    QTest::keyClick(help->HledanyText(), Qt::Key_Return);
    const auto found = help->Nalezene()->findItems(QStringLiteral("Import souboru SIPO"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(help->Nalezene()->viewport(), Qt::LeftButton, {}, help->Nalezene()->visualItemRect(found[0]).center());
    EXPECT_EQ(help->Stranka(), "import-sipo.html");
    // The page opens with the word itself selected. Case is ignored, since the page may write the
    // word with a capital.
    EXPECT_TRUE(help->Prohlizec()->textCursor().selectedText().compare(QStringLiteral("průvodka"), Qt::CaseInsensitive) == 0)
        << help->Prohlizec()->textCursor().selectedText().toStdString();
    // A topic without a page shows the contents.
    frmNapoveda::ZobrazTema(12345);
    EXPECT_EQ(help->Stranka(), "obsah.html");
}

} // namespace helptest

#include "HelpTest.moc"
