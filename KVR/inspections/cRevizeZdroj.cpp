/*
 * Lets a cRevize device collection be used through the IRevize interface. Calls go straight to the
 * model, and devices are wrapped on their way out. The model's events are raised again as this
 * object's own with wrapped items, so a change made directly on a shared model also reaches the
 * subscribers here. An object has to come from Create, which connects those events after
 * construction.
 */
#include "KVR/inspections/cRevizeZdroj.h"

namespace {

// Holds nothing but the device pointer, so all wrappers of one device read and change the same
// data. Wrap makes a new wrapper each time, so two items are to be compared by their device and
// not by address.
class RevizeZdrojItem : public IRevizeItem {
public:
    explicit RevizeZdrojItem(cRevize::TypedPtr Device) : m_Device(std::move(Device)) { }
    const cRevize::TypedPtr& Device() const { return m_Device; }

    qint32 ID() const override { return m_Device->ID(); }
    QString Key() const override { return m_Device->Key(); }
    void setPasport(qint32 value) override { m_Device->setPasport(value); }
    QString Nazev() const override { return m_Device->Nazev(); }
    QString Umisteni() const override { return m_Device->Umisteni(); }
    void setUmisteni(const QString& value) override { m_Device->setUmisteni(value); }
    QString Osoba() const override { return m_Device->Osoba(); }
    QString NazevTypu() const override { return m_Device->NazevTypu(); }
    QString NazevAdresa() const override { return m_Device->NazevAdresa(); }
    QVariant DatumPosledni() const override { return m_Device->DatumPosledni(); }
    QVariant DatumPristi() const override { return m_Device->DatumPristi(); }
    qint16 SkupinaReport() const override { return m_Device->SkupinaReport(); }

private:
    cRevize::TypedPtr m_Device;
};

} // namespace

std::shared_ptr<cRevizeZdroj> cRevizeZdroj::Create(std::shared_ptr<cRevize> Model)
{
    std::shared_ptr<cRevizeZdroj> zdroj(new cRevizeZdroj(Model ? std::move(Model) : std::make_shared<cRevize>()));
    // weak_from_this is empty until a shared_ptr owns the object, so this step cannot move into
    // the constructor.
    zdroj->Connect();
    return zdroj;
}

cRevize::TypedPtr cRevizeZdroj::Device(const IRevize::ItemPtr& Item)
{
    // A null Item gives null as well, since the cast passes it through.
    const auto* item = dynamic_cast<const RevizeZdrojItem*>(Item.get());
    return item ? item->Device() : nullptr;
}

IRevize::ItemPtr cRevizeZdroj::Wrap(const cRevize::TypedPtr& Device)
{
    // Null stays null, so callers can test the result; a wrapper around nothing would fail on its
    // first call.
    return Device ? std::make_shared<RevizeZdrojItem>(Device) : nullptr;
}

void cRevizeZdroj::Connect()
{
    // The model may outlive this view in a device card: the handlers then go quiet.
    const std::weak_ptr<cRevizeZdroj> self = weak_from_this();
    const auto wrap = [](const cEntityCollectionBase::ItemPtr& item) { return Wrap(cRevize::Typed(item)); };
    m_Model->DataLoad.Connect([self] {
        // The locked pointer also keeps the view alive until the raise has finished.
        if (auto zdroj = self.lock())
            zdroj->DataLoad.Raise();
    });
    m_Model->NewRecord.Connect([self, wrap](const cEntityCollectionBase::ItemPtr& item, const cEntityCollectionBase::ItemPtr& before) {
        if (auto zdroj = self.lock())
            zdroj->NewRecord.Raise(wrap(item), wrap(before));
    });
    m_Model->ItemChanged.Connect([self, wrap](const cEntityCollectionBase::ItemPtr& item) {
        if (auto zdroj = self.lock())
            zdroj->ItemChanged.Raise(wrap(item));
    });
    m_Model->ItemDeleted.Connect([self, wrap](const cEntityCollectionBase::ItemPtr& item) {
        if (auto zdroj = self.lock())
            zdroj->ItemDeleted.Raise(wrap(item));
    });
}

void cRevizeZdroj::setConnection(std::shared_ptr<cConnection> value)
{
    m_Model->setConnection(std::move(value));
}

bool cRevizeZdroj::LoadData(qint32 RecordID, qint32 Pasport)
{
    return m_Model->LoadData(RecordID, Pasport);
}

IRevize::ItemPtr cRevizeZdroj::Item(const QString& Key) const
{
    return Wrap(m_Model->Item(Key));
}

int cRevizeZdroj::Count() const
{
    return m_Model->Count();
}

IRevize::ItemPtr cRevizeZdroj::ItemAt(int Index) const
{
    // The interface counts from 0, the collection from 1.
    return Wrap(m_Model->Item(Index + 1));
}

IRevize::ItemPtr cRevizeZdroj::CreateItem(const QString& RowGUID)
{
    return Wrap(m_Model->CreateItem(RowGUID));
}

bool cRevizeZdroj::DeleteRecord(const QString& Key)
{
    return m_Model->DeleteRecord(Key);
}
