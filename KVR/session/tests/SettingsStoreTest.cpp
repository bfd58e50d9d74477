/*
 * Checks the settings store against a newly created system database and against an INI file. A
 * store is bound by Init to a table and an owner, takes values in memory through setValue and
 * writes them with UpdateInTable. The tests then look at the rows with plain SQL or read them
 * through a second store, so that a value still held in memory cannot pass for a stored one. The
 * last argument of Init, when true, loads the owner's rows at once; otherwise a name is read when
 * it is first asked for.
 */
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QFile>

using systemdbtest::Scalar;

namespace {

using kvrtest::logText;

} // namespace

TEST(SettingsStore, NewSystemDatabaseHoldsUserOneWithEveryRightAndNoPassword)
{
    const auto db = systemdbtest::NewSystemDb();
    EXPECT_TRUE(kvrdata::IsSystemDatabase(kvrtest::path(QStringLiteral("KVR.MDB"))));
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele")).toInt(), 1);
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = 1")).toString(), QString());
    // A granted right is stored as -1, the number Visual Basic and Jet use for True, so a
    // comparison with 1 would fail.
    for (const QString& area : kvrdata::SystemRightAreas())
        EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueLong FROM Parametry WHERE UserID = 1 AND ValueName = ?"), {area}),
                  QVariant(-1)) << area.toStdString();
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM SeznamKVR")).toInt(), 0);
    for (const char* table : {"SIPOKody", "ObceCR", "DodaciPosty", "OkresniMesta", "KatUrady"})
        EXPECT_TRUE(db->TableDefs()->contains(QString::fromLatin1(table))) << table;
    // IDs are unique.
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno) VALUES (1, 'Druhý')")));
    // A second install never replaces the first.
    jet::Error error;
    EXPECT_FALSE(kvrdata::CreateSystemDatabase(kvrtest::path(QStringLiteral("KVR.MDB")), &error));
    EXPECT_FALSE(kvrdata::IsSystemDatabase(kvrtest::path(QStringLiteral("nic.mdb"))));
}

TEST(SettingsStore, ValuesAreStoredInTheColumnOfTheirTypeAndReadBack)
{
    const auto db = systemdbtest::NewSystemDb();
    // A case holds the value set, the type code expected in ValueType, the column that must carry
    // the value, and what comes back. Not all values return as they went in: true is stored as a
    // whole number with code 3 and reads back as -1, and a date returns as midnight of that day.
    // The last case puts an apostrophe into both the name and the value.
    const struct {
        const char* name;
        QVariant value;
        int code;
        const char* column;
        QVariant readBack;
    } cases[] = {
        {"Pocet", 12, 3, "ValueLong", 12},
        {"Zapnuto", true, 3, "ValueLong", -1},
        {"Nazev", QStringLiteral("Správa domů"), 8, "ValueString", QStringLiteral("Správa domů")},
        {"Sazba", 12.5, 5, "ValueDouble", 12.5},
        {"Castka", QVariant::fromValue(vb::Currency::fromRaw(1234567)), 6, "ValueCurrency",
         QVariant::fromValue(vb::Currency::fromRaw(1234567))},
        {"Datum", QDate(2026, 12, 17), 7, "ValueDate", QDateTime(QDate(2026, 12, 17), QTime(0, 0))},
        {"Nic", QVariant(), 1, "ValueString", QString()},
        {"O'Brien", QStringLiteral("x'y"), 8, "ValueString", QStringLiteral("x'y")},
    };
    cPropertyFields store;
    ASSERT_TRUE(store.Init(QStringLiteral("Parametry"), 7, db));
    for (const auto& c : cases)
        store.setValue(QString::fromUtf8(c.name), c.value);
    // All the assignments are written by this one call; until then they live only in the store.
    ASSERT_TRUE(store.UpdateInTable());

    cPropertyFields again;
    ASSERT_TRUE(again.Init(QStringLiteral("Parametry"), 7, db, 1, true));
    // The count is taken before a name is asked for, so it shows that Init itself loaded the rows.
    EXPECT_EQ(again.Count(), int(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueType FROM Parametry WHERE UserID = 7 AND ValueName = ?"), {name}),
                  QVariant(c.code));
        // A column name cannot be a query parameter, so it is put into the text; the property name
        // stays a parameter because one contains an apostrophe. Both sides are compared as texts,
        // as the database may return another numeric type.
        EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT %1 FROM Parametry WHERE UserID = 7 AND ValueName = ?")
                                  .arg(QLatin1String(c.column)), {name}).toString(), c.readBack.toString());
        EXPECT_EQ(again.Item(name)->ValueTyp(), c.code);
        // For the Null case only the row and its code are checked, not the value the store
        // returns.
        if (c.code != 1) {
            EXPECT_EQ(again.Value(name).toString(), c.readBack.toString());
        }
    }
    // Another owner sees none of it.
    cPropertyFields other;
    other.Init(QStringLiteral("Parametry"), 8, db, 1, true);
    EXPECT_EQ(other.Count(), 0);
}

