#include "platform/core/registry/Value.h"

namespace registry {

Value Value::fromString(const QString& text)
{
    Value v;
    v.type_ = Type::String;
    v.text_ = text;
    return v;
}

Value Value::fromDword(quint32 number)
{
    Value v;
    v.type_ = Type::Dword;
    v.dword_ = number;
    return v;
}

QString Value::toString() const
{
    return isDword() ? QString::number(dword_) : text_;
}

QVariant Value::toVariant() const
{
    if (isDword())
        return QVariant(static_cast<qint32>(dword_));
    return QVariant(text_);
}

} // namespace registry
