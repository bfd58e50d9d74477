/*
 * Checks the kind texts, the composing of personal names and the opening of web pages. The texts
 * are compared with the program's real string table, so editing an entry there can fail a test
 * here. Web addresses are caught by a handler registered with Qt, so no browser starts, and
 * refusals are read from the recorded prompts.
 */
#include "KVR/helpers/cNameTools.h"
#include "KVR/helpers/modInternet.h"
#include "KVR/helpers/modResourceUtil.h"

#include "platform/testsupport/TestHome.h"

#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

TEST(ResourceTexts, KindTextsByCode)
{
    using namespace modResourceUtil;
    // Code 0 reads the entry K0, the count, so it gives "8" and not a kind. Code 9 lies beyond it
    // and is "nenalezen". A code held as text works like a number, because both become the same
    // entry name.
    const struct {
        QString (*text)(const QVariant&);
        QVariant code;
        const char* expected;
    } cases[] = {
        {KlozetText, 7, "Splachovací"},
        {KoupelnaText, 7, "Vlastní v bytě s klozetem"},
        {KoupelnaText, 2, "Vlastní mimo byt (stejné podlaží)"},
        {KlozetText, 5, "Společný (stejné podlaží)"},
        {VytapeniText, 1, "Ústřední"},
        {VytapeniText, 8, "Etážové (tekutá paliva)"},
        {VytapeniText, 9, "nenalezen"},
        {VytapeniText, QStringLiteral("3"), "Etážové (plynové, elektrické)"},
        {KoupelnaText, 0, "8"},
        {KlozetText, 0, "8"},
        {VytapeniText, 0, "8"},
        {KoupelnaText, QVariant(), ""},
        {KlozetText, QVariant(), ""},
        {VytapeniText, QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.code), QString::fromUtf8(c.expected)) << c.code.toString().toStdString();
    EXPECT_EQ(LoadResString(404), QString());
}

TEST(NameTools, FirstNameFirstWithTwoBlanks)
{
    cNameTools name;
    // The separating blank remains even when no part is set.
    EXPECT_EQ(name.JmenoPrijmeni(), QStringLiteral(" "));
    name.setPrijmeni(QStringLiteral("Novák"));
    EXPECT_EQ(name.JmenoPrijmeni(), QStringLiteral(" Novák"));
    name.setJmeno(QStringLiteral("Jan"));
    name.setTitul(QStringLiteral("Ing."));
    name.setRodneCislo(QStringLiteral("7001011234"));
    EXPECT_EQ(name.JmenoPrijmeni(), QStringLiteral("Jan  Novák  Ing."));
    // Despite its name, PrijmeniJmeno gives the same order as JmenoPrijmeni.
    EXPECT_EQ(name.PrijmeniJmeno(), name.JmenoPrijmeni());
    EXPECT_EQ(name.RodneCislo(), QStringLiteral("7001011234"));
}

TEST(NameTools, ALetterIsAddressedTitleFirstWithSingleBlanks)
{
    struct Case {
        const char *titul, *jmeno, *prijmeni, *expected;
    };
    // A missing title or first name must leave no blank behind, neither in front nor doubled.
    for (const Case& c : {Case{"Ing.", "Jan", "Novák", "Ing. Jan Novák"}, Case{"", "Jan", "Novák", "Jan Novák"},
                          Case{"", "", "Novák", "Novák"}, Case{"MUDr.", "", "Nová", "MUDr. Nová"}}) {
        cNameTools name;
        name.setTitul(QString::fromUtf8(c.titul));
        name.setJmeno(QString::fromUtf8(c.jmeno));
        name.setPrijmeni(QString::fromUtf8(c.prijmeni));
        EXPECT_EQ(name.TitulJmenoPrijmeni(), QString::fromUtf8(c.expected));
    }
}

namespace {

// Stands in for the browser and records each address it is handed.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(WebPage, OnlyWebAddressesReachTheDesktop)
{
    UrlCatcher catcher;
    // Qt calls the slot by its name, so "open" must stay a slot with a QUrl parameter.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    EXPECT_TRUE(modInternet::ShowWebPage(QStringLiteral("https://www.example.cz/kaveron")));
    EXPECT_TRUE(modInternet::ShowWebPage(QStringLiteral("www.example.cz")));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.example.cz/kaveron")));
    // An address typed without a scheme is completed to http.
    EXPECT_EQ(catcher.opened[1].scheme(), QStringLiteral("http"));

    // The path and file entries carry no host, the script has a foreign scheme, and the empty text
    // is no address.
    for (const char* refused : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", ""}) {
        kvrtest::prompt().clear();
        EXPECT_FALSE(modInternet::ShowWebPage(QString::fromUtf8(refused))) << refused;
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << refused;
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("WWW"));
        EXPECT_TRUE(kvrtest::prompt().shown()[0].text.startsWith(QStringLiteral("Webová stránka nebyla otevřena")));
    }
    // Still the two from above: none of the refused entries reached the handler.
    EXPECT_EQ(catcher.opened.size(), 2);
    // The registration holds for the whole process, so it is withdrawn before the local catcher
    // goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "ResourceTextsTest.moc"
