/*
 * Opens row sets, reads fields, moves on and forms item keys, turning failures into raised errors.
 * Open must come before Field and MoveNext.
 */
#include "passports/PasportRows.h"

#include "access/cADODBRecordset.h"
#include "core/entity/EntityCheck.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"

namespace PasportRows {

void Open(cADODBRecordset& rs, const std::shared_ptr<cConnection>& connection, const QString& sql,
          CursorTypeEnum cursorType, LockTypeEnum lockType)
{
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, cursorType, lockType);
    // A failed opening shows in the state, and is raised with the error the row set holds.
    Require(rs.State() == adoStateOpen, rs);
}

QVariant Field(cADODBRecordset& rs, const QString& name)
{
    // The position is checked first, so an empty or finished row set raises a different error than
    // an unknown column.
    if (rs.isEOF() || rs.isBOF())
        throw vb::VbError(jet::err::NoCurrentRecord, QStringLiteral("No current record."));
    const auto fields = rs.Fields();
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
    // An ID of 12 gives the key ID12.
    return QStringLiteral("ID") + QString::number(id);
}

QString Key(const QVariant& id)
{
    return Key(int(vb::CLng(id)));
}

} // namespace PasportRows
