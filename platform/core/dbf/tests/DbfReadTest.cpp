/*
 * Checks reading through DbfTable, DbfAttachedTable and DbfValue on small files with known bytes.
 * Most tests start from writeFirmTable, which puts a table and its memo file in the test home; the
 * FoxPro test lays out its own binary record and memo block. DbfTable gives rows by number,
 * deleted ones included, in bytes or in a chosen code page, while the attached table walks the
 * live rows and takes the code page from the header. Finding files in spite of letter case is
 * tested for the table and for its memo.
 */
#include "platform/core/dbf/tests/DbfFixture.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/dbf/DbfAttachedTable.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/dbf/DbfValue.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QtEndian>

using codepage::CodePage;
using dbf::DbfTable;
using namespace dbftest;

namespace {

// One field for each kind of text-held value, plus a memo. Tests below use the positions 0 to 6,
// so a field added in the middle would shift them.
const QList<RawField> firmFields = {
    {"KLIC", 'C', 6}, {"NAZEV", 'C', 30}, {"CASTKA", 'N', 10, 2}, {"POCET", 'N', 5},
    {"DATUM", 'D', 8}, {"PLATNY", 'L', 1}, {"POZN", 'M', 10},
};

// Expected and stored bytes both come from here, so a test can compare them without a code page
// set on the table.
QByteArray cp852(const char* utf8)
{
    return CodePage::ibm852().fromUnicode(QString::fromUtf8(utf8));
}

// A dBase III table with memo in code page 852: three rows, the second deleted, the third blank.
QString writeFirmTable(const QString& name = QStringLiteral("FIRMY.DBF"))
{
    const QString path = kvrtest::path(name);
    kvrtest::writeFile(path, dbfBytes(0x83, 0x64, firmFields, {
        record(firmFields, {"311", cp852("Dodavatelé Žďár"), "   1250.50", "   12", "20260131", "T", "         1"}),
        record(firmFields, {"321", cp852("Smazaný"), "     -3.00", "    1", "20251231", "F", ""}, true),
        record(firmFields, {"", "", "", "", "", "?", ""}),
    }));
    // The memo keeps this name and place whatever name the table gets; tests that put the table
    // elsewhere move the memo or rely on the search that ignores letter case.
    kvrtest::writeFile(kvrtest::path(QStringLiteral("FIRMY.DBT")), dbtBytes({cp852("Poznámka: účet č. 311")}));
    return path;
}

} // namespace

TEST(DbfRead, DBase3TableGivesTypedValuesAndItsHeader)
{
    DbfTable t;
    ASSERT_TRUE(t.open(writeFirmTable())) << t.errorString().toStdString();
    EXPECT_EQ(t.version(), 0x83);
    EXPECT_EQ(t.languageDriver(), 0x64);
    EXPECT_EQ(t.languageDriverCodePage()->id(), CodePage::Id::Ibm852);
    EXPECT_EQ(t.lastUpdate(), QDate(2026, 3, 15));
    EXPECT_EQ(t.recordCount(), 3);
    ASSERT_EQ(t.fields().size(), 7);
    EXPECT_EQ(t.fields()[2].length, 10);
    EXPECT_EQ(t.fields()[2].decimals, 2);
    // Asked in lower case for a field stored in upper case.
    EXPECT_EQ(t.fieldIndex(u"nazev"), 1);
    EXPECT_EQ(t.fieldIndex(u"CHYBI"), -1);

    // Set after opening: the code page is applied as a row is read, not when the table is opened.
    t.setTextCodePage(CodePage::ibm852());
    const auto first = t.record(0);
    ASSERT_TRUE(first) << t.errorString().toStdString();
    EXPECT_EQ((*first)[0], QVariant(QStringLiteral("311")));
    EXPECT_EQ((*first)[1], QVariant(QStringLiteral("Dodavatelé Žďár")));
    EXPECT_EQ((*first)[2], QVariant(1250.5));
    // POCET has 5 digits and no decimals, so it comes as an int; CASTKA has two decimals and comes
    // as a double.
    EXPECT_EQ((*first)[3], QVariant(12));
    EXPECT_EQ((*first)[4], QVariant(QDate(2026, 1, 31)));
    EXPECT_EQ((*first)[5], QVariant(true));
    // The field itself holds just block number 1; the text is fetched from the memo file.
    EXPECT_EQ((*first)[6], QVariant(QStringLiteral("Poznámka: účet č. 311")));

    const auto blank = t.record(2);
    ASSERT_TRUE(blank);
    // A blank text field is an empty string, not Null; the typed fields after it are Null.
    EXPECT_EQ((*blank)[0], QVariant(QString()));
    // This takes in the logical "?" and the memo without a block number.
    for (int i = 2; i < 7; ++i)
        EXPECT_FALSE((*blank)[i].isValid()) << i;
}

