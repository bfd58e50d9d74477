/*
 * Makes a reminder run as of 29 December of the sample's year and stores it with at most two
 * debtors ticked. The run is built over all prescriptions and all arrears, sorted by the number of
 * items owed, and saved under a new GUID. The fixed clock has to last from the building of the run
 * to its saving.
 */
#include "tools/samplegen/lib/SampleUpominky.h"

#include "KVRZaklad/payments/cPoplatekZProdleni.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/enmUpominky.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <algorithm>

namespace samplegen {

CasVPribehu::CasVPribehu(const SampleContext& context, int Den, const QTime& Cas)
{
    vb::setFixedNow(QDateTime(QDate(context.Size.Rok, 12, Den), Cas));
}

// An empty date and time lifts the fixed clock; an earlier fixed moment is not restored, so two of
// these objects must not overlap.
CasVPribehu::~CasVPribehu()
{
    vb::setFixedNow(QDateTime());
}

bool VytvorDruhouUpominku(SampleContext& context)
{
    // Unmatched, every prescription is still due: nobody to single out.
    if (!context.Size.Parovat)
        return true;
    const CasVPribehu cas(context, 29, QTime(10, 15));
    cUpominky upominky;
    upominky.setConnection(context.Connection);
    upominky.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
    upominky.setPodminka(kvrUpominkyPodminka_VsechnyNedoplatky);
    upominky.setPenale(kvrUpominkyPenale_Promile);
    // The office charges the rate of the regulation in force in every run.
    upominky.setPenalePromile(float(vb::CDbl(cPoplatekZProdleni::VychoziPromile())));
    upominky.VytvorUpominky();
    QList<std::shared_ptr<cUpominkyItem>> dluznici;
    for (const auto& held : upominky)
        dluznici << cUpominky::Typed(held);
    // The stable sort keeps debtors with equal counts in the order of the run, so the choice
    // between them does not vary.
    std::stable_sort(dluznici.begin(), dluznici.end(),
                     [](const auto& a, const auto& b) { return a->Polozek() > b->Polozek(); });
    if (dluznici.isEmpty())
        return true;
    // With a single debtor, mid returns just that one.
    for (const auto& upominka : dluznici.mid(0, 2)) {
        upominka->setItemCheck(true);
        upominka->setZpracoval(QStringLiteral("Ukázka"));
    }
    return upominky.SaveData(NewGuidString(), QStringLiteral("Upomínka nezaplaceného nájemného"),
                             QStringLiteral("Vážená paní, vážený pane,\n\nke dni vystavení této upomínky evidujeme "
                                            "neuhrazené předpisy uvedené níže. Žádáme vás "
                                            "o jejich úhradu spolu s poplatkem z prodlení do 15 dnů."));
}

} // namespace samplegen
