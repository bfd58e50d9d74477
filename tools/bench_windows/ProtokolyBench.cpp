/*
 * Takes a batch of meter readings per building through its whole life: created and stored, read
 * back, shown in the editor, given values, saved and written to the report table. The first
 * collection only creates the batches; a second one loads them from the database, so the later
 * steps work on stored data. The batches picked from it are shared by the editor, the saving and
 * the sheets, and the values set between the steps are what gets saved. The steps must therefore
 * keep their order.
 */
#include "tools/bench_windows/ProtokolyBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/meters/MeridlaOdectySestava.h"
#include "KVR/meters/frmMeridlaProtokolyDlg.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QDate>
#include <cstdio>
#include <QTableWidget>

namespace {

// The buildings whose flats have cold-water meters: the large agenda's group of ten.
QList<int> ProtokolyBenchDomy(cAgenda& agenda)
{
    QList<int> domy;
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT DISTINCT sqlPasporFullPath.DumID FROM sqlPasporFullPath INNER JOIN Meridla "
                       "ON sqlPasporFullPath.ID = Meridla.Pasport WHERE Meridla.Urceni = 1 ORDER BY sqlPasporFullPath.DumID"),
        4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        domy << rs->value(0).toInt();
    return domy;
}

int ProtokolyBenchCteni(const cMeridlaProtokolyPrehled& prehled)
{
    // Goes through buildings, then their protocols, and adds up the readings of each: two
    // protocols with 3 and 4 readings give 7.
    int readings = 0;
    for (const auto& row : prehled.Items())
        for (const auto& protocol : row->Protokoly()->Items())
            readings += cMeridlaProtokoly::Typed(protocol)->Hodnoty()->Count();
    return readings;
}

qsizetype ProtokolyBenchProtokolu(const cMeridlaProtokolyPrehled& prehled)
{
    qsizetype count = 0;
    for (const auto& row : prehled.Items())
        count += row->Protokoly()->Count();
    return count;
}

} // namespace

void MeasureProtokoly(frmMain& Main, cAgenda& Agenda,
                      const std::function<void(const char*, const std::function<bool()>&)>& Measure)
{
    const QList<int> domy = ProtokolyBenchDomy(Agenda);
    const QString od = QStringLiteral("202501");
    const QString az = QStringLiteral("202512");
    cMeridlaProtokolyPrehled nove;
    nove.setConnection(Agenda.DataDBConnection());
    Measure("reading protocols: the group's batches created", [&] {
        // Stops at the first building that fails; the batches stored before it remain in the
        // database.
        for (const int dum : domy) {
            auto row = nove.CreateItem();
            row->setPasport_objekt(dum);
            row->setObdobiOd(od);
            row->setObdobiDo(az);
            row->setDatumOdectu(QDate(2026, 1, 15));
            // The building, the period and the reading date are set first, since the protocols are
            // made from the row's own values.
            row->VytvorProtokoly(false);
            // The check for an existing batch comes before the saving, so a building that already
            // has one for this period ends the step with nothing stored for it. Running again on
            // the same data therefore fails here.
            if (nove.ExistujeDavka(dum, od, az) || !row->Protokoly()->UlozNoveProtokoly())
                return false;
            nove.Add(row, row->Key());
        }
        std::printf("%lld buildings, %lld protocols, %d readings\n", static_cast<long long>(domy.size()),
                    static_cast<long long>(ProtokolyBenchProtokolu(nove)), ProtokolyBenchCteni(nove));
        return ProtokolyBenchCteni(nove) > 900;
    });
    // A fresh collection, so that the steps below do not profit from objects the creation left in
    // memory.
    cMeridlaProtokolyPrehled prehled;
    prehled.setConnection(Agenda.DataDBConnection());
    if (!prehled.NactiDleObjektu())
        return;
    // Picks batches by the first month alone. The shared pointers are the same rows the collection
    // holds, so values set through this list are seen through both.
    QList<std::shared_ptr<cMeridlaProtokolyPrehledItem>> davky;
    for (const auto& row : prehled.Items())
        if (row->ObdobiOd() == od)
            davky << row;
    Measure("reading protocols: the 10 batches opened in the editor", [&] {
        int rows = 0;
        for (const auto& row : davky) {
            row->Protokoly()->setConnection(Agenda.DataDBConnection());
            row->NactiProtokoly(true, true, true);
            // Built and destroyed for each batch, so the time covers the opening and the release
            // of the editor, though the window is never shown.
            frmMeridlaProtokolyDlg editor(&Main);
            editor.setPrehled(row);
            rows += editor.fgPrehled()->rowCount();
        }
        return rows > 900;
    });
    // Gives each reading a value above the previous one: after 100 comes 112.5. Done outside the
    // measurements, so that the next step times only the saving.
    for (const auto& row : davky)
        for (const auto& protocol : row->Protokoly()->Items())
            for (const auto& reading : cMeridlaProtokoly::Typed(protocol)->Hodnoty()->Items())
                cMeridlaHodnoty::Typed(reading)->setHodnota(cMeridlaHodnoty::Typed(reading)->Predchozi() + 12.5f);
    Measure("reading protocols: the group's batches saved", [&] {
        for (const auto& row : davky)
            if (!row->Protokoly()->UlozDavku())
                return false;
        return true;
    });
    // Runs after the saving, with the same batches and the values set above.
    Measure("reading protocols: the sheets of the 10 batches filled", [&] {
        return MeridlaOdectySestava::VytvorDataSestavy(Agenda.Sestavy().SestavyDB(), davky, Agenda.DataDBConnection());
    });
}
