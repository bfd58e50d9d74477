#pragma once
// A new data file with the base schema, brought through the historic steps, and the small
// readers their tests share.
#include "platform/testsupport/TestHome.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>

class cDAODBServices;

class HistoricFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // A new data file with the base schema, which becomes the file under test.
    void createFile(const QString& name);

    // Runs each statement; the test fails at the first that the engine refuses.
    void exec(std::initializer_list<const char*> statements);
    // The historic driver from `from`; the revision reached.
    int upgrade(int from);

    // The first column of the query's rows (a failure of the test when it cannot be opened).
    QVariantList column(const QString& sql);
    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& name);
    bool hasRelation(const QString& name);
    // The relation's attributes, -1 when it is missing.
    int relationAttributes(const QString& name);
    // The text of a created property of a column, "" when it has none.
    QString property(const QString& table, const QString& field, const QString& name);
    // The messages shown by one step ("Revize_10"), so that a later step's own troubles do not count.
    QStringList shownBy(const QString& step);

    std::shared_ptr<cDAODBServices> db;
    // Where the driver stops; none: the driver's own last revision.
    std::optional<int> lastRevision;
};

QVariantList repeat(const QVariant& value, int count);

// Readable values in failure messages.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isValid() ? value.toString().toStdString() : std::string("Null"));
}
