#include "KVRZaklad/persons/cPocetObyvatel.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"

std::shared_ptr<cSpolubydlici> cPocetObyvatel::Spolubydlici()
{
    if (!m_Spolubydlici) {
        m_Spolubydlici = std::make_shared<cSpolubydlici>();
        m_Spolubydlici->setConnection(Connection());
        m_Spolubydlici->setPasport(Pasport());
        m_Spolubydlici->setEnableEvents(false);
        m_Spolubydlici->LoadData(0);
        m_Spolubydlici->setEnableEvents(true);
    }
    return m_Spolubydlici;
}

cPocetObyvatel::TypedPtr cPocetObyvatel::FindItem(int ID, int Protokol) const
{
    for (const ItemPtr& item : Items()) {
        const TypedPtr zaznam = Typed(item);
        if (Protokol != 0 ? zaznam->Protokol() == Protokol : zaznam->ID() == ID)
            return zaznam;
    }
    return nullptr;
}

cPocetObyvatel::ItemPtr cPocetObyvatel::NewItem() const
{
    auto item = std::make_shared<cPocetObyvatelItem>();
    item->OsobySluzby()->setConnection(Connection());
    return item;
}

bool cPocetObyvatel::UlozZaznam(const TypedPtr& Zaznam, bool Novy)
{
    if (!Zaznam)
        return false;
    bool ok = false;
    {
        EntityTransaction transaction(Connection());
        ok = (Novy ? SaveData(QString(), Zaznam) : SaveData(Zaznam->Key()))
             && Zaznam->OsobySluzby()->SaveData(QString(), nullptr, true) && transaction.Commit();
    }
    if (!ok) {
        if (Novy && Item(Zaznam->Key()) == Zaznam)
            Remove(Zaznam->Key());
        else if (!Novy)
            NactiOsobySluzby(Zaznam);   // the rows' IDs of the rolled-back writes are gone
        return false;
    }
    if (Novy)
        CommitOlder(Zaznam, true);
    return true;
}

bool cPocetObyvatel::NactiOsobySluzby(const TypedPtr& Zaznam)
{
    const auto sluzby = Zaznam->OsobySluzby();
    sluzby->Clear();
    return sluzby->LoadData(Zaznam->ID());
}
