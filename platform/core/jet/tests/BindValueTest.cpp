// A value bound as a Jet type is stored as its storage (toStorage) bound by its own type would
// be: the usual values, bound straight, and the others alike, errors included; and so is a value
// converted first and bound later from a store of values.
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/StoredValues.h"

#include <QDate>
#include <QDateTime>
#include <limits>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A value, the column type it is bound for and the column's text size. The same nine-letter word
// is tried with size 9, 8 and 0, to cover an exact fit, one letter too many and no size given.
struct BindCase {
    QVariant Value;
    jet::DataType Type;
    int Size;
};

// What "SELECT ?" gives back: the storage class and the value as text, or the error.
QString BindValueStored(sqlite3* db, const std::function<jet::Error(sqlite3_stmt*)>& bind)
{
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT ?", -1, &stmt, nullptr), SQLITE_OK);
    // On an error the statement is not stepped and only the number is kept, so two ways of binding
    // that both refuse a value agree when their numbers do. The description is not compared here.
    const jet::Error error = bind(stmt);
    QString stored = error ? QStringLiteral("error %1").arg(error.number) : QString();
    // The storage class goes in front because the text alone would hide a difference: the integer
    // 3 reads "1 3" and the text 3 reads "3 3".
    if (!error && sqlite3_step(stmt) == SQLITE_ROW)
        stored = QString::number(sqlite3_column_type(stmt, 0)) + QLatin1Char(' ')
            + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // Reached after an error too. Whatever a bind callback left in the statement by address must
    // stay alive up to this point, not just until the callback returns.
    sqlite3_finalize(stmt);
    return stored;
}

} // namespace

// Each value is bound in four ways. The conversion by toStorage followed by bindNatural sets the
// standard, and the direct bind, the bind through BoundTexts and the detour through StoredValues
// must all match it.
TEST(JetBindValue, StoresEveryValueAsItsStorageBoundByItsOwnType)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    using jet::DataType;
    // Many cases sit at a limit: 255 and 256 for a Byte, 40000 above an Integer's 32767,
    // 3000000000 above a Long's 2147483647. 0.00015 lies halfway between two values of Currency,
    // which has four decimals, and 1e300 is far outside its range.
    const QList<BindCase> cases{
        {QVariant(), DataType::Long, 0},
        {QVariant(), DataType::Text, 10},
        {42, DataType::Long, 0},
        {-7, DataType::Integer, 0},
        {40000, DataType::Integer, 0},
        {255, DataType::Byte, 0},
        {256, DataType::Byte, 0},
        {-1, DataType::Byte, 0},
        {qint64(3000000000), DataType::Long, 0},
        {qint64(-5), DataType::Long, 0},
        {3, DataType::Boolean, 0},
        {3, DataType::Double, 0},
        {3, DataType::Text, 10},
        {true, DataType::Boolean, 0},
        {false, DataType::Boolean, 0},
        {true, DataType::Long, 0},
        {QStringLiteral("Žluťoučký"), DataType::Text, 9},
        {QStringLiteral("Žluťoučký"), DataType::Text, 8},
        {QStringLiteral("Žluťoučký"), DataType::Text, 0},
        {QString(), DataType::Text, 10},
        {QStringLiteral(""), DataType::Text, 10},
        {QString(70000, QChar(0x0159)), DataType::Memo, 0},
        {QStringLiteral("{6B29FC40-CA47-1067-B31D-00DD010662DA}"), DataType::Guid, 0},
        {QStringLiteral("12"), DataType::Long, 0},
        {QStringLiteral("x"), DataType::Long, 0},
        {QStringLiteral("1.5.2004"), DataType::Date, 0},
        {QDate(2004, 3, 15), DataType::Date, 0},
        {QDate(), DataType::Date, 0},
        {QDate(2004, 3, 15), DataType::Text, 20},
        {QVariant::fromValue(vb::Currency::fromDouble(1234.5678)), DataType::Currency, 0},
        {QVariant::fromValue(vb::Currency::fromDouble(-0.01)), DataType::Currency, 0},
        {QVariant::fromValue(vb::Currency::fromDouble(12.5)), DataType::Long, 0},
        {1234.56789, DataType::Currency, 0},
        {0.00015, DataType::Currency, 0},
        {-98765.4321, DataType::Currency, 0},
        {1e12, DataType::Currency, 0},
        {1e300, DataType::Currency, 0},
        {std::numeric_limits<double>::infinity(), DataType::Currency, 0},
        {1234.56789, DataType::Double, 0},
        {1234.56789, DataType::Long, 0},
        {1234.56789, DataType::Text, 20},
        {QDateTime(QDate(2004, 3, 15), QTime(13, 45, 10, 250)), DataType::Date, 0},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), DataType::Date, 0},
        {QDateTime(), DataType::Date, 0},
        {QDateTime(QDate(2004, 3, 15), QTime(13, 45)), DataType::Text, 30},
    };
    // Shared by all cases and never cleared, so later texts are put behind the earlier ones.
    jet::BoundTexts texts;
    for (const BindCase& c : cases) {
        const QString asStorage = BindValueStored(db, [&](sqlite3_stmt* stmt) {
            jet::Error error;
            // The conversion reports failure through its last argument, so that has to be looked
            // at before the result is bound.
            const QVariant stored = jet::toStorage(c.Value, c.Type, c.Size, &error);
            return error ? error : jet::bindNatural(stmt, 1, stored);
        });
        const QString bound = BindValueStored(db, [&](sqlite3_stmt* stmt) {
            return jet::bindValue(stmt, 1, c.Value, c.Type, c.Size);
        });
        const QString inPlace = BindValueStored(db, [&](sqlite3_stmt* stmt) {
            return jet::bindValue(stmt, 1, c.Value, c.Type, c.Size, texts);
        });
        // A store that already holds a value of each kind, the one tried at its end.
        jet::StoredValues values;
        // These two take places 0 and 1, so the value under test lands at 2. A store that mixed up
        // its positions or kinds would give back one of them instead.
        values.appendText(QStringLiteral("před"));
        values.appendInteger(1);
        // The store bound from lives until the statement has run.
        jet::StoredValues copy;
        const QString stored = BindValueStored(db, [&](sqlite3_stmt* stmt) {
            const jet::Error error = jet::storeValue(values, c.Value, c.Type, c.Size);
            if (error)
                return error;
            // Takes one value from place 2, which becomes place 0 of the copy; that is why the
            // bind below starts at 0.
            copy.append(values, 2, 1);
            // An ASSERT would not compile here, as it returns without a value and this lambda has
            // to return an Error.
            EXPECT_EQ(copy.bind(stmt, 1, 0, 1), SQLITE_OK);
            return jet::Error{};
        });
        // Cut to 40 characters because one case holds 70000. The type is printed as its number.
        EXPECT_EQ(bound, asStorage) << c.Value.toString().left(40).toStdString() << ' ' << int(c.Type);
        EXPECT_EQ(inPlace, asStorage) << c.Value.toString().left(40).toStdString() << ' ' << int(c.Type);
        EXPECT_EQ(stored, asStorage) << c.Value.toString().left(40).toStdString() << ' ' << int(c.Type);
    }
    sqlite3_close(db);
}
