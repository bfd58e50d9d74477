#pragma once
// A DAO Index of a table definition. Its name belongs to its table only.
#include "platform/core/jet/Fields.h"
#include "platform/core/jet/SchemaTypes.h"

namespace jet {

class Index {
public:
    explicit Index(const QString& name = QString());
    explicit Index(const IndexInfo& index);

    QString Name() const { return info_.name; }
    void setName(const QString& name) { info_.name = name; }
    // The index fields; a field with Attributes 1 (dbDescending) sorts down.
    jet::Fields& Fields() { return fields_; }
    std::shared_ptr<Field> CreateField(const QString& name = QString());
    bool Primary() const { return info_.primary; }
    void setPrimary(bool primary) { info_.primary = primary; }
    bool Unique() const { return info_.unique; }
    void setUnique(bool unique) { info_.unique = unique; }
    bool IgnoreNulls() const { return info_.ignoreNulls; }
    void setIgnoreNulls(bool ignore) { info_.ignoreNulls = ignore; }
    bool Required() const { return info_.required; }
    void setRequired(bool required) { info_.required = required; }

    IndexInfo info() const;

private:
    IndexInfo info_;
    jet::Fields fields_;
};

} // namespace jet
