/*
 * Registers the prescription windows and two actions in the command registry, through which they
 * are opened by command. Both actions reach the archive through Archiv(), which gives an open
 * window or null, so each opens the archive first when it has to and then looks it up. No state is
 * kept here: the main window comes with each call.
 */
#include "KVR/prescriptions/modPredpisy.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"
#include "KVR/prescriptions/frmPredpisyArchivSipo.h"
#include "KVR/prescriptions/frmPredpisyArchivStart.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/frmPredpisyArchivUser.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPredpisy {

namespace {

// The start dialog, then the archive narrowed to the choice.
void ArchivSVyberem(IMainWindow& Main)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return;
    // Zero stands for the whole archive and stays when the dialog is not confirmed, so cancelling
    // still opens the archive, without narrowing it.
    qint32 volba = 0;
    {
        // The hourglass covers just the building of the dialog. It is dropped before exec(), as it
        // would otherwise stay over the dialog while the user chooses.
        std::optional<cBusyCursor> busy(std::in_place);
        frmPredpisyArchivStart start(*agenda, Main.Window());
        busy.reset();
        start.exec();
        if (start.CloseStyle() == 1)
            volba = start.ObdobiVyber();
    }
    if (!Main.OpenSingle(cmd::frmPredpisyArchiv))
        return;
    // Looked up again, since OpenSingle says only whether it succeeded and not which window it
    // opened.
    if (frmPredpisyArchiv* archiv = Archiv(Main); archiv && volba > 0)
        archiv->setObdobiStart(volba);
}

// The prescription on its own card, as the payments' windows open it by the prescription's ID.
void OtevriPredpis(IMainWindow& Main, int PredpisID)
{
    // Checked before anything opens, so an unavailable card does not leave the user with an
    // archive opened for nothing.
    if (!cCommandRegistry::instance().Contains(cmd::frmPredpisyArchivDlg)) {
        modStartup::ShowNotAvailable();
        return;
    }
    // An open card or archive is not brought forward on the way: the card comes to the front.
    if (ListWindowParts::FocusCard(Main, cMultiForms::MakeKey(QStringLiteral("PredpisArchiv"), QString::number(PredpisID))))
        return;
    const cBusyCursor busy;
    frmPredpisyArchiv* archiv = Archiv(Main);
    if (!archiv) {
        Main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        archiv = Archiv(Main);
    }
    // The menu command may end without an archive, so the pointer is tested once more.
    if (archiv)
        archiv->EditRecord(PredpisID);
}

} // namespace

void RegisterWindows()
{
    auto& registry = cCommandRegistry::instance();
    // The factories return a new window with the main window passed as its parent.
    RegisterWithAgenda(cmd::frmNajemnePredpisNew, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmNajemnePredpisNew(Main, Agenda, Main.Window());
    });
    RegisterOverAgenda<frmPredpisyArchiv>(cmd::frmPredpisyArchiv);
    RegisterWithAgenda(cmd::frmPredpisyArchivSipo, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPredpisyArchivSipo(Agenda, Main.Window());
    });
    RegisterWithAgenda(cmd::frmPredpisyArchivUpominky, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPredpisyArchivUpominky(Main, Agenda, Main.Window());
    });
    RegisterWithAgenda(cmd::frmPredpisyArchivUpominkyList, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        return new frmPredpisyArchivUpominkyList(Agenda, Main.Window());
    });
    RegisterOverAgenda<frmPredpisyArchivDlg>(cmd::frmPredpisyArchivDlg);
    RegisterOverAgenda<frmPredpisyArchivUser>(cmd::frmPredpisyArchivUser);
    registry.RegisterAction(cmd::PredpisyArchivStart, ArchivSVyberem);
    registry.RegisterActionWithArgs(cmd::OtevriPredpis, [](IMainWindow& Main, const cCommandRegistry::Args& args) {
        OtevriPredpis(Main, args.RecordID);
    });
}

frmPredpisyArchiv* Archiv(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmPredpisyArchiv>(Main);
}

} // namespace modPredpisy
