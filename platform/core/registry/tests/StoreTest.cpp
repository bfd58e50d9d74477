#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/registry/Workgroup.h"

#include "platform/testsupport/TestHome.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using registry::Store;
using registry::Value;

namespace {

const QString kConfig = QStringLiteral("Software\\Tomvik\\KVR\\Config");

QString settingsPath() { return kvrtest::path(QStringLiteral("KVR.settings")); }

} // namespace

TEST(RegistryStore, TypedValuesSurviveANewStore)
{
    const std::vector<std::pair<QString, Value>> cases = {
        {QStringLiteral("Prázdný"), Value::fromString(QString())},
        {QStringLiteral("Cesta"), Value::fromString(QStringLiteral("C:\\Pohoda\\pohoda.ini"))},
        {QStringLiteral("Víceřádkový"), Value::fromString(QStringLiteral("a\nb\r\nc\td \"uvozovky\" ; # [x]"))},
        {QStringLiteral("Řídicí"), Value::fromString(QStringLiteral("x") + QChar(1) + QChar(0x7f))},
        {QStringLiteral("Mezery"), Value::fromString(QStringLiteral("  okraje  "))},
        {QStringLiteral("Nula"), Value::fromDword(0)},
        {QStringLiteral("Max"), Value::fromDword(0xFFFFFFFFu)},
        {QStringLiteral("název \"s\" \\ a\nřádkem"), Value::fromDword(12)},
    };
    Store writer(settingsPath());
    for (const auto& [name, value] : cases)
        ASSERT_TRUE(writer.setValue(kConfig, name, value)) << name.toStdString();

    Store reader(settingsPath());
    for (const auto& [name, value] : cases) {
        const auto read = reader.value(kConfig, name);
        ASSERT_TRUE(read.has_value()) << name.toStdString();
        EXPECT_EQ(*read, value) << name.toStdString();
    }
    EXPECT_EQ(reader.valueNames(kConfig).size(), qsizetype(cases.size()));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 0u);
}

TEST(RegistryStore, EmptyStringIsNotMissing)
{
    Store store(settingsPath());
    ASSERT_TRUE(store.setString(kConfig, QStringLiteral("LastKVRData"), QString()));

    EXPECT_TRUE(store.value(kConfig, QStringLiteral("LastKVRData")).has_value());
    EXPECT_EQ(store.getString(kConfig, QStringLiteral("LastKVRData"), QStringLiteral("výchozí")), QString());
    EXPECT_FALSE(store.value(kConfig, QStringLiteral("Jiná")).has_value());
    EXPECT_EQ(store.getString(kConfig, QStringLiteral("Jiná"), QStringLiteral("výchozí")), QStringLiteral("výchozí"));
    EXPECT_EQ(store.getDword(QStringLiteral("Software\\Nikdo"), QStringLiteral("X"), 2670u), 2670u);
    EXPECT_EQ(store.getString(QStringLiteral("Software\\Nikdo"), QStringLiteral("X")), QString());
}

TEST(RegistryStore, NamesInAnyLetterCaseKeepTheirFirstSpelling)
{
    Store store(settingsPath());
    const QString forms = registry::formsKey();
    ASSERT_TRUE(store.setDword(forms, QStringLiteral("PasportTreeleft"), 120));
    ASSERT_TRUE(store.setDword(QStringLiteral("SOFTWARE\\tomvik\\kvr\\FORMS"), QStringLiteral("PASPORTTREELEFT"), 240));
    ASSERT_TRUE(store.setString(QStringLiteral("Software\\iNet\\Složenky\\1.0"), QStringLiteral("SystemDB"), QStringLiteral("x")));

    const struct { QString key; QString name; } readers[] = {
        {forms, QStringLiteral("PasportTreeLeft")},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tomvik\\KVR\\Forms"), QStringLiteral("pasporttreeleft")},
        {QStringLiteral("\\hkey_local_machine\\software\\tomvik\\kvr\\forms\\"), QStringLiteral("PasportTreeleft")},
    };
    for (const auto& r : readers)
        EXPECT_EQ(store.getDword(r.key, r.name), 240u) << r.key.toStdString();
    EXPECT_EQ(store.valueNames(forms), QStringList{QStringLiteral("PasportTreeleft")});
    EXPECT_EQ(store.getString(QStringLiteral("SOFTWARE\\INET\\SLOŽENKY\\1.0"), QStringLiteral("systemdb")), QStringLiteral("x"));
    EXPECT_EQ(store.subKeys(QStringLiteral("software\\TOMVIK")), QStringList{QStringLiteral("KVR")});
}

