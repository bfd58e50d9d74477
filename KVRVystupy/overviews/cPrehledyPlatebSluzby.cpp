#include "KVRVystupy/overviews/cPrehledyPlatebSluzby.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/overviews/cPrehledyPlatby.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vberror/VbError.h"

#include <algorithm>

namespace {

constexpr int kSluzbyUnitLevel = 5;
const QString kSluzbyMember = QStringLiteral("KVR.cPrehledyPlatebSluzby.");

QString SluzbyKlic(int ID, const QString& Obdobi)
{
    return QString::number(ID) + QLatin1Char('|') + Obdobi;
}

} // namespace

cPrehledyPlatebSluzby::cPrehledyPlatebSluzby() = default;

cPrehledyPlatebSluzby::~cPrehledyPlatebSluzby()
{
    m_Pasporty.reset();
}

void cPrehledyPlatebSluzby::CloseObject()
{
    if (m_Pasporty) {
        m_Pasporty->Clear();
        m_Pasporty.reset();
    }
    m_Connection.reset();
    m_Predpisy.clear();
    m_Uhrazeno.clear();
    m_Vazane.clear();
    m_ZJednotky.clear();
    Clear();
}

void cPrehledyPlatebSluzby::VytvodDataPrehledu(const QString& Key, const QDate& Od, const QDate& Do)
{
    const auto reporting = modVystupy::Reporting();
    Clear();
    m_Od = Od;
    m_Do = Do;
    m_ObdobiOd = Od.toString(QStringLiteral("yyyyMM"));
    m_ObdobiDo = Do.toString(QStringLiteral("yyyyMM"));
    const bool registered = m_Najemnici != nullptr;
    if (registered)
        m_Najemnici->AddMember(kSluzbyMember);
    modVystupy::Trap(QStringLiteral("cPrehledyPlatebSluzby.VytvodDataPrehledu"), false, [&] {
        if (!m_Pasporty) {
            m_Pasporty = std::make_unique<cPasportItems>();
            m_Pasporty->setConnection(m_Connection);
            m_Pasporty->LoadTreeData();
        }
        NactiData();
        if (NactiPlatbyPasportu(Key))
            NactiPotomkyPasport(Key);
        return true;
    });
    m_Predpisy.clear();
    m_Uhrazeno.clear();
    m_Vazane.clear();
    m_ZJednotky.clear();
    if (registered)
        m_Najemnici->RemoveMember(kSluzbyMember);
}

// The prescriptions of the months and the payments of the days and months, each in one query,
// sorted out in memory for the units of the walk.
void cPrehledyPlatebSluzby::NactiData()
{
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT ID, Pasport, Obdobi, Najemnik, Celkem FROM Predpisy"
                                    " WHERE ((Obdobi) Between %1 And %2) ORDER BY Pasport, Obdobi, ID;")
                         .arg(jet::textLiteral(m_ObdobiOd), jet::textLiteral(m_ObdobiDo)),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        Predpis p;
        p.ID = EntityRows::Long(rs, QStringLiteral("ID"));
        p.Pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
        p.Najemnik = EntityRows::Long(rs, QStringLiteral("Najemnik"));
        p.Obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
        p.Celkem = cPrehledyPlatby::Castka(rs, QStringLiteral("Celkem"));
        m_Predpisy[p.Pasport].append(p);
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    // A payments set that cannot be read counts as empty: the rows then show nothing paid.
    modVystupy::Trap(QStringLiteral("cPrehledyPlatebSluzby.NactiPlatby"), false, [&] {
        RozdelPlatby(NactiPlatby());
        return true;
    });
}

QString cPrehledyPlatebSluzby::PlatbyPodminka() const
{
    return QStringLiteral(" WHERE (((PrijatePlatby.Datum) Between %1 And %2) AND ((PrijatePlatby.Obdobi) Between %3 And %4))")
        .arg(jet::dateLiteral(m_Od), jet::dateLiteral(m_Do), jet::textLiteral(m_ObdobiOd), jet::textLiteral(m_ObdobiDo));
}

QList<cPrehledyPlatebSluzby::Platba> cPrehledyPlatebSluzby::NactiPlatby() const
{
    QList<Platba> out;
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT ID, PredpisID, PasportID, NajemnikID, Obdobi, Castka FROM PrijatePlatby")
                         + PlatbyPodminka() + QStringLiteral(" ORDER BY Datum, ID;"),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        Platba p;
        p.ID = EntityRows::Long(rs, QStringLiteral("ID"));
        p.PredpisID = EntityRows::Long(rs, QStringLiteral("PredpisID"));
        p.Pasport = EntityRows::Long(rs, QStringLiteral("PasportID"));
        p.Najemnik = EntityRows::Long(rs, QStringLiteral("NajemnikID"));
        p.Obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
        p.Castka = cPrehledyPlatby::Castka(rs, QStringLiteral("Castka"));
        out.append(p);
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return out;
}

// The links of the payments of the days and months: by payment, the prescriptions with the
// amounts applied to them.
QHash<int, QList<QPair<int, vb::Currency>>> cPrehledyPlatebSluzby::NactiVazby() const
{
    QHash<int, QList<QPair<int, vb::Currency>>> out;
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT PredpisyPlatby.Platba, PredpisyPlatby.Predpis, PredpisyPlatby.Uhrada FROM "
                                    "PredpisyPlatby INNER JOIN PrijatePlatby ON PredpisyPlatby.Platba = PrijatePlatby.ID")
                         + PlatbyPodminka() + QStringLiteral(" ORDER BY PredpisyPlatby.ID;"),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        out[EntityRows::Long(rs, QStringLiteral("Platba"))].append(
            {EntityRows::Long(rs, QStringLiteral("Predpis")), cPrehledyPlatby::Castka(rs, QStringLiteral("Uhrada"))});
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return out;
}