TEST(SettingsStore, NamesAreCaseBlindAndAbsentNamesAreAskedAgain)
{
    const auto db = systemdbtest::NewSystemDb();
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, 21)")));
    cPropertyFields store;
    store.Init(QStringLiteral("Parametry"), 0, db);
    EXPECT_EQ(store.Value(QStringLiteral("revize")), QVariant(21));
    // The spelling comes from the table, not from the name asked for.
    EXPECT_EQ(store.Item(QStringLiteral("REVIZE"))->Name(), QStringLiteral("Revize"));
    EXPECT_EQ(store.Item(1)->Name(), QStringLiteral("Revize"));
    EXPECT_FALSE(store.Item(2));
    // An absent name gives Null and adds no item, so the count stays 1.
    EXPECT_TRUE(vb::isNull(store.Value(QStringLiteral("Chybi"))));
    EXPECT_EQ(store.Count(), 1);
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueString) VALUES (0, 'Chybi', 8, 'ted')")));
    // The earlier miss was not remembered; the name is looked up again and the new row is found.
    EXPECT_EQ(store.Value(QStringLiteral("Chybi")), QVariant(QStringLiteral("ted")));

    // A new value updates the row and keeps its type code.
    store.setValue(QStringLiteral("REVIZE"), 22);
    ASSERT_TRUE(store.UpdateInTable());
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueLong FROM Parametry WHERE ValueName = 'Revize'")), QVariant(22));
    // Revize and Chybi make two. Had REVIZE been taken for a new name, there would be three.
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Parametry WHERE UserID = 0")).toInt(), 2);

    // Delete in memory only, then in the table.
    EXPECT_TRUE(store.Delete(QStringLiteral("revize")));
    // The row is still in the table, so the next request reads 22 from it again.
    EXPECT_EQ(store.Value(QStringLiteral("Revize")), QVariant(22));
    EXPECT_TRUE(store.Delete(QStringLiteral("Revize"), true));
    EXPECT_TRUE(vb::isNull(store.Value(QStringLiteral("Revize"))));
    // With neither an item nor a row left to delete, the answer is false.
    EXPECT_FALSE(store.Delete(QStringLiteral("Revize")));
}

