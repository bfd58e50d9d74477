#include "platform/core/mdb/RowReader.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Numbered rows of one table, failing after `failAfter` rows when that is set.
class NumberedSource : public jet::TableSource {
public:
    NumberedSource(int rows, int failAfter = -1) : rows_(rows), failAfter_(failAfter) {}

    QList<jet::SourceTable> tables() override { return {}; }
    bool readRows(const QString&, const std::function<bool(const QVariantList&)>& row) override
    {
        for (int i = 0; i < rows_; ++i) {
            if (i == failAfter_) {
                error_ = jet::Error{jet::err::Corrupt, QStringLiteral("poškozená stránka")};
                return false;
            }
            ++given;
            if (!row(QVariantList{i, QString::number(i)}))
                break;
        }
        return true;
    }
    jet::Error lastError() const override { return error_; }

    int given = 0;

private:
    int rows_;
    int failAfter_;
    jet::Error error_;
};

struct Case {
    int rows;
    int failAfter;   // -1: the source reads to its end
    int stopAt;      // -1: the writer takes every row
    bool result;
    int written;
};

TEST(RowReader, GivesTheRowsInOrderUntilTheSourceOrTheWriterStops)
{
    const Case cases[] = {
        {0, -1, -1, true, 0},          // an empty table
        {1000, -1, -1, true, 1000},    // several batches
        {1000, -1, 300, true, 300},    // the writer stops: no failure
        {100000, -1, 1, true, 1},      // ... while the reader waits on a full queue
        {1000, 600, -1, false, 600},   // the source fails half way
    };
    for (const Case& c : cases) {
        NumberedSource source(c.rows, c.failAfter);
        int written = 0;
        bool inOrder = true;
        const bool result = jet::RowReader::readRows(source, QStringLiteral("T"), [&](const QVariantList& row) {
            inOrder = inOrder && row.value(0).toInt() == written && row.value(1).toString() == QString::number(written);
            ++written;
            return written != c.stopAt;
        });
        EXPECT_EQ(result, c.result) << c.rows << " " << c.failAfter << " " << c.stopAt;
        EXPECT_EQ(written, c.written) << c.rows << " " << c.failAfter << " " << c.stopAt;
        EXPECT_TRUE(inOrder);
        if (c.stopAt > 0 && c.rows > 50000) {
            EXPECT_LT(source.given, c.rows);   // the reader stopped too, well before what the queue holds
        }
        if (!c.result) {
            EXPECT_EQ(source.lastError().number, jet::err::Corrupt);
        }
    }
}

// Rows until memory runs out after `rows` of them.
class ExhaustedSource : public jet::TableSource {
public:
    explicit ExhaustedSource(int rows) : rows_(rows) {}

    QList<jet::SourceTable> tables() override { return {}; }
    bool readRows(const QString&, const std::function<bool(const QVariantList&)>& row) override
    {
        for (int i = 0; i < rows_; ++i)
            if (!row(QVariantList{i}))
                return true;
        throw std::bad_alloc();
    }
    jet::Error lastError() const override { return {}; }

private:
    int rows_;
};

TEST(RowReader, WhatFailsOnEitherSideIsThrownToTheCaller)
{
    for (const int rows : {0, 10, 5000}) {
        ExhaustedSource source(rows);
        int written = 0;
        EXPECT_THROW(jet::RowReader::readRows(source, QStringLiteral("T"),
                                              [&](const QVariantList&) {
                                                  ++written;
                                                  return true;
                                              }),
                     std::bad_alloc)
            << rows;
        EXPECT_LE(written, rows);
    }
    // The writer fails while the reader waits on a full queue.
    NumberedSource many(100000);
    EXPECT_THROW(jet::RowReader::readRows(many, QStringLiteral("T"),
                                          [](const QVariantList& row) {
                                              if (row.value(0).toInt() == 3)
                                                  throw std::runtime_error("disk full");
                                              return true;
                                          }),
                 std::runtime_error);
    EXPECT_LT(many.given, 100000);
}

} // namespace
