#include "KVRVystupy/overviews/cPrehledyNeplatici.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/overviews/cPrehledyPlatby.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"

#include <QStringList>


void cPrehledyNeplatici::VytvodDataPrehledu()
{
    const auto reporting = modVystupy::Reporting();
    const bool built = modVystupy::Trap(QStringLiteral("cPrehledyNeplatici.VytvodDataPrehledu"), false, [&] {
        Clear();
        m_Neprirazene.clear();
        m_Neobsazene.clear();
        if (m_ObdobiPrehledu == kvrNeplaticiObdobi_DleHistorie)
            m_Obdobi = m_ObdobiDatum.toString(QStringLiteral("yyyyMM"));
        else if (m_ObdobiPrehledu == kvrNeplaticiObdobi_DnesniDen) {
            m_ObdobiDatum = vb::Date();
            m_Obdobi = m_ObdobiDatum.toString(QStringLiteral("yyyyMM"));
        }
        // Sums that cannot be read are reported once (not once a unit); the build still ends
        // with DataLoad.
        modVystupy::Trap(QStringLiteral("cPrehledyNeplatici.NactiPlatbyPasportu"), false, [&] {
            SectiJednotky();
            return true;
        });
        NajdiNeprirazene();
        return true;
    });
    if (built)
        DataLoad.Raise();
    MousePointer.Raise(0);
}

// Both sums are read once for all chosen units (two grouped queries instead of two a unit) and
// handed out unit by unit in the tree's order.
void cPrehledyNeplatici::SectiJednotky()
{
    if (m_Jednotky.isEmpty())
        return;
    QString filtr;
    if (m_PodminkyVyberu != kvrNeplaticiPodminky_VsechnyObjekty) {
        QStringList ids;
        for (const cVybranaJednotka& j : m_Jednotky)
            ids.append(QString::number(j.Pasport));
        filtr = QStringLiteral(" AND ((Predpisy.Pasport) In (%1))").arg(ids.join(u','));
    }
    // A prescription owes from its due date on (rent prescribed for the month but due on the
    // 15th is not owed on the 5th); one without a due date from the day the agenda's day of
    // payment gives its month, as the reminders take it.
    const QString dluzne = QStringLiteral("((((Predpisy.Splatno) Is Null) AND ((Predpisy.Obdobi)<=%1))"
                                          " OR ((Predpisy.Splatno)<%2))")
                               .arg(jet::textLiteral(ObdobiSplatne()), jet::dateLiteral(m_ObdobiDatum.addDays(1)));
    cPrehledyPlatby platby;
    platby.Nacti(m_Connection,
                 QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(PredpisyPlatby.Uhrada) AS Uhrada"
                                " FROM PrijatePlatby INNER JOIN (Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID ="
                                " PredpisyPlatby.Predpis) ON PrijatePlatby.ID = PredpisyPlatby.Platba"
                                " WHERE (%1 AND ((PrijatePlatby.Datum)<=%2)%3)"
                                " GROUP BY Predpisy.Pasport, Predpisy.Najemnik;")
                     .arg(dluzne, jet::dateLiteral(m_ObdobiDatum), filtr));
    // Prescriptions of a tenant missing from the tenants' view still count, under no name.
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(Predpisy.Celkem) AS Celkem,"
                                    " First(sqlNajemnici.Nazev) AS Nazev, First(sqlPasporFullPath.Objekt) AS Objekt,"
                                    " First(sqlPasporFullPath.Dum) AS Dum, First(sqlPasporFullPath.Blok) AS Blok"
                                    " FROM (Predpisy LEFT JOIN sqlNajemnici ON Predpisy.Najemnik = sqlNajemnici.ID)"
                                    " INNER JOIN sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID"
                                    " WHERE (%1%2)"
                                    " GROUP BY Predpisy.Pasport, Predpisy.Najemnik ORDER BY Predpisy.Pasport, Predpisy.Najemnik;")
                         .arg(dluzne, filtr),
                     adoOpenForwardOnly, adoLockReadOnly);
    QHash<int, QList<std::shared_ptr<cPrehledyNeplaticiItem>>> predepsano;
    while (!rs.isEOF()) {
        auto row = std::make_shared<cPrehledyNeplaticiItem>();
        row->Pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
        row->setNajemceID(EntityRows::Long(rs, QStringLiteral("Najemnik")));
        row->setNajemce(EntityRows::Text(rs, QStringLiteral("Nazev")));
        row->setOznaceni(EntityRows::Text(rs, QStringLiteral("Objekt")));
        row->setBlok(EntityRows::Text(rs, QStringLiteral("Blok")));
        row->setDum(EntityRows::Text(rs, QStringLiteral("Dum")));
        row->setPredepsano(cPrehledyPlatby::Castka(rs, QStringLiteral("Celkem")));
        row->setZaplaceno(platby.Zaplaceno(row->Pasport, row->NajemceID()));
        predepsano[row->Pasport].append(std::move(row));
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    for (const cVybranaJednotka& j : m_Jednotky)
        for (const auto& precteny : predepsano.value(j.Pasport))
            PridejRadek(precteny, j.Klic);
}

