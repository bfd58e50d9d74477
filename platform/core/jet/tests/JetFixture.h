#pragma once
// A fresh data file in the test's program folder, and small readers for the tests.
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

class JetTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(QStringLiteral("test.mdb")); }

    // A new, empty data file in place of the current one.
    void fresh(const QString& name)
    {
        jet::Error error;
        db = jet::Database::create(kvrtest::path(name), &error);
        ASSERT_TRUE(db) << error.number << ' ' << error.description.toStdString();
    }

    // The file opened anew, as after a restart: a damage read before is forgotten.
    void reopen()
    {
        const QString name = db->fileName();
        db.reset();
        db = jet::Database::open(name);
        ASSERT_TRUE(db);
    }

    // Runs statements that must succeed.
    void run(std::initializer_list<const char*> statements)
    {
        for (const char* s : statements)
            ASSERT_TRUE(db->execute(QString::fromUtf8(s))) << s << ": " << db->lastError().number << ' '
                                                           << db->lastError().description.toStdString();
    }

    // The error number of a statement that must fail.
    int failure(const QString& statement)
    {
        EXPECT_FALSE(db->execute(statement)) << statement.toStdString();
        return db->lastError().number;
    }

    // The first column of every row.
    QVariantList column(const QString& select)
    {
        QVariantList values;
        auto rows = db->query(select);
        EXPECT_TRUE(rows) << select.toStdString() << ": " << db->lastError().description.toStdString();
        while (rows && rows->next())
            values << rows->value(0);
        return values;
    }

    QVariant scalar(const QString& select) { return column(select).value(0); }

    std::shared_ptr<jet::Database> db;
};
