/*
 * Writes dBase and FoxPro tables through DbfTable and checks both the values that read back and
 * the bytes on disk. createTable makes a file in the test folder, exportRow supplies row n, and
 * readBack turns that row into the values its fields can return. Table names recur between tests
 * and create refuses an existing file, so a test depends on a folder that holds no table of that
 * name yet. DbfTable counts rows from 0, while the tests call exportRow from 1.
 */
#include "platform/core/dbf/tests/DbfFixture.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/dbf/DbfAttachedTable.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/dbf/DbfValue.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFileInfo>

using codepage::CodePage;
using dbf::DbfField;
using dbf::DbfTable;

namespace {

// The widths add up to 65 bytes (10+20+12+4+8+1+10) and a row takes one more for its deletion
// flag, so 66; sizes and torn rows below are built on that number. The memo stands last, which
// lets mid(0, 6) cut it off.
const QList<DbfField> exportFields = {
    {QStringLiteral("DOKLAD"), 'C', 10}, {QStringLiteral("TEXT"), 'C', 20}, {QStringLiteral("CASTKA"), 'N', 12, 2},
    {QStringLiteral("KS"), 'N', 4}, {QStringLiteral("DATUM"), 'D', 8}, {QStringLiteral("ZAUCT"), 'L', 1},
    {QStringLiteral("POZN"), 'M', 10},
};

// A failed creation is reported with EXPECT, since a fatal assertion returns without a value and
// cannot stand in a function returning QString. The path comes back even then, so callers still
// have to check their open.
QString createTable(const QString& name, DbfTable::Format format, const QList<DbfField>& fields = exportFields)
{
    jet::Error error;
    const QString path = kvrtest::path(name);
    EXPECT_TRUE(DbfTable::create(path, fields, format, DbfTable::languageDriverOf(CodePage::ibm852()), &error))
        << error.description.toStdString();
    return path;
}

// n is also the day of January, so it must lie within 1 to 31. Rows 1 to 3 cover both logical
// values and, in row 2, a null memo. The raw amount counts ten-thousandths: n = 1 gives 12345679,
// that is 1234.5679, more decimals than the field keeps.
QVariantList exportRow(int n)
{
    return {QStringLiteral("FV%1").arg(n), QStringLiteral("Nájem č. %1 ŽĎÁR").arg(n),
            QVariant::fromValue(vb::Currency::fromRaw(12345678 + n)), n, QDate(2026, 1, n),
            n % 2 == 0, n == 2 ? QVariant() : QVariant(QStringLiteral("Předpis nájemného, řádek %1").arg(n))};
}

// What a row reads back as: the amount rounded to the field's two decimals.
QVariantList readBack(QVariantList row)
{
    // Raw 12345679 becomes 1234.57, a double as the N field returns it. The row was passed by
    // value, so the caller's stays unrounded and can be written again.
    row[2] = vb::Currency::fromRaw(row[2].value<vb::Currency>().raw()).roundHalfAway(2).toDouble();
    return row;
}

} // namespace

