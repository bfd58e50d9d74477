#include "KVR/exchange/modPlatbyZelor.h"

#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cListFrame.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPlatbyZelor {

void ExportZelor(IMainWindow& Main)
{
    cAgenda* agenda = Main.Agenda();
    if (!agenda)
        return;
    // The list's own rows name the data file; without the list, the agenda's connection.
    cListFrame* list = ListWindowParts::OpenList(Main, QStringLiteral("frmPrijatePlatby"));
    std::shared_ptr<cConnection> connection =
        list && list->rsADO() ? list->rsADO()->MainConnection() : agenda->DataDBConnection();
    std::optional<cBusyCursor> busy(std::in_place);
    if (frmPrijatePlatbyInfo1::Zobrazit()) {
        frmPrijatePlatbyInfo1 info(Main.Window());
        const cBusyCursor::Paused reading;
        info.exec();
    }
    frmPrijatePlatbyExport dialog(Main, *agenda, Main.Window());
    dialog.setConnection(connection);
    busy.reset();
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
