#pragma once
// A small entity of the tests' own over table Polozky of a temporary data file: items of a
// unit (Pasport), valid from PlatiOd to PlatiDo, with a name and a number.
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include "platform/core/vb/VbVariant.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class cPolozkaItem : public cTimeBoundedItem {
public:
    cPolozkaItem() : cTimeBoundedItem(Shape()) {}
    static const EntityShape& Shape();

    QString Nazev() const { return Text(QStringLiteral("Nazev")); }
    void setNazev(const QString& value) { SetValue(QStringLiteral("Nazev"), value); }
    int Poradi() const { return Long(QStringLiteral("Poradi")); }
    void setPoradi(int value) { SetValue(QStringLiteral("Poradi"), value); }
};

class cPolozky : public cTimeBoundedCollection<cPolozkaItem> {};

// The same table as a code book without a parent, ordered by name.
class cCiselnikItem : public cEntityItem {
public:
    cCiselnikItem() : cEntityItem(Shape()) {}
    static const EntityShape& Shape();
};

class cCiselnik : public cEntityCollection<cCiselnikItem> {};

namespace entitytest {

// A new data file with the empty table Polozky, and a connection that has opened it.
std::shared_ptr<cConnection> NewDataFile();
// Inserts a row straight into the table; dates as "MM/dd/yyyy" or "" for Null.
void InsertRow(cConnection& connection, int pasport, const QString& nazev, const QString& platiOd,
               const QString& platiDo = QString());
// The number of rows of Polozky that match the condition.
int CountRows(cConnection& connection, const QString& where = QStringLiteral("1=1"));
// The events of a collection as "DataLoad", "NewRecord:<name>:<before name or ->", ...
std::shared_ptr<QStringList> RecordEvents(cEntityCollectionBase& collection);
// The entries of KVR.LOG without their date.
QStringList LogMessages();

// Each test on its own data file.
class EntityTest : public ::testing::Test {
protected:
    void SetUp() override { connection = NewDataFile(); }
    // A collection of unit 7 over the test file, loaded with events off as owners do.
    std::unique_ptr<cPolozky> Loaded(int ParentID = 7);

    std::shared_ptr<cConnection> connection;
};

} // namespace entitytest