TEST(RegistryStore, ReadsConvertBetweenTypesAsVbDoes)
{
    Store store(settingsPath());
    store.setDword(kConfig, QStringLiteral("RunCount"), 0xFFFFFFFFu);
    store.setDword(kConfig, QStringLiteral("RunCountMax"), 10);
    store.setString(kConfig, QStringLiteral("Text12"), QStringLiteral(" 12 "));
    store.setString(kConfig, QStringLiteral("TextMinus"), QStringLiteral("-1"));
    store.setString(kConfig, QStringLiteral("TextWord"), QStringLiteral("abc"));

    EXPECT_EQ(store.getLong(kConfig, QStringLiteral("RunCount")), -1);
    EXPECT_EQ(store.value(kConfig, QStringLiteral("RunCount"))->toVariant(), QVariant(qint32(-1)));
    EXPECT_EQ(store.getString(kConfig, QStringLiteral("RunCountMax")), QStringLiteral("10"));
    EXPECT_EQ(store.getDword(kConfig, QStringLiteral("Text12")), 12u);
    EXPECT_EQ(store.getLong(kConfig, QStringLiteral("TextMinus"), 5), -1);
    EXPECT_EQ(store.getDword(kConfig, QStringLiteral("TextWord"), 7), 7u);
    EXPECT_EQ(store.getLong(kConfig, QStringLiteral("Missing"), -1), -1);
}

TEST(RegistryStore, KeysAreCreatedEnumeratedAndDeleted)
{
    Store store(settingsPath());
    ASSERT_TRUE(store.setString(QStringLiteral("Software\\A\\B\\C"), QStringLiteral("v"), QStringLiteral("1")));
    ASSERT_TRUE(store.setString(QStringLiteral("Software\\A\\D"), QStringLiteral("v"), QStringLiteral("2")));
    ASSERT_TRUE(store.setString(QStringLiteral("Software\\A"), QStringLiteral("w"), QStringLiteral("3")));

    EXPECT_TRUE(store.keyExists(QStringLiteral("Software\\A\\B")));
    EXPECT_EQ(store.subKeys(QStringLiteral("Software\\A")), (QStringList{QStringLiteral("B"), QStringLiteral("D")}));

    EXPECT_TRUE(store.deleteValue(QStringLiteral("Software\\A"), QStringLiteral("W")));
    EXPECT_FALSE(store.deleteValue(QStringLiteral("Software\\A"), QStringLiteral("w")));
    EXPECT_TRUE(store.deleteKey(QStringLiteral("software\\a\\b")));
    EXPECT_FALSE(store.deleteKey(QStringLiteral("Software\\A\\B")));

    Store reread(settingsPath());
    EXPECT_FALSE(reread.keyExists(QStringLiteral("Software\\A\\B\\C")));
    EXPECT_FALSE(reread.keyExists(QStringLiteral("Software\\A\\B")));
    EXPECT_EQ(reread.subKeys(QStringLiteral("Software\\A")), QStringList{QStringLiteral("D")});
    EXPECT_TRUE(reread.valueNames(QStringLiteral("Software\\A")).isEmpty());
    EXPECT_EQ(reread.getString(QStringLiteral("Software\\A\\D"), QStringLiteral("v")), QStringLiteral("2"));
}

