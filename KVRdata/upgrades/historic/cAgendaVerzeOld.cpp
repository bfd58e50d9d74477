/*
 * Walks a fixed table of steps in ascending revision order and calls each through a member
 * pointer. m_Revize rises only after a step returns true, so it holds the last revision reached.
 * The steps work on the database in m_DAODataDB, which has to be set before the call.
 */
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/modMain.h"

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
        Step{1, &cAgendaVerzeOld::Revize_01},  Step{2, &cAgendaVerzeOld::Revize_02},
        Step{3, &cAgendaVerzeOld::Revize_03},  Step{4, &cAgendaVerzeOld::Revize_04},
        Step{5, &cAgendaVerzeOld::Revize_05},  Step{6, &cAgendaVerzeOld::Revize_06},
        Step{7, &cAgendaVerzeOld::Revize_07},  Step{8, &cAgendaVerzeOld::Revize_08},
        Step{9, &cAgendaVerzeOld::Revize_09},  Step{10, &cAgendaVerzeOld::Revize_10},
        Step{11, &cAgendaVerzeOld::Revize_11}, Step{12, &cAgendaVerzeOld::Revize_12},
        Step{13, &cAgendaVerzeOld::Revize_13}, Step{14, &cAgendaVerzeOld::Revize_14},
        Step{15, &cAgendaVerzeOld::Revize_15},
    };
    m_Revize = Revize;
    for (const Step& step : kSteps) {
        if (m_Revize >= step.revision)
            continue;
        // Ending the loop here relies on kSteps being ascending: from 12 with a limit of 14, steps
        // 13 and 14 run and 15 stops it.
        if (step.revision > m_LastRevision)
            break;
        // A later step must not carry the revision past one that failed or is missing.
        if (!(this->*step.run)())
            break;
        m_Revize = step.revision;
    }
    return m_Revize;
}

