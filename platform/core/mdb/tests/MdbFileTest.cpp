/*
 * Holds the reading of Jet files against two references: what mdb-export prints for the same file,
 * and values written out in the tests. For the first, a file is opened, its tables are exported
 * one after another, the CSV is parsed into fields, and the rows from the reader are compared with
 * them by position. Other tests cut or alter copies of the fixtures in the test home and expect a
 * refusal with a particular error number. The comparison needs mdb-export to be found on the PATH.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/mdb/JetText.h"
#include "platform/core/mdb/MdbFile.h"
#include "platform/core/mdb/SourceProcess.h"
#include "platform/core/vb/VbDate.h"
#include "platform/testsupport/DamagedJetFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/testsupport/WatchedPipe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(KVR_MDB_TESTDATA "/") + QLatin1String(name);
}

// One field of mdb-export's CSV: its text and whether it was quoted (an unquoted empty field is Null).
struct CsvField {
    QString text;
    bool quoted = false;
};

// Goes through the text once, with inQuotes deciding whether commas and line ends are separators
// or part of the field. A row is kept when its line feed is reached, so text after the last line
// feed yields no row. The line a,"" gives two fields: "a", not quoted, and an empty one marked as
// quoted.
QList<QList<CsvField>> parseCsv(const QString& csv)
{
    QList<QList<CsvField>> rows;
    QList<CsvField> row;
    CsvField field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (inQuotes) {
            // A doubled quote within quotes stands for one quote character, and its second half is
            // skipped: "a""b" becomes a"b. This must be asked before the single quote, which ends
            // the quoting.
            if (c == u'"' && i + 1 < csv.size() && csv.at(i + 1) == u'"') {
                field.text.append(u'"');
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field.text.append(c);
            }
        } else if (c == u'"') {
            // The mark in field.quoted stays after the closing quote; it is what tells a text of
            // zero length from Null.
            inQuotes = field.quoted = true;
        } else if (c == u',') {
            row.append(field);
            field = {};
        } else if (c == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field = {};
        } else if (c != u'\r') {
            // A carriage return outside quotes is dropped, so lines may end in CR LF; within
            // quotes it is kept as part of the value.
            field.text.append(c);
        }
    }
    return rows;
}

QList<QList<CsvField>> mdbExport(const QString& file, const QString& table)
{
    QProcess p;
    // No header line (-H), or the rows would be shifted by one against the reader's. The hex and
    // date formats are the ones expectSame writes our values in, so the two must be changed
    // together.
    p.start(QStringLiteral("mdb-export"), {QStringLiteral("-H"), QStringLiteral("-b"), QStringLiteral("hex"),
                                           QStringLiteral("-D"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"),
                                           QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table});
    // A missing program or one that takes over a minute is recorded as a failure, but the test
    // goes on with whatever output there is.
    EXPECT_TRUE(p.waitForFinished(60000));
    return parseCsv(QString::fromUtf8(p.readAllStandardOutput()));
}

// The raw value counts ten-thousandths, so 35000 gives "3.5000" and -123456789 gives
// "-12345.6789". The sign is written separately because the whole part of -5000 is 0 and would
// lose it; the remainder is padded to four digits, so 10005 gives "1.0005".
QString currencyText(const vb::Currency& c)
{
    const qint64 raw = c.raw();
    const quint64 magnitude = raw < 0 ? quint64(-raw) : quint64(raw);
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

// Our value against mdb-export's text of it.
void expectSame(const jet::SourceColumn& column, const QVariant& value, const CsvField& exported, const QString& where)
{
    const std::string at = where.toStdString();
    // An invalid QVariant is our Null. The exported field must be empty and unquoted; a quoted
    // empty field would be a text of zero length.
    if (!value.isValid()) {
        EXPECT_TRUE(exported.text.isEmpty() && !exported.quoted) << at << ": Null, exported " << exported.text.toStdString();
        return;
    }
    switch (column.type) {
    case jet::DataType::Boolean:
        EXPECT_EQ(value.typeId(), QMetaType::Bool) << at;
        EXPECT_EQ(value.toBool() ? "1" : "0", exported.text) << at;
        break;
    case jet::DataType::Byte:
    case jet::DataType::Integer:
    case jet::DataType::Long:
        EXPECT_EQ(value.typeId(), QMetaType::Int) << at;
        EXPECT_EQ(QString::number(value.toInt()), exported.text) << at;
        break;
    case jet::DataType::Single:
        EXPECT_EQ(value.typeId(), QMetaType::Float) << at;
        EXPECT_EQ(value.toFloat(), exported.text.toFloat()) << at;
        break;
    case jet::DataType::Double:
        // Decimal columns also have the type Double, but their values are compared as text: a
        // double cannot hold all the digits of an 18-digit number.
        if (column.decimal) {
            EXPECT_EQ(value.toString(), exported.text) << at;
        } else {
            EXPECT_EQ(value.typeId(), QMetaType::Double) << at;
            // Equal to within a few units in the last place, since the exported value has been
            // through decimal text.
            EXPECT_DOUBLE_EQ(value.toDouble(), exported.text.toDouble()) << at;
        }
        break;
    case jet::DataType::Currency:
        // The assertion leaves this function alone; the caller goes on to the next value.
        ASSERT_TRUE(value.canConvert<vb::Currency>()) << at;
        EXPECT_EQ(currencyText(value.value<vb::Currency>()), exported.text) << at;
        break;
    case jet::DataType::Date:
        EXPECT_EQ(value.typeId(), QMetaType::QDateTime) << at;
        EXPECT_EQ(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), exported.text) << at;
        break;
    case jet::DataType::LongBinary:
        EXPECT_EQ(value.typeId(), QMetaType::QByteArray) << at;
        EXPECT_EQ(QString::fromLatin1(value.toByteArray().toHex().toUpper()), exported.text) << at;
        break;
    default:
        EXPECT_EQ(value.toString(), exported.text) << at;
        break;
    }
}

class MdbFileTest : public ::testing::Test {
protected:
    // Every table of the file read through the reader equals mdb-export of it, row by row.
    void expectAsExported(const char* name, int minimumRows)
    {
        const QString path = fixture(name);
        jet::Error error;
        const auto file = jet::MdbFile::open(path, &error);
        ASSERT_TRUE(file) << error.description.toStdString();
        int rowsSeen = 0;
        for (const jet::SourceTable& table : file->tables()) {
            const auto exported = mdbExport(path, table.name);
            qsizetype n = 0;
            // The row callback runs once for a row, with n as its position in the export. An extra
            // row ends the reading before exported[n] would reach past the list; missing rows show
            // afterwards, when n is compared with the size of the export.
            ASSERT_TRUE(file->readRows(table.name, [&](const QVariantList& values) {
                EXPECT_LT(n, exported.size()) << table.name.toStdString();
                if (n >= exported.size())
                    return false;
                EXPECT_EQ(values.size(), table.columns.size());
                EXPECT_EQ(exported[n].size(), table.columns.size());
                // The differing counts above are recorded without stopping, so the loop is bounded
                // by both lists.
                for (qsizetype c = 0; c < values.size() && c < exported[n].size(); ++c)
                    expectSame(table.columns[c], values[c], exported[n][c],
                               QStringLiteral("%1.%2 row %3").arg(table.name, table.columns[c].name).arg(n));
                ++n;
                return true;
            })) << file->lastError().description.toStdString();
            EXPECT_EQ(n, exported.size()) << table.name.toStdString();
            rowsSeen += int(n);
        }
        // Without a minimum, a file whose list of tables came out empty would pass with nothing
        // compared.
        EXPECT_GE(rowsSeen, minimumRows);
    }

    static jet::SourceTable table(jet::MdbFile& file, const QString& name)
    {
        // An unknown name gives a table with no columns, so callers check the number of columns
        // before they index them.
        for (const auto& t : file.tables())
            if (t.name == name)
                return t;
        return {};
    }

    static QList<QVariantList> rows(jet::MdbFile& file, const QString& name)
    {
        // If the reading fails, the test is marked as failed and the rows that came before the
        // failure are still returned.
        QList<QVariantList> all;
        EXPECT_TRUE(file.readRows(name, [&](const QVariantList& r) {
            all.append(r);
            return true;
        }));
        return all;
    }
};

TEST_F(MdbFileTest, EveryValueAsMdbExportShowsIt)
{
    expectAsExported("testV1997.mdb", 2);
    expectAsExported("test2V2000.mdb", 1);
    expectAsExported("testUnicodeCompV2003.mdb", 8);
    expectAsExported("fixedNumericTestV2000.mdb", 1);
}

TEST_F(MdbFileTest, FormatsAreToldByTheHeader)
{
    QFile text(kvrtest::path(QStringLiteral("plain.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The length is given because the text has a NUL after its first fifteen characters, where
    // writing it as a C string would stop.
    text.write("SQLite format 3\0 and more bytes of an SQLite data file", 55);
    text.close();
    const struct {
        QString path;
        jet::MdbFile::Format format;
    } cases[] = {
        {fixture("testV1997.mdb"), jet::MdbFile::Format::Jet3},
        {fixture("test2V2000.mdb"), jet::MdbFile::Format::Jet4},
        {text.fileName(), jet::MdbFile::Format::None},
        {kvrtest::path(QStringLiteral("missing.mdb")), jet::MdbFile::Format::None},
    };
    // Neither a file of another kind nor a missing one is an error here: both simply have no Jet
    // format.
    for (const auto& c : cases)
        EXPECT_EQ(jet::MdbFile::formatOf(c.path), c.format) << c.path.toStdString();
    jet::Error error;
    EXPECT_FALSE(jet::MdbFile::open(text.fileName(), &error));
    // A file that is no Jet file has its own error number, apart from Corrupt, which the damaged
    // Jet files below give.
    EXPECT_EQ(error.number, jet::err::NotADatabase);
}

// A pipe is no Jet file, and is not opened to tell: reading it would wait for a writer for good.
TEST_F(MdbFileTest, APipeIsNoJetFileAndIsNotOpened)
{
    const QString pipe = kvrtest::path(QStringLiteral("roura.mdb"));
    // The watch has to be in place before formatOf looks at the path, or an opening could go
    // unseen.
    kvrtest::WatchedPipe watch(pipe);
    ASSERT_TRUE(watch.made());
    EXPECT_EQ(jet::MdbFile::formatOf(pipe), jet::MdbFile::Format::None);
    EXPECT_FALSE(watch.Release()) << "the pipe was opened";
}

TEST_F(MdbFileTest, ColumnsKeepTheirTypesAndSizes)
{
    const auto file = jet::MdbFile::open(fixture("testV1997.mdb"));
    ASSERT_TRUE(file);
    const jet::SourceTable t = table(*file, QStringLiteral("Table1"));
    // Stops the test here if the count differs, since the loop below indexes nine columns.
    ASSERT_EQ(t.columns.size(), 9);
    using T = jet::DataType;
    const T types[] = {T::Text, T::Text, T::Byte, T::Integer, T::Long, T::Double, T::Date, T::Currency, T::Boolean};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(t.columns[i].type, types[i]) << i;
    EXPECT_EQ(t.columns[0].size, 50);
    EXPECT_EQ(t.columns[1].size, 100);

    const auto numeric = jet::MdbFile::open(fixture("fixedNumericTestV2000.mdb"));
    ASSERT_TRUE(numeric);
    const jet::SourceTable n = table(*numeric, QStringLiteral("test"));
    ASSERT_EQ(n.columns.size(), 7);
    EXPECT_EQ(n.columns[0].type, T::Memo);
    EXPECT_TRUE(n.columns[1].decimal);
    EXPECT_EQ(n.columns[1].precision, 18);
    EXPECT_EQ(n.columns[1].scale, 0);
    // value() gives an empty QVariant for a missing row or column, so a wrong table fails the
    // comparison instead of reading out of bounds. The number is expected as text.
    EXPECT_EQ(rows(*numeric, QStringLiteral("test")).value(0).value(5), QVariant(QStringLiteral("-1")));
}

TEST_F(MdbFileTest, ValuesComeAsTheEngineKeepsThem)
{
    const auto file = jet::MdbFile::open(fixture("testV1997.mdb"));
    ASSERT_TRUE(file);
    const auto all = rows(*file, QStringLiteral("Table1"));
    // Both rows are indexed below, so their number has to be certain first.
    ASSERT_EQ(all.size(), 2);
    const QVariantList& r = all.at(1);
    EXPECT_EQ(r[0], QVariant(QStringLiteral("abcdefg")));
    EXPECT_EQ(r[2], QVariant(2));
    EXPECT_EQ(r[3], QVariant(222));
    EXPECT_EQ(r[4], QVariant(333333333));
    EXPECT_EQ(r[5], QVariant(444.555));
    EXPECT_EQ(r[6].toDateTime(), QDateTime(QDate(1974, 9, 21), QTime(0, 0)));
    // In ten-thousandths: 35000 is 3.5.
    EXPECT_EQ(r[7].value<vb::Currency>().raw(), 35000);
    EXPECT_EQ(r[8], QVariant(true));
    EXPECT_EQ(all.at(0)[8], QVariant(false));
}

TEST_F(MdbFileTest, CompressedUnicodeKeepsEveryScript)
{
    const auto file = jet::MdbFile::open(fixture("testUnicodeCompV2003.mdb"));
    ASSERT_TRUE(file);
    QStringList texts;
    for (const auto& r : rows(*file, QStringLiteral("Table")))
        texts << r.value(1).toString();
    // Looked for anywhere in the column, so the order in which the rows are read does not matter.
    EXPECT_TRUE(texts.contains(QStringLiteral("ääkkösiä")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Мир")));
    EXPECT_TRUE(texts.contains(QStringLiteral("漢字仮名交じり文")));
}

TEST_F(MdbFileTest, CzechTextsOfBothFormats)
{
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    // Jet 4 compresses the Latin letters and keeps the others in two-byte runs.
    QByteArray jet4("\xFF\xFE", 2);
    bool single = true;
    for (const QChar c : czech) {
        const bool fits = c.unicode() < 0x100;
        if (fits != single) {
            jet4.append('\0');
            single = fits;
        }
        if (fits)
            jet4.append(char(c.unicode()));
        else
            jet4.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    EXPECT_EQ(jet::text::fromJet4(jet4), czech);
    // The same text without the mark, two bytes for each character, has to be read as it stands.
    QByteArray ucs2;
    for (const QChar c : czech)
        ucs2.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(jet::text::fromJet4(ucs2), czech);
    // One byte a character in code page 1250, where F8 is ř, 9A is š and 9D is ť. A hex escape
    // takes in all the hex digits after it, so a letter from a to f directly behind one would need
    // the literal split.
    EXPECT_EQ(jet::text::fromJet3(QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD")), QStringLiteral("Příliš žluťoučký"));
}

TEST_F(MdbFileTest, DamagedFileIsRefusedOrFailsToRead)
{
    QFile source(fixture("test2V2000.mdb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile cut(kvrtest::path(QStringLiteral("cut.mdb")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Jet 4 pages are 4096 bytes, so the first three stay and whatever they refer to further on is
    // gone.
    cut.write(bytes.left(4096 * 3));
    cut.close();
    jet::Error error;
    const auto file = jet::MdbFile::open(cut.fileName(), &error);
    // The damage may be noticed on opening or only when rows are read; both are accepted, as long
    // as the error is Corrupt.
    if (!file) {
        EXPECT_EQ(error.number, jet::err::Corrupt);
        return;
    }
    bool allRead = true;
    // Once a table has failed, && keeps the others from being read, so lastError still belongs to
    // the failure.
    for (const auto& t : file->tables())
        allRead = allRead && file->readRows(t.name, [](const QVariantList&) { return true; });
    EXPECT_FALSE(allRead);
    EXPECT_EQ(file->lastError().number, jet::err::Corrupt);
}

TEST_F(MdbFileTest, ReadingThatRunsAwayEndsInTheRefusal)
{
    // Set on the class, not on one file, so it holds for all files opened until it is put back at
    // the end.
    jet::MdbFile::setSilenceLimit(3000);
    for (const auto& c : kvrtest::damagedJetFiles(QStringLiteral("damaged"))) {
        // A fresh log for each file, so that the counts below are of this file's messages.
        QFile::remove(kvrtest::path(QStringLiteral("KVR.LOG")));
        // Shared with the lambda, which holds its own copy of the pointer and of the path, so
        // neither depends on this loop's variables staying alive.
        const auto read = std::make_shared<jet::Error>();
        ASSERT_TRUE(kvrtest::endsWithin(90, [read, path = c.path] {
            if (const auto file = jet::MdbFile::open(path, read.get())) {
                // The first error is kept: a later table's failure does not replace it, though the
                // remaining tables are still tried.
                for (const auto& t : file->tables())
                    if (!file->readRows(t.name, [](const QVariantList&) { return true; }) && !*read)
                        *read = file->lastError();
            }
        })) << c.path.toStdString() << " still being read";
        const jet::Error error = *read;
        EXPECT_EQ(error.number, jet::err::Corrupt) << c.path.toStdString();
        EXPECT_EQ(error.description, jet::MdbFile::damaged(c.path).description);
        QFile log(kvrtest::path(QStringLiteral("KVR.LOG")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.path.toStdString();
        const QString logged = QString::fromUtf8(log.readAll());
        // The path occurs once in the log, so however many tables fail, the file is reported a
        // single time.
        EXPECT_EQ(logged.count(c.path), 1) << logged.toStdString();
        // A library message repeated many times is to appear once, and not at all for a file that
        // causes none.
        EXPECT_EQ(logged.count(QStringLiteral("unsupported data type 0")), c.noise ? 1 : 0) << logged.toStdString();
    }
    // Back to the default, so that later tests in the same process do not run with the short
    // limit.
    jet::MdbFile::setSilenceLimit(jet::SourceProcess::Options{}.silenceMs);
}

TEST_F(MdbFileTest, ATableLeftHalfWayCanBeReadAgain)
{
    const auto file = jet::MdbFile::open(fixture("testV1997.mdb"));
    ASSERT_TRUE(file);
    int first = 0;
    // The callback returns false on its first row (1 < 1), which stops the reading. Stopping is
    // the caller's choice, so readRows still returns true.
    EXPECT_TRUE(file->readRows(QStringLiteral("Table1"), [&](const QVariantList&) { return ++first < 1; }));
    EXPECT_EQ(first, 1);
    // Both rows come again: a new reading starts at the first row, not where the last one was
    // left.
    EXPECT_EQ(rows(*file, QStringLiteral("Table1")).size(), 2);
    EXPECT_FALSE(file->readRows(QStringLiteral("Nothing"), [](const QVariantList&) { return true; }));
    EXPECT_EQ(file->lastError().number, jet::err::TableNotFound);
    // A refused table name leaves the file usable as well.
    EXPECT_EQ(rows(*file, QStringLiteral("Table1")).size(), 2);
}

// The installed reader lies in the private folder, off the users' PATH; the build's beside the
// program. A file of that name that cannot run is no reader.
TEST(MdbFileHelper, TheReaderIsFoundInTheInstallationsPrivateFolderOrBesideTheProgram)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    const QString privateFolder = root.filePath(QStringLiteral("usr/lib/kaveron"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(privateFolder));
    // With no reader in either place, the path beside the program is the answer, though no file is
    // there.
    EXPECT_EQ(jet::MdbFile::helperFor(bin), bin + QStringLiteral("/kvr-jetread"));
    QFile reader(privateFolder + QStringLiteral("/kvr-jetread"));
    ASSERT_TRUE(reader.open(QIODevice::WriteOnly));
    reader.close();
    // The file now exists in the private folder but has no execute permission, so the answer stays
    // the same.
    EXPECT_EQ(jet::MdbFile::helperFor(bin), bin + QStringLiteral("/kvr-jetread"));
    reader.setPermissions(reader.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(jet::MdbFile::helperFor(bin), privateFolder + QStringLiteral("/kvr-jetread"));
}

} // namespace

// One date beyond the engine's years (a damaged value in an old file) is refused with its table,
// column and row instead of ending the reader.
TEST_F(MdbFileTest, ADateOutOfRangeIsRefusedWithItsTableColumnAndRow)
{
    QFile source(fixture("testV1997.mdb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // The date as the file stores it, a double counting days from 30 December 1899: 21 September
    // 1974 is 27293. The search works on its eight bytes in the machine's own order.
    const double oa = vb::ToOADate(QDate(1974, 9, 21));
    const QByteArray date(reinterpret_cast<const char*>(&oa), sizeof oa);
    const qsizetype at = bytes.indexOf(date);
    ASSERT_GE(at, 0);
    // The bytes must occur once, or the replacement could hit something other than the date in the
    // second row.
    ASSERT_EQ(bytes.indexOf(date, at + 1), -1);
    const double damaged = 1e300;
    // Eight bytes for eight, so nothing else in the file moves and the date is the one thing
    // damaged.
    bytes.replace(at, sizeof damaged, QByteArray(reinterpret_cast<const char*>(&damaged), sizeof damaged));
    QFile copy(kvrtest::path(QStringLiteral("datum.mdb")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();

    const auto file = jet::MdbFile::open(copy.fileName());
    ASSERT_TRUE(file);
    // The seventh column is the Date one; its name is taken from the file for the expected
    // message.
    const QString column = table(*file, QStringLiteral("Table1")).columns.value(6).name;
    EXPECT_FALSE(file->readRows(QStringLiteral("Table1"), [](const QVariantList&) { return true; }));
    EXPECT_EQ(file->lastError().number, jet::err::Corrupt);
    // Only the end is compared, as other text may come before it. Rows are counted from 1 in the
    // message, so the row at index 1 is "řádku 2".
    EXPECT_TRUE(file->lastError().description.endsWith(
        QStringLiteral("hodnota ve sloupci %1 tabulky Table1 na řádku 2 je poškozena.").arg(column)))
        << file->lastError().description.toStdString();
}
