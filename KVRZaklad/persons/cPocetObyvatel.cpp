/*
 * Keeps a unit's resident records with two dependent sets, the co-residents loaded on demand and
 * the per-service rows of each record. NewItem hands those rows the connection that UlozZaznam and
 * NactiOsobySluzby later work on.
 */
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
        // A protocol takes precedence: FindItem(12, 7) looks for protocol 7 and ignores the 12.
        // Records typed by the user all hold protocol 0, so 0 selects the search by ID.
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
    if (SaveWithChildren(Zaznam, Novy, [&] { return Zaznam->OsobySluzby()->SaveData(QString(), nullptr, true); }))
        return true;
    // The rows' IDs of the rolled-back writes are gone: an edited record reads its rows again.
    if (Zaznam && !Novy)
        NactiOsobySluzby(Zaznam);
    return false;
}

bool cPocetObyvatel::NactiOsobySluzby(const TypedPtr& Zaznam)
{
    const auto sluzby = Zaznam->OsobySluzby();
    // The load does not read again while rows are held, so without Clear the changes in memory
    // would stay.
    sluzby->Clear();
    return sluzby->LoadData(Zaznam->ID());
}
