#pragma once
// A small data file (payers, rent prescriptions of March 2004 with their items, SIPO payments)
// beside a new Pohoda stand-in, with a connector holding its shared connection, as the Pohoda
// exports find them.
#include "KVRZaklad/accounting/cPohodaData.h"
#include "platform/core/jet/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class cConnection;

namespace pohodatest {

// The payers' RowGUIDs.
QString Guid(int person);

class PohodaExport : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of a query as text (Currency plain, dates as yyyy-MM-dd, Null as "-").
    static QList<QStringList> Rows(jet::Database& db, const QString& sql, const QVariantList& values = {});
    QList<QStringList> Data(const QString& sql, const QVariantList& values = {}) const;
    QList<QStringList> Pohoda(const QString& sql, const QVariantList& values = {}) const;
    void DataSql(const QString& sql, const QVariantList& values = {}) const;
    void PohodaSql(const QString& sql, const QVariantList& values = {}) const;
    jet::Database& DataDb() const;
    jet::Database& PohodaDb() const;

    // A second workstation on both files, with connections of its own.
    struct Stanice {
        std::shared_ptr<cConnection> Data;
        cPohodaData Pohoda;
    };
    std::unique_ptr<Stanice> DruhaStanice(const QString& member) const;

    QString m_DataFile;
    QString m_PohodaFile;
    std::shared_ptr<cConnection> m_Data;
    std::unique_ptr<cPohodaData> m_Pohoda;
};

} // namespace pohodatest
