#pragma once
// VB's keyed Collection over shared objects: items in the order of adding, optional keys
// compared without regard to letter case, lookup by key (a text) or by position from 1.
// Item and Remove raise the collection's errors (5 for a missing key, 9 for a position out of
// range, 457 for a duplicate key); Find answers null instead.
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

template <class T>
class KeyedCollection {
public:
    using Ptr = std::shared_ptr<T>;
    using const_iterator = typename QList<Ptr>::const_iterator;

    // Appends Item under Key (none when Key is empty).
    void Add(const Ptr& Item, const QString& Key = QString()) { Insert(int(m_Items.size()), Item, Key); }
    // Puts Item at position At from 0 (Count appends).
    void Insert(int At, const Ptr& Item, const QString& Key)
    {
        if (!Item)
            throw vb::VbError(vb::err::ObjectNotSet);
        if (!Key.isEmpty() && KeyPosition(Key) >= 0)
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        m_Items.insert(At, Item);
        m_Keys.insert(At, Key);
        if (m_Hashed && !Key.isEmpty())
            m_ByKey.insert(Folded(Key), Item);
    }
    int Count() const { return int(m_Items.size()); }
    // The item under a key or at a position; raises when there is none.
    Ptr Item(const QVariant& Index) const
    {
        const int at = PositionOf(Index);
        if (at < 0)
            throw vb::VbError(IsKey(Index) ? vb::err::InvalidProcedureCall : vb::err::SubscriptOutOfRange);
        return m_Items.at(at);
    }
    // The item under a key or at a position; null when there is none.
    Ptr Find(const QVariant& Index) const
    {
        if (IsKey(Index) && m_Hashed)
            return m_ByKey.value(Folded(Index.toString()));
        const int at = PositionOf(Index);
        return at < 0 ? nullptr : m_Items.at(at);
    }
    bool Contains(const QVariant& Index) const { return Find(Index) != nullptr; }
    // Raises as Item does when there is none.
    void Remove(const QVariant& Index)
    {
        Item(Index);
        RemoveAt(PositionOf(Index));
    }
    void Clear()
    {
        m_Items.clear();
        m_Keys.clear();
        m_ByKey.clear();
        m_Hashed = false;
    }
    // Position from 0 of a key or a position from 1; -1 when there is none.
    int PositionOf(const QVariant& Index) const
    {
        if (IsKey(Index))
            return KeyPosition(Index.toString());
        const auto position = vb::TryCDbl(Index);
        if (!position || *position < 1 || *position >= m_Items.size() + 1)
            return -1;
        return int(*position) - 1;
    }
    QString KeyAt(int At) const { return m_Keys.at(At); }
    // The items in order (what NewEnum enumerates).
    const QList<Ptr>& Items() const { return m_Items; }
    const_iterator begin() const { return m_Items.cbegin(); }
    const_iterator end() const { return m_Items.cend(); }

private:
    static bool IsKey(const QVariant& Index) { return Index.typeId() == QMetaType::QString; }
    // Keys are mostly IDs and GUIDs in ASCII: folded here without Unicode's tables, and shared
    // as they are when nothing needs folding.
    static QString Folded(const QString& Key)
    {
        bool upper = false;
        for (const QChar ch : Key) {
            if (ch.unicode() >= 0x80)
                return Key.toCaseFolded();
            upper = upper || (ch >= u'A' && ch <= u'Z');
        }
        if (!upper)
            return Key;
        QString folded = Key;
        for (QChar& ch : folded)
            if (ch >= u'A' && ch <= u'Z')
                ch = QChar(ch.unicode() + (u'a' - u'A'));
        return folded;
    }
    // Most collections hold a few items: they are searched in place, and only a longer one
    // keeps a hash of its keys (a hash costs more to make than a few comparisons).
    static constexpr int kHashedFrom = 16;
    int KeyPosition(const QString& Key) const
    {
        if (!m_Hashed && m_Items.size() >= kHashedFrom)
            MakeHash();
        if (m_Hashed) {
            const Ptr item = m_ByKey.value(Folded(Key));
            return item ? int(m_Items.indexOf(item)) : -1;
        }
        for (int at = 0; at < m_Keys.size(); ++at)
            if (!m_Keys.at(at).isEmpty() && m_Keys.at(at).compare(Key, Qt::CaseInsensitive) == 0)
                return at;
        return -1;
    }
    void MakeHash() const
    {
        m_ByKey.reserve(m_Items.size());
        for (int at = 0; at < m_Keys.size(); ++at)
            if (!m_Keys.at(at).isEmpty())
                m_ByKey.insert(Folded(m_Keys.at(at)), m_Items.at(at));
        m_Hashed = true;
    }
    void RemoveAt(int At)
    {
        const QString key = m_Keys.takeAt(At);
        m_Items.removeAt(At);
        if (m_Hashed && !key.isEmpty())
            m_ByKey.remove(Folded(key));
    }

    QList<Ptr> m_Items;
    QStringList m_Keys;
    mutable QHash<QString, Ptr> m_ByKey;
    mutable bool m_Hashed = false;
};
