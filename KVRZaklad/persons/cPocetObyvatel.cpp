#include "KVRZaklad/persons/cPocetObyvatel.h"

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
