/*
 * Turns a request for a report into finished pages and hands them to the current ReportOutput.
 * Show looks up the table entry, Launch runs the table filler, gathers the items and picks the
 * design, and Run loads and builds it. The agenda must be set before a report that takes
 * administrator items, or error 91 is raised. Fillers and row callbacks stay registered per report
 * between requests, while the items are put together anew for each one. The services object on the
 * report file is shared by the fillers and JoinTables, which drops it at its end.
 */
#include "KVR/reports/ReportService.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportAgenda.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/SestavySchema.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportEngine.h"
#include "platform/core/reports/ReportLibrary.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <utility>

using reports::ReportParameters;

namespace {

// Pairs the name under which a design reads an item with the name of the setting that supplies it;
// Nazev, for one, comes from NazevKVR.
struct AdminItem {
    const char* item;
    const char* setting;
};
const AdminItem kSetA[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"}, {"Mesto", "Mesto"}, {"ICO", "ICO"}};
const AdminItem kSetB[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"}, {"Mesto", "Mesto"},
                           {"ICO", "ICO"},        {"PSC", "PSC"},     {"Telefon", "Telefon"}};
// Unlike set B this one has no PSC, so a design that prints the postcode can't use it.
const AdminItem kSetC[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"},     {"Mesto", "Mesto"},
                           {"ICO", "ICO"},        {"DIC", "DIC"},         {"Telefon", "Telefon"},
                           {"OchRejstrik", "ObchRejstrik"}};

// The error numbers the clerk is told for a design that does not exist and for one that fails.
constexpr int kNoSuchReport = 2103;
constexpr int kReportFailed = 2501;

void cannotShow(int number, const QString& description)
{
    prompt::msgBox(QStringLiteral("Sestavu nelze zobrazit !!\nChyba č.: %1\n%2").arg(number).arg(description),
                   prompt::Buttons::Ok, prompt::Icon::None, QStringLiteral("Kaveron"));
}

} // namespace

ReportService::ReportService() = default;

// Defined here because the header only declares cDAODBServices, and unique_ptr needs the complete
// type to delete it.
ReportService::~ReportService() = default;

QString ReportService::SestavyPath()
{
    return home::programFile(QStringLiteral("Sestavy.mdb"));
}

// The reference holds until JoinTables resets the object, so callers ask for it again instead of
// keeping it.
cDAODBServices& ReportService::SestavyDB()
{
    if (!m_SestavyDB) {
        SestavySchema::Ensure(SestavyPath());
        m_SestavyDB = std::make_unique<cDAODBServices>();
        m_SestavyDB->Init(SestavyPath());
    }
    return *m_SestavyDB;
}

void ReportService::setTableFiller(Sestava sestava, TableFiller filler)
{
    m_Fillers[sestava] = std::move(filler);
}

void ReportService::setRowsItems(Sestava sestava, RowsItems items)
{
    m_RowsItems[sestava] = std::move(items);
}

void ReportService::JoinTables()
{
    const QString data = m_Agenda ? m_Agenda->DataDBName() : QString();
    cDAODBServices& db = SestavyDB();
    for (const QString& table : SestavySchema::AttachedTables())
        db.JoinTable(table, data);
    // The services object is closed and dropped once the tables are attached; the next SestavyDB()
    // call makes a new one. The local reference db is dead after the reset.
    db.CloseDatabase();
    m_SestavyDB.reset();
}

// Works without an agenda only for the set None, which reads no setting. A Null setting stays
// Null, and other values are passed on as text.
ReportParameters ReportService::AdministratorItems(SestavyCisla::ItemSet set) const
{
    ReportParameters items;
    const auto add = [&](const auto& list) {
        for (const AdminItem& a : list) {
            QVariant value;
            if (!m_Agenda || !m_Agenda->DataProperty(QString::fromLatin1(a.setting), &value))
                kvrlog::CurrentError::raise(91);
            items.set(QString::fromLatin1(a.item), value.isNull() ? QVariant() : QVariant(value.toString()));
        }
    };
    switch (set) {
    case SestavyCisla::ItemSet::A: add(kSetA); break;
    case SestavyCisla::ItemSet::B: add(kSetB); break;
    case SestavyCisla::ItemSet::C: add(kSetC); break;
    case SestavyCisla::ItemSet::None: break;
    }
    return items;
}

// Only an entry with a wide design looks at the caller's Sluzby count. The limit itself still fits
// the normal design: with a limit of 13, a count of 13 opens name and 14 opens wideName. Without
// the item the count is 0, and text that is no whole number raises error 13.
QString ReportService::ReportName(const SestavyCisla::Entry& entry, const ReportParameters& caller)
{
    if (entry.wideName.isEmpty())
        return entry.name;
    const QString text = caller.value(QStringLiteral("Sluzby"), 0).toString().trimmed();
    bool ok = false;
    const qlonglong count = text.toLongLong(&ok);
    if (!ok)
        kvrlog::CurrentError::raise(13);
    return count <= entry.limit ? entry.name : entry.wideName;
}

// The entry's part decides what joins the administrator items: the caller's Filter alone, nothing
// at all, or the caller's and the filler's items. In the first two cases the items in filled are
// left out.
ReportParameters ReportService::Items(const SestavyCisla::Entry& entry, const ReportParameters& caller,
                                      const ReportParameters& filled) const
{
    using Part = SestavyCisla::CallerPart;
    ReportParameters parameters = AdministratorItems(entry.set);
    switch (entry.part) {
    case Part::FilterItem:
        parameters.set(QStringLiteral("Filter"), caller.value(QStringLiteral("Filter")));
        return parameters;
    case Part::Ignored:
        return parameters;
    default:
        break;
    }
    // The meters and unit users reports take their title and items from their table and
    // window, not from the caller's items.
    ReportParameters items;
    if (entry.sestava != Sestava::MeridlaVDomePrehled && entry.sestava != Sestava::PrehledyUzivatelu)
        items = caller;
    items.append(parameters);
    items.append(filled);
    return items;
}

void ReportService::Launch(const SestavyCisla::Entry& entry, Zobrazeni zobrazeni, const ReportParameters& given)
{
    modUtils::Log().Frame(QStringLiteral("ReportService.") + entry.procedure, [&]() {
        using Part = SestavyCisla::CallerPart;
        // Such a report skips the filler, the administrator items and the row callback, so
        // registering one for it has no effect.
        if (entry.part == Part::NoParameters) {
            Run(entry.name, ReportParameters(), zobrazeni);
            return;
        }
        ReportParameters filled;
        // A report of a window's table needs its filler; another may have one for a table it reads.
        const auto filler = m_Fillers.find(entry.sestava);
        if (filler == m_Fillers.end() && entry.part == Part::Filler)
            kvrlog::CurrentError::raise(5, QStringLiteral("Přehled pro sestavu %1 není otevřen.").arg(entry.name));
        // The filler runs before Run opens the report file, so that the design's query finds the
        // table already filled.
        if (filler != m_Fillers.end() && !filler->second(SestavyDB(), filled))
            return;
        ReportParameters caller = given;
        // A design owns its query: SQL handed in by a window is not run.
        caller.remove(QStringLiteral("RecordSource"));
        const ReportParameters parameters = Items(entry, caller, filled);
        const auto fromRows = m_RowsItems.find(entry.sestava);
        if (const QString name = ReportName(entry, caller); !name.isEmpty())
            Run(name, parameters, zobrazeni, fromRows == m_RowsItems.end() ? RowsItems() : fromRows->second);
    });
}

// The hourglass lasts for the whole request, with the building of the pages; a preview pauses it
// while it is open.
void ReportService::Show(Sestava sestava, Zobrazeni zobrazeni, const ReportParameters& Parameters)
{
    const cBusyCursor busy;
    if (const SestavyCisla::Entry* entry = SestavyCisla::Find(sestava))
        Launch(*entry, zobrazeni, Parameters);
}

// The name must not be empty: the loop would be skipped and an empty document shown. The database
// is opened once and serves each form tried.
void ReportService::Run(const QString& ReportName, const ReportParameters& parameters, Zobrazeni zobrazeni,
                        const RowsItems& fromRows)
{
    if (!SestavySchema::Ensure(SestavyPath())) {
        prompt::msgBox(QStringLiteral("Nelze inicializovat systém sestav !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Automation"));
        return;
    }
    reports::ReportDefinition definition;
    reports::ReportDocument document;
    QString error;
    std::shared_ptr<jet::Database> db;
    // A table too wide for its page goes to the design's wider form, measured again there.
    QString name = ReportName;
    for (int form = 0; form < 3 && !name.isEmpty(); ++form) {
        if (!reports::ReportLibrary::load(name, &definition, &error)) {
            cannotShow(kNoSuchReport, error);
            return;
        }
        jet::Error openError;
        if (!db && !(db = jet::Database::open(SestavyPath(), &openError))) {
            cannotShow(openError.number, openError.description);
            return;
        }
        if (!reports::ReportEngine::build(definition, parameters, *db, &document, &error, fromRows)) {
            cannotShow(kReportFailed, error);
            return;
        }
        // A squeezed table moves on to the design's wider form. The loop ends when the table fits,
        // when no wider form is named or when a design names itself. After three designs the last
        // one is shown even if it is still squeezed.
        name = document.Squeezed && definition.Wider != name ? definition.Wider : QString();
    }
    ReportOutput::current().show(document, zobrazeni);
}
