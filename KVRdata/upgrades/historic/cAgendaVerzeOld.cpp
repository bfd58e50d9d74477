#include "upgrades/historic/cAgendaVerzeOld.h"

#include "access/cDAODBServices.h"
#include "access/modMain.h"

#include <array>

cAgendaVerzeOld::cAgendaVerzeOld() = default;
cAgendaVerzeOld::~cAgendaVerzeOld() = default;

int cAgendaVerzeOld::ProverVerziDatabaze(int Revize)
{
    struct Step {
        int revision;
        bool (cAgendaVerzeOld::*run)();
    };
    // Steps without a routine here are not available in this build.
    static constexpr std::array kSteps{
        Step{1, nullptr}, Step{2, nullptr}, Step{3, nullptr}, Step{4, nullptr},
        Step{5, nullptr}, Step{6, nullptr}, Step{7, nullptr}, Step{8, &cAgendaVerzeOld::Revize_08},
        Step{9, &cAgendaVerzeOld::Revize_09}, Step{10, nullptr}, Step{11, nullptr}, Step{12, nullptr},
        Step{13, nullptr}, Step{14, nullptr}, Step{15, nullptr},
    };
    m_Revize = Revize;
    for (const Step& step : kSteps) {
        if (m_Revize >= step.revision)
            continue;
        if (!step.run) {
            kvrdata::WriteLog(QStringLiteral("KVRdata.cAgendaVerzeOld.ProverVerziDatabaze: Revize_%1 není k dispozici")
                                  .arg(step.revision, 2, 10, QLatin1Char('0')),
                              false);
            break;
        }
        // A later step must not carry the revision past one that failed or is missing.
        if (!(this->*step.run)())
            break;
        m_Revize = step.revision;
    }
    return m_Revize;
}
