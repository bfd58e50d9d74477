/*
 * Creates, fills and reads table DataGrids by plain SQL, so that tests can check stored columns
 * without going through the collection they test. SetUp must run before the other methods, which
 * all use its connection.
 */
#include "KVRZaklad/core/tests/DataGridFixture.h"

#include "KVRZaklad/core/tests/EntityFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbVariant.h"

namespace datagridtest {

namespace {

// An invalid value becomes NULL, which keeps it apart from a False flag.
QString Flag(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace

void DataGridTest::SetUp()
{
    connection = entitytest::NewDataFile();
    ASSERT_TRUE(connection->Execute(QStringLiteral(
        "CREATE TABLE DataGrids (ID COUNTER, RowGUID TEXT(32) NOT NULL, GridName TEXT(20) NOT NULL, "
        "[User] LONG, ItemID LONG NOT NULL, ColName TEXT(20), ColOrder LONG, DataField TEXT(20), "
        "ColCaption TEXT(50), ColAllign LONG, ColFormat TEXT(20), ColVisible YESNO, ColWidth SINGLE, "
        "MustShow YESNO)")));
}

void DataGridTest::Insert(const QString& grid, const Row& row)
{
    const cUtils& u = modMain::Utils();
    // One call of arg takes nine strings at most, so the first fills %1 to %9 and the second %10
    // to %13. The first nine values must therefore hold no percent sign followed by a digit.
    // DataField is stored as ColName too.
    const QString sql = QStringLiteral(
        "INSERT INTO DataGrids (RowGUID, GridName, [User], ItemID, ColName, ColOrder, DataField, ColCaption, "
        "ColAllign, ColFormat, ColVisible, ColWidth, MustShow) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
        .arg(u.SQLStringNull(NewGuidString()), u.SQLStringNull(grid), u.SQLNumber(row.User), u.SQLNumber(row.ItemID),
             u.SQLStringNull(row.DataField),
             u.SQLNumber(row.ColOrder.isValid() ? row.ColOrder : QVariant(row.ItemID)), u.SQLStringNull(row.DataField),
             u.SQLStringNull(row.ColCaption), u.SQLNumber(row.ColAllign))
        .arg(u.SQLStringNull(row.ColFormat), Flag(row.ColVisible), u.SQLNumber(row.ColWidth), Flag(row.MustShow));
    ASSERT_TRUE(connection->Execute(sql)) << sql.toStdString();
}

// The condition goes into the statement as it is, for example [User]=5 AND ItemID=2. Flags come
// back as the texts true and false.
QStringList DataGridTest::Values(const QString& column, const QString& where)
{
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT * FROM DataGrids WHERE %1 ORDER BY ID").arg(where));
    QStringList values;
    for (; !rs.isEOF(); rs.MoveNext(true)) {
        const QVariant value = rs.Fields()->Item(column).Value();
        values << (vb::isNull(value) ? QStringLiteral("<null>") : value.toString());
    }
    rs.CloseMe();
    return values;
}

int DataGridTest::CountRows(const QString& where)
{
    // Values gives one entry for each row, Null or not, so the size is the row count.
    return int(Values(QStringLiteral("ID"), where).size());
}

} // namespace datagridtest
