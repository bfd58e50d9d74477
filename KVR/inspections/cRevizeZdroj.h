#pragma once
// The inspections model as the passport cards and the device card see it: a device collection
// (cRevize) behind the small interface of the cards, its events passed on with the same items.
#include "KVR/passports/IRevize.h"
#include "KVRVystupy/inspections/cRevize.h"

#include <memory>

class cRevizeZdroj : public IRevize, public std::enable_shared_from_this<cRevizeZdroj> {
public:
    // A collection of its own, or the one given (the list window's).
    static std::shared_ptr<cRevizeZdroj> Create(std::shared_ptr<cRevize> Model = nullptr);

    std::shared_ptr<cRevize> Model() const { return m_Model; }
    // The model's device behind an item of this interface; null for a foreign item.
    static cRevize::TypedPtr Device(const IRevize::ItemPtr& Item);
    static IRevize::ItemPtr Wrap(const cRevize::TypedPtr& Device);

    void setConnection(std::shared_ptr<cConnection> value) override;
    bool LoadData(qint32 RecordID, qint32 Pasport) override;
    ItemPtr Item(const QString& Key) const override;
    int Count() const override;
    ItemPtr ItemAt(int Index) const override;
    ItemPtr CreateItem(const QString& RowGUID) override;
    bool DeleteRecord(const QString& Key) override;

private:
    explicit cRevizeZdroj(std::shared_ptr<cRevize> Model) : m_Model(std::move(Model)) { }
    void Connect();

    std::shared_ptr<cRevize> m_Model;
};
