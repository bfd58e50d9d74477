#include "KVR/reports/cSestavyZkracenyVypis.h"

#include "KVR/helpers/cNameTools.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/log/CurrentError.h"

namespace {

constexpr int kZkracenyVypisByt = 2;

using ZkracenyVypisRadek = SestavyCteni::Radek;

const ZkracenyVypisRadek* ZkracenyVypisPrvni(const QHash<int, ZkracenyVypisRadek>& rows, int jednotka)
{
    const auto it = rows.constFind(jednotka);
    return it == rows.constEnd() ? nullptr : &*it;
}

float ZkracenyVypisCislo(const ZkracenyVypisRadek& row, const QString& column)
{
    return row.value(column).toFloat();
}

} // namespace

cSestavyZkracenyVypis::cSestavyZkracenyVypis(cDAODBServices& DataDB, cDAODBServices& SestavyDB)
    : m_DataDB(DataDB), m_SestavyDB(SestavyDB)
{
}

QDate cSestavyZkracenyVypis::KonecMesice(int Rok, int Mesic)
{
    return QDate(Rok, Mesic, 1).addMonths(1).addDays(-1);
}

cSestavyZkracenyVypis::Vyber cSestavyZkracenyVypis::VyberJednotky(const QList<int>& Jednotky, const QDate& Den) const
{
    const auto najmy = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Pasport, PlatiOd FROM Najemne WHERE PlatiOd <= ? ORDER BY Pasport, PlatiOd DESC;"),
        QStringLiteral("Pasport"), QStringLiteral("PlatiOd"), [](int, const QVariant&) { return true; }, {Den});
    Vyber vyber;
    for (int id : Jednotky) {
        const auto it = najmy.constFind(id);
        if (it != najmy.constEnd())
            vyber.append({id, it->value(QStringLiteral("PlatiOd")).toDate()});
    }
    return vyber;
}

