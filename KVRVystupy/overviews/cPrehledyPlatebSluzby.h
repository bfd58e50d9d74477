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

    // Builds anew for the node under Key ("ID" and the passport ID). The tree is read at the
    // first build and kept. Errors are reported; the rows made before one stay.
    void VytvodDataPrehledu(const QString& Key, const QDate& Od, const QDate& Do);

    struct Predpis {
        int ID = 0;
        int Najemnik = 0;
        QString Obdobi;
        vb::Currency Celkem;
    };

private:
    struct Soucet {
        int Pocet = 0;
        vb::Currency Castka;
    };

    void NactiData();
    void NactiPotomkyPasport(const QString& Key);
    bool NactiPlatbyPasportu(const QString& Key);
    vb::Currency Uhrazeno(const Predpis& P, int Pasport, int Najemnik) const;
    QString Jmeno(int Najemnik) const;

    std::shared_ptr<cConnection> m_Connection;
    cNajemnici* m_Najemnici = nullptr;
    std::unique_ptr<cPasportItems> m_Pasporty;
    QDate m_Od;
    QDate m_Do;
    QString m_ObdobiOd;
    QString m_ObdobiDo;
    // Read once a build: the prescriptions of the months per unit, the payments of the days and
    // months summed by prescription, by unit and month, and by tenant and month.
    QHash<int, QList<Predpis>> m_Predpisy;
    QHash<int, Soucet> m_PoPredpisu;
    QHash<QString, Soucet> m_PoPasportu;
    QHash<QString, Soucet> m_PoNajemci;
};
