/*
 * Checks how DbfTable behaves on files that are damaged, incomplete, missing or no files at all.
 * The tests build a sound table with the fixture, spoil chosen bytes, write it to the test home
 * and open it. Damage to the header must stop the table from opening, while a bad memo or date
 * must fail only when its own row is read. The error number and the Czech message are checked
 * along with the refusal, since the message is what tells the user which file, field or record is
 * at fault.
 */
#include "platform/core/dbf/tests/DbfFixture.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/testsupport/TestFiles.h"

#include <QDate>
#include <QRandomGenerator>
#include <QtEndian>

using dbf::DbfTable;
using namespace dbftest;

namespace {

// A record is 15 bytes (flag, 6 and 8) and the header 97 (32, two descriptors of 32 and the
// terminator); the damage below is measured against these.
const QList<RawField> fields = {{"KLIC", 'C', 6}, {"CASTKA", 'N', 8, 2}};

// With two rows the file has 97 + 2 * 15 + 1 = 128 bytes, the last one being the end marker.
QByteArray goodTable(int rows)
{
    QList<QByteArray> records;
    for (int i = 0; i < rows; ++i)
        records << record(fields, {QByteArray::number(i), "    1.50"});
    return dbfBytes(0x03, 0x64, fields, records);
}

// Takes the bytes by value, so the table passed in stays sound for the next case. The word is
// little-endian, as in a DBF header; pos must leave room for two bytes.
QByteArray withWord(QByteArray b, int pos, quint16 value)
{
    qToLittleEndian<quint16>(value, b.data() + pos);
    return b;
}

} // namespace

TEST(DbfDamage, DamagedHeadersAreRefusedWithTheirReason)
{
    const QByteArray good = goodTable(2);
    QByteArray moreRows = good;
    // The low byte of the record count. Five rows need 97 + 75 = 172 bytes, but the file has 128.
    moreRows[4] = 5;
    // Its case below raises the header length to 65, room for one descriptor, but the terminator
    // already stands at byte 32, so the table has no field. The 32 bytes added make the file long
    // enough for that header, so the refusal is not about its size.
    QByteArray noFields = dbfBytes(0x03, 0, {}, {});
    QByteArray zeroLength = good;
    // Byte 16 of the first descriptor, the length of the field KLIC.
    zeroLength[32 + 16] = 0;
    QByteArray noVersion = good;
    noVersion[0] = 0x7F;
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty file", QByteArray(), "záhlaví je kratší než 32 bajtů"},
        {"short header", good.left(20), "záhlaví je kratší než 32 bajtů"},
        {"header beyond the file", good.left(40), "kratší než jeho záhlaví"},
        {"tiny header length", withWord(good, 8, 32), "nemožné délky"},
        {"record length mismatch", withWord(good, 10, 30), "délka věty je 30"},
        {"rows cut off", moreRows, "méně vět, než kolik jich udává záhlaví"},
        {"last row cut short", good.left(good.size() - 5), "méně vět"},
        {"neobsahuje žádné pole", withWord(withWord(noFields, 8, 65), 10, 2) + QByteArray(32, '\0'), "neobsahuje žádné pole"},
        {"field of no length", zeroLength, "popis pole 1 je poškozen"},
        {"a version byte of no table", noVersion, "první bajt 0x7F neudává verzi tabulky dBase ani FoxPro"},
    };
    // The cases reuse one file name and overwrite it, each with a new DbfTable, so no error is
    // carried over. Cutting 5 bytes in the "last row" case takes the end marker and 4 bytes of the
    // row; losing the marker alone would not shorten a row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvrtest::writeFile(kvrtest::path(QStringLiteral("ZLE.DBF")), c.bytes);
        DbfTable t;
        EXPECT_FALSE(t.open(kvrtest::path(QStringLiteral("ZLE.DBF"))));
        EXPECT_FALSE(t.isOpen());
        EXPECT_EQ(t.error().number, jet::err::Corrupt);
        EXPECT_TRUE(t.errorString().startsWith(QStringLiteral("Soubor ZLE.DBF je poškozen: "))) << t.errorString().toStdString();
        EXPECT_TRUE(t.errorString().contains(QString::fromUtf8(c.reason))) << t.errorString().toStdString();
        // A table that failed to open must refuse a row too, not hand out something left from the
        // header.
        EXPECT_FALSE(t.record(0));
    }
}

