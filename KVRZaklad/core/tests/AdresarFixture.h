#pragma once
// A data file whose address book holds three addresses (IDs 1 to 3), for the book and its
// selection dialog.
#include "KVRZaklad/core/addressbook/cAdresar.h"
#include "KVRZaklad/core/tests/EntityFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"

#include <gtest/gtest.h>
#include <memory>

namespace adresartest {

class AdresarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = entitytest::NewDataFile();
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Adresar (ID COUNTER, Nazev TEXT(40), Mesto TEXT(50))")));
        Insert(QStringLiteral("Vodárny Brno"));    // ID 1
        Insert(QStringLiteral("Elektro Novák"));   // ID 2
        Insert(QStringLiteral("Anna Dvořáková"));  // ID 3
    }

    void Insert(const QString& nazev)
    {
        ASSERT_TRUE(connection->Execute(QStringLiteral("INSERT INTO Adresar (Nazev) VALUES ('%1')").arg(nazev)));
    }

    bool LookupOpen(const cAdresar& adresar) const
    {
        return adresar.LookupRecordset() && adresar.LookupRecordset()->State() == adoStateOpen;
    }

    std::shared_ptr<cConnection> connection;
};

} // namespace adresartest
