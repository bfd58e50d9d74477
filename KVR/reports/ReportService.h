#pragma once
// The agenda's reports: attaches the data file's tables to the report file and opens a report
// with the view and the items of its request, completed with the administrator items of its
// table entry. Each request carries its own items; nothing is left for the next one.
#include "KVR/reports/SestavyCisla.h"
#include "KVR/reports/Zobrazeni.h"
#include "platform/core/reports/ReportParameters.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class ReportAgenda;
class cDAODBServices;
namespace reports {
class ReportRows;
}

class ReportService {
public:
    // Fills a report table on the report file before its report opens (see SestavyTabulky);
    // may add items for the report. False stops the report.
    using TableFiller = std::function<bool(cDAODBServices& sestavyDB, reports::ReportParameters& items)>;
    // Adds items for the report from the rows it is to print (see ReportEngine::RowsItems).
    using RowsItems = std::function<void(const reports::ReportRows& rows, reports::ReportParameters& items)>;

    ReportService();
    ~ReportService();
    ReportService(const ReportService&) = delete;
    ReportService& operator=(const ReportService&) = delete;

    // The report file: the program folder, then "/Sestavy.mdb".
    static QString SestavyPath();

    void setAgenda(std::shared_ptr<ReportAgenda> agenda) { m_Agenda = std::move(agenda); }
    std::shared_ptr<ReportAgenda> Agenda() const { return m_Agenda; }
    // The services object on the report file, made (with the file) on first use.
    cDAODBServices& SestavyDB();
    // The window of a report table registers how it fills the table; a report that reads a
    // table besides its query's may have one too, run before it whoever prints it.
    void setTableFiller(Sestava sestava, TableFiller filler);
    // A report whose print names what its figures leave out gets the items of that notice from
    // the rows it prints.
    void setRowsItems(Sestava sestava, RowsItems items);

    // Attaches the tables of the agenda's data file; tables that fail are skipped.
    void JoinTables();
    // Opens the report; a value outside the table opens nothing.
    void Show(Sestava sestava, Zobrazeni zobrazeni, const reports::ReportParameters& Parameters);

    // The administrator items of a set, from the data file's settings; raises error 91 when
    // the data file lacks a setting.
    reports::ReportParameters AdministratorItems(SestavyCisla::ItemSet set) const;
    // The design a report opens with the caller's items given ("" when it opens none).
    static QString ReportName(const SestavyCisla::Entry& entry, const reports::ReportParameters& caller);

private:
    // The administrator items with what the caller and the window's table give, as the
    // report's table entry takes them.
    reports::ReportParameters Items(const SestavyCisla::Entry& entry, const reports::ReportParameters& caller,
                                    const reports::ReportParameters& filled) const;
    void Launch(const SestavyCisla::Entry& entry, Zobrazeni zobrazeni, const reports::ReportParameters& caller);
    // Builds the design's pages (going to its wider form when the table is too wide) and hands
    // them to the output. Every failure is told.
    static void Run(const QString& name, const reports::ReportParameters& parameters, Zobrazeni zobrazeni,
                    const RowsItems& fromRows = {});

    std::shared_ptr<ReportAgenda> m_Agenda;
    std::unique_ptr<cDAODBServices> m_SestavyDB;
    std::map<Sestava, TableFiller> m_Fillers;
    std::map<Sestava, RowsItems> m_RowsItems;
};
