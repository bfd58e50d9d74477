#pragma once
// A fresh data file from the build's template with a building node, an inspection firm and two
// equipment types; the clock stopped on 15 March 2026.
#include "KVRdata/access/cConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace revizetest {

class RevizeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Execute(const QString& sql);
    // The first column of the first row; Null when there is none.
    QVariant Scalar(const QString& sql);
    int Count(const QString& table, const QString& where = QString());
    // A new row; its ID.
    int Insert(const QString& table, const QString& columns, const QString& values);
    QStringList Shown() const;
    QStringList Logged() const;

    std::shared_ptr<cConnection> connection;
    int dum = 0;
    int firma = 0;
    int kotel = 0;     // equipment type "Kotel", 12 months
    int vytah = 0;     // equipment type "Výtah", 3 months
};

} // namespace revizetest