TEST(DbfWrite, NewTablesTakeAppendedRowsInEveryFormat)
{
    // The second value is the file's first byte, which tells the format and also that a memo file
    // belongs to the table. Without the memo field a dBase III file would start with 0x03, not
    // 0x83.
    const std::pair<DbfTable::Format, quint8> formats[] = {
        {DbfTable::Format::DBase3, 0x83}, {DbfTable::Format::DBase4, 0x8B}, {DbfTable::Format::FoxPro2, 0xF5}};
    int n = 0;
    for (const auto& [format, version] : formats) {
        SCOPED_TRACE(int(version));
        const QString path = createTable(QStringLiteral("UCT%1.DBF").arg(++n), format);
        DbfTable t;
        ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
        t.setTextCodePage(CodePage::ibm852());
        for (int row = 1; row <= 3; ++row)
            ASSERT_TRUE(t.append(exportRow(row))) << t.errorString().toStdString();
        t.close();

        ASSERT_TRUE(t.open(path));
        EXPECT_EQ(t.version(), version);
        // 0x64 is the language driver number of code page 852, which createTable asked for.
        EXPECT_EQ(t.languageDriver(), 0x64);
        EXPECT_EQ(t.recordCount(), 3);
        EXPECT_EQ(t.lastUpdate(), QDate::currentDate());
        const QByteArray bytes = kvrtest::readFile(path);
        EXPECT_EQ(bytes.back(), '\x1A');
        // The header takes 32 bytes, 32 more for each of the seven fields and a terminator, 257 in
        // all. With 3 * 66 = 198 and the marker the file has 456 bytes.
        EXPECT_EQ(bytes.size(), 257 + 3 * 66 + 1);   // header, three rows, end-of-file marker
        t.setTextCodePage(CodePage::ibm852());
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(*t.record(row - 1), readBack(exportRow(row))) << row;
        // The texts were written as 852 bytes.
        EXPECT_TRUE(bytes.contains(CodePage::ibm852().fromUnicode(u"Nájem č. 1 ŽĎÁR")));
    }
}

// Two equal tables get the same rows, one through append, the other through encode and a single
// appendEncoded, and must end up the same byte for byte. The memo field is left out, as its text
// goes to a second file while encode only returns the row's bytes.
TEST(DbfWrite, EncodedRowsAreAppendedInOneWriteAsAppendWritesThem)
{
    const QString one = createTable(QStringLiteral("ONE.DBF"), DbfTable::Format::DBase3, exportFields.mid(0, 6));
    const QString batch = createTable(QStringLiteral("BATCH.DBF"), DbfTable::Format::DBase3, exportFields.mid(0, 6));
    DbfTable a;
    DbfTable b;
    ASSERT_TRUE(a.open(one, DbfTable::OpenMode::ReadWrite));
    ASSERT_TRUE(b.open(batch, DbfTable::OpenMode::ReadWrite));
    a.setTextCodePage(CodePage::ibm852());
    b.setTextCodePage(CodePage::ibm852());
    QList<QByteArray> rows;
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(a.append(exportRow(row).mid(0, 6)));
        const auto encoded = b.encode(exportRow(row).mid(0, 6));
        ASSERT_TRUE(encoded);
        rows << *encoded;
    }
    EXPECT_EQ(b.recordCount(), 0);   // encoding writes nothing
    // A value too wide for its field is refused before anything is written.
    EXPECT_FALSE(b.encode({QStringLiteral("FV12345678901")}));
    ASSERT_TRUE(b.appendEncoded(rows)) << b.errorString().toStdString();
    // An empty batch succeeds and adds nothing. Five bytes cannot be a row here, where the six
    // fields alone take 55, so that batch is refused and the count stays at 3.
    EXPECT_TRUE(b.appendEncoded({}));
    EXPECT_FALSE(b.appendEncoded({QByteArray("short")}));
    EXPECT_EQ(b.recordCount(), 3);
    a.close();
    b.close();
    EXPECT_EQ(kvrtest::readFile(batch), kvrtest::readFile(one));
}

