/*
 * Times three windows for rent on one flat: its list of rent records, the dialog of a single
 * record and the list of templates. The flat's data is loaded once, inside the first step, and the
 * dialog takes its record, base rent and residents from the same objects. If that loading gives no
 * records, the second step fails without opening anything, while the third does not depend on the
 * flat. The result is true only when a flat was found and the three steps passed.
 */
#include "tools/bench_windows/RentTemplatesBench.h"
#include "tools/bench_windows/BenchMeasure.h"

#include "KVR/app/frmMain.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/rent/frmNajemneDlg.h"
#include "KVR/rent/frmNajemneSablony.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRdata/access/cDAODBServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

namespace {

// The unit's rent records as its card holds them, with the base rent and the residents.
std::shared_ptr<cNajemne> RentTemplatesUnit(cAgenda& agenda, int pasport)
{
    // The three objects use the same connection and the same unit number, and each gets both
    // before it loads.
    const auto connection = agenda.DataDBConnection();
    auto zakladni = std::make_shared<cNajemZakladni>();
    zakladni->setConnection(connection);
    zakladni->setPasport(pasport);
    zakladni->LoadData();
    auto obyvatele = std::make_shared<cPocetObyvatel>();
    obyvatele->setConnection(connection);
    obyvatele->setPasport(pasport);
    obyvatele->LoadData();
    auto najemne = std::make_shared<cNajemne>();
    najemne->setConnection(connection);
    najemne->setPasport(pasport);
    // The base rent and the residents are loaded and attached before the rent records load, so
    // they are already there if the loading or a later calculation asks for them.
    najemne->setNajemZakladni(zakladni);
    najemne->setPocetObyvatel(obyvatele);
    najemne->LoadData();
    return najemne;
}

} // namespace

bool MeasureRentTemplates(frmMain& main, cAgenda& agenda)
{
    // The first flat with the equipment component: the most components of the sample.
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT Najemne.Pasport FROM Najemne INNER JOIN NajemneSlozky ON NajemneSlozky.Najemne = Najemne.ID "
                       "WHERE NajemneSlozky.VybaveniBytu = True ORDER BY Najemne.Pasport"),
        4);
    // 0 when no flat has the component. The steps still run then, but the result stays false.
    const int byt = rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
    if (rs)
        rs->Close();
    bool ok = byt != 0;
    std::shared_ptr<cNajemne> najemne;
    // The measurement stands to the left of &&, so it runs even when the result is already false.
    ok = BenchMeasure("rent: prescriptions window of a flat", [&] {
        najemne = RentTemplatesUnit(agenda, byt);
        std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmNajemne, main));
        // Only borrowed: the window stays owned by the pointer above and is destroyed when the
        // step ends.
        auto* window = dynamic_cast<cUnitRecordWindow*>(made.get());
        if (!window)
            return false;
        window->setNajemne(najemne);
        made->show();
        // Lets the events posted by showing the window run, so that the time includes them and the
        // list is counted afterwards.
        QApplication::processEvents();
        return window->List()->topLevelItemCount() > 0;
    }) && ok;
    ok = BenchMeasure("rent: prescription dialog, components, rent, persons", [&] {
        // The pointer is tested first because it stays null if the first step did not get as far
        // as loading.
        if (!najemne || najemne->Count() == 0)
            return false;
        frmNajemneDlg dialog(agenda, main.KVRAppl().SIPOKody(), &main);
        // The base rent and the residents are given before the record, so the dialog already has
        // them when the record arrives.
        dialog.setNajemZakladni(najemne->NajemZakladni());
        dialog.setPocetObyvatel(najemne->PocetObyvatel());
        dialog.setItem(najemne->ActiveItem());
        dialog.show();
        QApplication::processEvents();
        // A single row is not enough: the flat was chosen for its components, so the dialog must
        // list at least two.
        return dialog.lvwPolozky()->topLevelItemCount() > 1;
    }) && ok;
    ok = BenchMeasure("rent: prescription templates list", [&] {
        frmNajemneSablony list(main, agenda);
        list.show();
        QApplication::processEvents();
        return list.lstSkupiny()->count() > 0;
    }) && ok;
    return ok;
}
