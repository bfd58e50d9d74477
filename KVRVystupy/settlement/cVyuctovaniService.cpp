#include "KVRVystupy/settlement/cVyuctovaniService.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/VyuctovaniPrekryvy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/IVyuctovaniPrubeh.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QDateTime>
#include <QHash>

namespace {

// A row of a time-bounded table: PlatiOd..PlatiDo (no end while it lasts).
struct ServiceSpan {
    QVariant PlatiOd;
    QVariant PlatiDo;

    // The days of PlatiOd and PlatiDo; invalid when not given.
    QDate Od() const { return Day(PlatiOd); }
    QDate Do() const { return Day(PlatiDo); }

    PlatnostZaznamu::Dny Dny() const { return {Od(), Do()}; }

    static QDate Day(const QVariant& value) { return vb::isNullOrEmpty(value) ? QDate() : value.toDateTime().date(); }
};

struct ServiceTenancy : ServiceSpan {
    QVariant Najemnik;
};

// The tenancy valid on a day, as the month's run takes it; none when none covers the day.
const ServiceTenancy* ServicePlatny(const QList<ServiceTenancy>& tenancies, const QDate& day)
{
    return PlatnostZaznamu::PlatnyKeDni(tenancies, day, &ServiceSpan::Dny);
}

// The tenant of a month is the one its prescription goes to: the tenancy valid on the month's
// last day, else (a tenancy ended within the month, nobody after it) the one valid on its first
// day, else none. So a month shared by two tenancies meets one tenant with its costs and its
// advance.
int ServiceNajemce(const QList<ServiceTenancy>& tenancies, const QDate& first, const QDate& last)
{
    const ServiceTenancy* valid = ServicePlatny(tenancies, last);
    if (!valid)
        valid = ServicePlatny(tenancies, first);
    // A tenancy without a tenant counts as no tenant.
    return !valid || vb::isNullOrEmpty(valid->Najemnik) ? 0 : vb::CLng(valid->Najemnik);
}

// The last day of the tenancy valid on the day before the month, when it ended within the month
// and the month went to another tenant; else none. Also for the settlement's first month, whose
// leaver has no month in it.
QDate ServiceKonecPredchoziho(const QList<ServiceTenancy>& tenancies, const cVyuctovaniPolozkyObdobiItem& Month)
{
    const ServiceTenancy* odchazejici = ServicePlatny(tenancies, Month.ObdobiDateLO().addDays(-1));
    if (!odchazejici || vb::isNullOrEmpty(odchazejici->Najemnik) || vb::CLng(odchazejici->Najemnik) == Month.Najemce())
        return QDate();
    const QDate konec = odchazejici->Do();
    return konec.isValid() && konec >= Month.ObdobiDateLO() && konec < Month.ObdobiDateHI() ? konec : QDate();
}

// The first day of the tenancy that began after a leaver's last day within the month, else the
// day after it: the days between are the hand-over's.
QDate ServiceZacatekDalsiho(const QList<ServiceTenancy>& tenancies, const QDate& konec, const QDate& posledni)
{
    for (const ServiceTenancy& tenancy : tenancies) {
        const QDate od = tenancy.Od();
        if (od.isValid() && od > konec && od <= posledni)
            return od;
    }
    return konec.addDays(1);
}

// The tenancies that began and ended within the month while another tenant held it, each with
// the hand-over days around it: from the last day of the tenancy before it (within the month or
// its eve) to its first, and from its last to the next tenancy's first.
QList<cVyuctovaniPolozkyObdobiItem::NajemUvnitr> ServiceNajmyUvnitr(const QList<ServiceTenancy>& tenancies,
                                                                   const cVyuctovaniPolozkyObdobiItem& Month)
{
    QList<cVyuctovaniPolozkyObdobiItem::NajemUvnitr> najmy;
    const QDate predvecer = Month.ObdobiDateLO().addDays(-1);
    for (const ServiceTenancy& tenancy : tenancies) {
        const QDate od = tenancy.Od();
        const QDate konec = tenancy.Do();
        if (vb::isNullOrEmpty(tenancy.Najemnik) || !od.isValid() || !konec.isValid() || od < Month.ObdobiDateLO()
            || konec >= Month.ObdobiDateHI() || konec < od || vb::CLng(tenancy.Najemnik) == Month.Najemce())
            continue;
        QDate predchozi = predvecer;
        for (const ServiceTenancy& jiny : tenancies) {
            if (jiny.Do().isValid() && jiny.Do() < od && jiny.Do() > predchozi)
                predchozi = jiny.Do();
        }
        najmy.append({vb::CLng(tenancy.Najemnik),
                      {predchozi, od, konec, ServiceZacatekDalsiho(tenancies, konec, Month.ObdobiDateHI())}});
    }
    return najmy;
}

struct ServiceResidents : ServiceSpan {
    QVariant PocetObyvatel;
    QVariant OsobyVytah;
    QVariant DruhSluzby;
    QVariant Osoby;
    QVariant Zaznam;
};

// The residents record valid on a day (the latest begun that covers it) as its rows, one per
// service it counts; none when no record covers the day.
QList<const ServiceResidents*> ServiceObyvateleDne(const QList<ServiceResidents>& rows, const QDate& day)
{
    const ServiceResidents* valid = PlatnostZaznamu::PlatnyKeDni(rows, day, &ServiceSpan::Dny);
    QList<const ServiceResidents*> zaznam;
    for (const ServiceResidents& row : rows) {
        if (valid && row.Zaznam == valid->Zaznam)
            zaznam << &row;
    }
    return zaznam;
}

// The persons of a month are those of its tenant: of the record valid on its last day, else (a
// record ended within the month, none after it) on its first.
QList<const ServiceResidents*> ServiceObyvateleMesice(const QList<ServiceResidents>& rows, const QDate& first, const QDate& last)
{
    const QList<const ServiceResidents*> posledni = ServiceObyvateleDne(rows, last);
    return posledni.isEmpty() ? ServiceObyvateleDne(rows, first) : posledni;
}

// "YYYYMM" as the first day of that month; invalid for anything else.
QDate ServicePeriodDate(const QString& period)
{
    if (period.size() != 6)
        return QDate();
    bool yearOk = false;
    bool monthOk = false;
    const int year = period.left(4).toInt(&yearOk);
    const int month = period.mid(4).toInt(&monthOk);
    return yearOk && monthOk ? QDate(year, month, 1) : QDate();
}

float ServiceNumber(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0.0f : vb::CSng(value);
}

} // namespace

