// The command registry, the building card's sources, the region picker, the export window and the
// report automation's file, parameters and design folders and the windows' fitting are one for the whole program, and the cases set what they need: each case
// starts from what the program started with, so a case that wants one missing does not find what
// a case before it set. The login waits nothing after a failure unless a case asks it to.
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/session/cLoginDelay.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "KVRZaklad/units/cRegiony.h"
#include "platform/core/reports/ReportLibrary.h"
#include "platform/widgets/fit/WindowFit.h"

#include <gtest/gtest.h>

namespace {

class RegistrationsPerCase : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_Registry = cCommandRegistry::instance();
        m_Regiony = cPasportDomuSluzby::Regiony();
        m_Revize = cPasportDomuSluzby::Revize();
        m_ReportFolders = reports::ReportLibrary::folders();
        m_LoginStep = cLoginDelay::setStep(std::chrono::milliseconds{0});
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        cCommandRegistry::instance() = m_Registry;
        cPasportDomuSluzby::Regiony() = m_Regiony;
        cPasportDomuSluzby::Revize() = m_Revize;
        reports::ReportLibrary::setFolders(m_ReportFolders);
        cRegiony::setPickerFactory(nullptr);
        cVystupyExport::setWindowRunner(nullptr);
        fit::WindowFit::Remove();
        cLoginDelay::setStep(m_LoginStep);
    }

private:
    cCommandRegistry m_Registry;
    cPasportDomuSluzby::RegionySource m_Regiony;
    cPasportDomuSluzby::RevizeSource m_Revize;
    QStringList m_ReportFolders;
    std::chrono::milliseconds m_LoginStep{0};
};

const bool registrationsPerCase = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegistrationsPerCase);
    return true;
}();

} // namespace