TEST(SettingsStore, FailedWritesAndReadsAreReportedAndKeepTheValue)
{
    const auto db = systemdbtest::NewSystemDb();
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Pocet', 3, 5)")));
    cPropertyFields store;
    store.Init(QStringLiteral("Parametry"), 0, db, 1, true);
    // The row has type code 3, so its value must go to ValueLong, and a word cannot be turned into
    // a number.
    store.setValue(QStringLiteral("Pocet"), QStringLiteral("pět"));
    store.setValue(QStringLiteral("Dalsi"), 1);
    EXPECT_FALSE(store.UpdateInTable());
    EXPECT_EQ(store.Value(QStringLiteral("Pocet")), QVariant(QStringLiteral("pět")));
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueLong FROM Parametry WHERE ValueName = 'Pocet'")), QVariant(5));
    // Dalsi could be written by itself, but the failed update leaves no row for it either.
    EXPECT_TRUE(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Parametry WHERE ValueName = 'Dalsi'")).toInt() == 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("KVR.cPropertyFields.WriteProperty: 13")));

    // A table that cannot be read is a failure, never a missing value.
    cPropertyFields broken;
    broken.Init(QStringLiteral("ParametryKVR"), 0, db);
    // An empty optional means the read failed. A name that is merely absent gives a Null value
    // instead, as the test of absent names shows.
    EXPECT_FALSE(broken.ReadValue(QStringLiteral("Revize")).has_value());
    EXPECT_FALSE(broken.UpdateFromTable());
    kvrtest::prompt().clear();

    // An empty table name: reads and writes fail, assignments stay in memory.
    cPropertyFields none;
    none.Init(QString(), 0, db);
    none.setValue(QStringLiteral("A"), 1);
    EXPECT_FALSE(none.UpdateInTable());
    EXPECT_EQ(none.Value(QStringLiteral("a")), QVariant(1));
    QList<QVariantList> list;
    EXPECT_EQ(none.PropertyList(list), 1);
    // An entry of the list holds the name, the value and the type code; a whole number gets code 3
    // already in memory.
    EXPECT_EQ(list.first(), QVariantList({QStringLiteral("A"), 1, 3}));
}

TEST(SettingsStore, IniStoreReadsTextsOfOneSection)
{
    const QString ini = kvrtest::path(QStringLiteral("pohoda.ini"));
    cPropertyFields store;
    store.Init(ini, 0, nullptr, cPropertyFields::IniFile);
    store.setValue(QStringLiteral("Cesta"), QStringLiteral("/data/pohoda"));
    EXPECT_TRUE(store.UpdateInTable());
    // An INI store can be written with UpdateInTable, but reading everything at once is refused,
    // and PropertyList answers -1 instead of a count.
    EXPECT_FALSE(store.UpdateFromTable());
    cPropertyFields again;
    again.Init(ini, 0, nullptr, cPropertyFields::IniFile);
    EXPECT_EQ(again.Value(QStringLiteral("cesta")), QVariant(QStringLiteral("/data/pohoda")));
    // Unlike a table, an INI file gives a text with code 8 for a missing entry, not Null.
    EXPECT_EQ(again.Value(QStringLiteral("Chybi")), QVariant(QString()));
    EXPECT_EQ(again.Item(QStringLiteral("Chybi"))->ValueTyp(), 8);
    QList<QVariantList> list;
    EXPECT_EQ(again.PropertyList(list), -1);
}

TEST(SettingsStore, FieldsGiveTheirValueAsAJetLiteral)
{
    // Code 0 leaves the type to be taken from the value. Dates are written month first between #
    // signs, so 17 December 2026 becomes #12/17/2026#. An apostrophe is dropped from a text, not
    // doubled. Code 2 gives no literal at all, and true becomes -1.
    const struct {
        QVariant value;
        int code;
        const char* literal;
    } cases[] = {
        {12, 0, "12"}, {12.5, 0, "12.5"}, {QDate(2026, 12, 17), 0, "#12/17/2026#"}, {QStringLiteral("O'Brien"), 0, "'OBrien'"},
        {QVariant(), 0, "NULL"}, {7, 2, ""}, {true, 11, "-1"},
    };
    for (const auto& c : cases) {
        cPropertyField field;
        field.Init(QStringLiteral("X"), c.value, c.code);
        EXPECT_EQ(field.ValueSQL(), QString::fromLatin1(c.literal)) << c.literal;
    }
}

// The whole table read at once holds every name as reading it alone does: the first row of a
// name in any letter case gives its value and spelling.
TEST(SettingsStore, ReadingTheWholeTableGivesWhatEachNameReadAloneGives)
{
    const auto db = systemdbtest::NewSystemDb();
    for (const char* row : {"(0, 'Revize', 3, 21, NULL)", "(0, 'Nazev', 8, NULL, 'Správa')", "(0, 'NAZEV', 8, NULL, 'Druhá')",
                            "(0, 'Prazdna', 8, NULL, NULL)", "(1, 'Jiny', 3, 5, NULL)"})
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong, ValueString) VALUES ")
                                + QLatin1String(row)));
    cPropertyFields whole;
    ASSERT_TRUE(whole.Init(QStringLiteral("Parametry"), 0, db, 1, true));
    // Five rows make three items: Nazev and NAZEV are one name, and Jiny belongs to owner 1.
    EXPECT_EQ(whole.Count(), 3);
    for (const char* name : {"Revize", "nazev", "Prazdna"}) {
        SCOPED_TRACE(name);
        // A new store for each name, without loading at Init, so that the value comes from reading
        // that single name.
        cPropertyFields alone;
        alone.Init(QStringLiteral("Parametry"), 0, db);
        const QString key = QString::fromUtf8(name);
        EXPECT_EQ(whole.Value(key), alone.Value(key));
        EXPECT_EQ(whole.Item(key)->Name(), alone.Item(key)->Name());
        EXPECT_EQ(whole.Item(key)->ValueTyp(), alone.Item(key)->ValueTyp());
    }
    EXPECT_EQ(whole.Item(QStringLiteral("NAZEV"))->Name(), QStringLiteral("Nazev"));
    EXPECT_FALSE(whole.Item(QStringLiteral("Jiny")));
}