QList<cSestavyMesicniPredpisUhrad> cSestavyZkracenyVypis::Radky(const Vyber& Jednotky, const QString& Pronajimatel,
                                                                const std::function<void()>& Krok) const
{
    const auto id = QStringLiteral("ID");
    const auto pasport = QStringLiteral("Pasport");
    const auto jednotky = SestavyCteni::Jednotky(m_DataDB, QStringLiteral("Pasporty.Level = 5"));
    const auto byty = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT PasportyByty.ID, PasportyByty.Cislo, PasportyByty.CisloBytu,"
                                                  " PasportyByty.VelikostBytu, PasportyByty.VariabilniSymbol,"
                                                  " PasportyByty.LevelID, PasportyByty.Celkova_plocha,"
                                                  " PasportyByty.Zapocitatelna_teplo, PasportyByty.Zapocitatelna_tuv,"
                                                  " PasportyByty.Podlahova_plocha, TypyBytuKody.Kod FROM PasportyByty"
                                                  " LEFT JOIN TypyBytuKody ON PasportyByty.TypBytu = TypyBytuKody.ID;")),
        id);
    const auto prostory = SestavyCteni::Podle(SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT * FROM PasportyProstory;")), id);
    const auto patra = SestavyCteni::Podle(SestavyCteni::Cti(m_DataDB, QStringLiteral("SELECT ID, Level FROM PasportyPatra;")), id);
    const auto domy = SestavyCteni::Podle(
        SestavyCteni::Cti(m_DataDB,
                         QStringLiteral("SELECT Pasporty.ID, Regiony.Obec, PasportyDum.Ulice, PasportyDum.CisloPopisne,"
                                        " PasportyDum.CisloOrientacni FROM (Pasporty LEFT JOIN PasportyDum"
                                        " ON PasportyDum.ID = Pasporty.PasportSource) LEFT JOIN Regiony"
                                        " ON Regiony.ID = PasportyDum.Obec WHERE Pasporty.PasportType = 1;")),
        id);
    // Of the rows dated by unit, the first (latest) that starts on or before the unit's rent record.
    QHash<int, QDate> starts;
    QHash<int, QString> months;
    for (const auto& [jednotka, od] : Jednotky) {
        starts.insert(jednotka, od);
        months.insert(jednotka, od.toString(QStringLiteral("yyyyMM")));
    }
    const auto platne = [&starts](int jednotka, const QVariant& od) {
        const auto it = starts.constFind(jednotka);
        return it != starts.constEnd() && !od.isNull() && od.toDate() <= *it;
    };
    const auto osoby = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Pasport, PlatiOd, PocetObyvatel FROM PocetObyvatel ORDER BY Pasport, PlatiOd DESC;"),
        pasport, QStringLiteral("PlatiOd"), platne);
    const auto najemci = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT Najemce.Pasport, Najemce.PlatiOd, Najemnici.TypPoplatnika, Najemnici.Jmeno,"
                                 " Najemnici.Prijmeni, Najemnici.Titul, Najemnici.ObchJmeno, Najemnici.Ulice,"
                                 " Najemnici.CisloPopisne, Najemnici.PSC, Najemnici.Obec, Najemnici.ClenskeCislo,"
                                 " Najemnici.VariabilniSymbol, Najemnici.SIPO, Najemnici.RCICO FROM Najemnici"
                                 " INNER JOIN Najemce ON Najemnici.ID = Najemce.Najemnik"
                                 " ORDER BY Najemce.Pasport, Najemce.PlatiOd DESC;"),
        pasport, QStringLiteral("PlatiOd"), platne);
    // The latest prescription whose month is not after the rent record's.
    const auto predpisy = SestavyCteni::Prvni(
        m_DataDB, QStringLiteral("SELECT ID, Pasport, Obdobi, VS FROM Predpisy ORDER BY Pasport, Obdobi DESC;"), pasport,
        QStringLiteral("Obdobi"), [&months](int jednotka, const QVariant& obdobi) {
            const auto it = months.constFind(jednotka);
            return it != months.constEnd() && obdobi.toString() <= *it;
        });

    QList<cSestavyMesicniPredpisUhrad> rows;
    for (const auto& [jednotka, od] : Jednotky) {
        cSestavyMesicniPredpisUhrad r;
        r.Pronajimatel = Pronajimatel;
        r.PlatiOd = od;
        const QList<ZkracenyVypisRadek> unit = jednotky.value(jednotka);
        const ZkracenyVypisRadek u = unit.isEmpty() ? ZkracenyVypisRadek() : unit.first();
        r.TypProstoru = u.value(QStringLiteral("PasportType")).toInt();

        // The tenant of the latest tenancy that starts on or before the rent record.
        if (const ZkracenyVypisRadek* n = ZkracenyVypisPrvni(najemci, jednotka)) {
            if (n->value(QStringLiteral("TypPoplatnika")).toInt() == 1) {
                cNameTools jmeno;
                jmeno.setJmeno(SestavyCteni::Text(n, QStringLiteral("Jmeno")));
                jmeno.setPrijmeni(SestavyCteni::Text(n, QStringLiteral("Prijmeni")));
                jmeno.setTitul(SestavyCteni::Text(n, QStringLiteral("Titul")));
                r.Najemce = QStringLiteral("Pan-paní ") + jmeno.PrijmeniJmeno();
            } else {
                r.Najemce = SestavyCteni::Text(n, QStringLiteral("ObchJmeno"));
            }
            r.Adresa = SestavyCteni::Text(n, QStringLiteral("Ulice")) + u' ' + SestavyCteni::Text(n, QStringLiteral("CisloPopisne"))
                + QStringLiteral(", ") + SestavyCteni::Text(n, QStringLiteral("PSC")) + u' ' + SestavyCteni::Text(n, QStringLiteral("Obec"));
            r.ClenskeCislo = SestavyCteni::Text(n, QStringLiteral("ClenskeCislo"));
            for (const char* column : {"VariabilniSymbol", "SIPO", "RCICO"}) {
                r.VarSymbol = SestavyCteni::Text(n, QString::fromLatin1(column));
                if (!r.VarSymbol.isEmpty())
                    break;
            }
        } else {
            r.Najemce = QStringLiteral("objekt není obsazen");
        }

        const QList<ZkracenyVypisRadek> dum = domy.value(u.value(QStringLiteral("DumID")).toInt());
        if (!dum.isEmpty()) {
            const ZkracenyVypisRadek& d = dum.first();
            r.AdresaObjektu = SestavyCteni::Text(&d, QStringLiteral("Obec")) + QStringLiteral(", ") + SestavyCteni::Text(&d, QStringLiteral("Ulice"))
                + u' ' + SestavyCteni::Text(&d, QStringLiteral("CisloPopisne"));
            const QString orientacni = SestavyCteni::Text(&d, QStringLiteral("CisloOrientacni"));
            if (!orientacni.isEmpty())
                r.AdresaObjektu += u'/' + orientacni;
        }
        if (const ZkracenyVypisRadek* o = ZkracenyVypisPrvni(osoby, jednotka))
            r.PocetOsob = ZkracenyVypisCislo(*o, QStringLiteral("PocetObyvatel"));

        const int zdroj = u.value(QStringLiteral("PasportSource")).toInt();
        const bool byt = r.TypProstoru == kZkracenyVypisByt;
        const QList<ZkracenyVypisRadek> detail = (byt ? byty : prostory).value(zdroj);
        if (!detail.isEmpty()) {
            const ZkracenyVypisRadek& b = detail.first();
            r.CisloBytu = SestavyCteni::Text(&b, QStringLiteral("Cislo"));
            r.CelkovaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Celkova_plocha"));
            r.OtapenaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Zapocitatelna_teplo"));
            r.PodlahovaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Podlahova_plocha"));
            if (byt) {
                const QString cisloBytu = SestavyCteni::Text(&b, QStringLiteral("CisloBytu"));
                if (!cisloBytu.isEmpty())
                    r.CisloBytu = cisloBytu;
                r.TypBytu = SestavyCteni::Text(&b, QStringLiteral("Kod"));
                r.VelikostBytu = SestavyCteni::Text(&b, QStringLiteral("VelikostBytu"));
                r.ObytnaPlocha = ZkracenyVypisCislo(b, QStringLiteral("Zapocitatelna_tuv"));
                const QString vs = SestavyCteni::Text(&b, QStringLiteral("VariabilniSymbol"));
                if (!vs.isEmpty())
                    r.VarSymbol = vs;
            }
            const QList<ZkracenyVypisRadek> patro = patra.value(b.value(QStringLiteral("LevelID")).toInt());
            if (!patro.isEmpty())
                r.Podlazi = patro.first().value(QStringLiteral("Level")).toInt();
        }

        if (const ZkracenyVypisRadek* p = ZkracenyVypisPrvni(predpisy, jednotka)) {
            r.PredpisID = p->value(id).toInt();
            const QString vs = p->value(QStringLiteral("VS")).toString();
            if (!vs.isEmpty())
                r.VarSymbol = vs;
        }
        rows.append(r);
        if (Krok)
            Krok();
    }
    return rows;
}

