#pragma once
// Brings a data file up to the current schema when it is opened (historic steps, steps 16 to
// 19, then the per-year settings rows, the settings that the program reads and the payments
// without a row key), and gives the system database what it lacks. The caller stores the
// revision it reads back.
#include <QtGlobal>
#include <functional>
#include <memory>

class QString;
class cDAODBServices;
class cUpgradeSchema;
namespace jet {
class Recordset;
}

class cAgendaVerze {
public:
    static constexpr int CurrentRevision = 20;

    cAgendaVerze();
    ~cAgendaVerze();
    cAgendaVerze(const cAgendaVerze&) = delete;
    cAgendaVerze& operator=(const cAgendaVerze&) = delete;

    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DAODataDB; }
    void setDAODataDB(const std::shared_ptr<cDAODBServices>& value) { m_DAODataDB = value; }
    qint32 Revize() const { return m_Revize; }
    void setRevize(qint32 value) { m_Revize = value; }
    qint32 YearBegin() const { return m_YearBegin; }
    void setYearBegin(qint32 value) { m_YearBegin = value; }
    void setMAX_YEAR(qint16 value) { m_MaxYear = value; }

    // Runs every step the revision lacks, in order, stopping at the first that fails so that
    // the next opening tries it again; then the steps of every opening.
    void ProverVerziDatabaze();
    // Gives SIPOKody its RowGUID. False when the table is missing (the only failure it passes on).
    bool ProverVerziSystemoveDatabaze();

    // The historic steps below revision 15: takes the revision, returns the one reached.
    using HistoricSteps = std::function<int(const std::shared_ptr<cDAODBServices>&, int)>;
    void setHistoricSteps(HistoricSteps steps) { m_HistoricSteps = std::move(steps); }

    // The steps stop after this revision: a new file is given the schema of an older revision
    // to take the rows of a file of that revision.
    void setLastRevision(qint32 value) { m_LastRevision = value; }

private:
    bool runStep(int revision);
    void Revize_Obdobi();
    void Revize_Nastaveni();
    void KontrolujUhrady();
    void ZapisParametry(const QString& Procedura, const std::function<void(jet::Recordset&)>& Zapis);

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    qint32 m_Revize = 0;
    qint32 m_YearBegin = 2000;
    qint16 m_MaxYear = 0;
    qint32 m_LastRevision = CurrentRevision;
    HistoricSteps m_HistoricSteps;
};
