#pragma once
// The user-defined properties of a table or field. Appending a name that is there already
// fails with 3367; a missing name fails with 3270.
#include "platform/core/jet/Collection.h"
#include "platform/core/jet/Property.h"

namespace jet {

class Properties : public Collection<Property> {
public:
    Properties() = default;

    bool Append(const std::shared_ptr<Property>& property);
    bool Delete(const QString& name);

    QList<PropertyInfo> infos() const;
    // Fills the collection from stored properties and binds it to their owner.
    void load(const QList<PropertyInfo>& properties, std::weak_ptr<Database> db, const QString& table,
              const QString& column);

private:
    void notFound() const override;
    bool stored() const { return !table_.isEmpty() && !db_.expired(); }

    QString table_;
    QString column_;
};

} // namespace jet