TEST(DbfWrite, UpdateAndRemoveChangeOnlyTheirRow)
{
    const QString path = createTable(QStringLiteral("POH1.DBF"), DbfTable::Format::DBase3);
    DbfTable t;
    ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
    t.setTextCodePage(CodePage::ibm852());
    for (int row = 1; row <= 3; ++row)
        ASSERT_TRUE(t.append(exportRow(row)));
    QVariantList changed = exportRow(2);
    changed[1] = QStringLiteral("Opraveno");
    changed[6] = QStringLiteral("Nová poznámka");
    // Index 1 is the second row, written above without a memo, so the update also has to give it
    // its first memo text.
    ASSERT_TRUE(t.update(1, changed)) << t.errorString().toStdString();
    ASSERT_TRUE(t.remove(2));
    // Index 3 is one past the last row and -1 lies before the first. Both are refused; update
    // never adds a row.
    EXPECT_FALSE(t.update(3, changed));
    EXPECT_FALSE(t.remove(-1));

    t.close();
    jet::Error error;
    auto table = dbf::DbfAttachedTable::open(path, CodePage::ibm852(), true, &error);
    ASSERT_TRUE(table);
    QVariantList values;
    QList<QVariantList> rows;
    // Reading through the attached table passes over the deleted row, so two of the three stored
    // rows come back.
    while (table->next(values))
        rows << values;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], readBack(exportRow(1)));
    EXPECT_EQ(rows[1], readBack(changed));
    // Appending through the attached table comes after the deleted row.
    ASSERT_TRUE(table->append(exportRow(4)));
    // The count includes the deleted row: the new one gets index 3, and index 2 keeps its deletion
    // mark instead of being reused.
    EXPECT_EQ(table->table().recordCount(), 4);
    EXPECT_EQ(table->table().isDeleted(2), true);
}

