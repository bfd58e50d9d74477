#pragma once
// The rows of the abbreviated rent statement (report `MesicniPredpisUhrad`): for each chosen unit the rent
// prescription stored for a month, with its payer and address, the building, the unit's numbers
// and areas, the residents and the rent record valid at the month's end. A unit without a stored
// prescription keeps a row of its tenant, which the letter says has none. Every table is read
// once and sorted out by unit; the report table is emptied and filled in one transaction.
#include "KVR/reports/cSestavyMesicniPredpisUhrad.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/core/cNeobsazeneMesice.h"

#include "platform/core/reports/ReportParameters.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class cConnection;
class cDAODBServices;

class cSestavyZkracenyVypis {
public:
    struct Volba {
        int Pasport = 0;
        int Predpis = 0;   // the month's rent prescription; 0 when none is stored
        QDate PlatiOd;     // the start of the rent record valid at the month's end; invalid without one
        bool operator==(const Volba&) const = default;
    };
    using Vyber = QList<Volba>;

    cSestavyZkracenyVypis(cDAODBServices& DataDB, cDAODBServices& SestavyDB);

    // The last day of the month.
    static QDate KonecMesice(int Rok, int Mesic);
    // The last day of a month "YYYYMM".
    static QDate KonecObdobi(const QString& Obdobi);
    // The months ("YYYYMM") with stored rent prescriptions, newest first.
    static QStringList Obdobi(cDAODBServices& DataDB);
    // The units in the order given: each rent prescription of the month (a unit can have two
    // payers in it), or, without one, the unit alone when a rent record is valid at the month's
    // end; a unit with neither is left out. The prescription of a month the unit stood empty
    // (without a payer) is left out too, and Neobsazene gets it with the unit's name.
    Vyber VyberJednotky(const QList<int>& Jednotky, const QString& Obdobi,
                        QList<cNeobsazeneMesice::Predpis>* Neobsazene = nullptr) const;
    // The payers the chosen rows ask to pay (a prescription with an amount still due) who have
    // payments without a unit, which the statement cannot count; and those prescriptions.
    struct Neprirazeni {
        QList<cNeprirazenePlatby::Platce> Platci;
        QSet<int> Predpisy;
    };
    Neprirazeni NeprirazenePlatby(const Vyber& Jednotky, const QString& Obdobi,
                                  const std::shared_ptr<cConnection>& Connection) const;
    // The question before the statement: who they are, and whether to leave them out.
    static QString Otazka(const QList<cNeprirazenePlatby::Platce>& Platci);
    // The rows without those prescriptions.
    static Vyber Bez(const Vyber& Jednotky, const QSet<int>& Predpisy);
    // The chosen prescriptions whose letter could name no account to pay to (the code book holds
    // none, or the one the unit's prescriptions name is gone), and their units' captions: such a
    // letter is not written.
    struct BezUctu {
        QSet<int> Predpisy;
        QStringList Jednotky;
    };
    BezUctu BezUctuKPlatbe(const Vyber& Jednotky) const;
    // What the clerk is told of them.
    static QString BezUctuText(const QStringList& Jednotky);
    // A row per chosen unit and prescription; `Krok` after each.
    QList<cSestavyMesicniPredpisUhrad> Radky(const Vyber& Jednotky, const QString& Obdobi, const QString& Pronajimatel,
                                             const std::function<void()>& Krok = {}) const;
    // What report `MesicniPredpisUhrad` is opened with: the month, which a unit without its prescription names.
    static reports::ReportParameters Parametry(const QString& Obdobi);
    // Replaces the rows of MesicniPredpisUhrad in one transaction; an error undoes it and raises.
    void Zapis(const QList<cSestavyMesicniPredpisUhrad>& Radky) const;

private:
    // The prescription rows (ID, Pasport, Celkem) of empty months with their units' names.
    QList<cNeobsazeneMesice::Predpis> PrazdneMesice(const QList<QVariantMap>& Predpisy, const QString& Obdobi) const;

    cDAODBServices& m_DataDB;
    cDAODBServices& m_SestavyDB;
};
