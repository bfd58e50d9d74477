/*
 * Opens the prescription archive for a case on top of the person register, and keeps its reports
 * in a list. SetUp and TearDown wrap those of the base, and openArchive relies on the window the
 * base holds, so it belongs after SetUp.
 */
#pragma once
// The person register's agenda with the prescription windows registered, the archive opening
// without its start dialog, and the reports kept instead of shown.
#include "KVR/app/frmMain.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <memory>

namespace prescriptiontest {

class PrescriptionWindows : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        // Has to be stored before openArchive runs, or the archive could stop at its start dialog.
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        output = std::make_shared<KeptReports>();
        ReportOutput::install(output);
    }

    void TearDown() override
    {
        // Null takes this case's output out of use; the kept reports stay readable through the
        // member.
        ReportOutput::install(nullptr);
        modDokumenty::setOpener(nullptr);
        persontest::PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmNajemnePredpisNew, cmd::frmPredpisyArchiv, cmd::frmPredpisyArchivSipo,
                                 cmd::frmPredpisyArchivUpominky, cmd::frmPredpisyArchivUpominkyList})
            cCommandRegistry::instance().Unregister(name);
    }

    // Goes through the menu command, then asks the main window for the archive it now holds.
    frmPredpisyArchiv* openArchive()
    {
        window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        return modPredpisy::Archiv(*window);
    }

    std::shared_ptr<KeptReports> output;
};

} // namespace prescriptiontest
