#include "upgrades/historic/cAgendaVerzeOld.h"

#include "access/cDAODBServices.h"

#include <array>

cAgendaVerzeOld::cAgendaVerzeOld() = default;
cAgendaVerzeOld::~cAgendaVerzeOld() = default;

int cAgendaVerzeOld::ProverVerziDatabaze(int Revize)
{
    struct Step {
        int revision;
        bool (cAgendaVerzeOld::*run)();
    };
    static constexpr std::array kSteps{
        Step{8, &cAgendaVerzeOld::Revize_08},
        Step{9, &cAgendaVerzeOld::Revize_09},
    };
    m_Revize = Revize;
    for (const Step& step : kSteps) {
        if (m_Revize >= step.revision)
            continue;
        // A later step must not carry the revision past one that failed.
        if (!(this->*step.run)())
            break;
        m_Revize = step.revision;
    }
    return m_Revize;
}
