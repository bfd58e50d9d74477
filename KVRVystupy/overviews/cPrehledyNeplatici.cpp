#include "KVRVystupy/overviews/cPrehledyNeplatici.h"

#include "KVRVystupy/overviews/cPrehledyPlatby.h"
#include "KVRVystupy/settlement/modVystupy.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportTree.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbError.h"

#include <QTreeWidget>

namespace {

constexpr int kUnitLevel = 5;

} // namespace

void cPrehledyNeplatici::setPasportTree(cPasportTree* value)
{
    m_PasportTree = value;
}

void cPrehledyNeplatici::VytvodDataPrehledu()
{
    const auto reporting = modVystupy::Reporting();
    const bool built = modVystupy::Trap(QStringLiteral("cPrehledyNeplatici.VytvodDataPrehledu"), false, [&] {
        Clear();
        if (!m_PasportTree || !m_PasportTree->TreeControl())
            throw vb::VbError(vb::err::ObjectNotSet);
        if (m_PodminkyVyberu == kvrNeplaticiPodminky_VsechnyObjekty && !m_StromNacten) {
            m_PasportTree->LoadFullTree();
            MousePointer.Raise(11);
            m_StromNacten = true;
        }
        if (m_ObdobiPrehledu == kvrNeplaticiObdobi_DleHistorie)
            m_Obdobi = m_ObdobiDatum.toString(QStringLiteral("yyyyMM"));
        else if (m_ObdobiPrehledu == kvrNeplaticiObdobi_DnesniDen) {
            m_ObdobiDatum = vb::Date();
            m_Obdobi = m_ObdobiDatum.toString(QStringLiteral("yyyyMM"));
        }
        QTreeWidget* tree = m_PasportTree->TreeControl();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            NactiPotomky(tree->topLevelItem(i));
        return true;
    });
    if (built)
        DataLoad.Raise();
    MousePointer.Raise(0);
}

// A node, then its whole subtree, in the tree's display order.
void cPrehledyNeplatici::NactiPotomky(QTreeWidgetItem* Node)
{
    NactiPlatbyPasportu(Node);
    for (int i = 0; i < Node->childCount(); ++i)
        NactiPotomky(Node->child(i));
}

void cPrehledyNeplatici::NactiPlatbyPasportu(QTreeWidgetItem* Node)
{
    const QString key = cPasportTree::NodeKey(Node);
    const auto pasport = m_PasportTree->Pasporty() ? m_PasportTree->Pasporty()->Item(key) : nullptr;
    const bool vybran = m_PodminkyVyberu == kvrNeplaticiPodminky_VsechnyObjekty
        || (m_PodminkyVyberu == kvrNeplaticiPodminky_PouzeOznacene && Node->checkState(0) == Qt::Checked);
    if (!pasport || pasport->Level() != kUnitLevel || !vybran)
        return;
    // A unit that cannot be read is reported and left out; the walk goes on.
    modVystupy::Trap(QStringLiteral("cPrehledyNeplatici.NactiPlatbyPasportu"), false, [&] {
        SectiJednotku(pasport->ID(), key);
        return true;
    });
}

void cPrehledyNeplatici::SectiJednotku(int Pasport, const QString& PasportKey)
{
    const QString obdobi = jet::textLiteral(m_Obdobi);
    cPrehledyPlatby platby;
    platby.Nacti(m_Connection,
                 QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(PredpisyPlatby.Uhrada) AS Uhrada"
                                " FROM PrijatePlatby INNER JOIN (Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID ="
                                " PredpisyPlatby.Predpis) ON PrijatePlatby.ID = PredpisyPlatby.Platba"
                                " WHERE (((Predpisy.Pasport)=%1) AND ((Predpisy.Obdobi)<=%2) AND ((PrijatePlatby.Datum)<=%3))"
                                " GROUP BY Predpisy.Pasport, Predpisy.Najemnik;")
                     .arg(Pasport)
                     .arg(obdobi, jet::dateLiteral(m_ObdobiDatum)));
    // Prescriptions of a tenant missing from the tenants' view still count, under no name.
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(Predpisy.Celkem) AS Celkem,"
                                    " First(sqlNajemnici.Nazev) AS Nazev, First(sqlPasporFullPath.Objekt) AS Objekt,"
                                    " First(sqlPasporFullPath.Dum) AS Dum, First(sqlPasporFullPath.Blok) AS Blok"
                                    " FROM (Predpisy LEFT JOIN sqlNajemnici ON Predpisy.Najemnik = sqlNajemnici.ID)"
                                    " INNER JOIN sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID"
                                    " WHERE (((Predpisy.Pasport)=%1) AND ((Predpisy.Obdobi)<=%2))"
                                    " GROUP BY Predpisy.Pasport, Predpisy.Najemnik ORDER BY Predpisy.Najemnik;")
                         .arg(Pasport)
                         .arg(obdobi),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        auto row = NovyRadek();
        row->setNajemceID(EntityRows::Long(rs, QStringLiteral("Najemnik")));
        row->setNajemce(EntityRows::Text(rs, QStringLiteral("Nazev")));
        row->setOznaceni(EntityRows::Text(rs, QStringLiteral("Objekt")));
        row->setBlok(EntityRows::Text(rs, QStringLiteral("Blok")));
        row->setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
        row->setPasportKey(PasportKey);
        row->Pasport = Pasport;
        row->setPredepsano(cPrehledyPlatby::Castka(rs, QStringLiteral("Celkem")));
        row->setZaplaceno(platby.Zaplaceno(Pasport, row->NajemceID()));
        if (Prijmout(*row))
            Add(row, row->Key());
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

// Arrears above zero, or strictly above the threshold (exact money values).
bool cPrehledyNeplatici::Prijmout(const cPrehledyNeplaticiItem& Row) const
{
    if (m_Nedoplatky == kvrNeplaticiNedoplatky_Vsechny)
        return vb::Currency() < Row.Rozdil();
    if (m_Nedoplatky == kvrNeplaticiNedoplatky_DleHranice)
        return m_NedoplatkyHranice < Row.Rozdil();
    return false;
}
