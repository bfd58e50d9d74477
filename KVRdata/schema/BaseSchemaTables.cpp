// Order of creation and the relations of the base schema.
#include "KVRdata/schema/BaseSchemaTables.h"
#include "KVRdata/access/enmRelationTypes.h"

namespace baseschema {

namespace {

const Table* const Order[] = {
    &Adresar,
    &AdresarLide,
    &AdresarPobocky,
    &BytyVybaveni,
    &Dodavatele,
    &DruhySluzeb,
    &Duvernik,
    &FondOprav,
    &FormaNajemneho,
    &HlasovaniOtazky,
    &HlasovaniSkupiny,
    &HlasovaniUcastnici,
    &HlasovaniVysledky,
    &Kategorie,
    &Klozet,
    &Koupelna,
    &Meridla,
    &MeridlaHodnoty,
    &MeridlaProtokol,
    &Mistnosti,
    &Najemce,
    &Najemne,
    &NajemneDefinice,
    &NajemneDruh,
    &NajemneSlevy,
    &NajemneSlozky,
    &Najemnici,
    &NajemZakladni,
    &ZelorKVRID,
    &ParametryKVR,
    &Pasporty,
    &PasportyByty,
    &PasportyDum,
    &PasportyHodnoty,
    &PasportyPatra,
    &PasportyPolozky,
    &PasportyProstory,
    &PocetObyvatel,
    &Predpisy,
    &PredpisyPolozky,
    &PrijatePlatby,
    &Regiony,
    &Skupiny,
    &Spolubydlici,
    &Tabulky,
    &TypBytu,
    &TypyBytuKody,
    &VybaveniBytu,
    &Vytahy,
    &VytahyCastky,
    &Vytapeni,
    &VztahNajemce
};

// None enforces integrity; the first two carry the left-join attribute. The supplier's
// relation names Dodavatele as its primary table although Adresa holds an Adresar.ID.
const Relation Relations[] = {
    {"Adresar", "AdresarLide", "ID", "Firma", kvrddbRelationLeft + kvrdbRelationDontEnforce},
    {"Adresar", "AdresarPobocky", "ID", "Firma", kvrddbRelationLeft + kvrdbRelationDontEnforce},
    {"Dodavatele", "Adresar", "Adresa", "ID", kvrdbRelationDontEnforce},
};

} // namespace

std::span<const Table* const> tables()
{
    return Order;
}

std::span<const Relation> relations()
{
    return Relations;
}

} // namespace baseschema
