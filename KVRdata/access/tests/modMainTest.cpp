/*
 * Checks the free helper functions for logging, error text, file names and Czech letters by
 * calling them directly and comparing the results. The log tests write through WriteLog and read
 * the bytes or messages back with accesstest. Messages meant for the user are collected by
 * kvrtest::prompt(), so a test can count and read them. The path and conversion tests are tables
 * of inputs and expected results.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/modMain.h"

#include <QFile>
#include <QRegularExpression>

using namespace kvrdata;

TEST(modMainTest, WriteLogAppendsDatedEntriesAndShowsOnlyWhenAsked)
{
    // The three entries cover plain text, text that already ends in a line break and text with a
    // line break inside.
    WriteLog(QStringLiteral("první"), false);
    WriteLog(QStringLiteral("druhá\r\n"), true);
    WriteLog(QStringLiteral("řádek 1\r\nřádek 2"), false);

    const QString text = QString::fromUtf8(accesstest::logBytes());
    const QRegularExpression entry(QStringLiteral("^[0-9. ]+( [0-9:]+)?\\t"));
    const QStringList entries = text.split(QStringLiteral("\r\n"));
    // The pattern takes a stamp with or without a time of day, but the tab after it is required.
    EXPECT_TRUE(entry.match(entries.at(0)).hasMatch()) << entries.at(0).toStdString();
    // The third entry's stamp isn't known beforehand, so it is cut from the log itself, up to its
    // tab. The comparison then proves that "druhá\r\n" got no second line break, and that the
    // inner break of the third entry starts no new stamp.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\tdruhá\r\n") + entries.at(2).section(u'\t', 0, 0)
                              + QStringLiteral("\třádek 1\r\nřádek 2\r\n")));
    EXPECT_EQ(accesstest::logMessages().first(), QStringLiteral("první"));

    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().at(0).text, QStringLiteral("druhá\r\n"));
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown().at(0).icon, prompt::Icon::Exclamation);
}

TEST(modMainTest, WriteLogKeepsExistingContents)
{
    QFile file(kvrtest::path(QStringLiteral("KVRdata.Log")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("staré\r\n");
    // Closing writes the buffered bytes out, so WriteLog finds them when it appends.
    file.close();
    WriteLog(QStringLiteral("nové"), false);
    EXPECT_TRUE(accesstest::logBytes().startsWith("staré\r\n"));
    EXPECT_EQ(accesstest::logMessages().last(), QStringLiteral("nové"));
}

TEST(modMainTest, ErrorLineNamesTheLibraryClassAndProcedure)
{
    EXPECT_EQ(ErrorLine(QStringLiteral("cDoubleDatabase.InitDatabase"), 3044, QStringLiteral("Není platná cesta")),
              QStringLiteral("KVRdata.cDoubleDatabase.InitDatabase: 3044 - Není platná cesta"));
    // A fourth argument appears in brackets after the procedure, here "(12)"; the call above
    // leaves it out and gets no brackets.
    EXPECT_EQ(ErrorLine(QStringLiteral("objDBServices.Execute"), -2147467259, QStringLiteral("x"), 12),
              QStringLiteral("KVRdata.objDBServices.Execute(12): -2147467259 - x"));
}

TEST(modMainTest, FileExistsOnlyForReadableFiles)
{
    QFile file(kvrtest::path(QStringLiteral("a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty, so a length of zero must still count as existing.
    file.close();
    EXPECT_TRUE(FileExists(file.fileName()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(kvrtest::path(QStringLiteral("chybí.txt"))));
    // A folder exists on disk but is not a file, so the answer is false.
    EXPECT_FALSE(FileExists(kvrtest::home()));
}

TEST(modMainTest, ParseFileNameParts)
{
    struct Case {
        QString path;
        int part;
        QString expected;
    };
    // Name and extension split at the first dot after the last separator: "a/b.c.dbf" gives "b"
    // for part 2 and "c.dbf" for part 3. Part 1 keeps its closing separator, and part numbers
    // outside 1 to 4 give empty text.
    const QList<Case> cases = {
        {"/double/data/UCT2.DBF", 1, "/double/data/"},
        {"/double/data/UCT2.DBF", 2, "UCT2"},
        {"/double/data/UCT2.DBF", 3, "DBF"},
        {"/double/data/UCT2.DBF", 4, "UCT2.DBF"},
        {"C:\\DOUBLE\\DATA\\UCT2.DBF", 1, "C:\\DOUBLE\\DATA\\"},
        {"UCT2.DBF", 1, ""},
        {"/double/data/", 4, ""},
        {"a/b.c.dbf", 2, "b"},
        {"a/b.c.dbf", 3, "c.dbf"},
        {"a/bez", 3, ""},
        {"a/b.c.dbf", 5, ""},
        {"a/b.c.dbf", 0, ""},
        // The business library's and the program's paths.
        {"C:\\Data\\export.2003.txt", PFN_PATH, "C:\\Data\\"},
        {"C:\\Data\\export.2003.txt", PFN_FILENAME, "export"},
        {"C:\\Data\\export.2003.txt", PFN_FILEEXT, "2003.txt"},
        {"C:\\Data\\export.2003.txt", PFN_NAMEANDEXT, "export.2003.txt"},
        {"/home/kvr/Exporty/UCT2.DBF", PFN_CONSTS(5), ""},
        {"readme", PFN_PATH, ""},
        {"readme", PFN_FILENAME, "readme"},
        {"readme", PFN_FILEEXT, ""},
        {"readme", PFN_NAMEANDEXT, "readme"},
        {"/data/", PFN_PATH, "/data/"},
        {"/data/", PFN_FILENAME, ""},
        {"/data/", PFN_FILEEXT, ""},
        {"/home/data/Agenda.old.mdb", PFN_PATH, "/home/data/"},
        {"/home/data/Agenda.old.mdb", PFN_FILENAME, "Agenda"},
        {"/home/data/Agenda.old.mdb", PFN_FILEEXT, "old.mdb"},
        {"/home/data/Agenda.old.mdb", PFN_NAMEANDEXT, "Agenda.old.mdb"},
        {"C:\\Data\\Agenda.mdb", PFN_PATH, "C:\\Data\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFileName(c.path, c.part), c.expected) << c.path.toStdString() << " part " << c.part;
}

TEST(modMainTest, AddSlashAppendsOneSeparator)
{
    // A path ending in a colon, slash or backslash stays as it is, while an empty path becomes
    // "/".
    const QList<std::pair<QString, QString>> cases = {
        {"C:", "C:"}, {"/data/", "/data/"}, {"C:\\DATA\\", "C:\\DATA\\"}, {"/data", "/data/"}, {"", "/"},
        {"C:\\", "C:\\"}, {"D:", "D:"}, {"/home/kvr/DOUBLE", "/home/kvr/DOUBLE/"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(AddSlash(path), expected) << path.toStdString();
}

TEST(modMainTest, KonvertCzRoundTripsTheWholeAlphabet)
{
    const QString alphabet = QStringLiteral("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
    // Codes 1 to 3 must carry every letter there and back without loss.
    for (int code = 1; code <= 3; ++code) {
        const QString there = KonvertCZ_CZ(alphabet, 3, code);
        EXPECT_EQ(KonvertCZ_CZ(there, code, 3), alphabet) << code;
    }
    // Codes 4 and 5 lose information: 4 drops the accents and keeps the case, 5 also makes
    // capitals.
    EXPECT_EQ(KonvertCZ_CZ(alphabet, 3, 4), QStringLiteral("aAcCdDeEeEiIlLlLnNoOrRsStTuUuUyYzZ"));
    EXPECT_EQ(KonvertCZ_CZ(QStringLiteral("Žluťoučký kůň, 12.5 %"), 3, 5), QStringLiteral("ZLUTOUCKY KUN, 12.5 %"));
    EXPECT_EQ(KonvertCZ_CZ(QVariant(), 1, 3), QString());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(modMainTest, KonvertCzRefusesInvalidCodes)
{
    // Codes 4 and 5 can't be turned back, so they are refused as a source; 0 and 6 lie outside the
    // range.
    for (const auto& [in, out] : QList<std::pair<int, int>>{{4, 3}, {5, 3}, {0, 3}, {3, 0}, {3, 6}}) {
        // Cleared for each pair, so that the count of one below belongs to this call alone.
        kvrtest::prompt().clear();
        EXPECT_EQ(KonvertCZ_CZ(QStringLiteral("abc"), in, out), QString()) << in << "->" << out;
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown().at(0).text, QStringLiteral("Chybně zadané kódy češtiny."));
    }
}
