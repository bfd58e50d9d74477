#pragma once
// The base rent of one flat over time, with the flat's discounts and equipment that the
// base-rent windows and the prescription read through it.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"

#include <memory>

class cNajemneSlevy;
class cPredpisyPolozkyItem;
class cVybaveniBytu;

class cNajemZakladni : public UnitCollection<cTimeBoundedCollection<cNajemZakladniItem>> {
public:
    std::shared_ptr<cNajemneSlevy> NajemneSlevy() const { return m_NajemneSlevy; }
    void setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value) { m_NajemneSlevy = std::move(value); }
    std::shared_ptr<cVybaveniBytu> VybaveniBytu() const { return m_VybaveniBytu; }
    void setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value) { m_VybaveniBytu = std::move(value); }

    // A new record prefilled from the latest one: its rates and adjustments, the latest rate
    // per m² as the previous one, a start one year after the latest start. Not added.
    TypedPtr CreateItem() const;

    // The base-rent line of the period "YYYYMM"; null when no record is valid on its last day.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(const QString& Obdobi);

private:
    std::shared_ptr<cNajemneSlevy> m_NajemneSlevy;
    std::shared_ptr<cVybaveniBytu> m_VybaveniBytu;
};
