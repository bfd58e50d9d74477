#pragma once
// The debtors overview: for every chosen unit (all of the passport tree, or only the ticked ones)
// what each of its tenants was prescribed up to a reference month and paid up to a reference date,
// kept where the arrears pass the filter. The rows come in the order of the units handed in (the
// tree's) and, within a unit, by tenant; a row has its number whether it is kept or not.
#include "KVRVystupy/overviews/cPrehledKolekce.h"
#include "KVRVystupy/overviews/cPrehledyNeplaticiItem.h"
#include "KVRZaklad/passports/cVybranaJednotka.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"

#include <QDate>
#include <QList>
#include <memory>

class cConnection;

enum enmNeplaticiPodminky { kvrNeplaticiPodminky_VsechnyObjekty = 1, kvrNeplaticiPodminky_PouzeOznacene = 2 };
enum enmNeplaticiObdobi { kvrNeplaticiObdobi_DnesniDen = 1, kvrNeplaticiObdobi_DleHistorie = 2 };
enum enmNeplaticiNedoplatky { kvrNeplaticiNedoplatky_Vsechny = 1, kvrNeplaticiNedoplatky_DleHranice = 2 };

class cPrehledyNeplatici : public cPrehledKolekce<cPrehledyNeplaticiItem> {
public:
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // The units to go through, in the tree's order; with PouzeOznacene only the ticked ones.
    const QList<cVybranaJednotka>& Jednotky() const { return m_Jednotky; }
    void setJednotky(QList<cVybranaJednotka> value) { m_Jednotky = std::move(value); }

    int PodminkyVyberu() const { return m_PodminkyVyberu; }
    void setPodminkyVyberu(int value) { m_PodminkyVyberu = value; }
    int ObdobiPrehledu() const { return m_ObdobiPrehledu; }
    void setObdobiPrehledu(int value) { m_ObdobiPrehledu = value; }
    // The reference date; a build "as of today" sets it to today.
    QDate ObdobiDatum() const { return m_ObdobiDatum; }
    void setObdobiDatum(const QDate& value) { m_ObdobiDatum = value; }
    int Nedoplatky() const { return m_Nedoplatky; }
    void setNedoplatky(int value) { m_Nedoplatky = value; }
    vb::Currency NedoplatkyHranice() const { return m_NedoplatkyHranice; }
    void setNedoplatkyHranice(vb::Currency value) { m_NedoplatkyHranice = value; }

    // The agenda's day of payment (its PredpisySplatnost), for prescriptions stored without a due date.
    int SplatnostDen() const { return m_SplatnostDen; }
    void setSplatnostDen(int value) { m_SplatnostDen = value; }

    void VytvodDataPrehledu();
    // The debtors of the last build who have payments without a unit up to the reference date:
    // those payments are not in the figures, which stay unit by unit.
    const QList<cNeprirazenePlatby::Platce>& NeprirazenePlatby() const { return m_Neprirazene; }

    // The units of the last build that stood empty: their prescriptions have no payer and owe
    // nobody's money, so they are kept apart from the debtors (unpaid ones only).
    const QList<std::shared_ptr<cPrehledyNeplaticiItem>>& Neobsazene() const { return m_Neobsazene; }
    // Neobsazene in the clerk's words, under the debtors; empty when there is none.
    QString NeobsazeneText() const;
    // What the overview leaves out, under its table in the window and on the print: the
    // debtors' payments without a unit, then the empty units; empty for none.
    QString Upozorneni() const;

    // 0 at the end of every build.
    EntityEvent<short> MousePointer;

private:
    void SectiJednotky();
    void PridejRadek(const std::shared_ptr<cPrehledyNeplaticiItem>& Radek, const QString& PasportKey);
    bool Prijmout(const cPrehledyNeplaticiItem& Row) const;
    void NajdiNeprirazene();
    // The latest month whose undated prescriptions are due by the reference date.
    QString ObdobiSplatne() const;

    std::shared_ptr<cConnection> m_Connection;
    QList<cVybranaJednotka> m_Jednotky;
    int m_PodminkyVyberu = 0;
    int m_ObdobiPrehledu = 0;
    QDate m_ObdobiDatum;
    int m_Nedoplatky = 0;
    vb::Currency m_NedoplatkyHranice;
    int m_SplatnostDen = 0;
    QString m_Obdobi;   // the reference month of the build, "YYYYMM"
    QList<cNeprirazenePlatby::Platce> m_Neprirazene;
    QList<std::shared_ptr<cPrehledyNeplaticiItem>> m_Neobsazene;
};