void cSestavyZkracenyVypis::Zapis(const QList<cSestavyMesicniPredpisUhrad>& Radky) const
{
    // The report file opened first: a transaction begun before it would not cover it, and every
    // row would wait for the disk.
    const auto db = m_SestavyDB.Database() || m_SestavyDB.OpenDatabase() ? m_SestavyDB.Database() : nullptr;
    const bool transakce = db && m_SestavyDB.BeginTrans();
    bool ok = m_SestavyDB.Execute(QStringLiteral("DELETE * FROM MesicniPredpisUhrad;"));
    // One prepared statement bound row by row.
    const QString insert = cSestavyMesicniPredpisUhrad::SQLInsertParametry();
    for (int i = 0; ok && i < Radky.size(); ++i)
        ok = db->execute(insert, Radky.at(i).Hodnoty(), jet::Dialect::Dao);
    if (!ok) {
        const QString reason = db ? db->lastError().description : QString();
        if (transakce)
            m_SestavyDB.RollBack();
        kvrlog::CurrentError::raise(3163, QStringLiteral("Tabulku MesicniPredpisUhrad nelze naplnit.")
                                              + (reason.isEmpty() ? QString() : u' ' + reason));
    }
    if (transakce && !m_SestavyDB.CommitTrans())
        kvrlog::CurrentError::raise(3163, QStringLiteral("Tabulku MesicniPredpisUhrad nelze naplnit."));
}
