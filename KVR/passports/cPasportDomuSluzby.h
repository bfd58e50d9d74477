#pragma once
// What the building card takes from subsystems that register themselves as they land: the
// regions code book of the open agenda and the device collection of the inspections model.
// While one is missing, the card shows empty names and the not-available message.
#include <functional>
#include <memory>

class IRegionyAdresa;
class IRevize;
class cAgenda;

struct cPasportDomuSluzby {
    using RegionySource = std::function<std::shared_ptr<IRegionyAdresa>(cAgenda&)>;
    using RevizeSource = std::function<std::shared_ptr<IRevize>(cAgenda&)>;
    static RegionySource& Regiony();
    static RevizeSource& Revize();
};