cVyuctovaniService::cVyuctovaniService()
    : m_Pasporty(std::make_unique<cPasportItems>())
    , m_Meridla(std::make_unique<cMeridla>())
{
}

cVyuctovaniService::~cVyuctovaniService() = default;

void cVyuctovaniService::CloseMe()
{
    if (m_Pasporty) {
        m_Pasporty->Clear();
        m_Pasporty->setConnection(nullptr);
    }
    if (m_Meridla) {
        m_Meridla->Clear();
        m_Meridla->setConnection(nullptr);
    }
}

void cVyuctovaniService::setConnection(const std::shared_ptr<cConnection>& value)
{
    m_Connection = value;
    m_Meridla->setConnection(value);
    m_Pasporty->setConnection(value);
}

QString cVyuctovaniService::PasportyPolozek() const
{
    QStringList ids;
    for (const auto& item : Polozky())
        ids << QString::number(item->Pasport());
    return QStringLiteral("(") + (ids.isEmpty() ? QStringLiteral("0") : ids.join(QStringLiteral(", "))) + u')';
}

QList<cVyuctovaniService::PolozkaPtr> cVyuctovaniService::Polozky() const
{
    QList<PolozkaPtr> items;
    if (!m_Vyuctovani || !m_Vyuctovani->Polozky())
        return items;
    items.reserve(m_Vyuctovani->Polozky()->Count());
    for (const auto& item : m_Vyuctovani->Polozky()->Items())
        items << cVyuctovaniPolozky::Typed(item);
    return items;
}

