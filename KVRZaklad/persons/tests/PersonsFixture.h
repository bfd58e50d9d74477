#pragma once
// The passport fixture with helpers of the persons tests: rows of a unit, their count, and
// the collections made as their owners make them.
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

#include <QDate>
#include <QStringList>
#include <memory>

namespace personstest {

using passporttest::Execute;
using passporttest::InsertRow;
using passporttest::Scalar;

class PersonsTest : public passporttest::UnitRecordTest {
protected:
    // The number of rows of the table that meet the condition.
    int Rows(const QString& table, const QString& where = QStringLiteral("1=1"));
    // A row of a unit's table valid from `od` (to `do_`, when given).
    int InsertDated(const QString& table, int pasport, const QDate& od, const QDate& do_ = QDate(),
                    QVariantMap values = {});

    // Made as the unit records make them: passport set, loaded with events off.
    template <class C>
    std::unique_ptr<C> Loaded(int pasport)
    {
        auto collection = std::make_unique<C>();
        collection->setConnection(connection);
        collection->setPasport(pasport);
        collection->setEnableEvents(false);
        EXPECT_TRUE(collection->LoadData(0));
        collection->setEnableEvents(true);
        return collection;
    }
};

// The events of a collection in order, as "NewRecord", "ItemChanged", ...
std::shared_ptr<QStringList> RecordEvents(cEntityCollectionBase& collection);

} // namespace personstest