TEST(DbfDamage, BrokenMemosGiveAnErrorForTheirRowOnly)
{
    const QList<RawField> memoFields = {{"KLIC", 'C', 4}, {"POZN", 'M', 10}};
    const QString path = kvrtest::path(QStringLiteral("MEMO.DBF"));
    // Row 0 points to memo block 1, row 1 to block 99, which the memo file written later does not
    // have.
    kvrtest::writeFile(path, dbfBytes(0x83, 0, memoFields, {record(memoFields, {"1", "         1"}),
                                                    record(memoFields, {"2", "        99"})}));
    DbfTable t;
    // No memo file exists yet, and a table with a memo field is refused at opening, before a row
    // is asked for.
    EXPECT_FALSE(t.open(path));
    EXPECT_TRUE(t.errorString().contains(QStringLiteral("chybí soubor poznámek")));

    kvrtest::writeFile(kvrtest::path(QStringLiteral("MEMO.DBT")), dbtBytes({"text"}));
    ASSERT_TRUE(t.open(path)) << t.errorString().toStdString();
    // Row 0 reads well although row 1 is broken.
    EXPECT_EQ(t.record(0)->at(1), QVariant(QByteArray("text")));
    EXPECT_FALSE(t.record(1));
    EXPECT_TRUE(t.errorString().contains(QStringLiteral("blok poznámky 99"))) << t.errorString().toStdString();

    // A dBase IV memo whose length runs past the end of the memo file.
    kvrtest::writeFile(path, dbfBytes(0x8B, 0, memoFields, {record(memoFields, {"1", "         1"})}));
    // The header block of the memo file, with its block size of 512 at byte 20, so block 1 starts
    // right behind it.
    QByteArray dbt = withWord(QByteArray(512, '\0'), 20, 512);
    // After the block's opening mark comes the length 0x7FFFFFFF in little-endian order, while
    // only three bytes of text follow. The length has to be checked against the file before it is
    // used.
    dbt += QByteArray::fromHex("FFFF0800") + QByteArray::fromHex("FFFFFF7F") + "abc";
    kvrtest::writeFile(kvrtest::path(QStringLiteral("MEMO.DBT")), dbt);
    ASSERT_TRUE(t.open(path)) << t.errorString().toStdString();
    EXPECT_FALSE(t.record(0));
    EXPECT_TRUE(t.errorString().contains(QStringLiteral("delší než soubor poznámek")));
}

// A date field holds a day or nothing: other characters, or a day no month has, are named with
// the field and the record rather than read as an empty date.
TEST(DbfDamage, ADateThatIsNoDayIsNamedWithItsFieldAndRecord)
{
    const QList<RawField> fields = {{"KLIC", 'C', 4}, {"DATUM", 'D', 8}};
    const QString path = kvrtest::path(QStringLiteral("DATA.DBF"));
    // Rows 0 to 2 hold a real day, blanks and zeros; row 3 has a letter among the digits and row 4
    // is 30 February.
    kvrtest::writeFile(path, dbfBytes(0x03, 0, fields, {record(fields, {"1", "20260131"}), record(fields, {"2", ""}),
                                                        record(fields, {"3", "00000000"}), record(fields, {"4", "2026X231"}),
                                                        record(fields, {"5", "20260230"})}));
    DbfTable t;
    ASSERT_TRUE(t.open(path)) << t.errorString().toStdString();
    EXPECT_EQ(t.record(0)->at(1), QVariant(QDate(2026, 1, 31)));
    EXPECT_EQ(t.record(1)->at(1), QVariant());
    // Eight zeros count as an empty date, the same as blanks.
    EXPECT_EQ(t.record(2)->at(1), QVariant());
    for (const auto& [row, text] : {std::pair{3, "2026X231"}, std::pair{4, "20260230"}}) {
        // Without this the message of the row before could pass for this one's.
        t.clearError();
        EXPECT_FALSE(t.record(row)) << row;
        // Rows are numbered from 0 in the code but from 1 in the message, hence row + 1.
        EXPECT_EQ(t.errorString(), QStringLiteral("Soubor DATA.DBF je poškozen: pole DATUM záznamu %1 obsahuje „%2“, což není "
                                                  "platné datum (RRRRMMDD).")
                                       .arg(row + 1)
                                       .arg(QLatin1String(text)));
    }
}