TEST(RegistryStore, EmptyKeySurvivesAndBadKeyPathIsRefused)
{
    Store store(settingsPath());
    ASSERT_TRUE(store.setString(QStringLiteral("Software\\Prázdný"), QStringLiteral("x"), QString()));
    ASSERT_TRUE(store.deleteValue(QStringLiteral("Software\\Prázdný"), QStringLiteral("x")));
    EXPECT_TRUE(Store(settingsPath()).keyExists(QStringLiteral("Software\\Prázdný")));

    EXPECT_FALSE(store.setString(QStringLiteral("Software\\a\nb"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_FALSE(store.setString(QStringLiteral("\\\\"), QStringLiteral("x"), QStringLiteral("1")));
}

TEST(RegistryStore, FileIsReadableAndHandWrittenLinesAreRead)
{
    Store store(settingsPath());
    store.setDword(kConfig, QStringLiteral("RunCount"), 10);
    store.setString(kConfig, QStringLiteral("SystemDB"), QStringLiteral("/data/KVR.MDB"));
    const QString text = QString::fromUtf8(kvrtest::readFile(settingsPath()));
    EXPECT_TRUE(text.contains(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Tomvik\\KVR\\Config]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"RunCount\"=dword:10\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"SystemDB\"=\"/data/KVR.MDB\"\n")));

    kvrtest::writeFile(settingsPath(), "\xEF\xBB\xBF; ruční úprava\r\n\r\n  [ Software\\Tomvik\\KVR\\Forms ]  \r\n"
                              "  \"MainTop\" = dword:300  \r\n# jiná poznámka\r\n\"Nadpis\"=\"Správa \\u0041\"\r\n");
    EXPECT_EQ(store.getDword(registry::formsKey(), QStringLiteral("maintop")), 300u);
    EXPECT_EQ(store.getString(registry::formsKey(), QStringLiteral("Nadpis")), QStringLiteral("Správa A"));
    EXPECT_FALSE(store.value(kConfig, QStringLiteral("RunCount")).has_value());
    EXPECT_EQ(kvrtest::prompt().shown().size(), 0u);
}

TEST(RegistryStore, DamagedFileKeepsWhatCanBeReadAndSaysSo)
{
    const QByteArray damaged =
        "\"Sirotek\"=\"bez klíče\"\n"                              // 1: no key yet
        "[HKEY_LOCAL_MACHINE\\Software\\Tomvik\\KVR\\Config]\n"     // 2
        "\"YearBegin\"=dword:2001\n"                                // 3
        "\"Rozbitý\"=\"neukončený\n"                                // 4
        "\"Velký\"=dword:4294967296\n"                              // 5
        "\"Jméno\"=\"Novák\"\n"                                     // 6
        "nesmysl\n"                                                 // 7
        "[]\n"                                                      // 8
        "\"podKlíčem\"=\"x\"\n"                                     // 9: under the bad key
        "[Software\\Tomvik\\KVR\\Forms]\n"                          // 10
        "\"MainTop\"=dword:15\n"                                    // 11
        "\"Neplatný\"=\"\\q\"\n";                                   // 12: unknown escape
    kvrtest::writeFile(settingsPath(), damaged);

    Store store(settingsPath());
    EXPECT_EQ(store.getDword(kConfig, QStringLiteral("YearBegin")), 2001u);
    EXPECT_EQ(store.getString(kConfig, QStringLiteral("Jméno")), QStringLiteral("Novák"));
    EXPECT_EQ(store.getDword(registry::formsKey(), QStringLiteral("MainTop")), 15u);
    EXPECT_EQ(store.valueNames(kConfig), (QStringList{QStringLiteral("YearBegin"), QStringLiteral("Jméno")}));

    const auto& shown = kvrtest::prompt().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Chyba"));
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("1, 4, 5, 7, 8, 9, 12"))) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("KVR.settings.bad")));
    EXPECT_EQ(kvrtest::readFile(settingsPath() + QStringLiteral(".bad")), damaged);

    // The next write keeps every readable value and no further message comes.
    ASSERT_TRUE(store.setDword(kConfig, QStringLiteral("RunCount"), 1));
    Store reread(settingsPath());
    EXPECT_EQ(reread.getDword(kConfig, QStringLiteral("YearBegin")), 2001u);
    EXPECT_EQ(reread.getDword(registry::formsKey(), QStringLiteral("MainTop")), 15u);
    EXPECT_EQ(reread.getDword(kConfig, QStringLiteral("RunCount")), 1u);
    EXPECT_EQ(shown.size(), 1u);
}

