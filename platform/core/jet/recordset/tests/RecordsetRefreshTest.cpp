// A requery after the recordset's own writes reads just the written rows again where that is
// provably what a full load gives; every case is checked against a fresh load of its SELECT.
#include "platform/core/jet/recordset/tests/RecordsetDatabaseFixture.h"

#include <functional>
#include <sqlite3.h>

using namespace jet;

namespace {

// Requery has two ways to go: read only the written rows again, or run the whole SELECT. A
// recordset from openCounted has its loads counted in source->loads, so after one requery 1 means
// just the opening load and 2 means a full load followed. The count shows which way was taken and
// the comparison with a fresh load shows whether the result is right; a test of the shortcut needs
// both.
class RecordsetRefresh : public kvrtest::RecordsetDatabaseFixture {
protected:
    void SetUp() override { createFile(QStringLiteral("data.mdb")); }

    // Separate from SetUp so that a test can start over on a new file. The counter numbers rows in
    // insert order and the tests rely on those IDs: Hrad 1, Čáp 2, chata 3, Cibule 4, the Null
    // name 5, Dům 6. Poradi 2 occurs twice, for the cases about ties, and group 3 has no row in
    // Skupiny, for the joins.
    void createFile(const QString& fileName)
    {
        createDatabase({
            "CREATE TABLE Skupiny (ID COUNTER NOT NULL, Nazev TEXT(30))",
            "CREATE UNIQUE INDEX PrimaryKey ON Skupiny (ID) WITH PRIMARY",
            "CREATE TABLE Osoby (ID COUNTER NOT NULL, SkupinaID LONG, Jmeno TEXT(20), Poradi LONG, RowGUID TEXT(32))",
            "CREATE UNIQUE INDEX PrimaryKey ON Osoby (ID) WITH PRIMARY",
            "INSERT INTO Skupiny (Nazev) VALUES ('Výbor')",
            "INSERT INTO Skupiny (Nazev) VALUES ('Členové')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (1, 'Hrad', 1, 'A1')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (1, 'Čáp', 2, 'B2')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (2, 'chata', 2, 'C3')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (1, 'Cibule', 3, 'D4')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (1, Null, 4, 'E5')",
            "INSERT INTO Osoby (SkupinaID, Jmeno, Poradi, RowGUID) VALUES (3, 'Dům', 5, 'F6')",
        }, fileName);
    }

    // Every row as text, in the recordset's order.
    static QStringList rowsOf(const Recordset& rs)
    {
        QStringList rows;
        // Rows are read by their index in the view, so the cursor of the compared recordset stays
        // where it is.
        for (int i = 0; i < rs.viewCount(); ++i) {
            QStringList values;
            for (int c = 0; c < rs.fieldCount(); ++c) {
                const QVariant v = rs.value(i, c);
                // Null gets a mark of its own, or it would look the same as empty text in the
                // comparison.
                values << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
            }
            rows << values.join(u'|');
        }
        return rows;
    }

    // Compares order as well as content, since a row put in the wrong place is as much an error as
    // a wrong value.
    void expectSameAsALoad(const Recordset& rs, const QString& sql)
    {
        auto loaded = open(sql);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(rowsOf(rs), rowsOf(*loaded));
    }

    // The ASSERT macros need a function that returns void, and a failure leaves only this helper,
    // not the test that called it.
    static void add(Recordset& rs, int group, const QVariant& name, int order)
    {
        ASSERT_TRUE(rs.AddNew());
        ASSERT_TRUE(rs.setValue(QStringLiteral("SkupinaID"), group));
        ASSERT_TRUE(rs.setValue(QStringLiteral("Jmeno"), name));
        // The inner joins and the computed-column query don't select Poradi; there the order
        // argument is ignored.
        if (rs.fieldIndex(QStringLiteral("Poradi")) >= 0) {
            ASSERT_TRUE(rs.setValue(QStringLiteral("Poradi"), order));
        }
        ASSERT_TRUE(rs.Update()) << rs.lastError().description.toStdString();
    }

