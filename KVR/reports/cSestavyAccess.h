#pragma once
// The agenda's report service: attaches the data file's tables to the report file, keeps the
// view and the parameters of the next report and dispatches a report number to the launcher
// that names the report and completes its parameters with the administrator items.
#include "KVR/reports/SestavyCisla.h"
#include "platform/core/reports/ReportParameters.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class ReportAgenda;
class cDAODBServices;

class cSestavyAccess {
public:
    // Fills a report table on the report file before its report opens (see SestavyTabulky),
    // given the caller's text; may add items for the report. False stops the report.
    using TableFiller = std::function<bool(cDAODBServices& sestavyDB, const QString& parameters,
                                           reports::ReportParameters& items)>;

    cSestavyAccess();
    ~cSestavyAccess();
    cSestavyAccess(const cSestavyAccess&) = delete;
    cSestavyAccess& operator=(const cSestavyAccess&) = delete;

    void setAgenda(std::shared_ptr<ReportAgenda> agenda) { m_Agenda = std::move(agenda); }
    std::shared_ptr<ReportAgenda> Agenda() const { return m_Agenda; }
    // The services object on the report file, made (with the file) on first use.
    cDAODBServices& SestavyDB();
    int ReportStyle() const { return m_ReportStyle; }
    void setReportStyle(int value) { m_ReportStyle = value; }
    // The caller's part as an item string ("Name=Value;...", or the bare filter of report 13).
    void setParameters(const QString& value);
    // The caller's part as typed items: values with ";" or "=" stay whole.
    void setParameters(const reports::ReportParameters& value);
    // The window of a report table registers how it fills the table (reports 3, 4, 5, 23).
    void setTableFiller(int Sestava, TableFiller filler);

    // Attaches the 34 tables of the agenda's data file; tables that fail are skipped.
    void JoinTables();
    // Opens the report of the number; 2 and numbers outside 1..62 open nothing. The caller's
    // part is used by this one request.
    void ShowReport(int Sestava);
    // The same with the view and typed items of this request.
    void ShowReport(int Sestava, int ReportStyle, const reports::ReportParameters& Parameters);

    // The administrator items of a set, from the data file's settings; raises error 91 when
    // the data file lacks a setting.
    reports::ReportParameters AdministratorItems(SestavyCisla::ItemSet set) const;
    // The report a number opens with the caller's part given ("" when it opens none).
    static QString ReportName(const SestavyCisla::Entry& entry, const reports::ReportParameters& caller);

private:
    void Launch(const SestavyCisla::Entry& entry);
    reports::ReportParameters CallerItems() const;

    std::shared_ptr<ReportAgenda> m_Agenda;
    std::unique_ptr<cDAODBServices> m_SestavyDB;
    int m_ReportStyle = 0;
    QString m_Parameters;
    std::optional<reports::ReportParameters> m_ParameterItems;
    std::map<int, TableFiller> m_Fillers;
};
