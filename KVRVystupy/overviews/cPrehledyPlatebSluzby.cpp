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
    m_PoPredpisu.clear();
    m_PoPasportu.clear();
    m_PoNajemci.clear();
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
    m_PoPredpisu.clear();
    m_PoPasportu.clear();
    m_PoNajemci.clear();
    if (registered)
        m_Najemnici->RemoveMember(kSluzbyMember);
}

// The prescriptions of the months and the payments of the days and months, each in one query,
// sorted out in memory for the units of the walk.
void cPrehledyPlatebSluzby::NactiData()
{
    const QString od = jet::textLiteral(m_ObdobiOd);
    const QString po = jet::textLiteral(m_ObdobiDo);
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT ID, Pasport, Obdobi, Najemnik, Celkem FROM Predpisy"
                                    " WHERE ((Obdobi) Between %1 And %2) ORDER BY Pasport, Obdobi, ID;")
                         .arg(od, po),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        Predpis p;
        p.ID = EntityRows::Long(rs, QStringLiteral("ID"));
        p.Najemnik = EntityRows::Long(rs, QStringLiteral("Najemnik"));
        p.Obdobi = EntityRows::Text(rs, QStringLiteral("Obdobi"));
        p.Celkem = cPrehledyPlatby::Castka(rs, QStringLiteral("Celkem"));
        m_Predpisy[EntityRows::Long(rs, QStringLiteral("Pasport"))].append(p);
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    // A payments set that cannot be read counts as empty: the rows then show nothing paid.
    modVystupy::Trap(QStringLiteral("cPrehledyPlatebSluzby.NactiPlatby"), false, [&] {
        cADODBRecordset platby;
        EntityRows::Open(platby, m_Connection,
                         QStringLiteral("SELECT PredpisID, PasportID, NajemnikID, Obdobi, Castka FROM PrijatePlatby"
                                        " WHERE (((Datum) Between %1 And %2) AND ((Obdobi) Between %3 And %4));")
                             .arg(jet::dateLiteral(m_Od), jet::dateLiteral(m_Do), od, po),
                         adoOpenForwardOnly, adoLockReadOnly);
        while (!platby.isEOF()) {
            const vb::Currency castka = cPrehledyPlatby::Castka(platby, QStringLiteral("Castka"));
            const QString obdobi = EntityRows::Text(platby, QStringLiteral("Obdobi"));
            const QVariant predpis = EntityRows::ColumnValue(platby, QStringLiteral("PredpisID"));
            const QVariant pasport = EntityRows::ColumnValue(platby, QStringLiteral("PasportID"));
            const QVariant najemnik = EntityRows::ColumnValue(platby, QStringLiteral("NajemnikID"));
            // A payment tied to a prescription is that prescription's alone: the fallbacks by unit
            // and by tenant take only payments tied to none, or they would count it twice.
            const bool volna = predpis.isNull() || predpis.toInt() == 0;
            for (Soucet* s : {volna ? nullptr : &m_PoPredpisu[predpis.toInt()],
                              !volna || pasport.isNull() ? nullptr : &m_PoPasportu[SluzbyKlic(pasport.toInt(), obdobi)],
                              !volna || najemnik.isNull() ? nullptr : &m_PoNajemci[SluzbyKlic(najemnik.toInt(), obdobi)]}) {
                if (s) {
                    ++s->Pocet;
                    s->Castka += castka;
                }
            }
            EntityRows::MoveNext(platby);
        }
        platby.CloseMe();
        return true;
    });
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
            }
            row->setPredepsano(row->Predepsano() + p.Celkem);
            row->setZaplaceno(row->Zaplaceno() + Uhrazeno(p, pasport->ID(), najemce));
        }
        if (!row)
            novy(0);
        Add(row, row->Key());
        return true;
    });
}

// Payments tied to the prescription; else the untied ones of the unit for its month; else the
// untied ones of the tenant for its month.
vb::Currency cPrehledyPlatebSluzby::Uhrazeno(const Predpis& P, int Pasport, int Najemnik) const
{
    for (const Soucet& s : {m_PoPredpisu.value(P.ID), m_PoPasportu.value(SluzbyKlic(Pasport, P.Obdobi)),
                            m_PoNajemci.value(SluzbyKlic(Najemnik, P.Obdobi))}) {
        if (s.Pocet > 0)
            return s.Castka;
    }
    return vb::Currency();
}

QString cPrehledyPlatebSluzby::Jmeno(int Najemnik) const
{
    if (Najemnik == 0 || !m_Najemnici)
        return QString();
    return m_Najemnici->FindName(Najemnik);
}
