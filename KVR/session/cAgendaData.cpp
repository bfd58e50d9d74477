/*
 * Hands out the code books of the data file from slots that keep them. A request passes its slot a
 * loader: the Load member when one is set, otherwise a default that gives the book the connection
 * or DAO object held at that moment and has it read itself. Both must therefore be set before the
 * books that use them are first asked for, and the DAO object again after Clear.
 */
#include "KVR/session/cAgendaData.h"

#include "KVRdata/access/cConnection.h"

namespace {

// The plain code books: their connection, then their own load.
template <class T>
typename CodeBookSlot<T>::Loader ThroughConnection(const std::shared_ptr<cConnection>& connection)
{
    // The connection is captured by value, so the loader shares its ownership and keeps the one
    // held at the request.
    return [connection](T& book) {
        book.setConnection(connection);
        return book.LoadData();
    };
}

} // namespace

cAgendaData::cAgendaData()
{
    // Reads m_Connection when it runs, not here, where it is still null; setConnection may come
    // any time before the first request.
    LoadKonstrukceTypy = [this](cKonstrukceTypy& book, int kind) {
        book.setConnection(m_Connection);
        return book.LoadData(kind);
    };
}

cAgendaData::~cAgendaData()
{
    for (auto& slot : m_KonstrukceTypy)
        slot.Release();
}

std::shared_ptr<cDruhySluzeb> cAgendaData::DruhySluzeb()
{
    return m_DruhySluzeb.Get(LoadDruhySluzeb ? LoadDruhySluzeb : ThroughConnection<cDruhySluzeb>(m_Connection),
                             /*DropFailed*/ true);
}

std::shared_ptr<cNajemneNazvy> cAgendaData::NajemneNazvy()
{
    return m_NajemneNazvy.Get(LoadNajemneNazvy ? LoadNajemneNazvy : CodeBookSlot<cNajemneNazvy>::Loader([this](cNajemneNazvy& names) {
        names.setDAODB(m_DAODB);
        names.LoadData();
        return true;
    }));
}

std::shared_ptr<cVlivPolohyMistnosti> cAgendaData::VlivPolohyMistnosti()
{
    return m_VlivPolohyMistnosti.Get(LoadVlivPolohyMistnosti ? LoadVlivPolohyMistnosti
                                                             : ThroughConnection<cVlivPolohyMistnosti>(m_Connection));
}

std::shared_ptr<cMajetkoveSkupiny> cAgendaData::MajetkoveSkupiny()
{
    return m_MajetkoveSkupiny.Get(LoadMajetkoveSkupiny ? LoadMajetkoveSkupiny
                                                       : ThroughConnection<cMajetkoveSkupiny>(m_Connection));
}

std::shared_ptr<cNajemneDefinice> cAgendaData::NajemneDefinice()
{
    return m_NajemneDefinice.Get(LoadNajemneDefinice ? LoadNajemneDefinice
                                                     : ThroughConnection<cNajemneDefinice>(m_Connection));
}

std::shared_ptr<cBankovniUcty> cAgendaData::BankovniUcty()
{
    return m_BankovniUcty.Get(LoadBankovniUcty ? LoadBankovniUcty : ThroughConnection<cBankovniUcty>(m_Connection));
}

std::shared_ptr<cRevizeTypy> cAgendaData::RevizeTypy()
{
    return m_RevizeTypy.Get(LoadRevizeTypy ? LoadRevizeTypy : ThroughConnection<cRevizeTypy>(m_Connection));
}

std::shared_ptr<cKonstrukceTypy> cAgendaData::KonstrukceTypy(int ObjektTyp)
{
    if (ObjektTyp < 1 || ObjektTyp > 3)
        return nullptr;
    // Kinds 1 to 3 map to slots 0 to 2; the test above keeps a kind such as 0 or 4 from reaching
    // outside the array.
    return m_KonstrukceTypy[ObjektTyp - 1].Get(
        [this, ObjektTyp](cKonstrukceTypy& book) { return LoadKonstrukceTypy(book, ObjektTyp); });
}

void cAgendaData::CloseObject(int Index)
{
    switch (Index) {
    case idxNajemneNazvy: m_NajemneNazvy.Close(); break;
    case idxVlivPolohyMistnosti: m_VlivPolohyMistnosti.Close(); break;
    case idxMajetkoveSkupiny: m_MajetkoveSkupiny.Close(); break;
    case idxNajemneDefinice: m_NajemneDefinice.Close(); break;
    case idxBankovniUcty: m_BankovniUcty.Close(); break;
    case idxKonstrukceTypy:
        for (auto& slot : m_KonstrukceTypy)
            slot.Release();
        break;
    case idxRevizeTypy: m_RevizeTypy.Close(); break;
    default: break;
    }
}

void cAgendaData::Clear()
{
    m_DAODB.reset();
    m_DruhySluzeb.Close();
    // Runs from 2 to 8 and so takes in idxRevizeTypy (7) as well; an index added above
    // idxKonstrukceTypy needs this bound moved. m_DruhySluzeb has no index, hence its own Close.
    for (int index = idxNajemneNazvy; index <= idxKonstrukceTypy; ++index)
        CloseObject(index);
}
