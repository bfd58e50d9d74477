/*
 * Opens the settlement overview, picks the building with the most open settlements, and builds a
 * closing over them in a window of its own. The window prepares one closing item, the build fills
 * it, and the prescriptions step reads that same item, so the steps cannot change places. When no
 * building qualifies, only the overview is measured.
 */
#include "tools/bench_windows/ClosingBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/frmVyuctovaniPrehled.h"
#include "KVR/settlement/frmVyuctovaniZaverka.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVRVystupy/settlement/ZaverkaNova.h"
#include "KVRVystupy/settlement/ZaverkaPredpisy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QCoreApplication>
#include <QDate>
#include <QMdiArea>
#include <QTreeWidget>
#include <cstdio>

void MeasureClosings(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    // Set inside the measured step through the capture by reference, and still null afterwards if
    // the overview did not open.
    frmVyuctovaniPrehled* prehled = nullptr;
    measure("closings: overview opens over every settlement", [&] {
        main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
        prehled = modVyuctovani::Prehled(main);
        return prehled != nullptr;
    });
    if (prehled)
        std::printf("  (%d settlements)\n", prehled->Vyuctovani().Count());
    const auto connection = main.Agenda()->DataDBConnection();
    // The building with an open settlement of the most units.
    int dum = 0;
    QList<int> ids;
    for (const ZaverkaNova::Polozka& budova : ZaverkaNova::Domy(connection)) {
        // Settlement IDs of this building from both lists, kept together because the closing takes
        // them as one list.
        QList<int> prime;
        for (const auto& polozka : ZaverkaNova::Prime(connection, budova.ID) + ZaverkaNova::Spolecne(connection, budova.ID))
            prime << polozka.ID;
        // Only a strictly longer list replaces the best so far: buildings with 3, 7 and 7
        // settlements give the second one. A building with none cannot win over the empty start,
        // so dum stays 0 when all are empty.
        if (prime.size() > ids.size()) {
            dum = budova.ID;
            ids = prime;
        }
    }
    if (dum == 0) {
        std::printf("closings: no building with an open settlement\n");
        return;
    }
    // "--closing500": the floors of the other buildings of its group moved under this building
    // (in the run's copy), so that the closing holds every unit of the group's settlements.
    if (QCoreApplication::arguments().contains(QStringLiteral("--closing500")))
        connection->Execute(QStringLiteral("UPDATE Pasporty SET ParentID = %1 WHERE Level = 4 AND ParentID IN "
                                           "(SELECT ID FROM Pasporty WHERE Level = 3 AND ID <> %1 AND ParentID = "
                                           "(SELECT ParentID FROM Pasporty WHERE ID = %1));")
                                .arg(dum));
    frmVyuctovaniZaverka okno(*main.Agenda(), &main);
    // Prepares the closing item that the build below works on; this part and the showing of the
    // window stay outside the measured time.
    okno.VytvorZaverku(dum, {}, ids, QStringLiteral("Ukázka"));
    okno.show();
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(connection);
    measure("closings: a closing built", [&] { return zaverky.VytvorZaverku(okno.ZaverkaItem()); });
    // Read after the build, so that it counts the rows of the finished closing.
    const int rows = okno.ZaverkaItem()->Polozky().Count();
    std::printf("  (%d settlements, %d rows)\n", int(ids.size()), rows);
    // The values go in by position, so their order must follow the fields of Zadani. The period
    // 202704 agrees with the first date, 1 April 2027.
    const ZaverkaPredpisy::Zadani vstup{QDate(2027, 4, 1), QDate(2027, 5, 1), QStringLiteral("202704"),
                                        QStringLiteral("V0001/27"), QString(), QStringLiteral("Výsledek vyúčtování"),
                                        QString()};
    // Works over the rows the build left in the item. The text in chyba is dropped, and only the
    // returned verdict reaches the measurement.
    measure("closings: result prescriptions of every row", [&] {
        QString chyba;
        return ZaverkaPredpisy::Vytvor(*okno.ZaverkaItem(), vstup, {}, &chyba);
    });
    // okno is a local object destroyed on return, so it is hidden here and not deleted.
    okno.hide();
    main.MdiArea()->closeAllSubWindows();
}
