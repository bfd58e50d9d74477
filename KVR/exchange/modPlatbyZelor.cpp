#include "KVR/exchange/modPlatbyZelor.h"

#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

namespace modPlatbyZelor {

void ExportZelor(IMainWindow& Main)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return;
    DoCmd::SetBusyCursor(true);
    if (frmPrijatePlatbyInfo1::Zobrazit()) {
        frmPrijatePlatbyInfo1 info(Main.Window());
        DoCmd::SetBusyCursor(false);
        info.exec();
        DoCmd::SetBusyCursor(true);
    }
    frmPrijatePlatbyExport dialog(Main, *agenda, Main.Window());
    dialog.setConnection(agenda->DataDBConnection());
    DoCmd::SetBusyCursor(false);
    dialog.exec();
}

void RegisterActions()
{
    cCommandRegistry& registry = cCommandRegistry::instance();
    registry.Register(QStringLiteral("frmPrijatePlatbyExport"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmPrijatePlatbyExport(*main, *agenda, parent) : nullptr;
    });
    registry.Register(QStringLiteral("frmPrijatePlatbyExportSymbol"),
                      [](QWidget* parent) -> QWidget* { return new frmPrijatePlatbyExportSymbol(parent); });
    registry.Register(QStringLiteral("frmPrijatePlatbyInfo1"), [](QWidget* parent) -> QWidget* { return new frmPrijatePlatbyInfo1(parent); });
    const auto export_ = [](QWidget* parent) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent))
            ExportZelor(*main);
    };
    registry.RegisterAction(QStringLiteral("frmPrijatePlatbyExport"), export_);
    registry.RegisterAction(QStringLiteral("ExportZelor"), export_);
}

} // namespace modPlatbyZelor