void cVyuctovaniService::Status(const QString& text)
{
    if (m_Prubeh)
        m_Prubeh->setStatus(text);
}

void cVyuctovaniService::MaxValue(int value)
{
    if (m_Prubeh)
        m_Prubeh->setMaxValue(value);
}

void cVyuctovaniService::ValueInc()
{
    if (m_Prubeh)
        m_Prubeh->ValueInc();
}

bool cVyuctovaniService::Odmitnout(const QString& Text)
{
    prompt::msgBox(Text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
    return false;
}

bool cVyuctovaniService::CreateStructures()
{
    if (!m_Vyuctovani)
        return false;
    const QDate od = ServicePeriodDate(m_Vyuctovani->ObdobiOd());
    const QDate d0 = ServicePeriodDate(m_Vyuctovani->ObdobiDo());
    if (!od.isValid() || !d0.isValid())
        return Odmitnout(QStringLiteral("Období vyúčtování musí být zadáno ve tvaru RRRRMM. Vyúčtování nebylo vytvořeno."));
    if (od > d0)
        return Odmitnout(QStringLiteral("Začátek období vyúčtování je pozdější než jeho konec. Vyúčtování nebylo vytvořeno."));
    if (m_NovyPrubeh)
        m_Prubeh = m_NovyPrubeh();
    const bool built = modVystupy::Trap(QStringLiteral("cVyuctovaniService.CreateStructures"), false, [&] {
        return Build();
    });
    m_Prubeh.reset();
    return built && VyuctovaniPrekryvy::Overit(m_Connection, *m_Vyuctovani, QStringLiteral("Vyúčtování nebylo vytvořeno."));
}

bool cVyuctovaniService::Build()
{
    cVyuctovaniItem& header = *m_Vyuctovani;
    Status(QStringLiteral("Výpočet počtu pasportů ..."));
    // Only the settled part of the tree: its units, their floors and buildings.
    m_Pasporty->LoadPodstrom(header.Pasport());
    m_PocetPolozek = 0;
    PridejPolozkyUzlu(QStringLiteral("ID") + QString::number(header.Pasport()));
    MaxValue(m_PocetPolozek);
    VytvorObdobiAPomery();
    bool ok = PriraditNajemce();
    if (header.Metoda() == kvrDruhSluzbyVyuctovani_Osoby) {
        ok = NactiPoctyOsob(false) && ok;
        header.setMerna_jednotka(QStringLiteral("os."));
    }
    if (header.Metoda() == kvrDruhSluzbyVyuctovani_MeridlaPrimo || header.Metoda() == kvrDruhSluzbyVyuctovani_MeridlaPomer) {
        header.setTyp_plochy(kvrVyuctovaniPlocha_Podlahova);
        ok = NactiRozmeryPodlahy(true) && ok;
        ok = NactiPoctyOsob(true) && ok;
        ok = NactiMeridla() && ok;
    }
    if (header.Metoda() == kvrDruhSluzbyVyuctovani_Plocha) {
        ok = NactiRozmeryPodlahy(false) && ok;
        header.setMerna_jednotka(QStringLiteral("m2"));
    }
    if (header.Metoda() == kvrDruhSluzbyVyuctovani_TeplaVoda) {
        ok = NactiPrumernyPocetOsob() && ok;
        ok = NactiProchyTUV() && ok;
        header.setTypMeridla(kvrMeridlaUrceni_TeplaVoda);
        ok = NactiMeridla() && ok;
        header.setZakladni_slozka_teplo(30.0f);
        header.setSpotrebni_slozka_teplo(70.0f);
    }
    return NactiPredesaneZalohy() && ok;
}

void cVyuctovaniService::PridejPolozkyUzlu(const QString& Key)
{
    const auto node = m_Pasporty->Item(Key);
    if (!node)
        throw vb::VbError(vb::err::ObjectNotSet);
    if (node->Pasport()->Level() == 5) {
        ++m_PocetPolozek;
        auto item = std::make_shared<cVyuctovaniPolozkyItem>();
        item->setPasport(node->ID());
        item->setPoradi(m_PocetPolozek);
        m_Vyuctovani->Polozky()->Add(item, item->Key());
    } else if (node->Children() != 0) {
        ProjdiPotomky(QStringLiteral("ID") + QString::number(node->Child()->ID()));
    }
}

void cVyuctovaniService::ProjdiPotomky(const QString& Key)
{
    for (auto node = m_Pasporty->Item(Key); node; node = node->NextNode())
        PridejPolozkyUzlu(QStringLiteral("ID") + QString::number(node->ID()));
}

void cVyuctovaniService::VytvorObdobiAPomery()
{
    Status(QStringLiteral("vytvoření období v položkách vyúčtování"));
    const QDate first = ServicePeriodDate(m_Vyuctovani->ObdobiOd());
    const QDate last = ServicePeriodDate(m_Vyuctovani->ObdobiDo());
    for (const auto& item : Polozky()) {
        for (QDate month = first; month <= last; month = month.addMonths(1)) {
            auto obdobi = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
            obdobi->setObdobi(month.toString(QStringLiteral("yyyyMM")));
            item->Obdobi().Add(obdobi, obdobi->Key());
        }
        ValueInc();
    }
    Status(QStringLiteral("vytvoření poměrů pro období vyúčtování"));
    m_Vyuctovani->Pomery()->VytvorPomery(first, last, m_Vyuctovani->Metoda());
}

bool cVyuctovaniService::PriraditNajemce()
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.PriraditNajemce"), false, [&] {
        Status(QStringLiteral("přiřazení nájemců pro období ..."));
        MaxValue(m_PocetPolozek);
        // One read of the tenancies, by unit in PlatiOd order.
        QHash<int, QList<ServiceTenancy>> najemci;
        SettlementRows::Read(m_Connection,
                             QStringLiteral("SELECT Pasport, PlatiOd, PlatiDo, Najemnik FROM Najemce WHERE Pasport IN %1 "
                                            "ORDER BY Pasport, PlatiOd;").arg(PasportyPolozek()),
                             [&](const QVariantList& row) {
                                 najemci[vb::CLng(vb::Nz(row.at(0), 0))].append(
                                     ServiceTenancy{{row.at(1), row.at(2)}, row.at(3)});
                             });
        // Only what meters measure is billed to a tenant of fewer days than a month; every other
        // method bills whole months to the month's tenant.
        const int metoda = m_Vyuctovani->Metoda();
        const bool meridla = metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer || metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo
            || metoda == kvrDruhSluzbyVyuctovani_TeplaVoda;
        for (const auto& item : Polozky()) {
            const auto rows = najemci.value(item->Pasport());
            bool uvnitr = false;
            for (const auto& entry : item->Obdobi().Items()) {
                const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                month->setNajemce(ServiceNajemce(rows, month->ObdobiDateLO(), month->ObdobiDateHI()));
                month->setKonecPredchozihoNajmu(ServiceKonecPredchoziho(rows, *month));
                if (month->KonecPredchozihoNajmu().isValid())
                    month->setZacatekDalsihoNajmu(
                        ServiceZacatekDalsiho(rows, month->KonecPredchozihoNajmu(), month->ObdobiDateHI()));
                if (meridla)
                    month->setNajmyUvnitr(ServiceNajmyUvnitr(rows, *month));
                uvnitr = uvnitr || !month->NajmyUvnitr().isEmpty();
            }
            item->CheckZmenaNajemce();
            // The meters are then read month by month, so that such a tenancy has its share.
            if (uvnitr)
                item->setZmena_najemce(true);
            ValueInc();
        }
        return true;
    });
}

