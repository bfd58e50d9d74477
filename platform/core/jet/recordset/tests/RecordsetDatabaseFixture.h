#pragma once
// A data file for the recordset tests, made by the statements a test names, and recordsets
// opened on it, either plainly or through a source that counts its loads.
#include "platform/testsupport/TestHome.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/DatabaseRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace kvrtest {

// Counts the loads, so a test can tell a requery that read the rows again from one that kept them.
class CountingSource : public jet::DatabaseRowSource {
public:
    using DatabaseRowSource::DatabaseRowSource;
    bool load(std::vector<jet::FieldInfo>& fields, std::vector<QVariantList>& rows, jet::Error& error) override
    {
        ++loads;
        return DatabaseRowSource::load(fields, rows, error);
    }
    int loads = 0;
};

class RecordsetDatabaseFixture : public ::testing::Test {
protected:
    void createDatabase(std::initializer_list<const char*> statements,
                        const QString& fileName = QStringLiteral("data.mdb"))
    {
        jet::Error e;
        db = jet::Database::create(kvrtest::path(fileName), &e);
        ASSERT_TRUE(db) << e.description.toStdString();
        for (const char* sql : statements)
            ASSERT_TRUE(db->execute(QString::fromUtf8(sql))) << sql << db->lastError().description.toStdString();
    }

    std::shared_ptr<jet::Recordset> open(const QString& sql, jet::RecordsetOptions options = {})
    {
        jet::Error e;
        auto rs = jet::Recordset::open(db, sql, options, {}, &e);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << e.description.toStdString();
        return rs;
    }

    // Opens through a CountingSource, kept in `source`.
    std::shared_ptr<jet::Recordset> openCounted(const QString& sql, jet::RecordsetOptions options = {})
    {
        source = std::make_shared<CountingSource>(db, sql, options.dialect());
        jet::Error e;
        auto rs = jet::Recordset::open(source, options, &e);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << e.description.toStdString();
        return rs;
    }

    QVariant scalar(const QString& sql)
    {
        auto st = db->query(sql);
        return st && st->next() ? st->value(0) : QVariant(QStringLiteral("<no row>"));
    }

    std::shared_ptr<jet::Database> db;
    std::shared_ptr<CountingSource> source;
};

} // namespace kvrtest