TEST(DbfDamage, ScrambledFilesNeverCrashOrHang)
{
    const QByteArray good = goodTable(3);
    // The fixed seed gives the same hundred files in each run, so a failing round can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 100; ++round) {
        // The upper bound is exclusive; the + 1 lets the whole file through as well as an empty
        // one.
        QByteArray bytes = good.left(int(random.bounded(good.size() + 1)));
        // Up to five bytes are overwritten. An empty file is left out, as there is no position to
        // draw.
        for (int flips = int(random.bounded(6)); flips > 0 && !bytes.isEmpty(); --flips)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        kvrtest::writeFile(kvrtest::path(QStringLiteral("NAHODA.DBF")), bytes);
        DbfTable t;
        if (!t.open(kvrtest::path(QStringLiteral("NAHODA.DBF")))) {
            // A refusal without an error number would leave the caller nothing to show.
            EXPECT_NE(t.error().number, 0);
            continue;
        }
        // nextLive gives a row or -1, and starting again from row + 1 makes the loop move on, so
        // it ends after recordCount steps at most.
        for (int row = t.nextLive(0); row >= 0; row = t.nextLive(row + 1))
            EXPECT_TRUE(t.record(row)) << round;
    }
}

// A table that is missing or cannot be opened is told in the clerk's words, with its path.
TEST(DbfDamage, AMissingOrUnopenableTableIsToldInCzech)
{
    const QString missing = kvrtest::path(QStringLiteral("CHYBI.DBF"));
    // A folder whose name looks like a table, so the name alone cannot decide.
    const QString folder = kvrtest::path(QStringLiteral("SLOZKA.DBF"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* what;
        QString path;
        DbfTable::OpenMode mode;
        int number;
        QString message;
    } cases[] = {
        {"missing", missing, DbfTable::OpenMode::ReadOnly, jet::err::FileNotFound,
         QStringLiteral("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(missing))},
        {"a folder to read", folder, DbfTable::OpenMode::ReadOnly, jet::err::Locked,
         QStringLiteral("Soubor %1 není soubor, ale složka.").arg(QDir::toNativeSeparators(folder))},
        {"a folder to write", folder, DbfTable::OpenMode::ReadWrite, jet::err::Locked,
         QStringLiteral("Soubor %1 není soubor, ale složka.").arg(QDir::toNativeSeparators(folder))},
    };
    // Here the message carries the full path, unlike the one for damage, which names just the
    // file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DbfTable t;
        EXPECT_FALSE(t.open(c.path, c.mode));
        EXPECT_EQ(t.error().number, c.number);
        EXPECT_EQ(t.errorString(), c.message);
    }
}

// A FIFO (whose opening would wait for a writer) or a device named as a table is refused unopened.
TEST(DbfDamage, AFifoOrADeviceIsNoTable)
{
    const QString path = kvrtest::path(QStringLiteral("ROURA.DBF"));
    kvrtest::eachNotAFile(path, [&] {
        for (const DbfTable::OpenMode mode : {DbfTable::OpenMode::ReadOnly, DbfTable::OpenMode::ReadWrite}) {
            // A new table for each mode, so that the error of the first cannot stand in for the
            // second.
            DbfTable table;
            EXPECT_FALSE(table.open(path, mode));
            // Only the start is compared, because the rest of the sentence names what the path is.
            EXPECT_TRUE(table.errorString().startsWith(QStringLiteral("Soubor %1 není soubor, ale ").arg(path)))
                << table.errorString().toStdString();
        }
    });
}
