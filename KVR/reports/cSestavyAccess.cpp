/*
 * Turns a report number into an opened report. ShowReport looks the number up in SestavyCisla and
 * Launch does the rest: it runs the table's filler where the entry asks for one, joins the
 * caller's items with the administrator items, picks the report name and calls RunAccessReport.
 * The caller's part is held in members between setParameters and ShowReport, which clears it
 * afterwards. The services object on the report file is made on demand and dropped again by
 * JoinTables.
 */
#include "cSestavyAccess.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/reports/ReportAgenda.h"
#include "KVR/reports/SestavySchema.h"
#include "KVR/reports/modAccessAutomation.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/log/CurrentError.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <utility>

using reports::ReportParameters;

namespace {

// Pairs the item name a report receives with the agenda setting it is read from: the item Nazev
// takes the value of NazevKVR.
struct AdminItem {
    const char* item;
    const char* setting;
};
const AdminItem kSetA[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"}, {"Mesto", "Mesto"}, {"ICO", "ICO"}};
const AdminItem kSetB[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"}, {"Mesto", "Mesto"},
                           {"ICO", "ICO"},        {"PSC", "PSC"},     {"Telefon", "Telefon"}};
const AdminItem kSetC[] = {{"Nazev", "NazevKVR"}, {"Ulice", "Ulice"},     {"Mesto", "Mesto"},
                           {"ICO", "ICO"},        {"DIC", "DIC"},         {"Telefon", "Telefon"},
                           {"OchRejstrik", "ObchRejstrik"}};

} // namespace

cSestavyAccess::cSestavyAccess()
{
    modAccessAutomation::setSestavyPath(QString());   // the program folder's report file
}

// Defined here because the unique_ptr member needs the complete cDAODBServices type to delete it;
// the header only declares that class.
cSestavyAccess::~cSestavyAccess() = default;

cDAODBServices& cSestavyAccess::SestavyDB()
{
    if (!m_SestavyDB) {
        // Ensure comes before Init so that a missing file or table is made before the services
        // object is set on that path.
        SestavySchema::Ensure(modAccessAutomation::SestavyPath());
        m_SestavyDB = std::make_unique<cDAODBServices>();
        m_SestavyDB->Init(modAccessAutomation::SestavyPath());
    }
    return *m_SestavyDB;
}

void cSestavyAccess::setParameters(const QString& value)
{
    m_Parameters = value;
    // CallerItems prefers typed items, so those of an earlier call must go or they would hide this
    // text.
    m_ParameterItems.reset();
}

void cSestavyAccess::setParameters(const ReportParameters& value)
{
    // Both forms are kept: fillers receive the text, while CallerItems reads the typed items.
    m_Parameters = value.toItemString();
    m_ParameterItems = value;
}

void cSestavyAccess::setTableFiller(int Sestava, TableFiller filler)
{
    // A second filler for the same number replaces the first. It runs later, in Launch, so
    // whatever it captures must still be alive then.
    m_Fillers[Sestava] = std::move(filler);
}

void cSestavyAccess::JoinTables()
{
    const QString data = m_Agenda ? m_Agenda->DataDBName() : QString();
    cDAODBServices& db = SestavyDB();
    for (const QString& table : SestavySchema::AttachedTables())
        db.JoinTable(table, data);
    db.CloseDatabase();
    // The next SestavyDB() call makes a new object. A reference obtained before JoinTables must
    // not be used after it.
    m_SestavyDB.reset();
}

ReportParameters cSestavyAccess::AdministratorItems(SestavyCisla::ItemSet set) const
{
    ReportParameters items;
    // Generic because the three sets are arrays of different lengths, hence different types.
    const auto add = [&](const auto& list) {
        for (const AdminItem& a : list) {
            QVariant value;
            // A missing agenda raises the same error as a missing setting. The set None reads
            // nothing and so needs no agenda.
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

QString cSestavyAccess::ReportName(const SestavyCisla::Entry& entry, const ReportParameters& caller)
{
    if (entry.wideName.isEmpty())
        return entry.name;
    const QString text = caller.value(QStringLiteral("Sluzby"), 0).toString().trimmed();
    bool ok = false;
    const qlonglong count = text.toLongLong(&ok);
    if (!ok)
        kvrlog::CurrentError::raise(13);
    // The limit itself still fits the normal report: with a limit of 5, a count of 5 opens name
    // and 6 opens wideName. Text that is not a whole number has already raised error 13.
    return count <= entry.limit ? entry.name : entry.wideName;
}

ReportParameters cSestavyAccess::CallerItems() const
{
    ReportParameters items = m_ParameterItems ? *m_ParameterItems : ReportParameters::fromItemString(m_Parameters);
    // A design owns its query: SQL handed in by a window is not run.
    items.remove(QStringLiteral("RecordSource"));
    return items;
}

void cSestavyAccess::Launch(const SestavyCisla::Entry& entry)
{
    modUtils::Log().Frame(QStringLiteral("cSestavyAccess.") + entry.procedure, [&]() {
        using Part = SestavyCisla::CallerPart;
        // Leaves before any settings are read, so these reports open without an agenda too.
        if (entry.part == Part::NoParameters) {
            // Its own empty set: what the report before stored is not this report's.
            modAccessAutomation::RunAccessReport(entry.name, ReportParameters(), m_ReportStyle);
            return;
        }
        ReportParameters filled;
        if (entry.part == Part::Filler) {
            const auto filler = m_Fillers.find(entry.number);
            if (filler == m_Fillers.end())
                kvrlog::CurrentError::raise(5, QStringLiteral("Přehled pro sestavu %1 není otevřen.").arg(entry.name));
            // The filler may refuse by returning false; the report is then not opened and no error
            // is raised here.
            if (!filler->second(SestavyDB(), m_Parameters, filled))
                return;
        }
        const ReportParameters caller = CallerItems();
        const ReportParameters admin = AdministratorItems(entry.set);
        const QString name = ReportName(entry, caller);
        ReportParameters parameters;
        switch (entry.part) {
        case Part::FilterItem:
            parameters = admin;
            // Without typed items the whole text is the filter and is not split: "ID=5" arrives as
            // Filter with the value "ID=5", not as an item ID.
            parameters.set(QStringLiteral("Filter"),
                           m_ParameterItems ? m_ParameterItems->value(QStringLiteral("Filter")) : QVariant(m_Parameters));
            break;
        // The caller's items do not reach the report here, though ReportName has already used them
        // to choose between the two names.
        case Part::Ignored:
            parameters = admin;
            break;
        default:
            // The meters and unit users reports take their title and items from their table
            // and window, not from the caller's text.
            if (entry.number != 3 && entry.number != 5)
                parameters = caller;
            parameters.append(admin);
            parameters.append(filled);
            break;
        }
        if (!name.isEmpty())
            modAccessAutomation::RunAccessReport(name, parameters, m_ReportStyle);
    });
}

void cSestavyAccess::ShowReport(int Sestava)
{
    const cBusyCursor busy;
    // An unknown number opens nothing, but the caller's part is still cleared below.
    if (const SestavyCisla::Entry* entry = SestavyCisla::Find(Sestava))
        Launch(*entry);
    // Each request brings its own caller's part.
    setParameters(QString());
}

void cSestavyAccess::ShowReport(int Sestava, int ReportStyle, const ReportParameters& Parameters)
{
    // The view is not reset after the request, so a later ShowReport with only a number uses it
    // again.
    setReportStyle(ReportStyle);
    setParameters(Parameters);
    ShowReport(Sestava);
}
