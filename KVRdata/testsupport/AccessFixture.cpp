/*
 * Makes the input files of the data-access tests and turns KVRdata.Log back into text that can be
 * compared. Data files are made with SQL through jet::Database, while DBF tables are put together
 * in memory, header first and then the rows, and written in one go. logMessages builds on
 * logBytes, and shownOf takes a single line without its date and TAB.
 */
#include "KVRdata/testsupport/AccessFixture.h"

#include "platform/testsupport/TestHome.h"

#include "platform/core/jet/Database.h"

#include <QFile>
#include <QtEndian>

namespace accesstest {

QString dataFileWithIds(const QString& name, const QList<int>& ids)
{
    const QString path = kvrtest::path(name);
    auto db = jet::Database::create(path);
    EXPECT_TRUE(db);
    EXPECT_TRUE(db->execute(QStringLiteral("CREATE TABLE Pokus (ID LONG, Nazev TEXT(50))")));
    // Both %1 marks take the same id, so 7 gives the row (7, 'R7').
    for (int id : ids)
        EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Pokus (ID, Nazev) VALUES (%1, 'R%1')").arg(id)));
    return path;
}

QByteArray logBytes()
{
    QFile file(kvrtest::path(QStringLiteral("KVRdata.Log")));
    // A log that cannot be opened reads as empty, so logMessages then returns an empty list.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList logMessages()
{
    QStringList messages;
    for (const QString& entry : QString::fromUtf8(logBytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        messages << entry.section(u'\t', 1);
    return messages;
}

QString shownOf(const QString& loggedLine)
{
    // Only the first ": " ends the source, so the description may hold another: "A.B: 53 - x: y"
    // gives "x: y", a blank line and "(A.B, chyba 53)".
    const QString source = loggedLine.section(QStringLiteral(": "), 0, 0);
    const QString rest = loggedLine.section(QStringLiteral(": "), 1);
    return rest.section(QStringLiteral(" - "), 1) + QStringLiteral("\n\n(") + source + QStringLiteral(", chyba ")
        + rest.section(QStringLiteral(" - "), 0, 0) + QLatin1Char(')');
}

namespace {

void putLe16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray header(const QList<DbfColumn>& columns, int rowCount, quint8 languageDriver)
{
    // The 1 is the deletion mark before the fields: columns of 10 and 5 give 16 bytes.
    int recordLength = 1;
    for (const auto& c : columns)
        recordLength += c.length;
    QByteArray bytes(32, '\0');
    bytes[0] = 0x03;
    bytes[1] = char(126);   // 2026
    bytes[2] = 3;
    bytes[3] = 15;
    qToLittleEndian(quint32(rowCount), bytes.data() + 4);
    putLe16(bytes, 8, quint16(32 + 32 * columns.size() + 1));
    putLe16(bytes, 10, quint16(recordLength));
    bytes[29] = char(languageDriver);
    for (const auto& c : columns) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, c.name.size(), c.name);
        descriptor[11] = c.type;
        descriptor[16] = char(c.length);
        descriptor[17] = char(c.decimals);
        bytes += descriptor;
    }
    bytes += '\r';
    return bytes;
}

// Texts are padded with blanks on the right, numbers on the left.
QByteArray field(const DbfColumn& column, const QByteArray& value)
{
    // Justifying does not shorten a longer value, which would shift the fields after it.
    const QByteArray cut = value.left(column.length);
    return column.type == 'N' ? cut.rightJustified(column.length, ' ') : cut.leftJustified(column.length, ' ');
}

} // namespace

void writeDbf(const QString& path, const QList<DbfColumn>& columns, const QList<DbfRow>& rows, quint8 languageDriver)
{
    QByteArray bytes = header(columns, int(rows.size()), languageDriver);
    for (const auto& row : rows) {
        bytes += row.deleted ? '*' : ' ';
        // A row with fewer values than columns gets blank fields, as value(i) is empty past the
        // end.
        for (int i = 0; i < columns.size(); ++i)
            bytes += field(columns.at(i), row.values.value(i));
    }
    bytes += char(0x1A);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace accesstest