bool cVyuctovaniService::NactiPoctyOsob(bool JenPocetOsob)
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiPoctyOsob"), false, [&] {
        Status(QStringLiteral("dohledání počtů osob ..."));
        MaxValue(m_PocetPolozek);
        QHash<int, QList<ServiceResidents>> obyvatele;
        SettlementRows::Read(
            m_Connection,
            QStringLiteral("SELECT PocetObyvatel.Pasport, PocetObyvatel.PlatiOd, PocetObyvatel.PlatiDo, "
                           "PocetObyvatel.PocetObyvatel, PocetObyvatel.OsobyVytah, PocetObyvatelSluzby.DruhSluzby, "
                           "PocetObyvatelSluzby.Osoby, PocetObyvatel.ID FROM PocetObyvatel LEFT JOIN PocetObyvatelSluzby ON "
                           "PocetObyvatel.ID = PocetObyvatelSluzby.PocetObyvatel WHERE PocetObyvatel.Pasport IN %1 "
                           "ORDER BY PocetObyvatel.Pasport, PocetObyvatel.ID;").arg(PasportyPolozek()),
            [&](const QVariantList& row) {
                obyvatele[vb::CLng(vb::Nz(row.at(0), 0))].append(
                    ServiceResidents{{row.at(1), row.at(2)}, row.at(3), row.at(4), row.at(5), row.at(6), row.at(7)});
            });
        const cVyuctovaniItem& header = *m_Vyuctovani;
        const bool vytah = header.Metoda() == kvrDruhSluzbyVyuctovani_Osoby && header.OsobyVytah();
        const int druhSluzby = header.DruhSluzby();
        float celkem = 0.0f;
        for (const auto& item : Polozky()) {
            const auto rows = obyvatele.value(item->Pasport());
            for (const auto& entry : item->Obdobi().Items()) {
                const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                const QList<const ServiceResidents*> zaznam =
                    ServiceObyvateleMesice(rows, month->ObdobiDateLO(), month->ObdobiDateHI());
                const ServiceResidents* first = zaznam.value(0, nullptr);
                const ServiceResidents* sluzba = nullptr;
                for (const ServiceResidents* row : zaznam) {
                    if (!vb::isNullOrEmpty(row->DruhSluzby) && vb::CLng(row->DruhSluzby) == druhSluzby) {
                        sluzba = row;
                        break;
                    }
                }
                float osoby = 0.0f;
                if (first && vytah)
                    osoby = ServiceNumber(first->OsobyVytah);
                else if (sluzba)
                    osoby = ServiceNumber(sluzba->Osoby);
                else if (first)
                    osoby = ServiceNumber(first->PocetObyvatel);
                month->setPocet_osob(osoby);
                if (!JenPocetOsob)
                    month->setMereno(osoby);
            }
            if (!JenPocetOsob) {
                const float s = item->Obdobi().Pocet_osob();
                item->setMereno(QVariant(s));
                celkem += s;
                item->setPrumerny_pocet_osob(s / float(item->Obdobi().Count()));
            }
            ValueInc();
        }
        if (!JenPocetOsob)
            m_Vyuctovani->setMereno(QVariant(celkem));
        return true;
    });
}

bool cVyuctovaniService::NactiPrumernyPocetOsob()
{
    const bool counted = NactiPoctyOsob(true);
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiPrumernyPocetOsob"), false, [&] {
        Status(QStringLiteral("výpočet průměrného počtu osob ..."));
        float soucet = 0.0f;
        int mesicu = 0;
        for (const auto& item : Polozky()) {
            const float s = item->Obdobi().Pocet_osob();
            const int count = item->Obdobi().Count();
            item->setPrumerny_pocet_osob(count > 0 ? SettlementDecimal::RoundSingle(s / float(count), 3) : 0.0f);
            soucet += s;
            if (mesicu == 0)
                mesicu = count;
        }
        m_Vyuctovani->setPrumerny_pocet_osob(mesicu > 0 ? SettlementDecimal::RoundSingle(soucet / float(mesicu), 3) : 0.0f);
        return counted;
    });
}
