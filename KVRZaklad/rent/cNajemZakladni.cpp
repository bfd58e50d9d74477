#include "KVRZaklad/rent/cNajemZakladni.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/passports/cVybaveniBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"

namespace {

// The use of a line paid directly, not settled later.
constexpr int kvrDruhSluzby_PrimaPlatba = 1;

} // namespace

std::shared_ptr<cPredpisyPolozkyItem> cNajemZakladni::VytvorPredpis(const QString& Obdobi)
{
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyPolozkyItem>(), [&] {
        const auto valid = GetValid(cNajemneItem::ObdobiDatum(Obdobi));
        if (!valid)
            return std::shared_ptr<cPredpisyPolozkyItem>();
        auto line = std::make_shared<cPredpisyPolozkyItem>();
        line->setPopis(QStringLiteral("Základní nájemné"));
        line->setCastka(valid->Najem());
        line->setDruhSluzby(0);
        line->setPouziti(kvrDruhSluzby_PrimaPlatba);
        line->setJednotkove(false);
        return line;
    });
}
