// Texts bound in place: each keeps its bytes while more are put, also past a chunk, and the
// rows a statement stores with them read back whole.
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/tests/JetFixture.h"

#include <sqlite3.h>

TEST(JetBoundTexts, TextsKeepTheirPlaceWhileMoreArePutAndClearStartsAgain)
{
    jet::BoundTexts texts;
    const QStringList put{QStringLiteral("Novák"), QString(), QString(70000, QLatin1Char('x')), QStringLiteral("Žluťoučký kůň"),
                          QString(40000, QChar(0x010D))};
    QList<std::pair<const char*, qsizetype>> places;
    for (const QString& text : put) {
        qsizetype length = -1;
        places << std::pair{texts.Put(text, &length), length};
    }
    for (qsizetype i = 0; i < put.size(); ++i)
        EXPECT_EQ(QString::fromUtf8(places[i].first, places[i].second), put[i]) << i;
    texts.Clear();
    qsizetype length = -1;
    EXPECT_EQ(texts.Put(QStringLiteral("znovu"), &length), places[0].first);
    EXPECT_EQ(length, 5);
}

TEST_F(JetTest, AStatementStoresTheTextsBoundInPlaceStepAfterStep)
{
    run({"CREATE TABLE T (ID COUNTER PRIMARY KEY, A TEXT(50), B MEMO)"});
    auto insert = db->queryNative(QStringLiteral("INSERT INTO T (A, B) VALUES (?1, ?2), (?3, ?4);"));
    ASSERT_TRUE(insert);
    sqlite3_stmt* stmt = insert->handle();
    jet::BoundTexts texts;
    const QList<QStringList> steps{{"Dvořák", QString(30000, QChar(0x0159)), "Ú", "ó"},
                                   {"Malá", "krátký", "Černá", QString(3, QChar(0x0159))}};
    for (const QStringList& values : steps) {
        sqlite3_reset(stmt);
        texts.Clear();
        for (int i = 0; i < 4; ++i)
            ASSERT_FALSE(jet::bindValue(stmt, i + 1, values[i], i % 2 ? jet::DataType::Memo : jet::DataType::Text, i % 2 ? 0 : 50,
                                        texts));
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    }
    QVariantList expected;
    for (const QStringList& values : steps)
        expected << values[0] << values[2];
    EXPECT_EQ(column(QStringLiteral("SELECT A FROM T ORDER BY ID")), expected);
    EXPECT_EQ(column(QStringLiteral("SELECT B FROM T ORDER BY ID")),
              (QVariantList{steps[0][1], steps[0][3], steps[1][1], steps[1][3]}));
}
