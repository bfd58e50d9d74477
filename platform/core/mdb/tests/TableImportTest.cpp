#include "platform/core/jet/tests/JetFixture.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/mdb/TableImport.h"

#include <sqlite3.h>

namespace {

enum class Fault { None, TooLong, ZeroLength, SameId };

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
    // Copies the rows into a new file; `oneRowAStatement` leaves room for one row's values only.
    Outcome copy(int rows, int badRow, Fault fault, bool oneRowAStatement, const QString& file)
    {
        fresh(file);
        run({"CREATE TABLE Polozky (ID COUNTER PRIMARY KEY, Nazev TEXT(5), Castka CURRENCY, Den DATETIME)"});
        if (oneRowAStatement)
            sqlite3_limit(db->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, 4);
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
        o.next = column(QStringLiteral("SELECT Max(ID) FROM Polozky")).value(0).toString();
        return o;
    }
};

// Many rows go in a statement: the result, the counter and a refusal (its row, its message and
// the rows written before it) are those of one row a statement.
TEST_F(TableImportTest, RowsGoInAsOneRowAStatementWouldPutThem)
{
    const struct {
        int rows;
        int badRow;   // 0: none
        Fault fault;
    } cases[] = {
        {0, 0, Fault::None},         {100, 0, Fault::None},      {31, 0, Fault::None},
        {100, 1, Fault::TooLong},    {100, 32, Fault::TooLong},  {100, 45, Fault::TooLong},
        {100, 33, Fault::ZeroLength}, {100, 64, Fault::ZeroLength}, {100, 98, Fault::ZeroLength},
        {100, 2, Fault::SameId},     {100, 50, Fault::SameId},   {100, 100, Fault::SameId},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, bad " << c.badRow);
        const Outcome many = copy(c.rows, c.badRow, c.fault, false, QStringLiteral("many%1.mdb").arg(n));
        const Outcome one = copy(c.rows, c.badRow, c.fault, true, QStringLiteral("one%1.mdb").arg(n++));
        EXPECT_EQ(many.ok, c.badRow == 0);
        EXPECT_EQ(many.read, c.badRow == 0 ? c.rows : c.badRow);
        EXPECT_EQ(many.written, c.badRow == 0 ? c.rows : c.badRow - 1);
        if (c.badRow > 0)
            EXPECT_TRUE(many.error.description.contains(QStringLiteral("řádek %1:").arg(c.badRow)))
                << many.error.description.toStdString();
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
