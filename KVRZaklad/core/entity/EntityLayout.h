#pragma once
// Where each of an entity's columns sits in an item's row, and the row a new item starts with.
// Built once from the shape and shared by every item of the entity, so that an item holds its
// values in a plain list instead of a table of names of its own.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <memory>

struct EntityColumn;

class EntityLayout {
public:
    explicit EntityLayout(const QList<EntityColumn>& columns);

    // The position of a column: the shape's spelling at once, another one case-blind;
    // -1 when the entity has no such column.
    int IndexOf(const QString& column) const;
    int Count() const { return int(m_Names.size()); }
    const QString& Name(int index) const { return m_Names.at(index); }
    // The values of a new item, column by column.
    const QVariantList& InitialRow() const { return m_Initial; }

private:
    QStringList m_Names;
    QHash<QString, int> m_Exact;
    QHash<QString, int> m_Folded;
    QVariantList m_Initial;
};

// A shape's layout, made on first use. A copy of the shape makes its own, since its columns
// may be changed before it is used.
class EntityLayoutSlot {
public:
    EntityLayoutSlot() = default;
    EntityLayoutSlot(const EntityLayoutSlot&) { }
    EntityLayoutSlot& operator=(const EntityLayoutSlot&);
    std::shared_ptr<const EntityLayout> Get(const QList<EntityColumn>& columns) const;

private:
    mutable QMutex m_Mutex;
    mutable std::shared_ptr<const EntityLayout> m_Layout;
};
