#include "KVR/payments/modPlatby.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebCastecne.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatbyPrenosy.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"


namespace modPlatby {

namespace {

template <class T>
void RegisterOverAgenda(const QString& Name)
{
    cCommandRegistry::instance().Register(Name, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new T(*main, *agenda) : nullptr;
    });
}

// The menu item opens the one window (or brings it forward) and has it load.
template <class T>
void RegisterMenuAction(const QString& Item, const QString& Window, void (T::*Load)())
{
    cCommandRegistry::instance().RegisterAction(Item, [Window, Load](QWidget* parent) {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        if (!main || !main->OpenSingle(Window))
            return;
        if (T* window = ListWindowParts::OpenWindow<T>(*main)) {
            const ListWindowParts::Busy busy;
            (window->*Load)();
        }
    });
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmPrijatePlatby>(QStringLiteral("frmPrijatePlatby"));
    RegisterOverAgenda<frmPrijatePlatbyDlg>(QStringLiteral("frmPrijatePlatbyDlg"));
    RegisterOverAgenda<frmPrirazeniPlatebPredpisy>(QStringLiteral("frmPrirazeniPlatebPredpisy"));
    RegisterOverAgenda<frmPrirazeniPlatebCastecne>(QStringLiteral("frmPrirazeniPlatebCastecne"));
    RegisterMenuAction(QStringLiteral("mnuNajemnePrirazeniPlateb"), QStringLiteral("frmPrirazeniPlatebPredpisy"),
                       &frmPrirazeniPlatebPredpisy::NactiPrirazeni);
    RegisterMenuAction(QStringLiteral("mnuNajemnePrirazeniCastecne"), QStringLiteral("frmPrirazeniPlatebCastecne"),
                       &frmPrirazeniPlatebCastecne::NactiPlatby);
    // A prescription card's payments tab shows a payment by its ID.
    const auto zobraz = [](QWidget* parent, const cCommandRegistry::Args& args) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent))
            ZobrazPlatbu(*main, args.RecordID);
    };
    cCommandRegistry::instance().RegisterActionWithArgs(QStringLiteral("ZobrazPlatbu"), zobraz);
    modPlatbyPrenosy::RegisterActions();
}

frmPrijatePlatby* Platby(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmPrijatePlatby>(Main);
}

void ZobrazPlatbu(IMainWindow& Main, int PlatbaID)
{
    // Neither an open card nor an open list is brought forward on the way.
    if (ListWindowParts::FocusCard(Main, cMultiForms::MakeKey(QStringLiteral("IncomCash"), QString::number(PlatbaID))))
        return;
    if (!Platby(Main) && !Main.OpenSingle(QStringLiteral("frmPrijatePlatby")))
        return;
    if (frmPrijatePlatby* list = Platby(Main))
        list->EditRecord(PlatbaID);
}

void OtevriPredpis(IMainWindow& Main, int PredpisID)
{
    if (!cCommandRegistry::instance().RunAction(QStringLiteral("OtevriPredpis"), Main.Window(), {.RecordID = PredpisID}))
        modStartup::ShowNotAvailable();
}

} // namespace modPlatby
