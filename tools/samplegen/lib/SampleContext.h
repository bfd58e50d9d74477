#pragma once
// What the stages of the sample agenda share: its size, the connection of the file being
// made, the fixed-seed source of names and numbers, and the buildings and units made so far.
#include "platform/core/currency/Currency.h"
#include "tools/samplegen/lib/SampleRandom.h"

#include "KVRdata/access/cConnection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class cConnection;
class cNajemce;
class cNajemne;
class cNajemnici;
class cNajemZakladni;
class cPocetObyvatel;

namespace samplegen {

struct SampleSize {
    int Domy = 3;
    int Podlazi = 4;                 // floors above ground of every building
    std::vector<int> BytyNaPodlazi{4, 3, 3};   // flats per floor by building (the last repeats)
    std::vector<int> Prostory{2, 1, 0};        // spaces by building: in the cellar, else on the ground floor
    bool Sklep = true;               // a cellar under every building
    bool Podrobnosti = true;         // rooms, equipment, co-residents, meters of every unit
    bool Hromadne = false;           // new rows by the entities' prepared insert (see Uloz)
    bool VsichniSIPO = false;        // every payer pays through SIPO (else every fifth by order)
    int SlozekNajmu = 8;             // rent components of a flat besides the base rent
    int Rok = 2026;
    int MesicuPlateb = 12;           // months of the year with payments
    bool Parovat = true;             // false: the payments stay unlinked (the matching benchmark)
    int DomuVeSkupine = 2;           // the first buildings form a group
    // Cold- and hot-water meters in every flat of the group even without the other details
    // (the settlement benchmark's 500 units).
    bool MeridlaSkupiny = false;

    static SampleSize Small() { SampleSize size; return size; }
    // 200 buildings of 50 units: 10,000 units, 120,000 prescriptions, 100,000 payments; the
    // first ten buildings form a group of 500 units with water meters in every flat.
    static SampleSize Large()
    {
        SampleSize size;
        size.Domy = 200;
        size.Podlazi = 7;
        size.BytyNaPodlazi = {7};
        size.Prostory = {1};
        size.Sklep = false;
        size.Podrobnosti = false;
        size.Hromadne = true;
        size.VsichniSIPO = true;
        size.SlozekNajmu = 2;
        size.MesicuPlateb = 10;
        size.DomuVeSkupine = 10;
        size.MeridlaSkupiny = true;
        return size;
    }
};

struct Dum {
    int Pasport = 0;
    QString Nazev;
    QString Ulice;
    QString CisloPopisne;
    Obec Mesto;
};

struct Jednotka {
    int Pasport = 0;
    int Dum = 0;          // index into Domy
    bool Byt = true;
    int Cislo = 0;        // number within the building
    int Pokoje = 0;       // rooms besides kitchen and bathroom
    float Plocha = 0;     // floor area, m²
    QString VS;           // variable symbol of the unit's payments
    int Najemnik = 0;     // the tenant's person ID
    int Osob = 1;         // residents
    QList<vb::Currency> Predepsano;   // the prescribed total of each month of the year
    // The unit's records as its stages stored them, held until its prescriptions are made.
    std::shared_ptr<cNajemce> Najemce;
    std::shared_ptr<cPocetObyvatel> Obyvatele;
    std::shared_ptr<cNajemZakladni> Zakladni;
    std::shared_ptr<cNajemne> Najemne;
};

struct SampleContext {
    SampleSize Size;
    std::shared_ptr<cConnection> Connection;
    std::shared_ptr<cNajemnici> Najemnici;
    SampleRandom Random;
    QList<Dum> Domy;
    QList<Jednotka> Jednotky;
    QHash<QString, int> Sluzby;   // kind of service by its code
    QHash<QString, int> Dodavatele;   // the address-book ID of a cost's supplier, by the service's code
    QString SlozkaDokumentu;      // the documents' storage folder beside the finished file
    QDate Od() const { return QDate(Size.Rok - 1, 1, 1); }
};

// The agenda's first flat (the one whose tenant changed); null when there is none.
inline const Jednotka* PrvniByt(const SampleContext& context)
{
    for (const Jednotka& jednotka : context.Jednotky) {
        if (jednotka.Byt)
            return &jednotka;
    }
    return nullptr;
}

// A collection of one unit's records on the agenda's connection.
template <class Collection>
std::shared_ptr<Collection> ZaJednotku(const SampleContext& context, int pasport)
{
    auto collection = std::make_shared<Collection>();
    collection->setConnection(context.Connection);
    collection->setPasport(pasport);
    return collection;
}

// A new dated record valid from the start of the agenda's data, added to its collection.
template <class Collection>
auto Zaznam(const SampleContext& context, Collection& collection)
{
    auto item = collection.CreateItem();
    item->setPlatiOd(context.Od());
    collection.Add(item, item->Key());
    return item;
}

// Stores the new items of a collection: by the collection's own save in the small agenda, as
// the windows store them; by each entity's prepared insert in the large one, where a save per
// unit would open the unit's rows again every time.
template <class Collection>
bool Uloz(const SampleContext& context, Collection& collection)
{
    if (!context.Size.Hromadne)
        return collection.SaveData();
    for (const auto& item : collection) {
        if (item->NewRecord() && !item->Insert(*context.Connection))
            return false;
    }
    return true;
}

} // namespace samplegen