// The other half of the test above: the same file without setTextCodePage, where character and
// memo fields both keep their code page 852 bytes.
TEST(DbfRead, TextsComeAsStoredBytesWithoutACodePage)
{
    DbfTable t;
    ASSERT_TRUE(t.open(writeFirmTable()));
    const auto first = t.record(0);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[1], QVariant(cp852("Dodavatelé Žďár")));
    EXPECT_EQ((*first)[6], QVariant(cp852("Poznámka: účet č. 311")));
}

TEST(DbfRead, DeletedRowsAreFlaggedAndSkipped)
{
    DbfTable t;
    ASSERT_TRUE(t.open(writeFirmTable()));
    EXPECT_EQ(t.isDeleted(0), false);
    EXPECT_EQ(t.isDeleted(1), true);
    EXPECT_EQ(t.nextLive(0), 0);
    // The search begins at the given row itself, so a live row 0 finds itself while the deleted
    // row 1 leads on to 2.
    EXPECT_EQ(t.nextLive(1), 2);
    // Row 3 is just past the end, which is where a loop over live rows arrives after the last one.
    EXPECT_EQ(t.nextLive(3), -1);
    // A deleted row can still be read on purpose.
    t.setTextCodePage(CodePage::ibm852());
    EXPECT_EQ(t.record(1)->at(1), QVariant(QStringLiteral("Smazaný")));
    // Reading past the end is an error with its own number, unlike the quiet -1 of nextLive.
    EXPECT_FALSE(t.record(3));
    EXPECT_EQ(t.error().number, jet::err::NoCurrentRecord);
}

TEST(DbfRead, AttachedTableGivesJetTypesAndLiveRowsInTheDriversCodePage)
{
    jet::Error error;
    // No code page is given, so the one of language driver 0x64 in the header is used; the Czech
    // name below proves it.
    auto table = dbf::DbfAttachedTable::open(writeFirmTable(), std::nullopt, false, &error);
    ASSERT_TRUE(table) << error.description.toStdString();
    const auto fields = table->fields();
    // The Jet types follow the decoded values: N with decimals is Double, the short N without them
    // is Long.
    const jet::DataType expected[] = {jet::DataType::Text, jet::DataType::Text, jet::DataType::Double,
                                      jet::DataType::Long, jet::DataType::Date, jet::DataType::Boolean,
                                      jet::DataType::Memo};
    ASSERT_EQ(fields.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fields[i].type, expected[i]) << i;
    EXPECT_EQ(fields[1].size, 30);

    QStringList names;
    QList<qint64> ids;
    QVariantList values;
    qint64 id = -1;
    // next gives false both at the end and on an error, so the error number has to be looked at
    // after the loop.
    while (table->next(values, &id)) {
        names << values[1].toString();
        ids << id;
    }
    EXPECT_EQ(table->error().number, 0);
    EXPECT_EQ(names, QStringList({QStringLiteral("Dodavatelé Žďár"), QString()}));
    // The ids are row numbers in the file, so the deleted row 1 leaves a gap instead of moving row
    // 2 up.
    EXPECT_EQ(ids, QList<qint64>({0, 2}));
    // After the end has been reached, rewind makes the first live row come again.
    table->rewind();
    ASSERT_TRUE(table->next(values));
    EXPECT_EQ(values[0], QVariant(QStringLiteral("311")));
}

TEST(DbfRead, TableIsFoundWhateverTheLetterCaseOfItsPath)
{
    QDir(kvrtest::home()).mkpath(QStringLiteral("DOUBLE/Data"));
    writeFirmTable(QStringLiteral("DOUBLE/Data/FIRMY.DBF"));
    // The memo was written to the home folder; it moves beside the table in lower case, so its
    // name differs from the table's too.
    QFile::rename(kvrtest::path(QStringLiteral("FIRMY.DBT")), kvrtest::path(QStringLiteral("DOUBLE/Data/firmy.dbt")));
    DbfTable t;
    // Both folders and the file are asked for in the wrong case, so each part of the path has to
    // be matched.
    ASSERT_TRUE(t.open(kvrtest::path(QStringLiteral("double/DATA/firmy.dbf")))) << t.errorString().toStdString();
    // path() reports the spelling on disk, not the one asked for.
    EXPECT_EQ(t.path(), kvrtest::path(QStringLiteral("DOUBLE/Data/FIRMY.DBF")));
    // Row 0 has a memo, so this shows that the memo file was found as well.
    EXPECT_TRUE(t.record(0));
    // Where both spellings exist, the exact one is taken.
    writeFirmTable(QStringLiteral("DOUBLE/Data/firmy.dbf"));
    EXPECT_EQ(DbfTable::findFile(kvrtest::path(QStringLiteral("DOUBLE/Data/firmy.dbf"))),
              kvrtest::path(QStringLiteral("DOUBLE/Data/firmy.dbf")));
    // The folder exists but the file does not: the answer is an empty string, and open turns it
    // into FileNotFound.
    EXPECT_EQ(DbfTable::findFile(kvrtest::path(QStringLiteral("DOUBLE/Data/JINA.DBF"))), QString());
    EXPECT_FALSE(t.open(kvrtest::path(QStringLiteral("DOUBLE/JINA.DBF"))));
    EXPECT_EQ(t.error().number, jet::err::FileNotFound);
}

