// Texts bound in place: each keeps its bytes while more are put, also past a chunk, and the
// rows a statement stores with them read back whole. Values bound by their column's type.
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/tests/JetFixture.h"

#include <limits>
#include <sqlite3.h>

TEST(JetBoundTexts, TextsKeepTheirPlaceWhileMoreArePutAndClearStartsAgain)
{
    jet::BoundTexts texts;
    // The long texts are meant to outgrow a chunk: 70000 letters x take as many bytes, and 40000
    // letters č take 80000 in UTF-8. A null text stands between them, as it must get a place too.
    const QStringList put{QStringLiteral("Novák"), QString(), QString(70000, QLatin1Char('x')), QStringLiteral("Žluťoučký kůň"),
                          QString(40000, QChar(0x010D))};
    QList<std::pair<const char*, qsizetype>> places;
    for (const QString& text : put) {
        // Put has to overwrite the -1 with the length in bytes, which is more than the number of
        // letters for accented text.
        qsizetype length = -1;
        places << std::pair{texts.Put(text, &length), length};
    }
    // Compared only after the last Put. Checked inside the loop above, a text moved or overwritten
    // by a later one would go unnoticed.
    for (qsizetype i = 0; i < put.size(); ++i)
        EXPECT_EQ(QString::fromUtf8(places[i].first, places[i].second), put[i]) << i;
    texts.Clear();
    qsizetype length = -1;
    // Both sides are char pointers, so this compares addresses and not letters: after Clear the
    // first text gets the very place the first one had before. Pointers obtained before a Clear
    // must therefore no longer be read.
    EXPECT_EQ(texts.Put(QStringLiteral("znovu"), &length), places[0].first);
    EXPECT_EQ(length, 5);
}

TEST_F(JetTest, AStatementStoresTheTextsBoundInPlaceStepAfterStep)
{
    run({"CREATE TABLE T (ID COUNTER PRIMARY KEY, A TEXT(50), B MEMO)"});
    // One statement stores two rows, so four texts have to stay in place together until the step.
    auto insert = db->queryNative(QStringLiteral("INSERT INTO T (A, B) VALUES (?1, ?2), (?3, ?4);"));
    ASSERT_TRUE(insert);
    sqlite3_stmt* stmt = insert->handle();
    jet::BoundTexts texts;
    // The first step has a memo of 60000 bytes and the second only short texts, so anything left
    // over from the long one in reused memory would show in the second pair of rows.
    const QList<QStringList> steps{{"Dvořák", QString(30000, QChar(0x0159)), "Ú", "ó"},
                                   {"Malá", "krátký", "Černá", QString(3, QChar(0x0159))}};
    for (const QStringList& values : steps) {
        // The order matters. The statement still refers to the texts of the last step, so it is
        // reset first, then the texts are cleared, and then all four parameters are bound again,
        // because a reset keeps the old bindings.
        sqlite3_reset(stmt);
        texts.Clear();
        // Even positions are column A with its size of 50, odd ones the memo column B, which has
        // no size.
        for (int i = 0; i < 4; ++i)
            ASSERT_FALSE(jet::bindValue(stmt, i + 1, values[i], i % 2 ? jet::DataType::Memo : jet::DataType::Text, i % 2 ? 0 : 50,
                                        texts));
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    }
    // Positions 0 and 2 are the A values of the two rows. The counter grows with each row, so
    // ordering by ID gives them back as they were inserted.
    QVariantList expected;
    for (const QStringList& values : steps)
        expected << values[0] << values[2];
    EXPECT_EQ(column(QStringLiteral("SELECT A FROM T ORDER BY ID")), expected);
    EXPECT_EQ(column(QStringLiteral("SELECT B FROM T ORDER BY ID")),
              (QVariantList{steps[0][1], steps[0][3], steps[1][1], steps[1][3]}));
}

// A value of its column's own type is bound without the conversion: what it binds, and what it
// refuses, are the conversion's; values of another type still go through the conversion.
TEST_F(JetTest, ValuesOfTheColumnsOwnTypeBindAsTheirConversion)
{
    using jet::DataType;
    // The size counts letters and not bytes: "Ořech" fits into 5 although it takes 6 bytes in
    // UTF-8, while "Ořechy" is refused.
    const struct {
        QVariant value;
        DataType type;
        int size;
    } cases[] = {
        {QVariant(), DataType::Long, 0},
        {QVariant(), DataType::Text, 5},
        {7, DataType::Long, 0},
        {qint64(1) << 31, DataType::Long, 0},          // past a Long
        {-32768, DataType::Integer, 0},
        {40000, DataType::Integer, 0},                  // past an Integer
        {255, DataType::Byte, 0},
        {-1, DataType::Byte, 0},
        {qint64(-5), DataType::Long, 0},
        {true, DataType::Boolean, 0},
        {false, DataType::Boolean, 0},
        {2.75, DataType::Double, 0},
        {1.5f, DataType::Single, 0},
        {std::numeric_limits<float>::infinity(), DataType::Single, 0},
        {QVariant::fromValue(vb::Currency::fromRaw(-123456789)), DataType::Currency, 0},
        {QDateTime(QDate(2003, 2, 28), QTime(13, 45, 10, 500)), DataType::Date, 0},
        {QStringLiteral("Ořech"), DataType::Text, 5},
        {QStringLiteral("Ořechy"), DataType::Text, 5},  // too long
        {QString(), DataType::Text, 5},
        {QStringLiteral("dlouhá poznámka"), DataType::Memo, 0},
        {QStringLiteral("{6E9FD456-11C7-4141-8AC2-64249D3E4D93}"), DataType::Guid, 0},
        {QByteArray("\x01\x00\x02", 3), DataType::LongBinary, 0},
        {QByteArray(), DataType::Binary, 0},
        // of another type: converted
        {QStringLiteral("12"), DataType::Long, 0},
        {2.5, DataType::Long, 0},
        {7, DataType::Text, 5},
        {7, DataType::Double, 0},
        {true, DataType::Long, 0},
        {QDate(2003, 2, 28), DataType::Date, 0},
        {1.5, DataType::Currency, 0},
    };
    // Parameter 1 takes the direct bind and parameter 2 the converted value, so a single row shows
    // both. quote writes a blob in hex, which keeps the zero byte inside the binary case visible.
    auto select = db->queryNative(QStringLiteral("SELECT typeof(?1), quote(?1), typeof(?2), quote(?2)"));
    ASSERT_TRUE(select);
    sqlite3_stmt* stmt = select->handle();
    jet::BoundTexts texts;
    for (const auto& c : cases) {
        // Names the value and type in every failure below, as the cases share the same checks.
        SCOPED_TRACE(c.value.toString().toStdString() + " " + std::to_string(int(c.type)));
        sqlite3_reset(stmt);
        texts.Clear();
        jet::Error converted;
        const QVariant stored = jet::toStorage(c.value, c.type, c.size, &converted);
        const jet::Error bound = jet::bindValue(stmt, 1, c.value, c.type, c.size, texts);
        // Compared for values that succeed as well, so a direct bind that accepts what the
        // conversion refuses fails here, and so does the reverse.
        EXPECT_EQ(bound.number, converted.number);
        EXPECT_EQ(bound.description, converted.description);
        // A refused value leaves nothing to read back. The next round resets the statement and
        // binds anew.
        if (bound)
            continue;
        ASSERT_FALSE(jet::bindNatural(stmt, 2, stored));
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        // Columns 0 and 2 are the storage types, columns 1 and 3 the quoted values. The type is
        // compared separately so that a mismatch in storage is reported as such.
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))));
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))));
    }
}
