/*
 * Builds the rows of the payments overview from the database and words the notes that go under its
 * table. A build stores its limits in members, reads the paid sums into memory, then turns each
 * unit and tenant of the prescription query into a numbered row. Both queries take their
 * conditions from the same text, so the two sides speak of the same prescriptions. The notes are
 * static and work on whatever rows they are handed, not on the last build.
 */
#include "KVRVystupy/overviews/cPrehledyPlateb.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/overviews/cPrehledyPlatby.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbFormat.h"

#include <QSet>
#include <QStringList>

void cPrehledyPlateb::VytvodDataPrehledu(int DumID, int BlokID, const QDate& ObdobiOd, const QDate& ObdobiDo)
{
    const auto reporting = modVystupy::Reporting();
    // Runs before the trapped part, so the rows and totals of an earlier build are gone even when
    // this one fails.
    Clear();
    m_Od = ObdobiOd;
    m_Do = ObdobiDo;
    // Prescriptions are chosen by whole months, payments by exact days: 15 January to 10 March
    // 2026 gives "202601" to "202603", while payments count only from the 15th to the 10th.
    m_ObdobiOd = ObdobiOd.toString(QStringLiteral("yyyyMM"));
    m_ObdobiDo = ObdobiDo.toString(QStringLiteral("yyyyMM"));
    m_BlokID = BlokID;
    m_DumID = DumID;
    const bool built = modVystupy::Trap(QStringLiteral("cPrehledyPlateb.VytvodDataPrehledu"), false, [&] {
        Vytvor();
        return true;
    });
    if (built)
        DataLoad.Raise();
}

// The months (whole, compared as the text they are) and the limits by group and building.
QString cPrehledyPlateb::Podminky() const
{
    // The outer bracket opened here stays open, so that more conditions can follow; each query
    // using this text must close it. Text comparison works because year and month have a fixed
    // width: "202512" sorts before "202601".
    QString where = QStringLiteral(" WHERE (((Predpisy.Obdobi) Between %1 And %2)")
                        .arg(jet::textLiteral(m_ObdobiOd), jet::textLiteral(m_ObdobiDo));
    if (m_BlokID != 0)
        where += QStringLiteral(" AND ((sqlPasporFullPath.BlokID) = %1)").arg(m_BlokID);
    if (m_DumID != 0)
        where += QStringLiteral(" AND ((sqlPasporFullPath.DumID) = %1)").arg(m_DumID);
    return where;
}

void cPrehledyPlateb::Vytvor()
{
    // Paid sums come first, because a row needs its amount before it is added.
    cPrehledyPlatby platby;
    platby.Nacti(m_Connection,
                 QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(PredpisyPlatby.Uhrada) AS Uhrada"
                                " FROM PrijatePlatby INNER JOIN ((Predpisy INNER JOIN sqlPasporFullPath ON Predpisy.Pasport"
                                " = sqlPasporFullPath.ID) INNER JOIN PredpisyPlatby ON Predpisy.ID = PredpisyPlatby.Predpis)"
                                " ON PrijatePlatby.ID = PredpisyPlatby.Platba")
                     + Podminky()
                     + QStringLiteral(" AND ((PrijatePlatby.Datum) Between %1 And %2))"
                                      " GROUP BY sqlPasporFullPath.BlokID, sqlPasporFullPath.DumID, Predpisy.Pasport,"
                                      " Predpisy.Najemnik;")
                           .arg(jet::dateLiteral(m_Od), jet::dateLiteral(m_Do)));
    cADODBRecordset rs;
    // The left join keeps prescriptions whose tenant is not found in sqlNajemnici; an inner join
    // would drop them from the totals.
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT sqlPasporFullPath.BlokID, sqlPasporFullPath.DumID, sqlPasporFullPath.PodlaziPoradi,"
                                    " Predpisy.Pasport, sqlPasporFullPath.Poradi, Predpisy.Najemnik, First(sqlNajemnici.Nazev)"
                                    " AS Nazev, First(sqlPasporFullPath.Objekt) AS Objekt, Sum(Predpisy.Celkem) AS Celkem,"
                                    " Sum(Predpisy.KUhrade) AS KUhrade"
                                    " FROM (Predpisy INNER JOIN sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID)"
                                    " LEFT JOIN sqlNajemnici ON Predpisy.Najemnik = sqlNajemnici.ID")
                         + Podminky()
                         + QStringLiteral(") GROUP BY sqlPasporFullPath.BlokID, sqlPasporFullPath.DumID,"
                                          " sqlPasporFullPath.PodlaziPoradi, Predpisy.Pasport, sqlPasporFullPath.Poradi,"
                                          " Predpisy.Najemnik ORDER BY sqlPasporFullPath.DumID,"
                                          " sqlPasporFullPath.PodlaziPoradi, sqlPasporFullPath.Poradi,"
                                          " First(sqlPasporFullPath.Objekt);"),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        auto row = NovyRadek();
        row->Pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
        row->setNajemceID(EntityRows::Long(rs, QStringLiteral("Najemnik")));
        // Neobsazeno tests the tenant's number, so that has to be set before this line.
        row->setNajemce(row->Neobsazeno() ? cPrehledRadek::kNeobsazeno : EntityRows::Text(rs, QStringLiteral("Nazev")));
        row->setOznaceni(EntityRows::Text(rs, QStringLiteral("Objekt")));
        row->setPredepsano(cPrehledyPlatby::Castka(rs, QStringLiteral("Celkem")));
        row->setKUhrade(cPrehledyPlatby::Castka(rs, QStringLiteral("KUhrade")));
        row->setZaplaceno(platby.Zaplaceno(row->Pasport, row->NajemceID()));
        // Added last: Add takes the amounts into the totals and announces the row at once, so a
        // value set later would reach neither.
        Add(row, row->Key());
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

vb::Currency cPrehledyPlateb::Neobsazeno(const QList<Ptr>& Rows)
{
    // Signed sum: 1000 left on one row and 200 overpaid on another give 800.
    vb::Currency celkem;
    for (const Ptr& row : Rows)
        if (row->Neobsazeno())
            celkem += row->Rozdil();
    return celkem;
}

QString cPrehledyPlateb::NeobsazenoText(const QList<Ptr>& Rows)
{
    const vb::Currency zbyva = Neobsazeno(Rows);
    if (zbyva == vb::Currency())
        return QString();
    return QStringLiteral("Neobsazeno: předpisy jednotek v měsících bez nájemce nikdo nehradí; jejich rozdíl %1 Kč není "
                          "ve sloupci Rozdíl ani v jeho součtu.")
        .arg(vb::Format(QVariant::fromValue(zbyva), QStringLiteral("Standard")));
}

QString cPrehledyPlateb::Upozorneni(const std::shared_ptr<cConnection>& Connection, const QList<Ptr>& Rows, const QDate& Od,
                                    const QDate& Do)
{
    // A set, so a tenant with rows for several units is passed on once.
    QSet<int> platci;
    for (const Ptr& row : Rows)
        if (!row->Neobsazeno())
            platci.insert(row->NajemceID());
    QStringList texty{cNeprirazenePlatby::Upozorneni(Connection, platci, QStringLiteral("v přehledu"), Od, Do), NeobsazenoText(Rows)};
    // Empty notes are dropped, or the join would leave a blank line.
    texty.removeAll(QString());
    return texty.join(u'\n');
}