TEST(DbfRead, FoxProBinaryFieldsAndMemo)
{
    const QList<RawField> fields = {{"ICO", 'C', 8}, {"POCET", 'I', 4}, {"CENA", 'Y', 8}, {"POPIS", 'M', 10}};
    // The blank in front is the deletion flag, followed by the 8 characters of ICO.
    QByteArray rec = " 12345678";
    QByteArray number(4, '\0');
    qToLittleEndian<qint32>(-7, number.data());
    QByteArray money(8, '\0');
    // Currency is stored as ten-thousandths in 64 bits, so 123456 stands for 12.3456.
    qToLittleEndian<qint64>(123456, money.data());   // 12,3456
    // The block number is 8, because the 512-byte header takes up blocks 0 to 7 of 64 bytes.
    rec += number + money + QByteArray("         8");
    const QString path = kvrtest::path(QStringLiteral("ICO.DBF"));
    kvrtest::writeFile(path, dbfBytes(0xF5, 0x68, fields, {rec}));
    // FoxPro memo: big-endian header, 64-byte blocks, each block typed and sized.
    QByteArray fpt(512, '\0');
    // The next free block, right after the only memo in block 8. Memo numbers are big-endian,
    // while those in the table are little-endian.
    qToBigEndian<quint32>(9, fpt.data());
    qToBigEndian<quint16>(64, fpt.data() + 6);
    QByteArray block(8, '\0');
    // Type 1 marks the block as text; the length that follows counts the text without these 8
    // bytes.
    qToBigEndian<quint32>(1, block.data());
    const QByteArray text = CodePage::kamenicky().fromUnicode(QStringLiteral("Šťastný nájemník"));
    qToBigEndian<quint32>(quint32(text.size()), block.data() + 4);
    // The 16 letters take 16 bytes, 24 with the block's head, and zeros fill the block to 64. Only
    // the stored length keeps them out of the text.
    kvrtest::writeFile(kvrtest::path(QStringLiteral("ICO.FPT")), fpt + (block + text).leftJustified(64, '\0'));

    DbfTable t;
    ASSERT_TRUE(t.open(path)) << t.errorString().toStdString();
    // Language driver 0x68 gives the Kamenicky code page, the one the memo was encoded in.
    t.setTextCodePage(t.languageDriverCodePage());
    const auto r = t.record(0);
    ASSERT_TRUE(r) << t.errorString().toStdString();
    EXPECT_EQ((*r)[1], QVariant(-7));
    EXPECT_EQ((*r)[2].value<vb::Currency>(), vb::Currency::fromRaw(123456));
    EXPECT_EQ((*r)[3], QVariant(QStringLiteral("Šťastný nájemník")));
}

