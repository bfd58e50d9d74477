#include "KVRZaklad/costs/cMeridlaHodnoty.h"

#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbRound.h"

#include <algorithm>

void cMeridlaHodnoty::setProtokol(int value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setProtokol(value);
}

bool cMeridlaHodnoty::LoadData(int MeridloID, int ProtokolID)
{
    m_LoadProtokol = ProtokolID;
    return cEntityCollection::LoadData(MeridloID);
}

void cMeridlaHodnoty::LoadRows(cADODBRecordset& rs)
{
    QString condition;
    if (Meridlo() != 0)
        condition = QStringLiteral("((Meridlo)=%1)").arg(Meridlo());
    else if (m_LoadProtokol != 0)
        condition = QStringLiteral("((Protokol)=%1)").arg(m_LoadProtokol);
    else
        throw vb::VbError(vb::err::InvalidProcedureCall);   // neither a meter nor a protocol
    ReadRows(rs, QStringLiteral("SELECT * FROM MeridlaHodnoty WHERE %1 ORDER BY PrvniHodnota, Odecet;").arg(condition));
}

void cMeridlaHodnoty::QuickInsert()
{
    if (!Connection())
        throw vb::VbError(vb::err::ObjectNotSet);
    EntityTransaction transaction(Connection());
    for (const ItemPtr& item : Items())
        EntityCheck::Require(Connection()->Execute(Typed(item)->CreateInsertSQL(), nullptr, 1), Connection()->CallError());
    EntityCheck::Require(transaction.Commit(), Connection()->CallError());
    for (const ItemPtr& item : Items())
        item->setNewRecord(false);
}

bool cMeridlaHodnoty::StoreInitial(float hodnota, const QVariant& datum)
{
    const TypedPtr item = CreateItem();
    item->setMeridlo(Meridlo());
    item->setHodnota(hodnota);
    item->setOdecet(datum);
    item->setPrvniHodnota(true);
    return SaveData(QString(), item, false);
}

bool cMeridlaHodnoty::VytvorPocatecniStav(const cMeridlaItem& MeridlaItem)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.VytvorPocatecniStav"), false, [&] {
        const TypedPtr item = CreateItem();
        item->setMeridlo(MeridlaItem.ID());
        item->setHodnota(MeridlaItem.PocatecniStav());
        item->setOdecet(MeridlaItem.Montaz());
        item->setPrvniHodnota(true);
        return SaveData(QString(), item, false);
    });
}

void cMeridlaHodnoty::Reload()
{
    Clear();
    LoadData(0, 0);
}

bool cMeridlaHodnoty::Pocatecni(float& hodnota) const
{
    bool found = false;
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->PrvniHodnota()) {
            hodnota = Typed(item)->Hodnota();
            found = true;
        }
    }
    return found;
}

float cMeridlaHodnoty::KonecnyStav(const QVariant& PocatecniStav, const QVariant& DatumMontaze)
{
    m_PocatecniStav = 0;
    m_KonecnyStav = 0;
    m_Selhalo = true;
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.KonecnyStav"), 0.0f, [&] {
        Reload();
        bool stored = true;
        if (!Pocatecni(m_PocatecniStav) && vb::IsNumeric(PocatecniStav)
            && !vb::isNullOrEmpty(DatumMontaze) && vb::IsDate(DatumMontaze)) {
            m_PocatecniStav = vb::CSng(PocatecniStav);
            stored = StoreInitial(m_PocatecniStav, DatumMontaze);
            Reload();
        }
        if (Count() > 0)
            m_KonecnyStav = Typed(Items().last())->Hodnota();
        m_Selhalo = !stored;
        return m_KonecnyStav;
    });
}

float cMeridlaHodnoty::NavrhKonecnehoStavu(const QVariant& PocatecniStav, const QVariant& DatumMontaze)
{
    m_PocatecniStav = 0;
    m_KonecnyStav = 0;
    m_Navrh.reset();
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.KonecnyStav"), 0.0f, [&] {
        if (!Connection() || Meridlo() == 0)
            return 0.0f;
        Reload();
        if (!Pocatecni(m_PocatecniStav) && vb::IsNumeric(PocatecniStav)
            && !vb::isNullOrEmpty(DatumMontaze) && vb::IsDate(DatumMontaze)) {
            m_PocatecniStav = vb::CSng(PocatecniStav);
            m_Navrh = Navrh{m_PocatecniStav, DatumMontaze};
        }
        // The initial reading comes first, so any stored reading is later than the proposal.
        m_KonecnyStav = Count() > 0 ? Typed(Items().last())->Hodnota() : m_PocatecniStav;
        return m_KonecnyStav;
    });
}

