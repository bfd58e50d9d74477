#pragma once
// The code books of the open data file, each read once and shared by every window that asks.
// Before the data file is closed, backed up or maintained the cache is cleared, so no copy
// outlives the file it was read from. Code books of subsystems still to come get their slot
// here as they land.
#include "KVR/session/CodeBookSlot.h"
#include "KVR/session/cNajemneNazvy.h"
#include "KVRVystupy/inspections/cRevizeTypy.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/units/cKonstrukceTypy.h"
#include "KVRZaklad/units/cMajetkoveSkupiny.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"

#include <array>
#include <memory>

class cConnection;
class cDAODBServices;

class cAgendaData {
public:
    // Indexes of CloseObject.
    enum ObjectIndex {
        idxNajemneNazvy = 2,
        idxVlivPolohyMistnosti = 3,
        idxMajetkoveSkupiny = 4,
        idxNajemneDefinice = 5,
        idxBankovniUcty = 6,
        idxRevizeTypy = 7,
        idxKonstrukceTypy = 8,
    };

    cAgendaData();
    ~cAgendaData();

    // Closes every code book and drops the DAO object; the connection stays.
    void Clear();
    std::shared_ptr<cDAODBServices> DAODB() const { return m_DAODB; }
    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    // Null when the kinds could not be read; the next request reads again.
    std::shared_ptr<cDruhySluzeb> DruhySluzeb();
    // Read through the DAO object, not the connection.
    std::shared_ptr<cNajemneNazvy> NajemneNazvy();
    std::shared_ptr<cVlivPolohyMistnosti> VlivPolohyMistnosti();
    std::shared_ptr<cMajetkoveSkupiny> MajetkoveSkupiny();
    std::shared_ptr<cNajemneDefinice> NajemneDefinice();
    std::shared_ptr<cBankovniUcty> BankovniUcty();
    // The equipment types of the inspections, shared by every window that shows them.
    std::shared_ptr<cRevizeTypy> RevizeTypy();
    // Object kind 1 to 3 (building, flat, space); null for any other kind.
    std::shared_ptr<cKonstrukceTypy> KonstrukceTypy(int ObjektTyp);
    // Closes one code book by its index; other indexes do nothing.
    void CloseObject(int Index);

    // How each code book is read; the defaults read it through the connection. Tests put
    // their own here.
    CodeBookSlot<cDruhySluzeb>::Loader LoadDruhySluzeb;
    CodeBookSlot<cNajemneNazvy>::Loader LoadNajemneNazvy;
    CodeBookSlot<cVlivPolohyMistnosti>::Loader LoadVlivPolohyMistnosti;
    CodeBookSlot<cMajetkoveSkupiny>::Loader LoadMajetkoveSkupiny;
    CodeBookSlot<cNajemneDefinice>::Loader LoadNajemneDefinice;
    CodeBookSlot<cBankovniUcty>::Loader LoadBankovniUcty;
    CodeBookSlot<cRevizeTypy>::Loader LoadRevizeTypy;
    std::function<bool(cKonstrukceTypy&, int ObjektTyp)> LoadKonstrukceTypy;

private:
    std::shared_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<cConnection> m_Connection;
    CodeBookSlot<cDruhySluzeb> m_DruhySluzeb;
    CodeBookSlot<cNajemneNazvy> m_NajemneNazvy;
    CodeBookSlot<cVlivPolohyMistnosti> m_VlivPolohyMistnosti;
    CodeBookSlot<cMajetkoveSkupiny> m_MajetkoveSkupiny;
    CodeBookSlot<cNajemneDefinice> m_NajemneDefinice;
    CodeBookSlot<cBankovniUcty> m_BankovniUcty;
    CodeBookSlot<cRevizeTypy> m_RevizeTypy;
    std::array<CodeBookSlot<cKonstrukceTypy>, 3> m_KonstrukceTypy;
};
