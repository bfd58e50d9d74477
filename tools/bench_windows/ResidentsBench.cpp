/*
 * Finds a flat through the data file, loads its residents collection and hands that to the
 * residents window, then times the two dialogs and the co-residents window. The steps share the
 * collection and the window: the first step makes both, the dialog step takes its item from the
 * collection, and the last step clicks a button of the window. Without the window the later steps
 * are skipped. Each step returns whether its lists were filled or its window registered.
 */
#include "tools/bench_windows/ResidentsBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/passports/frmPocetObyvatel.h"
#include "KVR/passports/frmPocetObyvatelDalsi.h"
#include "KVR/passports/frmPocetObyvatelDlg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The first flat whose residents record counts further persons for a service.
int ResidentsFlat(cAgenda& agenda)
{
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT PocetObyvatel.Pasport FROM PocetObyvatel INNER JOIN PocetObyvatelSluzby ON "
                       "PocetObyvatelSluzby.PocetObyvatel = PocetObyvatel.ID ORDER BY PocetObyvatel.Pasport"),
        4);
    // 0 stands for no such flat, whether the recordset failed to open or has no row.
    const int id = rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
    if (rs)
        rs->Close();
    return id;
}

} // namespace

void MeasureResidents(frmMain& main, cAgenda& agenda, const ResidentsMeasure& Measure)
{
    const int byt = ResidentsFlat(agenda);
    // Declared outside the first step because later steps use them. The window is destroyed before
    // this function drops its hold on the collection, as locals go in reverse order; the raw
    // pointer is just a typed view of what made owns.
    std::shared_ptr<cPocetObyvatel> pocty;
    std::unique_ptr<QWidget> made;
    frmPocetObyvatel* window = nullptr;
    Measure("unit history: residents of a flat", [&] {
        pocty = std::make_shared<cPocetObyvatel>();
        pocty->setConnection(agenda.DataDBConnection());
        pocty->setPasport(byt);
        pocty->setEnableEvents(false);
        pocty->LoadData();
        pocty->setEnableEvents(true);
        made.reset(cCommandRegistry::instance().Create(cmd::frmPocetObyvatel, main));
        window = qobject_cast<frmPocetObyvatel*>(made.get());
        if (!window)
            return false;
        window->setPocetObyvatel(pocty);
        window->setPasportCaption(QStringLiteral("Byt"));
        const bool ok = window->LoadData() && window->List()->topLevelItemCount() > 0;
        window->show();
        QApplication::processEvents();
        return ok;
    });
    if (!window)
        return;
    Measure("residents dialog with its further persons", [&] {
        frmPocetObyvatelDlg dialog(agenda, &main);
        dialog.setItem(pocty->Item(1));
        dialog.show();
        QApplication::processEvents();
        const bool ok = dialog.lvOsoby()->topLevelItemCount() > 0;
        // Takes the item out of the dialog before the dialog is destroyed; the collection keeps
        // living after it.
        dialog.setItem(nullptr);
        return ok;
    });
    Measure("further-persons dialog with the kinds of services", [&] {
        frmPocetObyvatelDalsi dialog(agenda, &main);
        dialog.show();
        QApplication::processEvents();
        return dialog.cboUrceni()->count() > 0;
    });
    // The large sample has no co-residents: the window of a flat without any.
    const QString key = cMultiForms::MakeKey(QStringLiteral("PASBYTSPOLUBYDLICI"), QString::number(byt));
    Measure("co-residents window of a flat", [&] {
        window->cmdSpolubydlici()->click();
        return main.MultiForms().Contains(key);
    });
    // A window inside the MDI area has its frame as parent, so the frame is closed when there is
    // one and the window itself otherwise.
    if (QWidget* spolubydlici = main.MultiForms().Item(key))
        (spolubydlici->parentWidget() ? spolubydlici->parentWidget() : spolubydlici)->close();
    QApplication::processEvents();
}
