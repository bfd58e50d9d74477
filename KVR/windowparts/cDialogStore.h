#pragma once
// The OK of a record dialog that stores before the dialog closes. The values go into the item,
// the store runs (a failure is reported where it happens); when it fails the item gets back the
// values it had, so the list behind still shows what the data file holds, and the dialog stays
// open with what was typed, to be stored again or left with Storno.
#include <QVariantList>
#include <functional>

class cEntityItem;

class cDialogStore {
public:
    using Store = std::function<bool()>;

    // No store set: OK only writes the values into the item, as before.
    void setStore(Store value) { m_Store = std::move(value); }
    bool HasStore() const { return bool(m_Store); }
    // `write` puts the dialog's values into `Item`; true when they are stored (or nothing stores).
    bool Commit(cEntityItem* Item, const std::function<void()>& write) const;

    static QVariantList Values(const cEntityItem& Item);
    static void PutBack(cEntityItem& Item, const QVariantList& Values);

private:
    Store m_Store;
};
