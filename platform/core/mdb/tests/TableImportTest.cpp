#include "platform/core/jet/tests/JetFixture.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/mdb/TableImport.h"

#include <sqlite3.h>

namespace {

enum class Fault { None, TooLong, ZeroLength, Ignorable, Dash, Dashes, SameId };

// The rows of one table: numbered, with Nulls, and one row that cannot be stored when asked.
class ListSource : public jet::TableSource {
public:
    ListSource(int rows, int badRow, Fault fault) : rows_(rows), badRow_(badRow), fault_(fault) {}

    static jet::SourceTable table()
    {
        jet::SourceTable t{QStringLiteral("Polozky"), {}};
        t.columns << jet::SourceColumn{QStringLiteral("ID"), jet::DataType::Long, 0, true}
                  << jet::SourceColumn{QStringLiteral("Nazev"), jet::DataType::Text, 5}
                  << jet::SourceColumn{QStringLiteral("Castka"), jet::DataType::Currency}
                  << jet::SourceColumn{QStringLiteral("Den"), jet::DataType::Date};
        return t;
    }
    QList<jet::SourceTable> tables() override { return {table()}; }
    bool readRows(const QString&, const std::function<bool(const QVariantList&)>& row) override
    {
        for (int k = 1; k <= rows_; ++k) {
            QVariantList values{2 * k, k % 7 == 0 ? QVariant() : QVariant(QStringLiteral("n%1").arg(k)),
                                QVariant::fromValue(vb::Currency::fromRaw(k * 12345)),
                                k % 5 == 0 ? QVariant() : QVariant(QDateTime(QDate(2024, 1, 1).addDays(k), QTime(8, 30)))};
            if (k == badRow_ && fault_ == Fault::TooLong)
                values[1] = QStringLiteral("dlouhý");
            if (k == badRow_ && fault_ == Fault::ZeroLength)
                values[1] = QString(QLatin1String(""));
            if (k == badRow_ && fault_ == Fault::Ignorable)
                values[1] = QString(QChar(1));
            if ((k == badRow_ && fault_ == Fault::Dash) || (k >= badRow_ && fault_ == Fault::Dashes))
                values[1] = QStringLiteral("–");   // no letter: goes in with the checks
            if (k == badRow_ && fault_ == Fault::SameId)
                values[0] = 2 * (k - 1);
            if (!row(values))
                break;
        }
        return true;
    }
    jet::Error lastError() const override { return {}; }

private:
    int rows_;
    int badRow_;
    Fault fault_;
};

struct Outcome {
    bool ok = false;
    qint64 read = 0;
    qint64 written = 0;
    jet::Error error;
    QString rows;   // what the table holds, with the types of its values
    QString next;   // the AutoNumber a new row gets
};

class TableImportTest : public JetTest {
protected:
    // Copies the rows into a new file. `plain` leaves room for one row's values only, and a check
    // of another kind keeps SQLite checking every text.
    Outcome copy(int rows, int badRow, Fault fault, bool plain, const QString& file)
    {
        fresh(file);
        run({"CREATE TABLE Polozky (ID COUNTER PRIMARY KEY, Nazev TEXT(5), Castka CURRENCY, Den DATETIME)"});
        if (plain) {
            sqlite3_limit(db->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, 4);
            const QString sql = column(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Polozky'")).value(0).toString();
            EXPECT_TRUE(db->executeNative(QStringLiteral("DROP TABLE Polozky")));
            EXPECT_TRUE(db->executeNative(sql.chopped(1) + QStringLiteral(", CHECK (1))")));
        }
        ListSource source(rows, badRow, fault);
        jet::TableImport import(*db);
        Outcome o;
        o.ok = import.copy(source, ListSource::table(), &o.read, &o.written);
        o.error = import.lastError();
        auto q = db->queryNative(QStringLiteral("SELECT ID, Nazev, Castka, Den FROM Polozky ORDER BY ID"));
        while (q && q->next())
            for (int i = 0; i < 4; ++i)
                o.rows += QStringLiteral("%1:%2;").arg(QString::fromUtf8(q->value(i).typeName()), q->value(i).toString());
        q.reset();
        EXPECT_TRUE(db->executeNative(QStringLiteral("INSERT INTO Polozky (Nazev) VALUES ('nový')")));
        EXPECT_FALSE(db->executeNative(QStringLiteral("INSERT INTO Polozky (Nazev) VALUES ('')")));   // checked again
        o.next = column(QStringLiteral("SELECT Max(ID) FROM Polozky")).value(0).toString();
        return o;
    }
};

// Many rows go in a statement, the checks of the texts left to the binding: the result, the
// counter and a refusal (its row, its message and the rows written before it) are those of one
// row a statement with SQLite checking every text.
TEST_F(TableImportTest, RowsGoInAsOneRowAStatementWithEveryCheckWouldPutThem)
{
    const struct {
        int rows;
        int badRow;   // 0: none
        Fault fault;
        bool refused;
    } cases[] = {
        {0, 0, Fault::None, false},          {100, 0, Fault::None, false},        {31, 0, Fault::None, false},
        {100, 1, Fault::TooLong, true},      {100, 32, Fault::TooLong, true},     {100, 45, Fault::TooLong, true},
        {100, 33, Fault::ZeroLength, true},  {100, 64, Fault::ZeroLength, true},  {100, 98, Fault::ZeroLength, true},
        {100, 40, Fault::Ignorable, true},   {100, 40, Fault::Dash, false},       {100, 2, Fault::SameId, true},
        {100, 50, Fault::SameId, true},      {100, 100, Fault::SameId, true},
        {300, 1, Fault::Dashes, false},      // past a hundred such rows the checks stay on
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, bad " << c.badRow << ", fault " << int(c.fault));
        const Outcome many = copy(c.rows, c.badRow, c.fault, false, QStringLiteral("many%1.mdb").arg(n));
        const Outcome one = copy(c.rows, c.badRow, c.fault, true, QStringLiteral("one%1.mdb").arg(n++));
        EXPECT_EQ(many.ok, !c.refused);
        EXPECT_EQ(many.read, c.refused ? c.badRow : c.rows);
        EXPECT_EQ(many.written, c.refused ? c.badRow - 1 : c.rows);
        if (c.refused) {
            EXPECT_TRUE(many.error.description.contains(QStringLiteral("řádek %1:").arg(c.badRow)))
                << many.error.description.toStdString();
        }
        EXPECT_EQ(many.ok, one.ok);
        EXPECT_EQ(many.read, one.read);
        EXPECT_EQ(many.written, one.written);
        EXPECT_EQ(many.error.number, one.error.number);
        EXPECT_EQ(many.error.description, one.error.description);
        EXPECT_EQ(many.rows, one.rows);
        EXPECT_EQ(many.next, one.next);
        EXPECT_EQ(many.rows.count(u';'), 4 * many.written);
    }
}

} // namespace
