/*
 * Checks the recordset wrapper, its fields and the error copy against small data files made for
 * the tests. openOn makes a file whose table Pokus holds the given ids, then sets up a connection
 * and a wrapper on it; the connection stays in the fixture so that a test can open further
 * recordsets on the same file. The row with id 10 has the Nazev "R10", which several tests read
 * back. Boxes and log lines are examined through the test helpers.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cADOError.h"
#include "KVRdata/access/cConnection.h"

namespace {

class cADODBRecordsetTest : public ::testing::Test {
protected:
    // A wrapper open on Pokus with the ids in ascending order.
    std::shared_ptr<cADODBRecordset> openOn(const QList<int>& ids, const QString& sql = QStringLiteral("SELECT * FROM Pokus ORDER BY ID"))
    {
        // Each call replaces the connection, so connection_ belongs to the file made last.
        connection_ = std::make_shared<cConnection>();
        connection_->setFileName(accesstest::dataFileWithIds(QStringLiteral("r.mdb"), ids));
        auto rs = std::make_shared<cADODBRecordset>();
        rs->setMainConnection(connection_);
        // The outcome is not checked here: a bad statement still gives the caller a wrapper, only
        // a closed one.
        rs->OpenRecordset(sql);
        return rs;
    }

    // Reads ID by name, so the order of the selected columns does not matter.
    static int currentId(cADODBRecordset& rs) { return rs.Fields()->Item(QStringLiteral("ID")).Value().toInt(); }

    std::shared_ptr<cConnection> connection_;
};

} // namespace

TEST_F(cADODBRecordsetTest, OpenWithoutConnectionDoesNothing)
{
    cADODBRecordset rs;
    rs.OpenRecordset(QStringLiteral("SELECT 1"));
    EXPECT_EQ(rs.State(), adoStateClosed);
    EXPECT_EQ(rs.RecordCount(), -1);
    EXPECT_FALSE(rs.Fields());
    // The failed move tells its reason through CallError alone; the last check makes sure that no
    // box came up.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_EQ(rs.CallError().number, jet::err::ObjectNotSet);
    rs.MoveFirst();
    // Closing has to be harmless on a recordset that was never open, and so has closing it again.
    rs.CloseMe();
    rs.CloseMe();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(cADODBRecordsetTest, BadSqlIsLoggedAndShownOnce)
{
    auto rs = openOn({1}, QStringLiteral("SELEKT * FROM Pokus"));
    EXPECT_EQ(rs->State(), adoStateClosed);
    // One failure must give exactly one box and one log line, and the box text must match what the
    // log line holds.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Chyba"));
    const QStringList log = accesstest::logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("KVRdata.cADODBRecordset.OpenRecordset: "))) << log.at(0).toStdString();
    EXPECT_EQ(kvrtest::prompt().shown().at(0).text, accesstest::shownOf(log.at(0)));
}

TEST_F(cADODBRecordsetTest, MovesFallBackAtTheEnds)
{
    auto rs = openOn({10, 20, 30});
    int beeps = 0;
    // The handler is set for the class, not for one wrapper, and it refers to a local counter, so
    // it has to be taken away before the test ends.
    cADODBRecordset::setBeepHandler([&beeps] { ++beeps; });
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    // A further step from the end stays at the end.
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());

    rs->MoveLast();
    // With false the step past row 30 falls back to row 30 instead of resting at the end. It is
    // silent until setBeepRequired turns the beep on.
    rs->MoveNext(false);
    EXPECT_FALSE(rs->isEOF());
    EXPECT_EQ(currentId(*rs), 30);
    EXPECT_EQ(beeps, 0);
    rs->setBeepRequired(true);
    rs->MoveNext(false);
    EXPECT_EQ(beeps, 1);

    rs->MoveFirst();
    // Stepping back from the first row falls back to it and beeps, taking the count from 1 to 2.
    rs->MovePrevious();
    EXPECT_FALSE(rs->isBOF());
    EXPECT_EQ(currentId(*rs), 10);
    EXPECT_EQ(beeps, 2);
    cADODBRecordset::setBeepHandler({});
}

TEST_F(cADODBRecordsetTest, EmptyRecordsetMovesQuietly)
{
    auto rs = openOn({});
    int beeps = 0;
    cADODBRecordset::setBeepHandler([&beeps] { ++beeps; });
    // The beep is turned on so that a count of 0 proves an empty recordset silent, not merely the
    // default setting.
    rs->setBeepRequired(true);
    rs->MoveFirst();
    rs->MoveLast();
    rs->MovePrevious();
    rs->MoveNext(false);
    EXPECT_TRUE(rs->isEOF());
    EXPECT_EQ(beeps, 0);
    cADODBRecordset::setBeepHandler({});
}

TEST_F(cADODBRecordsetTest, FindIgnoresMissesAndBadCriteria)
{
    auto rs = openOn({10, 20, 30});
    rs->Find(QStringLiteral("ID = 20"));
    EXPECT_EQ(currentId(*rs), 20);
    // A miss leaves the recordset at its end, without an error.
    rs->Find(QStringLiteral("ID = 99"));
    EXPECT_TRUE(rs->isEOF());
    // Back on a row, so that the malformed criterion is tried from a valid position; it must leave
    // nothing in the log.
    rs->MoveFirst();
    rs->Find(QStringLiteral("ID === ("));
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
}

TEST_F(cADODBRecordsetTest, DeleteMovesOnAndNotifiesBoundControls)
{
    auto rs = openOn({10, 20});
    rs->setsDataMember(QStringLiteral("Seznam"));
    QStringList notices;
    QObject::connect(rs.get(), &cADODBRecordset::DataChanged, [&notices](const QString& m) { notices << m; });
    // Deleting 10 makes 20 the current row, and deleting 20 leaves the end. Each deletion sends
    // one notice carrying the data member's name.
    ASSERT_TRUE(rs->Delete());
    EXPECT_EQ(currentId(*rs), 20);
    ASSERT_TRUE(rs->Delete());
    EXPECT_TRUE(rs->isEOF());
    EXPECT_EQ(notices, QStringList({QStringLiteral("Seznam"), QStringLiteral("Seznam")}));
    // Requery notifies even with an empty name, which makes the third notice.
    rs->setsDataMember(QString());
    EXPECT_TRUE(rs->Requery());
    EXPECT_EQ(notices.size(), 3);
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_F(cADODBRecordsetTest, PositionCountAndClose)
{
    auto rs = openOn({10, 20, 30});
    rs->setAbsolutePosition(2);
    // 0 is no position and is ignored, so the recordset stays on row 2.
    rs->setAbsolutePosition(0);
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->EditingRecord());
    // Setting a value is enough to begin an edit; no separate call starts it.
    rs->Fields()->Item(QStringLiteral("Nazev")).setValue(QStringLiteral("jiný"));
    EXPECT_TRUE(rs->EditingRecord());
    EXPECT_TRUE(rs->Update());
    rs->CloseMe();
    // A closed recordset answers -1, the same as one that was never opened.
    EXPECT_EQ(rs->RecordCount(), -1);
    EXPECT_EQ(rs->State(), adoStateClosed);
    rs->CloseMe();
}

TEST_F(cADODBRecordsetTest, AddNewWithFieldListsWritesTheRow)
{
    auto rs = openOn({10});
    // Both forms are tried, lists of fields and values and then a single pair. The one row at the
    // start and the two new ones make the 3 counted after Requery.
    ASSERT_TRUE(rs->AddNew(QVariantList{QStringLiteral("ID"), QStringLiteral("Nazev")}, QVariantList{40, QStringLiteral("nový")}));
    ASSERT_TRUE(rs->AddNew(QStringLiteral("ID"), 50));
    EXPECT_TRUE(rs->Update());
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(cADODBRecordsetTest, RefusedUpdateKeepsTheEngineErrorAndCancelLeavesTheRow)
{
    auto rs = openOn({10});
    // 51 characters are more than Nazev takes, so the engine refuses the update.
    const QString tooLong(51, u'x');
    EXPECT_FALSE(rs->Update(QVariantList{QStringLiteral("ID"), QStringLiteral("Nazev")}, QVariantList{11, tooLong}));
    EXPECT_EQ(rs->CallError().number, jet::err::FieldTooSmall);
    EXPECT_TRUE(rs->CallError().description.startsWith(QStringLiteral("The field is too small"))) << rs->CallError().description.toStdString();
    // The refusal leaves the edit open, so the caller can correct it or cancel.
    EXPECT_TRUE(rs->EditingRecord());
    EXPECT_TRUE(rs->Cancel());
    EXPECT_FALSE(rs->EditingRecord());
    rs->Requery();
    // The new ID 11 was valid by itself, yet it must not be stored when the other field of the
    // same update is refused.
    EXPECT_EQ(currentId(*rs), 10);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Nazev")).Value().toString(), QStringLiteral("R10"));
}

TEST_F(cADODBRecordsetTest, FieldsItemByNameAndPosition)
{
    auto rs = openOn({10});
    auto fields = rs->Fields();
    // Repeated calls hand out the same object while the recordset stays open.
    EXPECT_EQ(fields, rs->Fields());
    EXPECT_EQ(fields->Count(), 2);
    EXPECT_TRUE(fields->Item(QStringLiteral("Nazev")).isValid());
    EXPECT_FALSE(fields->Item(QStringLiteral("Chybi")).isValid());
    EXPECT_EQ(fields->Item(QStringLiteral("Nazev")).Value().toString(), QStringLiteral("R10"));
    EXPECT_EQ(fields->Item(0).Value().toInt(), 10);
    // Positions run from 0 to 1 here, so Count() is the first one past the end; asking for it must
    // add no field.
    EXPECT_FALSE(fields->Item(fields->Count()).isValid());
    EXPECT_EQ(fields->Count(), 2);
}

TEST_F(cADODBRecordsetTest, DataMemberAnswersOnlyItsExactName)
{
    auto rs = openOn({10});
    EXPECT_TRUE(rs->DataMembers().isEmpty());
    // Without a data member set, the empty name answers with the inner recordset.
    EXPECT_EQ(rs->DataMember(QString()), rs->innerRecordset());
    rs->CloseMe();
    rs->setsDataMember(QStringLiteral("Seznam"));
    rs->OpenRecordset(QStringLiteral("SELECT * FROM Pokus"));
    // The name is listed only while the recordset is open, as the check after CloseMe shows.
    EXPECT_EQ(rs->DataMembers(), QStringList{QStringLiteral("Seznam")});
    EXPECT_TRUE(rs->DataMember(QStringLiteral("Seznam")));
    // The name is compared with regard to case.
    EXPECT_FALSE(rs->DataMember(QStringLiteral("seznam")));
    rs->CloseMe();
    EXPECT_TRUE(rs->DataMembers().isEmpty());
}

TEST_F(cADODBRecordsetTest, CloneHasItsOwnPosition)
{
    auto rs = openOn({10, 20, 30});
    rs->setsDataMember(QStringLiteral("Seznam"));
    rs->setBeepRequired(true);
    rs->MoveLast();
    auto clone = rs->Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->MainConnection(), rs->MainConnection());
    // The clone takes over the connection and the name, but not the beep setting, and it lists no
    // data members although it has the name.
    EXPECT_EQ(clone->sDataMember(), QStringLiteral("Seznam"));
    EXPECT_TRUE(clone->DataMembers().isEmpty());
    EXPECT_FALSE(clone->BeepRequired());
    clone->MoveFirst();
    EXPECT_EQ(currentId(*clone), 10);
    // Moving the clone to 10 leaves the original on 30, where MoveLast put it.
    EXPECT_EQ(currentId(*rs), 30);
}

TEST_F(cADODBRecordsetTest, EventsOfTheInnerRecordsetReachTheWrapper)
{
    auto rs = openOn({10, 20});
    QList<int> reasons;
    QObject::connect(rs.get(), &cADODBRecordset::MoveComplete,
                     [&reasons](EventReasonEnum reason, EventStatusEnum*) { reasons << reason; });
    rs->MoveNext();
    rs->MoveFirst();
    // Only the presence of the reasons is checked, so further events around the moves do not
    // matter.
    EXPECT_TRUE(reasons.contains(adoRsnMoveNext));
    EXPECT_TRUE(reasons.contains(adoRsnMoveFirst));
}

TEST_F(cADODBRecordsetTest, NeighbourIds)
{
    auto rs = openOn({10, 20, 30});
    // Puts the recordset on 20, which the case of the missing id below depends on.
    rs->MoveNext();
    struct Case {
        int current;
        int prev;
        int next;
    };
    // At either end an id is its own neighbour: 10 has 10 before it and 30 has 30 after it. 25 is
    // not in the table and gives 10 and 30, the neighbours of the current row 20.
    for (const Case& c : QList<Case>{{20, 10, 30}, {10, 10, 20}, {30, 20, 30}, {25, 10, 30}}) {
        EXPECT_EQ(rs->GetPrevID(c.current).toInt(), c.prev) << c.current;
        EXPECT_EQ(rs->GetNextID(c.current).toInt(), c.next) << c.current;
    }
    // The lookups must leave the current row where it was.
    EXPECT_EQ(currentId(*rs), 20);
    EXPECT_FALSE(rs->isEOF());
    // An unknown column gives 0 instead of an id.
    EXPECT_EQ(rs->GetNextID(20, QStringLiteral("Chybi")).toInt(), 0);

    // Filter and sort leave the order 30, 20. So 20 follows 30, and 30 as the first row is its own
    // predecessor.
    rs->setFilter(QStringLiteral("ID >= 20"));
    rs->setSort(QStringLiteral("ID DESC"));
    EXPECT_EQ(rs->GetNextID(30).toInt(), 20);
    EXPECT_EQ(rs->GetPrevID(30).toInt(), 30);
}

TEST_F(cADODBRecordsetTest, NeighbourIdsOfNothingAreZero)
{
    auto rs = openOn({});
    EXPECT_EQ(rs->GetPrevID(1).toInt(), 0);
    EXPECT_EQ(rs->GetNextID(1).toInt(), 0);
    cADODBRecordset never;
    EXPECT_EQ(never.GetNextID(1).toInt(), 0);
}

TEST_F(cADODBRecordsetTest, BulkReads)
{
    auto rs = openOn({10, 20, 30});
    const QList<QVariantList> rows = rs->GetRows();
    // The outer list holds columns and the inner ones rows: two columns of three values each.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), QVariantList({10, 20, 30}));
    EXPECT_EQ(currentId(*rs), 10);
    // Limits the read to two rows and one column, so the only inner list holds two names.
    EXPECT_EQ(rs->GetRows(2, QVariant(), QStringLiteral("Nazev")).at(0), QVariantList({QStringLiteral("R10"), QStringLiteral("R20")}));

    cADODBRecordset two;
    two.setMainConnection(connection_);
    two.OpenRecordset(QStringLiteral("SELECT ID, Nazev FROM Pokus WHERE ID <= 20 ORDER BY ID"));
    // A tab parts the columns and a carriage return ends each row, the last one included.
    EXPECT_EQ(two.GetString(), QStringLiteral("10\tR10\r20\tR20\r"));
    EXPECT_TRUE(cADODBRecordset().GetString().isEmpty());
}

TEST(cADOErrorTest, CopiesAProviderError)
{
    cADOError copy;
    EXPECT_EQ(copy.Number(), 0);
    EXPECT_EQ(copy.Description(), QString());
    // A null error is refused with false.
    EXPECT_FALSE(copy.FillData(nullptr));
    const jet::Error error{jet::err::TableNotFound, QStringLiteral("Nelze najít tabulku 'X'.")};
    ASSERT_TRUE(copy.FillData(&error));
    EXPECT_EQ(copy.Number(), jet::err::TableNotFound);
    // The one engine number fills both Number and NativeError.
    EXPECT_EQ(copy.NativeError(), jet::err::TableNotFound);
    EXPECT_EQ(copy.Description(), error.description);
    EXPECT_EQ(copy.Source(), error.source);
    EXPECT_EQ(copy.HelpContext(), 0);
}

TEST_F(cADODBRecordsetTest, UniqueTableSendsDeletesOfAJoinToThatTable)
{
    // Needed for what it sets up, the data file with Pokus and connection_, on which the
    // statements below run.
    auto probe = openOn({1, 2});
    ASSERT_TRUE(connection_->Execute(QStringLiteral("CREATE TABLE Skupina (ID LONG, Pokus LONG)")));
    // The row 7 points to Pokus 1, so the join gives one row and Pokus 2 stays outside it.
    ASSERT_TRUE(connection_->Execute(QStringLiteral("INSERT INTO Skupina (ID, Pokus) VALUES (7, 1)")));
    auto rs = std::make_shared<cADODBRecordset>();
    rs->setMainConnection(connection_);
    rs->OpenRecordset(QStringLiteral("SELECT Skupina.ID AS SID, Pokus.ID, Pokus.Nazev FROM Skupina "
                                     "INNER JOIN Pokus ON Skupina.Pokus = Pokus.ID"));
    ASSERT_TRUE(rs->Properties());
    // Names the table of the join that a deletion goes to; the property is then read back in other
    // letter case.
    rs->Properties()->setDynamicProperty(QStringLiteral("Unique Table"), QStringLiteral("Pokus"));
    EXPECT_EQ(rs->Properties()->DynamicProperty(QStringLiteral("unique table")).toString(), QStringLiteral("Pokus"));
    ASSERT_TRUE(rs->Delete());

    // A fresh recordset counts what the tables hold, independent of the state of the joined one.
    auto check = std::make_shared<cADODBRecordset>();
    check->setMainConnection(connection_);
    check->OpenRecordset(QStringLiteral("SELECT (SELECT Count(*) FROM Pokus) AS P, (SELECT Count(*) FROM Skupina) AS S"));
    EXPECT_EQ(check->Fields()->Item(QStringLiteral("P")).Value().toInt(), 1);   // the joined Pokus row went
    EXPECT_EQ(check->Fields()->Item(QStringLiteral("S")).Value().toInt(), 1);   // the Skupina row stayed
}

// Fields found by position once per key read what the lookup by name reads on every row; a
// name the recordset lacks has none, and a recordset opened anew finds its own positions.
TEST_F(cADODBRecordsetTest, PositionsOfNamesReadWhatTheNamesRead)
{
    // "nazev" differs from the column in case, and "Chybi" is no column at all, so its position
    // must be -1.
    const QStringList names{QStringLiteral("ID"), QStringLiteral("nazev"), QStringLiteral("Chybi")};
    // Only the address of this variable serves as the key; its value is not read.
    const int key = 0;
    auto rs = openOn({10, 20, 30});
    for (const QString& sql : {QStringLiteral("SELECT * FROM Pokus ORDER BY ID"),
                               QStringLiteral("SELECT Nazev, ID FROM Pokus ORDER BY ID")}) {
        // In the first pass openOn has already opened the same statement. The second pass opens
        // one with the columns swapped, so positions kept from the first would be wrong.
        if (rs->State() == adoStateClosed)
            rs->OpenRecordset(sql);
        int asked = 0;
        const auto ask = [&] {
            ++asked;
            return names;
        };
        const auto fields = rs->Fields();
        ASSERT_TRUE(fields);
        const QList<int> positions = fields->Positions(&key, ask);
        ASSERT_EQ(positions.size(), names.size());
        EXPECT_EQ(positions.at(2), -1);
        int rows = 0;
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            // Asks again on each row with the same key; the list must come from memory, without a
            // call of ask.
            EXPECT_EQ(fields->Positions(&key, ask), positions);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(positions.at(i), fields->Item(names.at(i)).column()) << sql.toStdString();
                EXPECT_EQ(fields->At(positions.at(i)).Value(), fields->Item(names.at(i)).Value()) << sql.toStdString();
            }
            ++rows;
        }
        EXPECT_EQ(rows, 3);
        // Counted anew in each pass: 1 means that the names were looked up once, and again after
        // reopening although the key is the same.
        EXPECT_EQ(asked, 1);
        rs->CloseMe();
    }
}
