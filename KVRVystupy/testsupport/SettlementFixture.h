#pragma once
// A fresh data file from the build's template with one settlement header, and helpers to
// read what the file holds.
#include "KVRdata/access/cConnection.h"
#include "platform/core/currency/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace settlementtest {

// An amount written in the C form ("1234.5").
inline vb::Currency Kc(const char* text)
{
    return *vb::Currency::fromText(QString::fromLatin1(text));
}

class SettlementTest : public ::testing::Test {
protected:
    void SetUp() override;

    void Execute(const QString& sql);
    // The first column of the first row; Null when there is none.
    QVariant Scalar(const QString& sql);
    int Count(const QString& table, const QString& where = QString());
    // A new settlement header row; its ID.
    int InsertVyuctovani();
    // One item with a month and a reading, the coefficients and a tenant row of a settlement.
    void Fill(int settlement);
    // The rows of the settlement record tables.
    int Rows();
    // The error lines shown so far.
    QStringList Shown() const;
    // The lines of KVRVystupy.Log.
    QStringList Logged() const;

    std::shared_ptr<cConnection> connection;
    int vyuctovani = 0;
};

} // namespace settlementtest