// Calls the decoder directly, with no file, so that odd contents can be given field by field.
TEST(DbfRead, FieldBytesDecodeByType)
{
    QByteArray stamp(8, '\0');
    // A Julian day and 3600000 milliseconds, which must come back as one o'clock on that day.
    qToLittleEndian<qint32>(qint32(QDate(2026, 12, 16).toJulianDay()), stamp.data());
    qToLittleEndian<qint32>(3600 * 1000, stamp.data() + 4);
    // The edge cases are an N 5 field holding "  1.5", which falls back from int to double; an N
    // 12 field, too wide for int; asterisks and letters, which give Null; 30 February, also Null;
    // and an unknown type, whose bytes come back untouched.
    const struct {
        dbf::DbfField field;
        QByteArray bytes;
        QVariant value;
    } cases[] = {
        {{QStringLiteral("N"), 'N', 5}, "  -12", QVariant(-12)},
        {{QStringLiteral("N"), 'N', 5}, "     ", QVariant()},
        {{QStringLiteral("N"), 'N', 5}, "*****", QVariant()},
        {{QStringLiteral("N"), 'N', 5}, "  1.5", QVariant(1.5)},
        {{QStringLiteral("N"), 'N', 12}, "  1234567890", QVariant(1234567890.0)},
        {{QStringLiteral("N"), 'N', 10, 2}, "     12.50", QVariant(12.5)},
        {{QStringLiteral("F"), 'F', 8, 3}, "  -0.125", QVariant(-0.125)},
        {{QStringLiteral("N"), 'N', 5}, "  abc", QVariant()},
        {{QStringLiteral("D"), 'D', 8}, "20260230", QVariant()},
        {{QStringLiteral("D"), 'D', 8}, "20240229", QVariant(QDate(2024, 2, 29))},
        {{QStringLiteral("L"), 'L', 1}, "y", QVariant(true)},
        {{QStringLiteral("L"), 'L', 1}, "n", QVariant(false)},
        {{QStringLiteral("L"), 'L', 1}, "?", QVariant()},
        {{QStringLiteral("T"), 'T', 8}, stamp, QVariant(QDateTime(QDate(2026, 12, 16), QTime(1, 0)))},
        {{QStringLiteral("C"), 'C', 6}, " ab   ", QVariant(QByteArray(" ab"))},
        {{QStringLiteral("X"), 'X', 4}, "\x01\x02\x03\x04", QVariant(QByteArray("\x01\x02\x03\x04"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.field.type) + " " + c.bytes.toStdString());
        EXPECT_EQ(dbf::DbfValue::decode(c.field, c.bytes, std::nullopt), c.value);
    }
}

TEST(DbfRead, CentralEuropeanLanguageDriversGiveTheirCodePages)
{
    // Several drivers lead to the same code page, so the way back cannot restore the original id.
    // A driver without a known page gives nullopt, not a default.
    const struct {
        quint8 driver;
        std::optional<CodePage::Id> page;
    } cases[] = {
        {0x1F, CodePage::Id::Ibm852}, {0x22, CodePage::Id::Ibm852}, {0x23, CodePage::Id::Ibm852},
        {0x40, CodePage::Id::Ibm852}, {0x64, CodePage::Id::Ibm852}, {0x87, CodePage::Id::Ibm852},
        {0x68, CodePage::Id::Kamenicky}, {0xC8, CodePage::Id::Windows1250},
        {0x00, std::nullopt}, {0x03, std::nullopt}, {0xC9, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.driver));
        const auto page = DbfTable::codePageOfLanguageDriver(c.driver);
        // Has to hold before the ids are compared, as a missing page has none.
        ASSERT_EQ(page.has_value(), c.page.has_value());
        if (page) {
            EXPECT_EQ(page->id(), *c.page);
        }
    }
    // New tables keep the driver id they always had.
    EXPECT_EQ(DbfTable::languageDriverOf(CodePage::ibm852()), 0x64);

    // A table written as "Czech OEM" reads its Czech letters back.
    const QList<RawField> fields = {{"NAZEV", 'C', 20}};
    const QString path = kvrtest::path(QStringLiteral("CZOEM.DBF"));
    // Driver 0x1F is a second id for code page 852, so the letters come back only if the reader
    // knows it besides 0x64.
    kvrtest::writeFile(path, dbfBytes(0x03, 0x1F, fields, {record(fields, {cp852("Příliš žluťoučký")})}));
    jet::Error error;
    auto table = dbf::DbfAttachedTable::open(path, std::nullopt, false, &error);
    ASSERT_TRUE(table) << error.description.toStdString();
    QVariantList values;
    ASSERT_TRUE(table->next(values));
    EXPECT_EQ(values[0], QVariant(QStringLiteral("Příliš žluťoučký")));
}

TEST(DbfRead, MemoFileIsFoundWhateverItsLetterCase)
{
    writeFirmTable(QStringLiteral("firmy.dbf"));   // its memo is FIRMY.DBT
    DbfTable t;
    ASSERT_TRUE(t.open(kvrtest::path(QStringLiteral("firmy.dbf")))) << t.errorString().toStdString();
    t.setTextCodePage(CodePage::ibm852());
    // Row 0 points to memo block 1, so it can be read in full only if the memo file was matched in
    // spite of its upper case name.
    const auto r = t.record(0);
    ASSERT_TRUE(r) << t.errorString().toStdString();
    EXPECT_EQ((*r)[6], QVariant(QStringLiteral("Poznámka: účet č. 311")));
}