// A value written as it stands leaves the file as it is; any change, of value, of type or a
// new name, writes it, and so does any write over a damaged file.
TEST(RegistryStore, OnlyAChangedValueRewritesTheFile)
{
    const QByteArray handWritten = "[Software\\Tomvik\\KVR\\Config]\n\"RunCount\"=dword:3\n\"Jméno\"=\"Novák\"\n";
    const struct {
        const char* name;
        Value value;
        bool rewritten;
    } cases[] = {
        {"RunCount", Value::fromDword(3), false},
        {"runcount", Value::fromDword(3), false},
        {"Jméno", Value::fromString(QStringLiteral("Novák")), false},
        {"RunCount", Value::fromDword(4), true},
        {"RunCount", Value::fromString(QStringLiteral("3")), true},
        {"Jméno", Value::fromString(QStringLiteral("novák")), true},
        {"Nová", Value::fromString(QString()), true},
    };
    for (const auto& c : cases) {
        kvrtest::writeFile(settingsPath(), handWritten);
        Store store(settingsPath());
        ASSERT_TRUE(store.setValue(kConfig, QString::fromUtf8(c.name), c.value)) << c.name;
        EXPECT_EQ(kvrtest::readFile(settingsPath()) != handWritten, c.rewritten) << c.name;
        EXPECT_EQ(Store(settingsPath()).value(kConfig, QString::fromUtf8(c.name)), c.value) << c.name;
    }
    const QByteArray damaged = handWritten + "nesmysl\n";
    kvrtest::writeFile(settingsPath(), damaged);
    Store store(settingsPath());
    ASSERT_TRUE(store.setDword(kConfig, QStringLiteral("RunCount"), 3));
    EXPECT_NE(kvrtest::readFile(settingsPath()), damaged);
    EXPECT_EQ(Store(settingsPath()).getDword(kConfig, QStringLiteral("RunCount")), 3u);
}

TEST(RegistryStore, FileThatIsNotUtf8IsReportedAndReadAsFarAsPossible)
{
    kvrtest::writeFile(settingsPath(), "[Software\\Tomvik\\KVR\\Config]\n\"Jm\xe9no\"=\"Nov\xe1k\"\n\"RunCount\"=dword:3\n");
    Store store(settingsPath());
    EXPECT_EQ(store.getDword(kConfig, QStringLiteral("RunCount")), 3u);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("UTF-8")));
}

TEST(RegistryStore, ChangesOfAnotherStoreAreSeen)
{
    Store first(settingsPath());
    Store second(settingsPath());
    EXPECT_EQ(first.getDword(kConfig, QStringLiteral("AutoRepair")), 0u);
    for (quint32 i = 1; i <= 3; ++i) {
        ASSERT_TRUE(second.setDword(kConfig, QStringLiteral("AutoRepair"), i));
        EXPECT_EQ(first.getDword(kConfig, QStringLiteral("AutoRepair")), i);
    }
    ASSERT_TRUE(first.setString(kConfig, QStringLiteral("Jiná"), QStringLiteral("a")));
    EXPECT_EQ(second.getDword(kConfig, QStringLiteral("AutoRepair")), 3u);
    EXPECT_EQ(second.getString(kConfig, QStringLiteral("Jiná")), QStringLiteral("a"));
}