    static void edit(Recordset& rs, int id, const QString& field, const QVariant& value)
    {
        // Find starts at the current row, so the cursor goes to the top first. A search without a
        // hit ends at end of file, which the check below catches before the wrong row is touched.
        rs.MoveFirst();
        ASSERT_TRUE(rs.Find(QStringLiteral("ID = %1").arg(id)));
        ASSERT_FALSE(rs.isEOF());
        // No Edit() call is needed: the assignment itself starts the edit and Update writes it.
        ASSERT_TRUE(rs.setValue(field, value));
        ASSERT_TRUE(rs.Update()) << rs.lastError().description.toStdString();
    }

    static void remove(Recordset& rs, int id)
    {
        rs.MoveFirst();
        ASSERT_TRUE(rs.Find(QStringLiteral("ID = %1").arg(id)));
        ASSERT_FALSE(rs.isEOF());
        // AffectEnum::Current limits the delete to the row just found.
        ASSERT_TRUE(rs.Delete(AffectEnum::Current)) << rs.lastError().description.toStdString();
    }
};

struct RefreshCase {
    const char* name;
    const char* sql;
    std::function<void(Recordset&)> write;
    // True where the requery should get by with the opening load, false where it has to load
    // again.
    bool incremental;
};

TEST_F(RecordsetRefresh, RequeryAfterOwnWritesGivesWhatALoadGives)
{
    const QString ch = QStringLiteral("Chalupa");   // "ch" sorts after "h" in Czech
    // A written row can be put in its place without a load only if the ORDER BY leaves no ties.
    // Poradi alone holds 2 twice, so it expects a load, while Poradi followed by ID does not.
    // Within group 1 Poradi runs 1 to 4 without repeats until the new row brings a second 3. TOP,
    // a subquery and a join on a column that is no key expect a load too, because there a write
    // can bear on more than the one row it touched.
    const std::vector<RefreshCase> cases = {
        {"parent filter, new row", "SELECT * FROM Osoby WHERE ((SkupinaID)=1) ORDER BY ID",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Nový"), 9); }, true},
        {"row of another parent", "SELECT * FROM Osoby WHERE ((SkupinaID)=1) ORDER BY ID",
         [&](Recordset& rs) { add(rs, 2, QStringLiteral("Jinde"), 9); }, true},
        {"Czech order, new rows and Null", "SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Jmeno",
         [&](Recordset& rs) {
             // Czech order gives Ábel, Cibule, Čáp, čepice, Hrad, Chalupa. By code point Chalupa
             // would come before Cibule and Ábel after Hrad, so a merge that compared plain
             // strings would differ from the load.
             add(rs, 1, ch, 9);
             add(rs, 1, QStringLiteral("čepice"), 9);
             add(rs, 1, QStringLiteral("Ábel"), 9);
         }, true},
        {"descending, then key", "SELECT * FROM Osoby ORDER BY Osoby.Jmeno DESC, Osoby.ID",
         [&](Recordset& rs) {
             // Row 5 already has a Null name, so this new row ties with it; ID settles the tie,
             // which keeps the case incremental.
             add(rs, 1, QVariant(), 9);
             add(rs, 1, QStringLiteral("hrad"), 9);   // level with Hrad but for ID
         }, true},
        {"edit moves a row within the order", "SELECT * FROM Osoby ORDER BY Jmeno",
         [&](Recordset& rs) { edit(rs, 1, QStringLiteral("Jmeno"), QStringLiteral("Žák")); }, true},
        {"edit moves a row out of the WHERE", "SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Jmeno",
         [&](Recordset& rs) { edit(rs, 2, QStringLiteral("SkupinaID"), 2); }, true},
        {"delete", "SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Poradi DESC",
         [&](Recordset& rs) { remove(rs, 4); }, true},
        {"join with a lookup table",
         "SELECT Osoby.ID, Osoby.SkupinaID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON "
         "Osoby.SkupinaID = Skupiny.ID ORDER BY Osoby.Jmeno",
         [&](Recordset& rs) {
             add(rs, 2, QStringLiteral("Eva"), 0);
             add(rs, 7, QStringLiteral("Bez skupiny"), 0);   // no partner: not shown
             // Row 1 must now show Členové instead of Výbor, so the lookup column has to be read
             // again along with the row.
             edit(rs, 1, QStringLiteral("SkupinaID"), 2);
         }, true},
        {"left join", "SELECT Osoby.*, Skupiny.Nazev FROM (Osoby LEFT JOIN Skupiny ON Skupiny.ID = Osoby.SkupinaID) "
                      "WHERE Osoby.Poradi > 1 ORDER BY Poradi, Osoby.ID",
         [&](Recordset& rs) { add(rs, 7, QStringLiteral("Bez skupiny"), 2); }, true},
        {"computed column", "SELECT ID, SkupinaID, Jmeno, Jmeno & '/' & SkupinaID AS Popis FROM Osoby ORDER BY ID",
         [&](Recordset& rs) {
             // Popis is computed from the edited column: row 2 goes from Čáp/1 to Čáp/3, a value
             // that was never assigned through the recordset.
             edit(rs, 2, QStringLiteral("SkupinaID"), 3);
             add(rs, 1, QStringLiteral("Nový"), 0);
         }, true},
        {"ties in the order", "SELECT * FROM Osoby ORDER BY Poradi",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Nový"), 7); }, false},
        {"a new row level with another", "SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Poradi",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Nový"), 3); }, false},
        {"TOP", "SELECT TOP 3 * FROM Osoby ORDER BY ID",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Nový"), 0); }, false},
        {"subquery", "SELECT * FROM Osoby WHERE SkupinaID IN (SELECT ID FROM Skupiny) ORDER BY ID",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Nový"), 0); }, false},
        {"join on a column that is no key",
         "SELECT Osoby.ID, Osoby.SkupinaID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON "
         "Osoby.Jmeno = Skupiny.Nazev ORDER BY Osoby.ID",
         [&](Recordset& rs) { add(rs, 1, QStringLiteral("Výbor"), 0); }, false},
    };
    int file = 0;
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh file, since the writes of the one before would change the IDs
        // and ties that the next one counts on.
        createFile(QStringLiteral("case%1.mdb").arg(++file));
        const QString sql = QString::fromUtf8(c.sql);
        auto rs = openCounted(sql);
        ASSERT_TRUE(rs);
        c.write(*rs);
        ASSERT_TRUE(rs->Requery()) << rs->lastError().description.toStdString();
        EXPECT_EQ(source->loads, c.incremental ? 1 : 2);
        expectSameAsALoad(*rs, sql);
        // Bookmarks and finds work on the rows as they now stand.
        if (rs->viewCount() > 0) {
            rs->MoveLast();
            const QVariant last = rs->Bookmark();
            rs->MoveFirst();
            ASSERT_TRUE(rs->setBookmark(last));
            // Positions count from 1 here, so the last row's position equals viewCount().
            EXPECT_EQ(rs->AbsolutePosition(), rs->viewCount());
        }
    }
}

TEST_F(RecordsetRefresh, SeveralSavesInARowStayIncrementalAndFindTheirRows)
{
    const QString sql = QStringLiteral("SELECT * FROM Osoby WHERE ((SkupinaID)=1) ORDER BY Jmeno");
    auto rs = openCounted(sql);
    ASSERT_TRUE(rs);
    // Requerying after each save makes the second and third pass merge into rows that were
    // themselves merged. Žofie goes to the end, Adam ahead of the other names and Řehoř right
    // before Žofie, so the places differ each time.
    for (const QString& name : {QStringLiteral("Žofie"), QStringLiteral("Adam"), QStringLiteral("Řehoř")}) {
        add(*rs, 1, name, 0);
        ASSERT_TRUE(rs->Requery());
        rs->MoveFirst();
        ASSERT_TRUE(rs->Find(QStringLiteral("Jmeno = '%1'").arg(name)));
        EXPECT_FALSE(rs->isEOF()) << name.toStdString();
    }
    // Three requeries, and still only the opening load.
    EXPECT_EQ(source->loads, 1);
    expectSameAsALoad(*rs, sql);
}

TEST_F(RecordsetRefresh, BatchWritesAreReadAgainOnceSent)
{
    const QString sql = QStringLiteral("SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Jmeno DESC");
    auto rs = openCounted(sql, RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    ASSERT_TRUE(rs);
    // The writes are held until UpdateBatch, and one requery has to account for them all: row 1
    // moves within the order, row 2 leaves the WHERE, a row is added and row 4 goes. What remains
    // is Šimon, Alois and the Null name, in that descending order.
    edit(*rs, 1, QStringLiteral("Jmeno"), QStringLiteral("Alois"));
    edit(*rs, 2, QStringLiteral("SkupinaID"), 2);
    add(*rs, 1, QStringLiteral("Šimon"), 0);
    remove(*rs, 4);
    ASSERT_TRUE(rs->UpdateBatch()) << rs->lastError().description.toStdString();
    ASSERT_TRUE(rs->Requery());
    EXPECT_EQ(source->loads, 1);
    expectSameAsALoad(*rs, sql);
}

TEST_F(RecordsetRefresh, WritesByOthersForceALoad)
{
    const QString sql = QStringLiteral("SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Jmeno");
    // The writers differ in how far they are from the recordset: a statement on its own db object,
    // another recordset, and a separate SQLite connection that shares only the file.
    const std::vector<std::pair<const char*, std::function<void()>>> others = {
        {"a statement on the same file", [&] { ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Jmeno = 'Ábel' WHERE ID = 1"))); }},
        {"another recordset", [&] {
             auto other = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"));
             ASSERT_TRUE(other);
             add(*other, 1, QStringLiteral("Bedřich"), 0);
         }},
        {"another connection", [&] {
             sqlite3* outside = nullptr;
             // sqlite3_open takes the file name as UTF-8.
             ASSERT_EQ(sqlite3_open(db->fileName().toUtf8().constData(), &outside), SQLITE_OK);
             // Outside an explicit transaction SQLite commits the statement at once, so the delete
             // is in the file before the recordset writes again.
             EXPECT_EQ(sqlite3_exec(outside, "DELETE FROM Osoby WHERE ID = 4", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(outside);
         }},
    };
    for (const auto& [name, write] : others) {
        SCOPED_TRACE(name);
        auto rs = openCounted(sql);
        ASSERT_TRUE(rs);
        add(*rs, 1, QStringLiteral("Nový"), 0);
        // The foreign write falls between two of the recordset's own. Looking only at who wrote
        // last would miss it, as the last write is again the recordset's.
        write();
        add(*rs, 1, QStringLiteral("Další"), 0);
        ASSERT_TRUE(rs->Requery());
        EXPECT_EQ(source->loads, 2);
        expectSameAsALoad(*rs, sql);
    }
}

TEST_F(RecordsetRefresh, WritesThatReachOtherRowsForceALoad)
{
    // A trigger that changes the lookup row every joined row shows.
    ASSERT_TRUE(db->executeNative(QStringLiteral(
        "CREATE TRIGGER Pocitadlo AFTER INSERT ON Osoby BEGIN "
        "UPDATE Skupiny SET Nazev = Nazev || '+' WHERE ID = NEW.SkupinaID; END")));
    const QString sql = QStringLiteral("SELECT Osoby.ID, Osoby.SkupinaID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby "
                                       "INNER JOIN Skupiny ON Osoby.SkupinaID = Skupiny.ID ORDER BY Osoby.ID");
    auto rs = openCounted(sql);
    ASSERT_TRUE(rs);
    // The insert turns the name of group 1 into Výbor+, which rows 1, 2, 4 and 5 show as well.
    // Reading just the new row again would leave Výbor in those four.
    add(*rs, 1, QStringLiteral("Nový"), 0);
    ASSERT_TRUE(rs->Requery());
    EXPECT_EQ(source->loads, 2);
    expectSameAsALoad(*rs, sql);
    rs->MoveFirst();
    // The first row is ID 1, which the recordset never wrote, so the plus sign proves that the
    // other rows were read again.
    EXPECT_EQ(rs->value(QStringLiteral("Nazev")).toString(), QStringLiteral("Výbor+"));
}

TEST_F(RecordsetRefresh, AClonedStoreIsLoadedAndTheCloneKeepsItsRows)
{
    const QString sql = QStringLiteral("SELECT * FROM Osoby WHERE SkupinaID = 1 ORDER BY Jmeno");
    auto rs = openCounted(sql);
    ASSERT_TRUE(rs);
    auto clone = rs->Clone();
    ASSERT_TRUE(clone);
    add(*rs, 1, QStringLiteral("Nový"), 0);
    // Taken after the insert, so that only the requery can make a difference. The clone still
    // reads the rows it shared with rs, and the requery must not replace or reorder them under it.
    const QStringList before = rowsOf(*clone);
    ASSERT_TRUE(rs->Requery());
    EXPECT_EQ(rowsOf(*clone), before);
    expectSameAsALoad(*rs, sql);
}

TEST_F(RecordsetRefresh, PessimisticEditRefusesARowChangedSinceItWasRead)
{
    for (Api api : {Api::Ado, Api::Dao}) {
        SCOPED_TRACE(int(api));
        RecordsetOptions options = api == Api::Ado ? RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::Pessimistic)
                                                   : RecordsetOptions::dao();
        // Sets the lock type for the DAO options too, as dao() is called without one.
        options.lockType = LockTypeEnum::Pessimistic;
        auto rs = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"), options);
        ASSERT_TRUE(rs);
        // An ADO edit begins with the first assignment, a DAO edit with Edit(). The pessimistic
        // check belongs to that moment, so both are tried through one call.
        auto begin = [&] { return api == Api::Ado ? rs->setValue(QStringLiteral("Poradi"), 10) : rs->Edit(); };
        // Unchanged: the edit goes through.
        ASSERT_TRUE(begin()) << rs->lastError().description.toStdString();
        ASSERT_TRUE(rs->setValue(QStringLiteral("Poradi"), 10));
        ASSERT_TRUE(rs->Update());
        // Changed meanwhile: refused when the edit begins, and nothing is written.
        rs->MoveNext();
        // The other write touches Jmeno while the edit is after Poradi: the conflict is about the
        // row, not about the same field.
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Jmeno = 'Jiný' WHERE ID = 2")));
        EXPECT_FALSE(begin());
        EXPECT_EQ(rs->lastError().number, err::WriteConflict);
        EXPECT_EQ(rs->EditMode(), EditModeEnum::None);
        // Poradi is still 2 although the ADO attempt tried to set it to 10.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Poradi FROM Osoby WHERE ID = 2")).toInt(), 2);
        // Puts rows 1 and 2 back for the second pass. This statement gives both of them Čáp and 2,
        // and the next one turns row 1 back to Hrad and 1, so the two can't be swapped.
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Jmeno = 'Čáp', Poradi = 2 WHERE ID <= 2")));
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Jmeno = 'Hrad', Poradi = 1 WHERE ID = 1")));
    }
}

TEST_F(RecordsetRefresh, ForwardOnlyMoveFirstRunsTheQueryAgainInAdoAndIsRefusedInDao)
{
    auto ado = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"),
                    RecordsetOptions::ado(CursorTypeEnum::ForwardOnly, LockTypeEnum::ReadOnly));
    ASSERT_TRUE(ado);
    ado->MoveNext();
    ado->MoveNext();
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Jmeno = 'Hrádek' WHERE ID = 1")));
    ASSERT_TRUE(ado->MoveFirst()) << ado->lastError().description.toStdString();
    EXPECT_EQ(ado->AbsolutePosition(), 1);
    // The name was changed after the recordset was opened, so seeing Hrádek shows that MoveFirst
    // ran the query again; going back over rows already read would give Hrad.
    EXPECT_EQ(ado->value(QStringLiteral("Jmeno")).toString(), QStringLiteral("Hrádek"));

    auto dao = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"), RecordsetOptions::dao(RecordsetTypeEnum::ForwardOnly));
    ASSERT_TRUE(dao);
    dao->MoveNext();
    EXPECT_FALSE(dao->MoveFirst());
    EXPECT_EQ(dao->lastError().number, err::NotSupported);
    EXPECT_EQ(dao->value(QStringLiteral("ID")).toInt(), 2);   // where it was
}

} // namespace