// Checks the encoder alone, without a file: a value either fills its field to the full width or is
// refused with a message naming the field.
TEST(DbfWrite, ValuesAreFormattedIntoTheirFields)
{
    const DbfField amount{QStringLiteral("CASTKA"), 'N', 10, 2};
    const DbfField count{QStringLiteral("KS"), 'N', 4};
    const DbfField text{QStringLiteral("TEXT"), 'C', 6};
    const DbfField date{QStringLiteral("DATUM"), 'D', 8};
    const DbfField flag{QStringLiteral("ZAUCT"), 'L', 1};
    const DbfField money{QStringLiteral("CENA"), 'Y', 8};
    // Numbers are right-aligned and rounded half away from zero: raw 50 is 0.005 and gives 0.01,
    // while -0.001 gives 0.00 without a minus sign. 123456789.00 needs 12 characters and is
    // refused for a field of 10, never cut. Null becomes blanks. Text is padded on the right; its
    // literal is split after \xA0 because the d would otherwise be read as one more hex digit. The
    // Y field holds a little-endian 64-bit count of ten-thousandths, so -2 starts with FE.
    const struct {
        DbfField field;
        QVariant value;
        QByteArray bytes;   // empty: refused
    } cases[] = {
        {amount, 5, "      5.00"},
        {amount, 1250.5, "   1250.50"},
        {amount, QVariant::fromValue(vb::Currency::fromRaw(50)), "      0.01"},
        {amount, QVariant::fromValue(vb::Currency::fromRaw(-12345)), "     -1.23"},
        {amount, QStringLiteral("1 234,5"), "   1234.50"},
        {amount, -0.001, "      0.00"},
        {amount, QVariant(), "          "},
        {amount, 123456789.0, ""},
        {amount, QStringLiteral("abc"), ""},
        {count, 42, "  42"},
        {count, 12345, ""},
        {text, QStringLiteral("Řád"), "\xFC\xA0" "d   "},
        {text, QByteArray("raw"), "raw   "},
        {text, QStringLiteral("dlouhý text"), ""},
        {date, QDate(2027, 2, 28), "20270228"},
        {date, QVariant(), "        "},
        {date, QStringLiteral("2027-02-28"), ""},
        {flag, true, "T"},
        {flag, false, "F"},
        {flag, QVariant(), " "},
        {money, QVariant::fromValue(vb::Currency::fromRaw(-2)), QByteArray::fromHex("FEFFFFFFFFFFFFFF")},
        {money, QStringLiteral("nic"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " into " + c.field.name.toStdString());
        QString problem;
        const auto bytes = dbf::DbfValue::encode(c.field, c.value, CodePage::ibm852(), &problem);
        // Empty bytes can stand for a refusal because even a null value encodes to blanks of the
        // field's width.
        if (c.bytes.isEmpty()) {
            EXPECT_FALSE(bytes);
            EXPECT_TRUE(problem.contains(c.field.name));
        } else {
            ASSERT_TRUE(bytes) << problem.toStdString();
            EXPECT_EQ(*bytes, c.bytes);
        }
    }
}

TEST(DbfWrite, RefusedWritesLeaveTheTableAsItWas)
{
    const QString path = createTable(QStringLiteral("FAKTUR.DBF"), DbfTable::Format::DBase3);
    DbfTable t;
    ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
    ASSERT_TRUE(t.append(exportRow(1)));
    const QByteArray before = kvrtest::readFile(path);
    QVariantList tooLong = exportRow(2);
    // 14 characters for a field of 10. Both append and update must refuse the row before touching
    // the file, or the comparison of bytes below fails.
    tooLong[0] = QStringLiteral("FV-2026-000001");
    EXPECT_FALSE(t.append(tooLong));
    EXPECT_EQ(t.error().number, jet::err::FieldTooSmall);
    EXPECT_FALSE(t.update(0, tooLong));
    EXPECT_EQ(kvrtest::readFile(path), before);

    // A table opened without ReadWrite refuses changes, also while another object holds the same
    // file open for writing.
    DbfTable reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_FALSE(reader.append(exportRow(3)));
    EXPECT_FALSE(reader.remove(0));
    EXPECT_EQ(kvrtest::readFile(path), before);
}

// Each bad list must be refused with an error number and leave no file. The cases share one file
// name, so a file left by one of them would make the next fail for the wrong reason.
TEST(DbfWrite, CreationRefusesBadFieldListsAndExistingFiles)
{
    // Names that differ only in letter case count as the same. A numeric field of width 4 with 3
    // decimals has no room for a digit before the point, as 0.123 takes 5 characters. Type Y is
    // refused for dBase, though FoxPro tables take it.
    const struct {
        const char* what;
        QList<DbfField> fields;
    } cases[] = {
        {"no fields", {}},
        {"long name", {{QStringLiteral("PRILISDLOUHE"), 'C', 5}}},
        {"accented name", {{QStringLiteral("ČÍSLO"), 'C', 5}}},
        {"digit first", {{QStringLiteral("1POLE"), 'C', 5}}},
        {"twice", {{QStringLiteral("A"), 'C', 5}, {QStringLiteral("a"), 'N', 5}}},
        {"empty text", {{QStringLiteral("A"), 'C', 0}}},
        {"decimals", {{QStringLiteral("A"), 'N', 4, 3}}},
        {"currency in dBase", {{QStringLiteral("A"), 'Y', 8}}},
        {"unknown type", {{QStringLiteral("A"), 'X', 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        jet::Error error;
        EXPECT_FALSE(DbfTable::create(kvrtest::path(QStringLiteral("BAD.DBF")), c.fields,
                                      DbfTable::Format::DBase3, 0, &error));
        EXPECT_NE(error.number, 0);
        EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("BAD.DBF"))));
    }
    // The field list is a good one here, so the refusal comes from the existing file alone.
    const QString path = createTable(QStringLiteral("UCT2.DBF"), DbfTable::Format::DBase3);
    jet::Error error;
    EXPECT_FALSE(DbfTable::create(path, exportFields, DbfTable::Format::DBase3, 0, &error));
    EXPECT_EQ(error.number, jet::err::FileExists);
}

TEST(DbfWrite, RowLeftBeyondTheCountByACrashIsIgnoredAndOverwritten)
{
    const QString path = createTable(QStringLiteral("UCT2.DBF"), DbfTable::Format::DBase3);
    DbfTable t;
    ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
    ASSERT_TRUE(t.append(exportRow(1)));
    t.close();
    // A writer that died after the row and before the header: the row is there, the count not.
    const QByteArray before = kvrtest::readFile(path);
    QByteArray torn = before;
    // The end-of-file marker goes and one full row of 66 bytes takes its place: a blank deletion
    // flag, FVxx and 61 filler bytes. The header still counts one row.
    torn.chop(1);
    torn += QByteArray(" FVxx") + QByteArray(61, 'x');
    kvrtest::writeFile(path, torn);

    ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
    // The count comes from the header, not from the file's size, so the next append lands on the
    // leftover row and replaces it whole.
    EXPECT_EQ(t.recordCount(), 1);
    ASSERT_TRUE(t.append(exportRow(2)));
    t.close();
    ASSERT_TRUE(t.open(path));
    t.setTextCodePage(CodePage::ibm852());
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(*t.record(1), readBack(exportRow(2)));
}

TEST(DbfWrite, FoxProIntegerAndCurrencyFieldsComeBackExactly)
{
    const QList<DbfField> fields = {{QStringLiteral("ICO"), 'C', 8}, {QStringLiteral("POCET"), 'I', 0},
                                    {QStringLiteral("CENA"), 'Y', 0}};
    const QString path = createTable(QStringLiteral("ICO.DBF"), DbfTable::Format::FoxPro2, fields);
    DbfTable t;
    ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
    // Both numbers lie one above the smallest value of their 32 or 64 bits. A double cannot hold
    // the 64-bit one exactly, so a detour through floating point would show.
    const QVariantList rows[] = {
        {QByteArray("12345678"), -2147483647, QVariant::fromValue(vb::Currency::fromRaw(-9223372036854775807LL))},
        {QByteArray("1"), QVariant(), QVariant()},
    };
    for (const QVariantList& row : rows)
        ASSERT_TRUE(t.append(row)) << t.errorString().toStdString();
    // 4294967296 is 2^32; cut to 32 bits it would turn into 0, so it has to be refused.
    EXPECT_FALSE(t.append({QByteArray("x"), 4294967296LL, QVariant()}));
    EXPECT_EQ(*t.record(0), rows[0]);
    // Binary fields have no blank state, so null comes back as zero. With no text code page set,
    // text is expected as a QByteArray, its padding removed.
    EXPECT_EQ(*t.record(1), QVariantList({QByteArray("1"), 0, QVariant::fromValue(vb::Currency())}));
}

// An upper-case extension gives an upper-case memo extension; a lower-case or mixed one, such as
// Dbf, gives lower case. The base name is kept as it is.
TEST(DbfWrite, MemoFileTakesTheLetterCaseOfTheTablesName)
{
    const struct {
        const char* table;
        DbfTable::Format format;
        const char* memo;
    } cases[] = {
        {"UCT3.DBF", DbfTable::Format::DBase3, "UCT3.DBT"},
        {"uct4.dbf", DbfTable::Format::DBase3, "uct4.dbt"},
        {"Uct5.Dbf", DbfTable::Format::DBase4, "Uct5.dbt"},
        {"UCT6.DBF", DbfTable::Format::FoxPro2, "UCT6.FPT"},
        {"uct7.dbf", DbfTable::Format::FoxPro2, "uct7.fpt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString path = createTable(QString::fromLatin1(c.table), c.format);
        // The list is sorted by name, which puts the table before its memo file. The memo must be
        // there right after creation, before a row is written.
        const QStringList files = QDir(kvrtest::home()).entryList({QFileInfo(path).completeBaseName() + QStringLiteral(".*")});
        EXPECT_EQ(files, QStringList({QString::fromLatin1(c.table), QString::fromLatin1(c.memo)}));
        DbfTable t;
        ASSERT_TRUE(t.open(path, DbfTable::OpenMode::ReadWrite));
        t.setTextCodePage(CodePage::ibm852());
        ASSERT_TRUE(t.append(exportRow(1))) << t.errorString().toStdString();
        EXPECT_EQ(*t.record(0), readBack(exportRow(1)));
    }
}