bool cMeridlaHodnoty::UlozNavrh()
{
    if (!m_Navrh)
        return true;
    const Navrh navrh = *m_Navrh;
    if (!StoreInitial(navrh.Hodnota, navrh.Datum))
        return false;
    m_Navrh.reset();
    return true;
}

float cMeridlaHodnoty::HodnotaObdobi(const QString& ObdobiOd, const QString& ObdobiDo, bool& BylOdecet,
                                    const QString& ObdobiPolozky, const KonceNajmu& Konce)
{
    return modMain::Trap(QStringLiteral("cMeridlaHodnoty.HodnotaObdobi"), 0.0f, [&] {
        if (Count() == 0)
            LoadData(0, 0);
        BylOdecet = false;
        float start = 0;
        float end = 0;
        float result = 0;
        if (m_MetodaOdectu == kvrMeridlaMetodaOdectu_Kumulovane) {
            result = Kumulovane(ObdobiOd, ObdobiDo, BylOdecet, ObdobiPolozky, Konce, start, end);
        } else if (m_MetodaOdectu == kvrMeridlaMetodaOdectu_Obdobi) {
            result = std::max(0.0f, ZaObdobi(ObdobiOd, ObdobiDo));
            end = result;
        }
        m_ObdobiPocatecni = start;
        m_ObdobiKonecny = end;
        return result;
    });
}

namespace {

// The period a reading counts for: the leaver's last month when it was taken on the last day of
// a tenancy that ended within a later month, else its own.
QString ObdobiOdectu(const cMeridlaHodnotyItem& item, const cMeridlaHodnoty::KonceNajmu& Konce)
{
    const QString obdobi = item.OdecetObdobi();
    if (Konce.isEmpty() || vb::isNullOrEmpty(item.Odecet()) || !vb::IsDate(item.Odecet()))
        return obdobi;
    const auto konec = Konce.constFind(vb::CDate(item.Odecet()).date());
    return konec != Konce.cend() && *konec < obdobi ? *konec : obdobi;
}

} // namespace

// A month starts at the last reading of an earlier month. A whole period starts at its last
// reading up to and including its first month: the reading that opens the period (taken in
// its first month) is its start, so the months before that reading belong to the year before.
// A meter fitted within the period or month starts at its initial reading, not at 0: the
// register stood at its initial state when it was fitted.
float cMeridlaHodnoty::Kumulovane(const QString& ObdobiOd, const QString& ObdobiDo, bool& BylOdecet,
                                  const QString& ObdobiPolozky, const KonceNajmu& Konce, float& start,
                                  float& end) const
{
    const bool month = !ObdobiPolozky.isEmpty();
    const QString first = month ? ObdobiPolozky : ObdobiOd;
    const QString last = month ? ObdobiPolozky : ObdobiDo;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        const QString obdobi = ObdobiOdectu(*item, Konce);
        const bool osazen = item->PrvniHodnota() && obdobi <= last;
        if (osazen || (month ? obdobi < first : obdobi <= first))
            start = item->Hodnota();
        if (obdobi <= last)
            end = item->Hodnota();
        if (obdobi >= first && obdobi <= last)
            BylOdecet = true;
    }
    const float difference = end - start;
    const float rounded = float(vb::RoundHalfEven(double(difference), 3));
    return std::max(0.0f, rounded);
}

// The value of the last reading that covers the whole period asked.
float cMeridlaHodnoty::ZaObdobi(const QString& ObdobiOd, const QString& ObdobiDo) const
{
    float result = 0;
    for (const ItemPtr& held : Items()) {
        const TypedPtr item = Typed(held);
        if (item->ObdobiOd() <= ObdobiOd && item->ObdobiDo() >= ObdobiDo)
            result = item->Hodnota();
    }
    return result;
}
