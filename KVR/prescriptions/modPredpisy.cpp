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
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPredpisy {

namespace {

const QString kArchiv = QStringLiteral("frmPredpisyArchiv");

// The start dialog, then the archive narrowed to the choice.
void ArchivSVyberem(QWidget* mainWindow)
{
    auto* main = dynamic_cast<IMainWindow*>(mainWindow);
    cAgenda* agenda = main ? main->Agenda() : nullptr;
    if (!agenda)
        return;
    qint32 volba = 0;
    {
        std::optional<cBusyCursor> busy(std::in_place);
        frmPredpisyArchivStart start(*agenda, mainWindow);
        busy.reset();
        start.exec();
        if (start.CloseStyle() == 1)
            volba = start.ObdobiVyber();
    }
    if (!main->OpenSingle(kArchiv))
        return;
    if (frmPredpisyArchiv* archiv = Archiv(*main); archiv && volba > 0)
        archiv->setObdobiStart(volba);
}

// The prescription on its own card, as the payments' windows open it by the prescription's ID.
void OtevriPredpis(IMainWindow& Main, int PredpisID)
{
    if (!cCommandRegistry::instance().Contains(QStringLiteral("frmPredpisyArchivDlg"))) {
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
    if (archiv)
        archiv->EditRecord(PredpisID);
}

} // namespace

void RegisterWindows()
{
    auto& registry = cCommandRegistry::instance();
    registry.Register(QStringLiteral("frmNajemnePredpisNew"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmNajemnePredpisNew(*main, *agenda, parent) : nullptr;
    });
    registry.Register(kArchiv, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchiv(*main, *agenda) : nullptr;
    });
    registry.Register(QStringLiteral("frmPredpisyArchivSipo"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivSipo(*agenda, parent) : nullptr;
    });
    registry.Register(QStringLiteral("frmPredpisyArchivUpominky"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivUpominky(*main, *agenda, parent) : nullptr;
    });
    registry.Register(QStringLiteral("frmPredpisyArchivUpominkyList"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivUpominkyList(*agenda, parent) : nullptr;
    });
    registry.Register(QStringLiteral("frmPredpisyArchivDlg"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivDlg(*main, *agenda) : nullptr;
    });
    registry.Register(QStringLiteral("frmPredpisyArchivUser"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPredpisyArchivUser(*main, *agenda) : nullptr;
    });
    registry.RegisterAction(QStringLiteral("PredpisyArchivStart"), ArchivSVyberem);
    registry.RegisterActionWithArgs(QStringLiteral("OtevriPredpis"), [](QWidget* parent, const cCommandRegistry::Args& args) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent))
            OtevriPredpis(*main, args.RecordID);
    });
}

frmPredpisyArchiv* Archiv(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmPredpisyArchiv>(Main);
}

} // namespace modPredpisy
