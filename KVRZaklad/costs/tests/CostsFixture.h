#pragma once
// The passport tree of the passport tests with the tables of costs and meters ready, and a few
// helpers to read what the data file holds.
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace coststest {

class CostsTest : public passporttest::PassportTest {
protected:
    // The first column of the first row; Null when there is none.
    QVariant Scalar(const QString& sql) { return passporttest::Scalar(*connection, sql); }
    int Count(const QString& table, const QString& where = QString());
    // The error lines logged and shown so far.
    QStringList Shown() const;
};

} // namespace coststest
