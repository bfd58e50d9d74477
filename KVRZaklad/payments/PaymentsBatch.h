#pragma once
// One write statement of a bulk store, prepared once and run row after row inside the caller's
// transaction. Values are bound as the types of the table's columns, so they are stored as a
// translated statement would store them, without translating and looking the statement up for
// every row.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace jet {
class Database;
class Statement;
}

class PaymentsBatch {
public:
    // UPDATE Table SET Columns = ? ... WHERE Key = ?
    static PaymentsBatch Update(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                const QString& Key);
    // INSERT INTO Table (Columns) VALUES (? ...)
    static PaymentsBatch Insert(jet::Database& Database, const QString& Table, const QStringList& Columns);
    PaymentsBatch(PaymentsBatch&&) noexcept;
    ~PaymentsBatch();

    // Runs the statement once with the values of the columns (then the key's); a failure is
    // raised through EntityCheck with the engine's error.
    void Run(const QVariantList& Values);

private:
    PaymentsBatch(jet::Database& Database, const QString& Table, const QStringList& Columns, const QString& Sql);

    jet::Database* m_Database;
    std::unique_ptr<jet::Statement> m_Statement;
    struct Column;
    QList<Column> m_Columns;
};