// Each payment counts once. Its links count for the prescriptions they name; a payment tied to
// one prescription counts whole for it; what is left untied goes to one prescription of its
// unit and month (or, without a unit, of its payer and month), preferring one without a payment
// of its own.
void cPrehledyPlatebSluzby::RozdelPlatby(const QList<Platba>& Platby)
{
    const auto vazby = NactiVazby();
    QList<Platba> volne;
    for (Platba p : Platby) {
        for (const auto& [predpis, uhrada] : vazby.value(p.ID)) {
            m_Uhrazeno[predpis] += uhrada;
            m_Vazane.insert(predpis);
            p.Castka -= uhrada;
        }
        if (p.PredpisID != 0) {
            m_Uhrazeno[p.PredpisID] += p.Castka;
            m_Vazane.insert(p.PredpisID);
        } else if (!vazby.contains(p.ID) || p.Castka > vb::Currency()) {
            volne.append(p);
        }
    }
    QHash<QString, QList<const Predpis*>> poJednotce;
    QHash<QString, QList<const Predpis*>> poNajemci;
    // Unit by unit in the order of their IDs, so that a payer's payment always finds the same unit.
    QList<int> jednotky = m_Predpisy.keys();
    std::sort(jednotky.begin(), jednotky.end());
    for (int jednotka : std::as_const(jednotky))
        for (const Predpis& p : m_Predpisy.constFind(jednotka).value()) {
            poJednotce[SluzbyKlic(p.Pasport, p.Obdobi)].append(&p);
            poNajemci[SluzbyKlic(p.Najemnik, p.Obdobi)].append(&p);
        }
    // The unit's own payments first: a payer's payment without a unit goes where they left room.
    for (const Platba& p : std::as_const(volne))
        if (p.Pasport != 0)
            Pripis(p, poJednotce.value(SluzbyKlic(p.Pasport, p.Obdobi)), true);
    for (const Platba& p : std::as_const(volne))
        if (p.Pasport == 0 && p.Najemnik != 0)
            Pripis(p, poNajemci.value(SluzbyKlic(p.Najemnik, p.Obdobi)), false);
}

void cPrehledyPlatebSluzby::Pripis(const Platba& P, const QList<const Predpis*>& Kandidati, bool ZJednotky)
{
    const auto volny = [&](const Predpis* p) {
        return !m_Vazane.contains(p->ID) && (ZJednotky || !m_ZJednotky.contains(SluzbyKlic(p->Pasport, p->Obdobi)));
    };
    // The payer's own free prescription, any free one, the payer's own, the first.
    for (int krok = 0; krok < 4; ++krok) {
        for (const Predpis* p : Kandidati) {
            if ((krok < 2 && !volny(p)) || (krok % 2 == 0 && p->Najemnik != P.Najemnik))
                continue;
            m_Uhrazeno[p->ID] += P.Castka;
            if (ZJednotky)
                m_ZJednotky.insert(SluzbyKlic(p->Pasport, p->Obdobi));
            return;
        }
    }
}

// The node's children, each before its own children.
void cPrehledyPlatebSluzby::NactiPotomkyPasport(const QString& Key)
{
    modVystupy::Trap(QStringLiteral("cPrehledyPlatebSluzby.NactiPotomkyPasport"), false, [&] {
        const auto node = m_Pasporty->Item(Key);
        if (!node)
            return true;
        for (auto child = node->Child(); child; child = child->NextNode()) {
            const QString key = QStringLiteral("ID") + QString::number(child->ID());
            if (NactiPlatbyPasportu(key))
                NactiPotomkyPasport(key);
        }
        return true;
    });
}

// False when the unit failed: its children are then left out.
bool cPrehledyPlatebSluzby::NactiPlatbyPasportu(const QString& Key)
{
    return modVystupy::Trap(QStringLiteral("cPrehledyPlatebSluzby.NactiPlatbyPasportu"), false, [&] {
        const auto node = m_Pasporty->Item(Key);
        if (!node)
            throw vb::VbError(vb::err::ObjectNotSet);
        const auto pasport = node->Pasport();
        if (!pasport || pasport->Level() != kSluzbyUnitLevel)
            return true;
        const QString oznaceni = pasport->Caption().toString();
        Ptr row;
        int najemce = 0;
        auto novy = [&](int Najemnik) {
            row = NovyRadek();
            row->Pasport = pasport->ID();
            row->setNajemceID(Najemnik);
            row->setNajemce(Jmeno(Najemnik));
            row->setOznaceni(oznaceni);
            row->setPasportKey(Key);
        };
        // A run ends where another tenant's prescription begins; prescriptions without a tenant
        // (0 or Null) are a tenant of their own here, so that they never join a named run.
        for (const Predpis& p : m_Predpisy.value(pasport->ID())) {
            if (!row || p.Najemnik != najemce) {
                if (row)
                    Add(row, row->Key());
                najemce = p.Najemnik;
                novy(najemce);
                // Prescribed without a payer: the unit stood empty that month.
                if (row->Neobsazeno())
                    row->setNajemce(cPrehledRadek::kNeobsazeno);
            }
            row->setPredepsano(row->Predepsano() + p.Celkem);
            row->setZaplaceno(row->Zaplaceno() + m_Uhrazeno.value(p.ID));
        }
        if (!row)
            novy(0);
        Add(row, row->Key());
        return true;
    });
}

QString cPrehledyPlatebSluzby::Jmeno(int Najemnik) const
{
    if (Najemnik == 0 || !m_Najemnici)
        return QString();
    return m_Najemnici->FindName(Najemnik);
}
