#pragma once
// The base rent of one flat over time, with the flat's discounts and equipment that the
// base-rent windows and the prescription read through it.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"

#include <memory>

class cMistnosti;
class cNajemneSlevy;
class cPredpisyPolozkyItem;
class cVybaveniBytu;

class cNajemZakladni : public UnitCollection<cTimeBoundedCollection<cNajemZakladniItem>> {
public:
    std::shared_ptr<cNajemneSlevy> NajemneSlevy() const { return m_NajemneSlevy; }
    void setNajemneSlevy(std::shared_ptr<cNajemneSlevy> value) { m_NajemneSlevy = std::move(value); }
    std::shared_ptr<cVybaveniBytu> VybaveniBytu() const { return m_VybaveniBytu; }
    void setVybaveniBytu(std::shared_ptr<cVybaveniBytu> value) { m_VybaveniBytu = std::move(value); }
    // The flat's rooms, whose floor area a base rent is made from.
    std::shared_ptr<cMistnosti> Mistnosti() const { return m_Mistnosti; }
    void setMistnosti(std::shared_ptr<cMistnosti> value) { m_Mistnosti = std::move(value); }

    // A new record prefilled from the latest one: its rates and adjustments, the latest rate
    // per m² as the previous one, a start one year after the latest start. Not added.
    TypedPtr CreateItem() const;

    // The base-rent line of the period "YYYYMM"; null when no record is valid on its last day.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(const QString& Obdobi);
    // Why the record in force in the period "YYYYMM" no longer follows the flat's records: it
    // was made with other discounts or surcharges than those valid in the month, or with
    // another floor area than the rooms give now. A record is a snapshot, so the clerk makes a
    // new one; empty when it follows them, when none is in force, and for an area it left out.
    QString Neaktualni(const QString& Obdobi);

private:
    std::shared_ptr<cNajemneSlevy> m_NajemneSlevy;
    std::shared_ptr<cVybaveniBytu> m_VybaveniBytu;
    std::shared_ptr<cMistnosti> m_Mistnosti;
};
