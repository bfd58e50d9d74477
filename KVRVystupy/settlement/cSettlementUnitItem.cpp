/*
 * Supplies the column list of the unit figures, pairing each name with its storage type.
 */
#include "KVRVystupy/settlement/cSettlementUnitItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"

QList<EntityColumn> cSettlementUnitItem::UnitColumns()
{
    using SettlementColumns::Strict;
    // The types must match the accessors in the header: Single for the measures, Currency for the
    // costs. CreateInsertSQL follows the order in which the shape lists its columns.
    return {Strict(UnitCol::Mnozstvi_vody, EntityType::Single),
            Strict(UnitCol::Podlahova_plocha, EntityType::Single),
            Strict(UnitCol::Zapocitatelna_plocha, EntityType::Single),
            Strict(UnitCol::Prumerny_pocet_osob, EntityType::Single),
            Strict(UnitCol::Zakladni_slozka, EntityType::Currency),
            Strict(UnitCol::Spotrebni_slozka, EntityType::Currency),
            Strict(UnitCol::Naklady_teplo, EntityType::Currency),
            Strict(UnitCol::Naklady_voda, EntityType::Currency)};
}
