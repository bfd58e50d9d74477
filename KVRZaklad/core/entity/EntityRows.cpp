/*
 * Opens recordsets and reads typed values from their current row, turning failures into raised
 * errors. Text, Long and Single all go through ColumnValue, which checks the position and the
 * column before reading, and then replace Null with a plain value.
 */
#include "KVRZaklad/core/entity/EntityRows.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace EntityRows {

void Open(cADODBRecordset& rs, const std::shared_ptr<cConnection>& connection, const QString& sql,
          CursorTypeEnum cursorType, LockTypeEnum lockType)
{
    // Checked first, so a missing connection raises its own error and not that of a failed open.
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, cursorType, lockType);
    // Success is judged by the state after the call, not by an answer of OpenRecordset.
    Require(rs.State() == adoStateOpen, rs);
}

QVariant ColumnValue(cADODBRecordset& rs, const QString& name)
{
    if (rs.isEOF() || rs.isBOF())
        throw vb::VbError(jet::err::NoCurrentRecord, QStringLiteral("No current record."));
    const auto fields = rs.Fields();
    // A recordset without a field list yields an invalid field, and so the same error as an
    // unknown column.
    const jet::RecordsetField field = fields ? fields->Item(name) : jet::RecordsetField();
    if (!field.isValid())
        throw vb::VbError(vb::err::ItemNotFound);
    return field.Value();
}

void MoveNext(cADODBRecordset& rs)
{
    Require(rs.MoveNext(true), rs);
}

void Require(bool ok, const cADODBRecordset& rs)
{
    EntityCheck::Require(ok, rs.CallError());
}

QString Key(int id)
{
    // 12 gives "ID12" and -1 gives "ID-1"; there is no padding.
    return QStringLiteral("ID") + QString::number(id);
}

QString Key(const QVariant& id)
{
    return Key(int(vb::CLng(id)));
}

QString Text(cADODBRecordset& rs, const QString& column)
{
    const QVariant value = EntityRows::ColumnValue(rs, column);
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

int Long(cADODBRecordset& rs, const QString& column, int nullValue)
{
    // Nz puts nullValue in place of Null before the conversion, so CLng is not handed the Null.
    return vb::CLng(vb::Nz(EntityRows::ColumnValue(rs, column), nullValue));
}

float Single(cADODBRecordset& rs, const QString& column)
{
    // Converted as a double and then narrowed, so digits beyond a float's precision are lost.
    return float(vb::CDbl(vb::Nz(EntityRows::ColumnValue(rs, column), 0)));
}

QVariant TextValue(const QString& value)
{
    return modMain::Utils().StringNull(value);
}

} // namespace EntityRows
