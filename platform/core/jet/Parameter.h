#pragma once
// A parameter of a saved query (DAO Parameter): a PARAMETERS name or a positional `?`.
#include "platform/core/jet/JetTypes.h"

#include <QVariant>
#include <optional>

namespace jet {

class Parameter {
public:
    Parameter(const QString& name, std::optional<DataType> type) : name_(name), type_(type) {}

    QString Name() const { return name_; }
    std::optional<DataType> Type() const { return type_; }
    QVariant Value() const { return value_; }
    void setValue(const QVariant& value) { value_ = value; }

private:
    QString name_;
    std::optional<DataType> type_;
    QVariant value_;
};

} // namespace jet
