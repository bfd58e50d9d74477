/*
 * Checks the reading and writing of INI files through real files on disk. Most tests put exact
 * bytes at one shared path, make an IniFile on it, and compare either the strings it returns or
 * the bytes it leaves behind. Comparing bytes is what shows that comments, blank lines, line ends
 * and the code page survive a write. Where no codec is passed, the bytes are windows-1250; tests
 * whose literals go to disk as UTF-8 with Czech letters pass the UTF-8 codec.
 */
#include "platform/core/ini/IniFile.h"

#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <functional>

using ini::IniFile;
using ini::TextCodec;

namespace {

QString iniPath() { return kvrtest::path(QStringLiteral("pohoda.ini")); }

// Returns void because ASSERT_TRUE needs that; a failed open leaves this helper only, and the
// calling test goes on. The file is closed, and so flushed, before the test opens it.
void writeBytes(const QByteArray& bytes)
{
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes()
{
    QFile file(iniPath());
    // The marker tells a file that cannot be opened from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each line stands for one reading rule: a key before any section, quotes in pairs and alone, a
// key without '=', a second '=' in the value, a comment, and a section repeated in other letter
// case.
const char* const kFixture =
    "; Nastavení účetnictví\r\n"
    "Globální=mimo sekci\r\n"
    "[Pohoda]\r\n"
    "Access = NET   \r\n"
    "Cesta=\"C:\\Pohoda\\Data\"\r\n"
    "Apostrofy='text v apostrofech'\r\n"
    "Nesouměrné=\"začátek\r\n"
    "Uvozovky=\"\"\r\n"
    "Prázdná=\r\n"
    "BezRovnítka\r\n"
    "Středník=a ; b\r\n"
    "Rovnítka=a=b\r\n"
    "  Odsazený  =  hodnota s mezerami  \r\n"
    ";Zakomentovaný=x\r\n"
    "\r\n"
    "[  Další sekce  ]\r\n"
    "Klíč=druhá\r\n"
    "[POHODA]\r\n"
    "Access=ze druhé\r\n"
    "Nový=ze druhé\r\n";

} // namespace

TEST(IniFile, ReadsByTheProfileStringRules)
{
    writeBytes(TextCodec::windows1250().encode(QString::fromUtf8(kFixture)));
    const IniFile file(iniPath());
    // A default of "x" with an empty expected value shows that a key present without a value beats
    // the default. A pair of quotes is taken off, while the lone one before "začátek" stays. The
    // default itself loses its trailing spaces.
    const struct {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    } cases[] = {
        {"Pohoda", "Access", "", "NET"},
        {"pohoda", "ACCESS", "", "NET"},
        {"Pohoda", "Cesta", "", "C:\\Pohoda\\Data"},
        {"Pohoda", "Apostrofy", "", "text v apostrofech"},
        {"Pohoda", "Nesouměrné", "", "\"začátek"},
        {"Pohoda", "Uvozovky", "x", ""},
        {"Pohoda", "Prázdná", "x", ""},
        {"Pohoda", "BezRovnítka", "x", ""},
        {"Pohoda", "Středník", "", "a ; b"},
        {"Pohoda", "Rovnítka", "", "a=b"},
        {"Pohoda", "odsazený", "", "hodnota s mezerami"},
        {"Pohoda", " Access ", "", "NET"},
        {"Pohoda", "Zakomentovaný", "výchozí", "výchozí"},
        {"Pohoda", ";Zakomentovaný", "výchozí", "výchozí"},
        {"Pohoda", "Globální", "výchozí", "výchozí"},
        {"Pohoda", "Nový", "jen první sekce", "jen první sekce"},
        {"další SEKCE", "KLÍČ", "", "druhá"},
        {"Chybí", "Access", "výchozí  ", "výchozí"},
        {"Pohoda", "Chybí", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file.getString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                 QString::fromUtf8(c.defaultValue)),
                  QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
    }
    EXPECT_TRUE(file.contains(QStringLiteral("POHODA"), QStringLiteral("prázdná")));
    EXPECT_FALSE(file.contains(QStringLiteral("Pohoda"), QStringLiteral("Zakomentovaný")));
    // The later [POHODA] adds no third name, and the first spelling is the one listed.
    EXPECT_EQ(file.sections(), (QStringList{QStringLiteral("Pohoda"), QStringLiteral("Další sekce")}));
    EXPECT_EQ(file.keys(QStringLiteral("DALŠÍ SEKCE")), QStringList{QStringLiteral("Klíč")});
    // Ten keys run from Access to Odsazený; the key above the section, the commented one and those
    // of the second [POHODA] do not count.
    EXPECT_EQ(file.keys(QStringLiteral("Pohoda")).size(), 10);
}

TEST(IniFile, MissingFileGivesDefaultsAndBufferLimitsLength)
{
    const IniFile missing(kvrtest::path(QStringLiteral("nic.ini")));
    EXPECT_EQ(missing.getString(QStringLiteral("Pohoda"), QStringLiteral("Access"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_TRUE(missing.sections().isEmpty());

    IniFile file(iniPath());
    ASSERT_TRUE(file.setString(QStringLiteral("System"), QStringLiteral("Dlouhá"), QString(300, QLatin1Char('a'))));
    // The limit is a buffer size with one place for the closing zero, as in the Windows profile
    // functions: 255 leaves 254 characters. The default is cut the same way, so "abcdef" with 4
    // gives "abc".
    EXPECT_EQ(file.getString(QStringLiteral("System"), QStringLiteral("Dlouhá"), QString(), 255).size(), 254);
    EXPECT_EQ(file.getString(QStringLiteral("System"), QStringLiteral("Dlouhá")).size(), 300);
    EXPECT_EQ(file.getString(QStringLiteral("System"), QStringLiteral("Chybí"), QStringLiteral("abcdef"), 4), QStringLiteral("abc"));
}

namespace {
// Global because a Qt message handler is a plain function and cannot capture anything.
QStringList g_warnings;
void keepWarning(QtMsgType, const QMessageLogContext&, const QString& text) { g_warnings << text; }
} // namespace

TEST(IniFile, NoFileNamedReadsAsEmptyWithoutOpeningAnything)
{
    // An empty path setting is the usual state of a data file without a Pohoda link.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    // Braces are needed: with round brackets this line would declare a function.
    const IniFile unnamed{QString()};
    const QString value = unnamed.getString(QStringLiteral("Pohoda"), QStringLiteral("Access"), QStringLiteral("x"));
    const bool sections = unnamed.sections().isEmpty();
    IniFile writable{QString()};
    const bool written = writable.setString(QStringLiteral("Pohoda"), QStringLiteral("Access"), QStringLiteral("NET"));
    // Restored before the checks, with the results held in locals, so only the calls under test
    // can add to the warnings. Qt itself warns when a file without a name is opened.
    qInstallMessageHandler(previous);
    EXPECT_EQ(value, QStringLiteral("x"));
    EXPECT_TRUE(sections);
    EXPECT_FALSE(written);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'|').toStdString();
}

TEST(IniFile, WritesKeepTheRestOfTheFile)
{
    using Change = std::function<bool(IniFile&)>;
    // The inner lambda copies the pointers, not the texts; this holds because string literals live
    // as long as the program.
    const auto set = [](const char* s, const char* k, const char* v) -> Change {
        return [=](IniFile& f) { return f.setString(QString::fromUtf8(s), QString::fromUtf8(k), QString::fromUtf8(v)); };
    };
    // The bytes must match exactly, so a file without a final line end stays without one, as in
    // "new section at the end", where the value also keeps its spaces.
    const struct {
        const char* name;
        QByteArray before;   // "<missing>" for no file
        Change change;
        QByteArray after;
    } cases[] = {
        {"new file", "<missing>", set("Pohoda", "Access", "NET"), "[Pohoda]\r\nAccess=NET\r\n"},
        {"replace keeps key spelling and comments", "; c\r\n[Pohoda]\r\naccess = MDB\r\nB=1\r\n",
         set("POHODA", "ACCESS", "NET"), "; c\r\n[Pohoda]\r\naccess=NET\r\nB=1\r\n"},
        {"new key after the section's last key", "[A]\nx=1\n\n; o B\n[B]\ny=2\n", set("a", "z", "3"),
         "[A]\nx=1\nz=3\n\n; o B\n[B]\ny=2\n"},
        {"key into an empty section", "[A]\n[B]\n", set("A", "k", "v"), "[A]\nk=v\n[B]\n"},
        {"new section at the end", "[A]\nx=1", set("B", "y", " 2 "), "[A]\nx=1\n\n[B]\ny= 2 "},
        {"key without value gets one", "[A]\r\nsamotný\r\n", set("A", "SAMOTNÝ", ""), "[A]\r\nsamotný=\r\n"},
        {"only the first of two sections", "[A]\nx=1\n[a]\nx=2\n", set("A", "x", "9"), "[A]\nx=9\n[a]\nx=2\n"},
        {"delete key", "[A]\r\nx=1\r\ny=2\r\n", [](IniFile& f) { return f.deleteKey(QStringLiteral("a"), QStringLiteral("X")); },
         "[A]\r\ny=2\r\n"},
        {"delete section keeps the next one's comment", "[A]\nx=1\n\n; o B\n[B]\ny=2\n",
         [](IniFile& f) { return f.deleteSection(QStringLiteral("a")); }, "; o B\n[B]\ny=2\n"},
    };
    for (const auto& c : cases) {
        // Without this the file of the case before would still be there for a case that needs
        // none.
        QFile::remove(iniPath());
        if (c.before != "<missing>")
            writeBytes(c.before);
        IniFile file(iniPath(), TextCodec::utf8());
        EXPECT_TRUE(c.change(file)) << c.name;
        EXPECT_EQ(readBytes(), c.after) << c.name;
    }
}

TEST(IniFile, RefusedWritesLeaveTheFileAlone)
{
    const QByteArray before = "[A]\r\nx=1\r\n";
    writeBytes(before);
    IniFile file(iniPath());
    // Written as they are, these would read back as something else: the first value would add a
    // section [Admin], "k=v" would become key "k" with value "v=1", "[B]" a header, ";x" a
    // comment, and "A]" would end at its first bracket and name section A. An empty section name
    // and a blank key are refused too.
    const struct { const char* section; const char* key; const char* value; } refused[] = {
        {"A", "x", "1\r\n[Admin]\r\nheslo=2"},
        {"A", "k=v", "1"},
        {"A", "[B]", "1"},
        {"A", ";x", "1"},
        {"A]", "x", "1"},
        {"", "x", "1"},
        {"A", " ", "1"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(file.setString(QString::fromUtf8(r.section), QString::fromUtf8(r.key), QString::fromUtf8(r.value)))
            << r.section << " / " << r.key;
    }
    EXPECT_FALSE(file.deleteKey(QStringLiteral("A"), QStringLiteral("chybí")));
    EXPECT_FALSE(file.deleteSection(QStringLiteral("Chybí")));
    // One comparison after all the refusals is enough, since nothing in between writes the file
    // again.
    EXPECT_EQ(readBytes(), before);
}

TEST(IniFile, CodePageOfTheFileIsKept)
{
    IniFile windows(iniPath());
    ASSERT_TRUE(windows.setString(QStringLiteral("Účetnictví"), QStringLiteral("Cesta"), QStringLiteral("C:\\Účty\\Žluťoučký")));
    // The literal is split after \xE8 because the next letter, e, is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(readBytes(), QByteArray("[\xDA\xE8" "etnictv\xED]\r\nCesta=C:\\\xDA\xE8ty\\\x8Elu\x9Dou\xE8k\xFD\r\n"));
    EXPECT_EQ(windows.getString(QStringLiteral("účetnictví"), QStringLiteral("cesta")), QStringLiteral("C:\\Účty\\Žluťoučký"));

    // If the byte-order mark were kept, the first line would not begin with '[' and the section
    // would not be found.
    writeBytes("\xEF\xBB\xBF[Sekce]\nJméno=Příliš\n");
    const IniFile utf8(iniPath(), TextCodec::utf8());
    EXPECT_EQ(utf8.getString(QStringLiteral("sekce"), QStringLiteral("JMÉNO")), QStringLiteral("Příliš"));
}

// Files from old editors end lines with CR alone; each line end reads the same, and a written
// line takes the file's own line end.
TEST(IniFile, EveryKindOfLineEndSeparatesLines)
{
    for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        writeBytes("[A]" + eol + "x=1" + eol + "[B]" + eol + "y=2" + eol);
        IniFile file(iniPath());
        EXPECT_EQ(file.getString(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1")) << eol.toHex().data();
        EXPECT_EQ(file.getString(QStringLiteral("B"), QStringLiteral("y")), QStringLiteral("2")) << eol.toHex().data();
        ASSERT_TRUE(file.setString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3")));
        // The new key follows y=2 with the same line end as the rest, also when that is a lone CR.
        EXPECT_EQ(readBytes(), "[A]" + eol + "x=1" + eol + "[B]" + eol + "y=2" + eol + "z=3" + eol);
    }
}

// A FIFO or a device named as the settings file (a peer's pohoda.ini) reads as no file: never
// waited for at each start, nor read without end.
TEST(IniFile, AFifoOrADeviceReadsAsNoFile)
{
    const QString path = kvrtest::path(QStringLiteral("pohoda.ini"));
    kvrtest::eachNotAFile(path, [&] {
        // The object is made inside the lambda, so each call reads the path afresh; getting the
        // default back means nothing was read.
        EXPECT_EQ(ini::IniFile(path).getString(QStringLiteral("Sekce"), QStringLiteral("Klic"), QStringLiteral("nic")),
                  QStringLiteral("nic"));
    });
}