TEST(RegistryStore, FailedWriteChangesNothing)
{
    kvrtest::writeFile(kvrtest::path(QStringLiteral("soubor")), "x");
    Store store(kvrtest::path(QStringLiteral("soubor/KVR.settings")));
    EXPECT_FALSE(store.setString(kConfig, QStringLiteral("SystemDB"), QStringLiteral("x")));
    EXPECT_FALSE(store.value(kConfig, QStringLiteral("SystemDB")).has_value());
    EXPECT_FALSE(store.keyExists(kConfig));
}

TEST(RegistryStore, DefaultStoreFollowsTheProgramFolder)
{
    EXPECT_EQ(Store::instance().fileName(), settingsPath());
    ASSERT_TRUE(Store::instance().setString(kConfig, QStringLiteral("SystemDB"), QStringLiteral("první")));

    QTemporaryDir other;
    const QByteArray saved = qgetenv("KVR_HOME");
    qputenv("KVR_HOME", other.path().toUtf8());
    EXPECT_EQ(Store::instance().fileName(), other.path() + QStringLiteral("/KVR.settings"));
    EXPECT_FALSE(Store::instance().value(kConfig, QStringLiteral("SystemDB")).has_value());
    qputenv("KVR_HOME", saved);
    EXPECT_EQ(Store::instance().getString(kConfig, QStringLiteral("SystemDB")), QStringLiteral("první"));
}

TEST(RegistryStore, WorkgroupAccountIsASetting)
{
    EXPECT_EQ(registry::workgroupUser(), QStringLiteral("Admin"));
    EXPECT_EQ(registry::workgroupPassword(), QStringLiteral("384907"));
    Store::instance().setString(kConfig, QStringLiteral("JetUser"), QStringLiteral("Správce"));
    Store::instance().setString(kConfig, QStringLiteral("JetPassword"), QString());
    EXPECT_EQ(registry::workgroupUser(), QStringLiteral("Správce"));
    EXPECT_EQ(registry::workgroupPassword(), QString());
}

TEST(RegistryStore, LinesEndedByCrAloneAreReadOneByOne)
{
    kvrtest::writeFile(settingsPath(), "[Software\\Tomvik\\KVR\\Forms]\r\"MainTop\"=dword:300\r\"MainLeft\"=dword:20\r\n"
                              "\"MainWidth\"=dword:640\n");
    Store store(settingsPath());
    EXPECT_EQ(store.getDword(registry::formsKey(), QStringLiteral("MainTop")), 300u);
    EXPECT_EQ(store.getDword(registry::formsKey(), QStringLiteral("MainLeft")), 20u);
    EXPECT_EQ(store.getDword(registry::formsKey(), QStringLiteral("MainWidth")), 640u);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 0u);
}

// A link planted in the settings file's place is neither read nor written through: the settings
// it points to are not taken, the file it points to stays as it was, and a save puts the
// program's own file in the link's place. The clerk is told once.
TEST(RegistryStore, ALinkInTheFilesPlaceIsNeitherReadNorWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("cizi.settings"));
    {
        Store planted(target);
        ASSERT_TRUE(planted.setString(kConfig, QStringLiteral("Podstrceno"), QStringLiteral("ano")));
    }
    QFile in(target);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    QFile::remove(settingsPath());
    ASSERT_TRUE(QFile::link(target, settingsPath()));

    Store store(settingsPath());
    EXPECT_FALSE(store.value(kConfig, QStringLiteral("Podstrceno")).has_value());
    EXPECT_FALSE(store.value(kConfig, QStringLiteral("Podstrceno")).has_value());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown().front().text.contains(QStringLiteral("symbolický odkaz")));
    ASSERT_TRUE(store.setString(kConfig, QStringLiteral("Vlastni"), QStringLiteral("1")));
    EXPECT_FALSE(QFileInfo(settingsPath()).isSymLink());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
    EXPECT_EQ(Store(settingsPath()).getString(kConfig, QStringLiteral("Vlastni")), QStringLiteral("1"));
    EXPECT_TRUE(QDir(kvrtest::home()).entryList({QStringLiteral(".KVR.settings*")}, QDir::Files | QDir::Hidden).isEmpty());
}
