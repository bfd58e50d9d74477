#pragma once
// A data file with table DataGrids and rows of column sets, for the column-set and binder tests.
#include "KVRdata/access/cConnection.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace datagridtest {

// The grid whose column sets the tests store.
inline const QString kGrid = QStringLiteral("frmNaklady");

// One stored column; Null (an invalid QVariant) where a test wants an empty value.
struct Row {
    int User = 0;
    int ItemID = 0;
    QString DataField;
    QString ColCaption;
    QVariant ColVisible = true;
    QVariant ColWidth = 1080;
    QVariant MustShow = false;
    QVariant ColOrder = QVariant();   // ItemID when not given
    QVariant ColAllign = 0;
    QString ColFormat = QString();
};

class DataGridTest : public ::testing::Test {
protected:
    void SetUp() override;
    void Insert(const QString& grid, const Row& row);
    // Values of a column of DataGrids for the rows matching the condition, ordered by ID.
    QStringList Values(const QString& column, const QString& where = QStringLiteral("1=1"));
    int CountRows(const QString& where = QStringLiteral("1=1"));

    std::shared_ptr<cConnection> connection;
};

} // namespace datagridtest
