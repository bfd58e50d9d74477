#pragma once
// A DAO Relation between a primary table and a foreign table: field pairs (Field with
// ForeignName) and attributes (2 not enforced, 256 cascade update, 4096 cascade delete …).
#include "platform/core/jet/Fields.h"

namespace jet {

class Relation {
public:
    Relation(const QString& name = QString(), const QString& table = QString(),
             const QString& foreignTable = QString(), int attributes = 0);
    explicit Relation(const RelationInfo& relation);

    QString Name() const { return info_.name; }
    void setName(const QString& name) { info_.name = name; }
    QString Table() const { return info_.table; }
    void setTable(const QString& table) { info_.table = table; }
    QString ForeignTable() const { return info_.foreignTable; }
    void setForeignTable(const QString& table) { info_.foreignTable = table; }
    int Attributes() const { return info_.attributes; }
    void setAttributes(int attributes) { info_.attributes = attributes; }
    jet::Fields& Fields() { return fields_; }
    std::shared_ptr<Field> CreateField(const QString& name = QString());

    RelationInfo info() const;

private:
    RelationInfo info_;
    jet::Fields fields_;
};

} // namespace jet
