#include "platform/core/jet/recordset/RecordsetField.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace jet {

bool RecordsetField::isValid() const
{
    return recordset_ && column_ >= 0 && column_ < recordset_->fieldCount();
}

QString RecordsetField::Name() const
{
    return isValid() ? recordset_->fieldInfo(column_).name : QString();
}

QVariant RecordsetField::Value() const
{
    return recordset_ ? recordset_->value(column_) : QVariant();
}

bool RecordsetField::setValue(const QVariant& value)
{
    return recordset_ && recordset_->setValue(column_, value);
}

int RecordsetField::Type() const
{
    if (!isValid())
        return 0;
    const DataType t = jetType();
    return recordset_->options().api == Api::Ado ? adoTypeOf(t) : daoTypeOf(t);
}

DataType RecordsetField::jetType() const
{
    return isValid() ? recordset_->fieldInfo(column_).type : DataType::Text;
}

int RecordsetField::DefinedSize() const
{
    return isValid() ? recordset_->fieldInfo(column_).definedSize() : 0;
}

QVariant RecordsetField::OriginalValue() const
{
    return recordset_ ? recordset_->OriginalValue(column_) : QVariant();
}

QVariant RecordsetField::UnderlyingValue() const
{
    return recordset_ ? recordset_->UnderlyingValue(column_) : QVariant();
}

} // namespace jet