QString cPrehledyNeplatici::ObdobiSplatne() const
{
    // The due day of a later month is later: the latest month due by then, looked for from the
    // next one back (a day of payment past the month's end carries into the next).
    for (int zpet = -1; zpet <= 2; ++zpet) {
        const QString obdobi = m_ObdobiDatum.addMonths(-zpet).toString(QStringLiteral("yyyyMM"));
        const QDate splatno = cPredpisyItem::DatumSplatnosti(QVariant(), obdobi, m_SplatnostDen);
        if (splatno.isValid() && splatno <= m_ObdobiDatum)
            return obdobi;
    }
    return m_ObdobiDatum.addMonths(-3).toString(QStringLiteral("yyyyMM"));
}

void cPrehledyNeplatici::NajdiNeprirazene()
{
    QSet<int> dluznici;
    for (const auto& row : *this)
        if (row->NajemceID() != 0)
            dluznici.insert(row->NajemceID());
    cNeprirazenePlatby neprirazene;
    if (!dluznici.isEmpty() && neprirazene.Nacti(m_Connection, m_ObdobiDatum))
        m_Neprirazene = neprirazene.Vyber(dluznici, true);
}

// Numbers every row read, keeps those whose arrears pass the filter.
void cPrehledyNeplatici::PridejRadek(const std::shared_ptr<cPrehledyNeplaticiItem>& Radek, const QString& PasportKey)
{
    Ocisluj(*Radek);
    Radek->setPasportKey(PasportKey);
    if (Radek->Neobsazeno()) {
        if (vb::Currency() < Radek->Rozdil()) {
            Radek->setNajemce(cPrehledRadek::kNeobsazeno);
            m_Neobsazene.append(Radek);
        }
        return;
    }
    if (Prijmout(*Radek))
        Add(Radek, Radek->Key());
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

QString cPrehledyNeplatici::NeobsazeneText() const
{
    if (m_Neobsazene.isEmpty())
        return QString();
    QStringList radky;
    vb::Currency celkem;
    for (const auto& radek : m_Neobsazene) {
        radky << QStringLiteral("%1: %2 Kč").arg(radek->Jednotka(), vb::Format(QVariant::fromValue(radek->Rozdil()), QStringLiteral("Standard")));
        celkem += radek->Rozdil();
    }
    return QStringLiteral("Neobsazeno (předpisy jednotek bez nájemce nikdo nedluží, v přehledu ani v jeho součtech "
                          "nejsou): ")
        + radky.join(QStringLiteral("; "))
        + (m_Neobsazene.size() > 1 ? QStringLiteral("; celkem %1 Kč").arg(vb::Format(QVariant::fromValue(celkem), QStringLiteral("Standard"))) : QString()) + u'.';
}

QString cPrehledyNeplatici::Upozorneni() const
{
    QStringList texty{
        cNeprirazenePlatby::Upozorneni(m_Neprirazene, QStringLiteral("v přehledu"),
                                       QStringLiteral("dlužníků uvedených v přehledu a platby bez plátce")),
        NeobsazeneText()};
    texty.removeAll(QString());
    return texty.join(u'\n');
}
