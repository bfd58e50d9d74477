#pragma once
// A keyed collection as VB's Collection keeps it: items in the order they were added, each
// under an optional key that compares without regard to letter case. Failures raise the VB
// errors (457 a key already present, 5 a key that is missing, 9 a position out of range).
#include "vb/VbConvert.h"
#include "vb/VbError.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

template <class T>
class cKeyedCollection {
public:
    using Pointer = std::shared_ptr<T>;

    struct Entry {
        QString key;   // case-folded; empty for an item added without a key
        Pointer item;
    };
    using const_iterator = typename std::vector<Entry>::const_iterator;

    void Add(Pointer item, const QString& Key = QString())
    {
        if (!Key.isEmpty() && indexOfKey(Key) >= 0)
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        entries_.push_back({Key.toCaseFolded(), std::move(item)});
    }

    int Count() const { return int(entries_.size()); }
    bool Contains(const QString& Key) const { return indexOfKey(Key) >= 0; }

    // A position from 1 or a key.
    Pointer Item(const QVariant& Index) const { return entries_[indexOf(Index)].item; }
    // The same, or null when the index matches nothing.
    Pointer Find(const QVariant& Index) const
    {
        const int i = tryIndexOf(Index);
        return i < 0 ? nullptr : entries_[i].item;
    }

    void Remove(const QVariant& Index) { entries_.erase(entries_.begin() + indexOf(Index)); }
    void Clear() { entries_.clear(); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static bool isKey(const QVariant& Index) { return Index.metaType().id() == QMetaType::QString; }

    int indexOfKey(const QString& Key) const
    {
        const QString folded = Key.toCaseFolded();
        if (folded.isEmpty())
            return -1;
        for (int i = 0; i < Count(); ++i) {
            if (entries_[i].key == folded)
                return i;
        }
        return -1;
    }

    int tryIndexOf(const QVariant& Index) const
    {
        if (isKey(Index))
            return indexOfKey(Index.toString());
        const std::optional<double> position = vb::TryCDbl(Index);
        if (!position || *position < 1 || *position > Count())
            return -1;
        return int(vb::CLng(*position)) - 1;
    }

    int indexOf(const QVariant& Index) const
    {
        const int i = tryIndexOf(Index);
        if (i < 0)
            throw vb::VbError(isKey(Index) ? vb::err::InvalidProcedureCall : vb::err::SubscriptOutOfRange);
        return i;
    }

    std::vector<Entry> entries_;
};
