/*
 * Translates Jet types into the type codes of ADO and DAO and builds the options a recordset is
 * opened with. Both factories fill the same struct, so readOnly() and forwardOnly() judge by
 * lockType and cursorType alone, whichever API was chosen.
 */
#include "platform/core/jet/recordset/RecordsetTypes.h"

namespace jet {

int adoTypeOf(DataType type)
{
    switch (type) {
    case DataType::Boolean: return 11;      // adBoolean
    case DataType::Byte: return 17;         // adUnsignedTinyInt
    case DataType::Integer: return 2;       // adSmallInt
    case DataType::Long: return 3;          // adInteger
    case DataType::Currency: return 6;      // adCurrency
    case DataType::Single: return 4;        // adSingle
    case DataType::Double: return 5;        // adDouble
    case DataType::Date: return 7;          // adDate
    case DataType::Binary: return 204;      // adVarBinary
    case DataType::Text: return 202;        // adVarWChar
    case DataType::LongBinary: return 205;  // adLongVarBinary
    case DataType::Memo: return 203;        // adLongVarWChar
    case DataType::Guid: return 72;         // adGUID
    }
    return 202;
}

int daoTypeOf(DataType type)
{
    // The enum's own values serve as DAO's numbers, so renumbering DataType would change what DAO
    // callers see.
    return int(type);
}

RecordsetOptions RecordsetOptions::ado(CursorTypeEnum cursor, LockTypeEnum lock)
{
    RecordsetOptions o;
    o.cursorType = cursor;
    o.lockType = lock;
    return o;
}

RecordsetOptions RecordsetOptions::dao(RecordsetTypeEnum type)
{
    RecordsetOptions o;
    o.api = Api::Dao;
    o.daoType = type;
    // The DAO type is also expressed as ADO's cursor and lock, because readOnly() and
    // forwardOnly() read only those: Snapshot gives Keyset with ReadOnly, Dynaset gives Keyset
    // with Optimistic.
    o.cursorType = type == RecordsetTypeEnum::ForwardOnly ? CursorTypeEnum::ForwardOnly : CursorTypeEnum::Keyset;
    o.lockType = (type == RecordsetTypeEnum::Snapshot || type == RecordsetTypeEnum::ForwardOnly)
        ? LockTypeEnum::ReadOnly : LockTypeEnum::Optimistic;
    return o;
}

bool RecordsetOptions::readOnly() const
{
    return lockType == LockTypeEnum::ReadOnly || lockType == LockTypeEnum::Unspecified;
}

bool RecordsetOptions::forwardOnly() const
{
    return cursorType == CursorTypeEnum::ForwardOnly;
}

} // namespace jet
