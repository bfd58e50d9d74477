/*
 * Clicks the import button of one window twice and times both readings; a reading passes when the
 * window then lists at least one payment.
 */
#include "tools/bench_windows/PohodaImportBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatbyImportPohoda.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/payments/cPohodaUhrady.h"

#include <QPushButton>
#include <cstdio>

void MeasurePohodaImport(frmMain& main, cAgenda& agenda, const PohodaImportMeasure& measure)
{
    frmPrijatePlatbyImportPohoda okno(agenda, &main);
    measure("Pohoda payments read into the import window (a month)", [&] {
        okno.cmdImport()->click();
        return okno.Uhrady().Count() > 0;
    });
    std::printf("  payments listed: %d\n", okno.Uhrady().Count());
    // The same window is used, so this reading starts with a list that is already filled.
    measure("Pohoda payments read again", [&] {
        okno.cmdImport()->click();
        return okno.Uhrady().Count() > 0;
    });
}
