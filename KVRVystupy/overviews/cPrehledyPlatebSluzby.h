#pragma once
// The payments overview by runs of one tenant: for every unit below a node of the passport tree
// and a range of days, what was prescribed for the range's months and paid within its days, a
// row for each run of successive prescriptions of the same tenant (prescriptions without a
// tenant make a run of their own). Rows are reported as they are completed; there is no totals
// event. It only reads.
#include "KVRVystupy/overviews/cPrehledKolekce.h"
#include "KVRVystupy/overviews/cPrehledyPlatebItem.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <memory>

class cConnection;
class cNajemnici;
class cPasportItems;

class cPrehledyPlatebSluzby : public cPrehledKolekce<cPrehledyPlatebItem> {
public:
    cPrehledyPlatebSluzby();
    ~cPrehledyPlatebSluzby();

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // The agenda's tenant lookup; the build registers with it while it runs.
    void setNajemnici(cNajemnici* value) { m_Najemnici = value; }
    // Drops the tree, the connection and the rows (Cleared is raised).
    void CloseObject();

    // The months of the last build, "YYYYMM".
    QString ObdobiOd() const { return m_ObdobiOd; }
    QString ObdobiDo() const { return m_ObdobiDo; }
    // The days of the last build, both included.
    QDate DatumOd() const { return m_Od; }
    QDate DatumDo() const { return m_Do; }

    // Builds anew for the node under Key ("ID" and the passport ID). The tree is read at the
    // first build and kept. Errors are reported; the rows made before one stay.
    void VytvodDataPrehledu(const QString& Key, const QDate& Od, const QDate& Do);

    struct Predpis {
        int ID = 0;
        int Pasport = 0;
        int Najemnik = 0;
        QString Obdobi;
        vb::Currency Celkem;
    };

private:
    // A payment of the days and months, or the part of it its links leave.
    struct Platba {
        int ID = 0;
        int PredpisID = 0;
        int Pasport = 0;
        int Najemnik = 0;
        QString Obdobi;
        vb::Currency Castka;
    };

    void NactiData();
    QString PlatbyPodminka() const;
    QList<Platba> NactiPlatby() const;
    QHash<int, QList<QPair<int, vb::Currency>>> NactiVazby() const;
    void RozdelPlatby(const QList<Platba>& Platby);
    void Pripis(const Platba& P, const QList<const Predpis*>& Kandidati, bool ZJednotky);
    void NactiPotomkyPasport(const QString& Key);
    bool NactiPlatbyPasportu(const QString& Key);
    QString Jmeno(int Najemnik) const;

    std::shared_ptr<cConnection> m_Connection;
    cNajemnici* m_Najemnici = nullptr;
    std::unique_ptr<cPasportItems> m_Pasporty;
    QDate m_Od;
    QDate m_Do;
    QString m_ObdobiOd;
    QString m_ObdobiDo;
    // Read once a build: the prescriptions of the months per unit, and what the payments of the
    // days and months paid of each (every payment handed out once); the prescriptions that have
    // a payment tied to them, and the units' months that took an untied payment of the unit.
    QHash<int, QList<Predpis>> m_Predpisy;
    QHash<int, vb::Currency> m_Uhrazeno;
    QSet<int> m_Vazane;
    QSet<QString> m_ZJednotky;
};
