/*
 * Picks one flat by query and hands Measure four steps, each a function that opens a window, lets
 * the event loop process what showing it queued, and returns whether it worked. The steps run in
 * order and share state: the first loads the flat's rent records and rooms into locals captured by
 * reference, and the dialog step reuses them. The discount step loads its own collection, and the
 * overview does not depend on the flat.
 */
#include "tools/bench_windows/BaseRentBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/rent/frmNajemneZakladniDlg.h"
#include "KVR/rent/frmNajemneZakladniPrehled.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QMdiArea>
#include <QTreeWidget>

namespace benchwindows {

namespace {

// A flat's collection loaded as its passport record loads it: events off while it reads.
template <class C>
std::shared_ptr<C> BaseRentUnit(cAgenda& agenda, int byt)
{
    auto c = std::make_shared<C>();
    c->setConnection(agenda.DataDBConnection());
    if constexpr (std::is_same_v<C, cMistnosti>)
        c->setPasportID(byt);
    else
        c->setPasport(byt);
    c->setEnableEvents(false);
    c->LoadData(0);
    c->setEnableEvents(true);
    return c;
}

} // namespace

void MeasureBaseRent(frmMain& Main, cAgenda& Agenda, const MeasureStep& Measure)
{
    // A flat with a base-rent history, else the first flat with a record.
    int byt = 0;
    // The queries are tried in order and the first row found wins: if flats 12 and 40 have a
    // KoefRustu above 1, byt is 12 and the second query is not run. With no row in either, byt
    // stays 0.
    for (const char* sql : {"SELECT Pasport FROM NajemZakladni WHERE KoefRustu > 1 ORDER BY Pasport",
                            "SELECT Pasport FROM NajemZakladni ORDER BY Pasport"}) {
        const auto rs = Agenda.DAODataDB()->OpenRecordset(QString::fromLatin1(sql), 4);
        if (rs && !rs->isEOF()) {
            byt = rs->value(0).toInt();
            break;
        }
    }
    std::shared_ptr<cNajemZakladni> zakladni;
    std::shared_ptr<cMistnosti> mistnosti;
    Measure("base rent: list of a flat opens (records, rooms)", [&] {
        // Declared before the window, so it covers the loads and the showing and ends only after
        // the window is destroyed.
        const cReadScope scope(Agenda.DataDBConnection());
        zakladni = BaseRentUnit<cNajemZakladni>(Agenda, byt);
        zakladni->setNajemneSlevy(BaseRentUnit<cNajemneSlevy>(Agenda, byt));
        zakladni->setVybaveniBytu(BaseRentUnit<cVybaveniBytu>(Agenda, byt));
        mistnosti = BaseRentUnit<cMistnosti>(Agenda, byt);
        std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmNajemneZakladni, Main));
        // A cross-cast from the widget to the interface that takes the collections; it gives null,
        // and the step fails, when the created window does not implement it or nothing was
        // created.
        auto* window = dynamic_cast<IPasportHistorie*>(made.get());
        if (!window)
            return false;
        window->setNajemZakladni(zakladni);
        window->setMistnosti(mistnosti);
        made->show();
        QApplication::processEvents();
        return zakladni->Count() > 0;
    });
    Measure("base rent: dialog opens with the newest record", [&] {
        // Empty when the first step's function has not run, since only that one fills the
        // collection.
        if (!zakladni)
            return false;
        frmNajemneZakladniDlg dialog(Main, Agenda, &Main);
        dialog.setNajemneSlevy(zakladni->NajemneSlevy());
        dialog.setItem(zakladni->CreateItem());
        dialog.setMistnosti(mistnosti);
        dialog.setVybaveniBytu(zakladni->VybaveniBytu());
        // Shown without exec(), so no nested loop waits for a user; the dialog is destroyed when
        // the step returns.
        dialog.show();
        QApplication::processEvents();
        return true;
    });
    Measure("base rent: discounts of a flat open", [&] {
        std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmNajemneSlevy, Main));
        auto* window = dynamic_cast<IPasportHistorie*>(made.get());
        if (!window)
            return false;
        // Loaded afresh inside the step, so reading the discounts is part of what is measured
        // here.
        window->setNajemneSlevy(BaseRentUnit<cNajemneSlevy>(Agenda, byt));
        made->show();
        QApplication::processEvents();
        return true;
    });
    Measure("base rent overview: top level of the tree", [&] {
        const bool opened = Main.OpenSingle(cmd::frmNajemneZakladniPrehled);
        QApplication::processEvents();
        auto* prehled = Main.MdiArea()->findChild<frmNajemneZakladniPrehled*>();
        return opened && prehled && prehled->tvwDomy()->topLevelItemCount() > 0;
    });
    // The overview is still open in the MDI area; the windows of the earlier steps were destroyed
    // by their own scopes.
    Main.MdiArea()->closeAllSubWindows();
}

} // namespace benchwindows
