#include "KVRZaklad/units/cMistnosti.h"

#include "KVRZaklad/core/modMain.h"
#include "platform/core/vberror/VbError.h"

#include <algorithm>

cMistnosti::TypedPtr cMistnosti::CreateItem() const
{
    int highest = 0;
    for (const auto& item : *this)
        highest = std::max(highest, Typed(item)->Poradi());
    TypedPtr room = cEntityCollection<cMistnostiItem>::CreateItem();
    room->setPoradi(highest + 1);
    return room;
}

void cMistnosti::VypoctiPlochyBytu()
{
    m_Celkova_plocha = m_Podlahova_plocha = m_Zapocitatelna_tuv = m_Zapocitatelna_teplo = 0;
    m_ObytneMistnosti = 0;
    m_PocetMistnosti.fill(0);
    // A room of an unknown use ends the count; the sums already hold its areas.
    modMain::Trap(Where(QStringLiteral("VypoctiPlochyBytu")), [&] {
        for (const auto& item : *this) {
            const auto room = Typed(item);
            m_Celkova_plocha += room->Celkova_plocha();
            m_Podlahova_plocha += room->Podlahova_plocha();
            m_Zapocitatelna_tuv += room->Zapocitatelna_tuv();
            m_Zapocitatelna_teplo += room->Zapocitatelna_teplo();
            const int use = room->Pouziti();
            if (use < 0 || use >= int(m_PocetMistnosti.size()))
                throw vb::VbError(vb::err::SubscriptOutOfRange);
            if (use == kvrMistnostiPouziti_Obytna)
                ++m_ObytneMistnosti;
            ++m_PocetMistnosti[size_t(use)];
        }
    });
}

int cMistnosti::PocetMistnosti(int TypMistnosti) const
{
    if (TypMistnosti < 0 || TypMistnosti >= int(m_PocetMistnosti.size()))
        return 0;
    return m_PocetMistnosti[size_t(TypMistnosti)];
}
