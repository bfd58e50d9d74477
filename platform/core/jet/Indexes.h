#pragma once
// The indexes of a table definition. Of a stored table, Append creates the index in the file
// and Delete drops it (a primary one too).
#include "jet/Collection.h"
#include "jet/Index.h"

namespace jet {

class Indexes : public Collection<Index> {
public:
    Indexes() = default;

    bool Append(const std::shared_ptr<Index>& index);
    bool Delete(const QString& name);
    void Refresh();

    QList<IndexInfo> infos() const;
    void bindTo(std::weak_ptr<Database> db, const QString& table);

private:
    bool bound() const { return !table_.isEmpty() && !db_.expired(); }

    QString table_;
};

} // namespace jet
