#pragma once
// One typed value of the settings store: a string (REG_SZ) or a 32-bit whole number (REG_DWORD).
#include <QString>
#include <QVariant>

namespace registry {

class Value {
public:
    // The registry's own type codes, as callers pass them.
    enum class Type { String = 1, Dword = 4 };

    static Value fromString(const QString& text);
    static Value fromDword(quint32 number);

    Type type() const { return type_; }
    bool isString() const { return type_ == Type::String; }
    bool isDword() const { return type_ == Type::Dword; }

    // The text of a string value; a DWORD gives its decimal digits.
    QString toString() const;
    // The number of a DWORD value; a string gives 0.
    quint32 toDword() const { return isDword() ? dword_ : 0; }
    // As a VB reader sees it: a string, or a DWORD as a signed Long.
    QVariant toVariant() const;

    bool operator==(const Value& other) const = default;

private:
    Type type_ = Type::String;
    QString text_;
    quint32 dword_ = 0;
};

} // namespace registry
