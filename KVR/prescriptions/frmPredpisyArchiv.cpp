/*
 * Shows the archive of prescriptions as a filterable list and starts from it the cards, reports,
 * exports and period-wide tools. Toolbar and menu keys arrive in ButtonClick, which hands each one
 * to a method that creates its window through the command registry or works on the list's
 * recordset. The conditions of the filter live in m_FilterItems as one text of items; the type
 * selector, the filter dialog, the pick from a cell and the search for duplicates change that text
 * and then call ActivateFilter, which turns it into the recordset's filter. Reports and the period
 * delete read the filter text back from the recordset. Rows are read again mainly on change
 * notices, so methods that store something often leave the refresh to them.
 */
#include "KVR/prescriptions/frmPredpisyArchiv.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/persons/cPredpisPickers.h"
#include "KVR/prescriptions/IPredpisKarta.h"
#include "KVR/prescriptions/IPredpisyExport.h"
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"
#include "KVR/prescriptions/frmPredpisyArchivSipo.h"
#include "KVR/prescriptions/frmPredpisyArchivTabulka.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisySouhrny.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/outputs/cPredpisyTabulka.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

namespace {

// Goes into the key under which an open card is registered. OtevriKartu and DeleteCurrent must
// build the key from the same kind and ID, otherwise the delete would not find a card that is
// open.
const QString kArchivCardKind = QStringLiteral("PredpisArchiv");

// One entry of the type selector. Code is the TypPredpisu value that the filter and the cards work
// with, and it is kept as the item's data, so the order of entries can differ from the codes.
struct ArchivTyp {
    const char* Text;
    int Code;
};

// The first entry takes every type: it says so, as the list may hold one month only.
const ArchivTyp kArchivTypy[] = {
    {"< všechny typy >", -1}, {"Nájemné", 1}, {"Počáteční stavy", 2}, {"Vyúčtování", 3},
    {"Pohledávky", 4},        {"Penále", 5},  {"Pokuty", 6},          {"Ostatní", 0},
};

// The report menu: a group (Text -1) and its items with the string-table text of each.
struct ArchivSestava {
    // The caption holds Czech letters and is read as UTF-8; the key is plain ASCII and is read as
    // Latin-1.
    const char* Caption;
    // ShowReport compares the chosen key with these spellings exactly, upper and lower case
    // included, so a key changed here must be changed there or in kArchivVyber as well.
    const char* Key;
    int Text;
};

// The order matters: the chooser is filled from top to bottom, and each group stands ahead of the
// items meant for it.
const ArchivSestava kArchivSestavy[] = {
    {"Předpisy dle objektů", "Objekty", -1},
    {"Jmenný seznam podle objektů bez nájemného", "ObjektyJmena", 4120},
    {"Tabulka předepsaného nájemného pro objekt", "ObjektySouhrn", 4121},
    {"Tabulka předepsaného nájemného za období", "VypisObdobi", 4125},
    {"Tabulka předepsaného nájemného za kalendářní rok", "VypisObdobiRok", 4129},
    {"Souhrnné přehledy", "Souhrn", -1},
    {"Soupis celkových předpisů dle objektů", "SOUPIS", 4122},
    {"Soupis předpisů podle nájemce za objekty", "SOUPISNAJEMCE", 4123},
    {"Souhrnné přehledy předpisů za domy", "SOUHRNYPREDPISU", 4128},
    {"Upomínky nezaplaceného nájemného", "UPOMINKY", 4124},
    {"Ostatní - různé", "Ostatni", -1},
    {"Jmenný přehled přímých a zálohových částek", "OstatniPrehledCastek", 4130},
};

// The reports of the selection and the number each opens.
const std::pair<const char*, Sestava> kArchivVyber[] = {{"SOUPIS", Sestava::PredpisyCelkovySoupis},
                                                        {"ObjektyJmena", Sestava::PredpisyJmennySeznam},
                                                        {"OstatniPrehledCastek", Sestava::PredpisyPrimeZalohy}};

const QString kArchivTitulek = QStringLiteral("Archiv předpisů");

// The data file's switch of an outside program's join: 1 (or True) is on.
bool ArchivJoined(cAgenda& agenda, const char* name)
{
    return agenda.NastaveniZapnuto(QString::fromLatin1(name));
}

} // namespace

// The toolbar has to be built before Form_Load, because Form_Load looks up buttons by key to show
// or hide them. The change notices are subscribed last, once the list has been set up.
frmPredpisyArchiv::frmPredpisyArchiv(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmPredpisyArchiv, QStringLiteral("frmPredpisyArchivFind"), parent)
{
    setWindowTitle(QStringLiteral("Předpisy"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("ARCHIV"), style()));
    Toolbar()->setObjectName(QStringLiteral("tbPredpisy"));
    Grid()->setObjectName(QStringLiteral("dgdPredpisy"));
    BuildToolbar();
    Form_Load();
    // What is due changes with the payments: a stored or deleted one is read soon, the matching
    // window's joins at the next activation; a period's prescriptions stored or deleted at once
    // (the monthly run, a closing, this window's delete) are read soon too. An import's many
    // notices make one read.
    m_Agenda.Zmeny().SledujJednou({enmZmena::Platba, enmZmena::PlatbaOdstranena, enmZmena::Platby, enmZmena::PredpisyObdobi},
                                  this, [this] { RequeryData(); });
    m_Agenda.Zmeny().Sleduj(enmZmena::PrirazeniPlateb, this, [this](qint32, qint32) { setOnActiveReload(true); });
}

// A count of one means that this window holds the last reference to the persons, so it closes
// them. Cards receive the same shared pointer through setNajemnici, and while one of them still
// holds it the recordset is left open for it.
frmPredpisyArchiv::~frmPredpisyArchiv()
{
    // An open card still lists the persons from these rows.
    if (m_Najemnici && m_Najemnici.use_count() == 1)
        m_Najemnici->CloseMe();
}

std::shared_ptr<cADODBRecordset> frmPredpisyArchiv::Najemnici()
{
    // The persons are opened at the first request only and then shared by the cards opened from
    // this window. A list that is just browsed never pays for reading them.
    if (!m_Najemnici)
        m_Najemnici = cPredpisPickers::OtevriOsoby(m_Agenda);
    return m_Najemnici;
}

void frmPredpisyArchiv::BuildToolbar()
{
    // Each pair is a key and its tooltip, and an empty pair marks a gap between groups. The keys
    // are what ButtonClick, ToolButton and AddMenu use to find a button, so they have to agree
    // across these places.
    AddButtons({{"NEW", "Nový záznam"},
                {"EDIT", "Upravit údaje záznamu"},
                {"", ""},
                {"PREVIEW", "Náhled sestavy"},
                {"PRINT", "Tisk sestavy"},
                {"UPOMINKA", "Zobrazí seznam vytvořených upomínek"},
                {"", ""},
                {"FIND", "Vyhledávání"},
                {"SORTASC", "Seřadit vzestupně"},
                {"SORTDESC", "Seřadit sestupně"},
                {"SORTDEL", "Zruší uživatelské řazení"},
                {"", ""},
                {"FILTER", "Zapne / vypne aktivní výběr"},
                {"FILTEREDIT", "Nastavení výběrových podmínek"},
                {"FILTERSELECT", "Výběr podle aktivní položky"},
                {"REFRESH", "Aktualizuje zobrazení dat podle databáze"},
                {"", ""},
                {"SIPO", "Výstupy kmenových souborů SIPO"},
                {"CISOFT", "Export předpisů do programu Složenky ČiSoft"},
                {"ZELOR", "Export předpisů do systému ZELOR"},
                {"POHODA", "Export předpisů do účetnictví POHODA"},
                {"DOUBLE", "Export předpisů do účetnictví DOUBLE 9.x"},
                {"EXCEL", "Export do tabulky Excel"},
                {"", ""},
                {"SUMA", "Součet předepsaného nájemného dle výběru"},
                {"DELETE", "Odstranění záznamu"},
                {"TOOLS", "Speciální funkce"},
                {"POTVRZENO", "Potvrzení o úhradě předpisu před připsáním platby"}});
    const QString none;
    // The digit after NEW_ is the type code from kArchivTypy, which ButtonClick cuts out again.
    // Rent (1) and settlements (3) are not offered for entry by hand here.
    AddMenu(QStringLiteral("NEW"), {{QStringLiteral("Pohledávka"), QStringLiteral("NEW_4")},
                                    {none, none},
                                    {QStringLiteral("Penále"), QStringLiteral("NEW_5")},
                                    {QStringLiteral("Pokuta"), QStringLiteral("NEW_6")},
                                    {none, none},
                                    {QStringLiteral("Počáteční stav"), QStringLiteral("NEW_2")},
                                    {none, none},
                                    {QStringLiteral("Ostatní"), QStringLiteral("NEW_0")}});
    AddMenu(QStringLiteral("SIPO"), {{QStringLiteral("Celý kmen SIPO"), QStringLiteral("FULL")},
                                     {QStringLiteral("Změny kmene SIPO"), QStringLiteral("UPDATE")},
                                     {QStringLiteral("Přečíslování organizace"), QStringLiteral("NEWNUMBER")},
                                     {none, none},
                                     {QStringLiteral("Export -> složenky ČP"), QStringLiteral("SLOZENKY")}});
    AddMenu(QStringLiteral("TOOLS"), {{QStringLiteral("Vyhledej duplicitní předpisy"), QStringLiteral("mnuDuplicity")},
                                      {none, none},
                                      {QStringLiteral("Vymazat předpisy období"), QStringLiteral("mnuDelete")}});
    m_Typ = new QComboBox(Toolbar());
    m_Typ->setObjectName(QStringLiteral("cboTypPredpisu"));
    m_Typ->setToolTip(QStringLiteral("Výběr zobrazení typu předpisu"));
    // The entries are added before the signal is connected below. The first entry added to an
    // empty combo moves its index from -1 to 0, which would otherwise call the handler while the
    // list is not open yet.
    for (const ArchivTyp& typ : kArchivTypy)
        m_Typ->addItem(QString::fromUtf8(typ.Text), typ.Code);
    // Both inserts go directly before the NEW button, so the later one lands between the selector
    // and the button: selector, separator, NEW.
    Toolbar()->insertWidget(ToolButton(QStringLiteral("NEW")), m_Typ);
    Toolbar()->insertSeparator(ToolButton(QStringLiteral("NEW")));
    connect(m_Typ, &QComboBox::currentIndexChanged, this, [this] { cboTypPredpisu_Click(); });
    // These two start hidden; Form_Load shows them again when the matching setting is on.
    for (const char* hidden : {"CISOFT", "POTVRZENO"})
        ToolButton(QString::fromLatin1(hidden))->setVisible(false);
}

void frmPredpisyArchiv::Form_Load()
{
    using C = DataGridColumnModel::Column;
    // The mask puts a spaced slash in front of the last two digits, so a period stored as 202403
    // is shown as 2024 / 03. The value underneath keeps its plain form, which filters and reports
    // use.
    AddColumn(C{QStringLiteral("Obdobi"), QStringLiteral("Období"), kvrGridColAllign_Left, QStringLiteral("####\\ \\/\\ ##")}, 1005);
    AddColumn(C{QStringLiteral("Nazev"), QStringLiteral("Nájemce"), kvrGridColAllign_Left, {}}, 2505);
    AddColumn(C{QStringLiteral("Celkem"), QStringLiteral("Částka"), kvrGridColAllign_Right, QStringLiteral("#,##0.00")}, 1005);
    AddColumn(C{QStringLiteral("JizUhrazeno"), QStringLiteral("Úhrada"), kvrGridColAllign_Right, QStringLiteral("#,##0.00")}, 1005);
    AddColumn(C{QStringLiteral("KUhrade"), QStringLiteral("K úhradě"), kvrGridColAllign_Right, QStringLiteral("#,##0.00")}, 1005);
    AddColumn(C{QStringLiteral("VS"), QStringLiteral("VS"), kvrGridColAllign_Left, {}}, 1005);
    AddColumn(C{QStringLiteral("Dum"), QStringLiteral("Dům"), kvrGridColAllign_Left, {}}, 1515);
    AddColumn(C{QStringLiteral("Objekt"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 3000);
    AddColumn(C{QStringLiteral("Kod"), QStringLiteral("Typ"), kvrGridColAllign_Center, {}}, 600);
    AddColumn(C{QStringLiteral("KodPopis"), QStringLiteral("Typ předpisu"), kvrGridColAllign_Left, {}}, 30);
    if (ArchivJoined(m_Agenda, "CiSoftJoin")) {
        ToolButton(QStringLiteral("CISOFT"))->setVisible(true);
        ToolButton(QStringLiteral("CISOFT"))->setEnabled(true);
    }
    ToolButton(QStringLiteral("ZELOR"))->setVisible(ArchivJoined(m_Agenda, "ZELORJOIN"));
    ToolButton(QStringLiteral("POHODA"))->setVisible(ArchivJoined(m_Agenda, "POHODAJOIN"));
    ToolButton(QStringLiteral("DOUBLE"))->setVisible(ArchivJoined(m_Agenda, "DOUBLEJOIN"));
    // The confirmation button and its column come together, and only when the stored value is
    // exactly 1. A missing value reads as 0 and leaves both out.
    if (registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0) == 1) {
        ToolButton(QStringLiteral("POTVRZENO"))->setVisible(true);
        AddColumn(C{QStringLiteral("Potvrzeno"), QStringLiteral("Potvrzeno"), kvrGridColAllign_Center, {}}, 960);
    }
    // The columns are defined before the list is opened. When opening fails the method ends here,
    // so the properties below are set only on a recordset that was opened.
    if (!OpenList(QStringLiteral("sqlPredpisyArchiv"), QStringLiteral("PredpisyArchiv")))
        return;
    // A card's change shows in its row alone, the amounts computed by the view included.
    const auto rows = rsADO()->Properties();
    // The rows come from a view over several tables; this names the one table whose record an
    // update or delete of a row is meant for.
    rows->setDynamicProperty(QStringLiteral("Unique Table"), QStringLiteral("Predpisy"));
    // The question mark takes the key of the changed row, so one row can be read again from the
    // view without a requery of the whole list.
    rows->setDynamicProperty(QStringLiteral("Resync Command"), QStringLiteral("SELECT * FROM sqlPredpisyArchiv WHERE ID = ?;"));
}

QStringList frmPredpisyArchiv::RowButtons() const
{
    // NastavPotvrzeni works on the current row, so its button joins those that the base class
    // treats as row buttons.
    return cListFrame::RowButtons() << QStringLiteral("POTVRZENO");
}

// ---- commands

void frmPredpisyArchiv::ButtonClick(const QString& Key)
{
    // Menu keys are written in mixed case, such as mnuDelete, while the comparisons below use
    // capitals. Without this step those commands would fall through to the final branch.
    const QString key = Key.toUpper();
    // The number behind the prefix is the type: NEW_5 gives 5 and opens a new penalty. Text that
    // is no number would give 0, which is itself a valid type (Ostatní), so new keys of this form
    // must end in a code.
    if (key.startsWith(QLatin1String("NEW_")))
        NovyPredpis(key.mid(4).toInt());
    else if (FilterCommand(key))
        return;
    else if (key == QLatin1String("SUMA"))
        SumaCalculate();
    else if (key == QLatin1String("TOOLS"))
        prompt::msgBox(QStringLiteral("Vyberte jednu ze speciálních funkcí"), prompt::Buttons::Ok, prompt::Icon::Information,
                       kArchivTitulek);
    else if (key == QLatin1String("MNUDUPLICITY"))
        VyhledejDuplicity();
    else if (key == QLatin1String("MNUDELETE"))
        OdstranitObdobi();
    else if (key == QLatin1String("POTVRZENO"))
        NastavPotvrzeni();
    else if (key == QLatin1String("SIPO") || key == QLatin1String("FULL"))
        ZobrazSipo(1);
    else if (key == QLatin1String("UPDATE"))
        ZobrazSipo(2);
    else if (key == QLatin1String("NEWNUMBER"))
        ZobrazSipo(3);
    else if (key == QLatin1String("UPOMINKA"))
        OtevriDialog(cmd::frmPredpisyArchivUpominkyList);
    else if (key == QLatin1String("EXCEL"))
        ExportExcel();
    else if (key == QLatin1String("CISOFT"))
        SlozenkyCiSoft();
    else if (key == QLatin1String("ZELOR"))
        ExportUcetnictvi("ZELORJOIN", QStringLiteral("Účetnictví"), cmd::frmPredpisyExport);
    else if (key == QLatin1String("POHODA"))
        ExportUcetnictvi("POHODAJOIN", QStringLiteral("Účetnictví"), cmd::frmPredpisyExportPohoda);
    else if (key == QLatin1String("DOUBLE"))
        ExportUcetnictvi("DOUBLEJOIN", QStringLiteral("Účetnictví DOUBLE 9.x"), cmd::frmPredpisyExportDouble);
    else
        modStartup::ShowNotAvailable();
}

// ---- exports

std::unique_ptr<QWidget> frmPredpisyArchiv::VytvorOkno(cCommandName Name)
{
    // May return null after telling the user that the window is not available. Callers need no
    // message of their own: the casts they make on a null pointer give null again, and UkazModalne
    // then does nothing.
    std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(Name, m_Main));
    if (!made)
        // The exchange windows come with their own issues.
        modStartup::ShowNotAvailable();
    return made;
}

void frmPredpisyArchiv::UkazModalne(QWidget* Window)
{
    // A window that is not a dialog is not shown at all. The caller keeps ownership and destroys
    // the window after exec returns.
    if (auto* dialog = qobject_cast<QDialog*>(Window))
        dialog->exec();
}

void frmPredpisyArchiv::OtevriDialog(cCommandName Name)
{
    // The window is built inside a lambda so that the busy cursor ends with it. The cursor would
    // otherwise stay on for as long as the modal dialog is open.
    std::unique_ptr<QWidget> window = [&] {
        const cBusyCursor busy;
        return VytvorOkno(Name);
    }();
    UkazModalne(window.get());
}

void frmPredpisyArchiv::ExportUcetnictvi(const char* Join, const QString& Titulek, cCommandName Okno)
{
    // The setting is asked for again at the click, as the button's visibility was decided once,
    // when the window was loaded.
    if (!ArchivJoined(m_Agenda, Join)) {
        prompt::msgBox(QStringLiteral("Není nastaveno propojení na účetnictví !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, Titulek);
        return;
    }
    std::unique_ptr<QWidget> window = [&] {
        const cBusyCursor busy;
        std::unique_ptr<QWidget> made = VytvorOkno(Okno);
        // The export window works over the list's own connection. A window without this interface
        // is still shown, just without being given one.
        if (auto* export_ = dynamic_cast<IPredpisyExport*>(made.get()))
            export_->setConnection(rsADO()->MainConnection());
        return made;
    }();
    UkazModalne(window.get());
}

void frmPredpisyArchiv::SlozenkyCiSoft()
{
    std::unique_ptr<QWidget> window = VytvorOkno(cmd::frmPredpisyArchivCiSoft);
    // The payment slips follow the list as the user sees it: the current filter and sort order are
    // handed over before the dialog is shown.
    if (auto* cisoft = dynamic_cast<IPredpisyArchivCiSoft*>(window.get())) {
        cisoft->setFilter(rsADO()->Filter());
        cisoft->setOrder(rsADO()->Sort());
    }
    UkazModalne(window.get());
}

void frmPredpisyArchiv::ExportExcel()
{
    ExportTabulky(QStringLiteral("ExportExcel"), QStringLiteral("Predpisy"), &cPredpisyTabulka::Zapis);
}

void frmPredpisyArchiv::NewRecord()
{
    // A new record without a chosen type is a receivable (4), the same as the first item of the
    // NEW menu.
    NovyPredpis(4);
}

void frmPredpisyArchiv::NovyPredpis(int Typ)
{
    // The key is made from the type, so one unsaved card per type can be open at a time. The added
    // NEW keeps it apart from stored records: a new card of type 4 and the card of record 4 have
    // different keys.
    const QString key = cMultiForms::MakeKey(kArchivCardKind + QStringLiteral("NEW"), QString::number(Typ));
    // The open card is looked for first, so it can be brought forward even where a new one would
    // be refused. Both checks come before the window is created, which spares the work.
    if (ListWindowParts::FocusCard(m_Main, key) || cReadOnlyCard::Refuses(m_Main))
        return;
    const cBusyCursor busy;
    std::unique_ptr<QWidget> window = VytvorOkno(cmd::frmPredpisyArchivUser);
    auto* card = dynamic_cast<IPredpisKarta*>(window.get());
    // If the window is missing or is no prescription card, the unique pointer destroys whatever
    // was made and nothing is registered.
    if (!card)
        return;
    auto item = std::make_shared<cPredpisyItem>();
    item->setTypPredpisu(Typ);
    item->Polozky()->setConnection(rsADO()->MainConnection());
    card->setMultiFormID(key);
    card->setPasportyDomy(PasportyDomy());
    card->setNajemnici(Najemnici());
    card->setPredpisItem(item);
    // release gives the widget away to the shell, so neither window nor card is used after this
    // line.
    ListWindowParts::ShowCard(m_Main, window.release(), key);
}

void frmPredpisyArchiv::OpenCurrent()
{
    if (HasCurrentRow())
        OtevriKartu();
}

void frmPredpisyArchiv::EditRecord(int RecordID)
{
    // The rows are many: their IDs are compared directly rather than through a criteria text.
    const auto rows = rsADO() ? rsADO()->innerRecordset() : nullptr;
    if (!rows)
        return;
    const int column = rows->fieldIndex(QStringLiteral("ID"));
    for (int row = 0; row < rows->viewCount(); ++row) {
        if (rows->value(row, column).toInt() == RecordID) {
            // The recordset counts positions from 1 while the loop counts from 0: a match at row 0
            // moves to position 1. OtevriKartu reads the current row, so the move has to come
            // first. When no row has the ID, the position stays where it was and no card opens.
            rsADO()->setAbsolutePosition(row + 1);
            if (HasCurrentRow())
                OtevriKartu();
            return;
        }
    }
}

void frmPredpisyArchiv::OtevriKartu()
{
    // A null ID becomes 0 instead of failing in the conversion; the other reads of the row below
    // guard against null in the same way.
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    const QString key = cMultiForms::MakeKey(kArchivCardKind, QString::number(id));
    if (ListWindowParts::FocusCard(m_Main, key))
        return;
    // Rent (type 1) has a card of its own, and the remaining types share the general one. The same
    // test decides below whether the card gets the list of persons.
    const bool najemne = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("TypPredpisu")), 0)) == 1;
    const cCommandName name = najemne ? cmd::frmPredpisyArchivDlg : cmd::frmPredpisyArchivUser;
    const cBusyCursor busy;
    std::unique_ptr<QWidget> window = VytvorOkno(name);
    auto* card = dynamic_cast<IPredpisKarta*>(window.get());
    if (!card)
        return;
    auto item = std::make_shared<cPredpisyItem>();
    item->Polozky()->setConnection(rsADO()->MainConnection());
    // The item is filled from the current row of the list, so the position must not move between
    // the choice of the row and this call. On failure the prepared window is dropped without being
    // shown.
    if (!item->LoadData(*rsADO()))
        return;
    // Names of the tenant, house and object are set separately, taken from the columns of the
    // joined row, with null turned into an empty text or 0.
    item->setNazev(vb::CStr(vb::Nz(CurrentValue(QStringLiteral("Nazev")), QString())));
    item->setDum(vb::CStr(vb::Nz(CurrentValue(QStringLiteral("Dum")), QString())));
    item->setDumID(vb::CLng(vb::Nz(CurrentValue(QStringLiteral("DumID")), 0)));
    item->setObjekt(vb::CStr(vb::Nz(CurrentValue(QStringLiteral("Objekt")), QString())));
    card->setPasportyDomy(PasportyDomy());
    // Leaving the persons out for rent also avoids opening them, because Najemnici reads them at
    // its first call.
    if (!najemne)
        card->setNajemnici(Najemnici());
    card->setPredpisItem(item);
    card->setMultiFormID(key);
    // The widget's ownership has passed to the shell by now and card still points into it, so it
    // is touched only when ShowCard reports success.
    if (ListWindowParts::ShowCard(m_Main, window.release(), key))
        card->OpenForReading();
}

// ---- reports

void frmPredpisyArchiv::ShowReport(bool Preview)
{
    // Both texts outlive the chooser, whose block ends before any report or further dialog opens.
    // An empty key afterwards means that the user closed the chooser without confirming.
    QString key;
    QString obdobi;
    {
        frmReportSelect chooser(m_Main.Window());
        chooser.setShowDescription(true);
        chooser.setShowObdobi(true);
        VytvorObdobi(chooser.cboObdobi());
        for (const ArchivSestava& s : kArchivSestavy) {
            if (s.Text < 0)
                chooser.CreateGroup(QString::fromUtf8(s.Caption), QString::fromLatin1(s.Key));
            else
                chooser.CreateItem(QString::fromUtf8(s.Caption), QString::fromLatin1(s.Key), s.Text);
        }
        chooser.exec();
        if (chooser.CloseStyle() == 1) {
            key = chooser.SelectedReportKey();
            const qint32 selected = chooser.cboObdobi()->currentData().toInt();
            // With no period in the combo its data is invalid and converts to 0, which gives an
            // empty period. The check further down depends on that.
            obdobi = selected > 0 ? QString::number(selected) : QString();
        }
    }
    const Zobrazeni view = Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk;
    // The filter is passed on only while it is switched on. Its description needs names looked up
    // for IDs, so it is put together only when there is a filter to describe.
    const QString filter = FilterActive() ? ArchivFilter() : QString();
    const QString popis = filter.isEmpty() ? QString() : ArchivFilterPopis();
    // This report and the two after it work without a period, so they are handled before the
    // period is checked. Moved below that check, they would be refused for an empty archive.
    if (key == QLatin1String("SOUPISNAJEMCE")) {
        ZobrazSestavu(Sestava::PredpisyCelkovySoupisNajemce, view,
                      cPredpisySestavy::ParametryVyberu(QString(), filter, popis));
        return;
    }
    if (key == QLatin1String("SOUHRNYPREDPISU")) {
        // The optional lets the busy cursor cover the building of the dialog and be ended by reset
        // before exec, while the dialog itself lives on in the same block.
        std::optional<cBusyCursor> busy(std::in_place);
        frmPredpisySouhrny souhrny(m_Agenda, m_Main.Window());
        busy.reset();
        souhrny.exec();
        return;
    }
    if (key == QLatin1String("UPOMINKY")) {
        ZobrazUpominky();
        return;
    }
    if (key.isEmpty() || obdobi.isEmpty()) {
        // Every other item reports on a period: an archive without prescriptions offers none.
        if (!key.isEmpty())
            prompt::msgBox(QStringLiteral("Archiv neobsahuje žádné předpisy, sestavu nelze vytvořit."), prompt::Buttons::Ok,
                           prompt::Icon::Information, kArchivTitulek);
        // A closed chooser ends here silently; the message above appears only when an item was
        // chosen and no period exists.
        return;
    }
    // Reports that differ only in their number are found in the table and get the same parameters:
    // period, filter and description. Items that need more work have their own branches below.
    for (const auto& [vyber, sestava] : kArchivVyber) {
        if (key == QLatin1String(vyber)) {
            ZobrazSestavu(sestava, view, cPredpisySestavy::ParametryVyberu(obdobi, filter, popis));
            return;
        }
    }
    if (key == QLatin1String("VypisObdobi") || key == QLatin1String("VypisObdobiRok")) {
        ZobrazVypisObdobi(obdobi, view, key == QLatin1String("VypisObdobiRok"));
    } else if (key == QLatin1String("ObjektySouhrn")) {
        std::optional<cBusyCursor> busy(std::in_place);
        frmPredpisyArchivTabulka tabulka(m_Agenda, m_Main.Window());
        tabulka.setObdobi(obdobi);
        busy.reset();
        tabulka.exec();
    }
}

void frmPredpisyArchiv::ZobrazUpominky()
{
    // The run of reminders is stored as it is made.
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    std::unique_ptr<QWidget> window = [&] {
        const cBusyCursor busy;
        std::unique_ptr<QWidget> made = VytvorOkno(cmd::frmPredpisyArchivUpominky);
        // The list of houses is handed over before the wizard is shown, and still under the busy
        // cursor.
        if (auto* wizard = qobject_cast<frmPredpisyArchivUpominky*>(made.get()))
            wizard->setPasportyDomy(PasportyDomy());
        return made;
    }();
    UkazModalne(window.get());
}

void frmPredpisyArchiv::VytvorObdobi(QComboBox* Obdobi)
{
    const cBusyCursor busy;
    // The period is stored as the item's data next to its shown text, and ShowReport reads it back
    // from there as a number. If nothing is added, no item is selected and the period ends up
    // empty.
    Obdobi->clear();
    modUtils::Log().Frame(QStringLiteral("frmPredpisyArchiv.VytvorObdobi"), [&] {
        for (const auto& [text, obdobi] : cPredpisySestavy::Obdobi(m_Agenda.DataDBConnection()))
            Obdobi->addItem(text, obdobi);
    });
    if (Obdobi->count() > 0)
        Obdobi->setCurrentIndex(0);
}

void frmPredpisyArchiv::ZobrazVypisObdobi(const QString& Obdobi, Zobrazeni ViewType, bool Rok)
{
    // The name under which the read is logged tells the yearly report from the one for a period.
    const QString where = Rok ? QStringLiteral("frmPredpisyArchiv.ZobrazVypisObdobiRok")
                              : QStringLiteral("frmPredpisyArchiv.ZobrazVypisObdobi");
    QList<qint32> sluzby;
    const bool read = modUtils::Log().Frame(where, [&] {
        const cBusyCursor busy;
        sluzby = cPredpisySestavy::SluzbyVypisu(rsADO()->MainConnection(), Obdobi, Rok);
    });
    // The report opens only if the services were read. The yearly version passes just the year:
    // from 202403 the first four characters give 2024, while the services were read with the full
    // period and the Rok flag.
    if (read)
        ZobrazSestavu(Rok ? Sestava::PredpisyVypisObdobiRok : Sestava::PredpisyVypisObdobi, ViewType,
                      cPredpisySestavy::ParametryVypisu(Rok ? Obdobi.left(4) : Obdobi, sluzby));
}

void frmPredpisyArchiv::ZobrazSestavu(Sestava Druh, Zobrazeni ViewType, const reports::ReportParameters& Parametry)
{
    // Typed items: a filter holding ";" or "=" reaches the report whole.
    m_Agenda.Sestavy().Show(Druh, ViewType, Parametry);
}

QString frmPredpisyArchiv::ArchivFilter() const
{
    const QVariant filter = rsADO() ? rsADO()->Filter() : QVariant();
    // In ADO a filter can also be a constant or an array of bookmarks. Only a text can be used as
    // a condition in reports and deletes, so other kinds count as no filter.
    if (filter.typeId() != QMetaType::QString)
        return QString();
    return filter.toString().trimmed();
}

QString frmPredpisyArchiv::ArchivFilterPopis() const
{
    const cFiltrJmena jmena(m_Agenda.DataDBConnection());
    cPredpisyArchivFiltr::Jmena nazvy;
    // The lambdas hold jmena by reference. That works because it lives until the end of this
    // method and Popis is called within it; the nazvy object must not be kept for later use.
    nazvy.Dum = [&jmena](qint32 id) { return jmena.Dum(id); };
    nazvy.Objekt = [&jmena](qint32 id) { return jmena.Objekt(id); };
    nazvy.Najemce = [&jmena](qint32 id) { return jmena.Najemce(id); };
    nazvy.TypPredpisu = [this](qint32 id) {
        // The type's name comes from the selector's own entries: 3 gives Vyúčtování. A code that
        // is not in the list gives an empty name.
        const int i = m_Typ->findData(id);
        return i < 0 ? QString() : m_Typ->itemText(i).trimmed();
    };
    return cPredpisyArchivFiltr::Popis(m_FilterItems, nazvy);
}

void frmPredpisyArchiv::ZobrazSipo(int KodZmeny)
{
    // The SIPO outputs need the organisation's number from the settings, so without it the user
    // gets a message and no dialog is made.
    if (m_Agenda.NastaveniText(QStringLiteral("SIPO")).isEmpty()) {
        prompt::msgBox(QStringLiteral("Není definováno spojové číslo organizace !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("SIPO"));
        return;
    }
    const auto dialog = cCommandRegistry::instance().CreateOwned<frmPredpisyArchivSipo>(cmd::frmPredpisyArchivSipo, m_Main);
    if (!dialog)
        return;
    // The code comes from ButtonClick: 1 for the whole file, 2 for changes, 3 for renumbering. It
    // is set before exec so that the dialog opens in the right mode.
    dialog->setKodZmeny(KodZmeny);
    dialog->exec();
}

// ---- period tools

void frmPredpisyArchiv::VyhledejDuplicity()
{
    // The duplicates are marked in the file.
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    if (prompt::msgBox(QStringLiteral("Vyhledat duplicitní záznamy předpisů ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       kArchivTitulek)
        != prompt::Answer::Yes)
        return;
    cPredpisy predpisy;
    predpisy.setConnection(rsADO()->MainConnection());
    int pocet = 0;
    bool marked = false;
    {
        // The block ends the busy cursor before any message is shown. The result and the count are
        // declared outside because both are needed after it.
        const cBusyCursor busy;
        marked = predpisy.OznacDuplicity(pocet);
    }
    // A failed run and a run that found nothing are kept apart: the first ends here, the second
    // gets its own message below.
    if (!marked)
        return;
    if (pocet <= 0) {
        prompt::msgBox(QStringLiteral("Nebyl nalezen žádný duplicitní záznam."), prompt::Buttons::Ok, prompt::Icon::Information,
                       kArchivTitulek);
        return;
    }
    // The marks are in the file: the rows are read again before the filter narrows them.
    m_FilterItems = SetStringItem(m_FilterItems, QStringLiteral("Vyber"), -1);
    RequeryData();
    ActivateFilter();
}

void frmPredpisyArchiv::OdstranitObdobi()
{
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return;
    // The current row supplies only the period. The delete below receives the filter text and this
    // period, not the row's ID, so it can take many records.
    const QString obdobi = vb::CStr(vb::Nz(CurrentValue(QStringLiteral("Obdobi")), QString())).trimmed();
    const QString shown = cPredpisySestavy::ObdobiText(obdobi);
    // The second question is asked only after a Yes to the first, and any other answer to either
    // one leaves the data untouched.
    if (prompt::msgBox(QStringLiteral("Odstranit aktuálně vybrané záznamy za období %1 ?").arg(shown), prompt::Buttons::YesNo,
                       prompt::Icon::Question, kArchivTitulek, 2)
            != prompt::Answer::Yes
        || prompt::msgBox(QStringLiteral("! POZOR ! Budou odstraněny všechny aktuálně vybrané záznamy za období %1! Pokračovat?")
                              .arg(shown),
                          prompt::Buttons::YesNo, prompt::Icon::Exclamation, kArchivTitulek, 2)
               != prompt::Answer::Yes)
        return;
    cPredpisy predpisy;
    predpisy.setConnection(rsADO()->MainConnection());
    int pocet = 0;
    if (!predpisy.OdstranPredpisyObdobi(ArchivFilter(), obdobi, pocet))
        return;
    // The rows are read again on the delete's notice.
    prompt::msgBox(cPredpisySestavy::ZpravaOdstraneni(pocet), prompt::Buttons::Ok, prompt::Icon::Exclamation, kArchivTitulek);
}

void frmPredpisyArchiv::NastavPotvrzeni()
{
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return;
    const QVariant value = CurrentValue(QStringLiteral("Potvrzeno"));
    // A null or empty mark counts as not confirmed, so a record that was never marked is offered
    // for confirmation and gets the value true.
    const bool potvrzeno = !vb::isNullOrEmpty(value) && vb::CBool(value);
    const QString otazka = potvrzeno ? QStringLiteral("Předpis platby je již označen jako potvrzený. Zrušit toto označení ?")
                                     : QStringLiteral("Označit předpis platby jako potvrzený ?");
    if (prompt::msgBox(otazka, prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Potvrzení o úhradě"), 2)
        != prompt::Answer::Yes)
        return;
    // The row of the view is stored in its table of prescriptions.
    if (const auto rows = rsADO()->Properties())
        rows->setDynamicProperty(QStringLiteral("Unique Table"), QStringLiteral("Predpisy"));
    // The new value is the opposite of the one read before the question, so the same button sets
    // and clears the mark. After a failed update the method ends without reading the rows again.
    if (!rsADO()->Update(QStringLiteral("Potvrzeno"), !potvrzeno)) {
        ReportError(QStringLiteral("NastavPotvrzeni"), rsADO()->CallError().description, rsADO()->CallError().number);
        rsADO()->Cancel();
        return;
    }
    RequeryData();
}

void frmPredpisyArchiv::DeleteCurrent()
{
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return;
    // The ID is taken before the question is asked, so the delete applies to the record that was
    // current when the command started.
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    const QString key = cMultiForms::MakeKey(kArchivCardKind, QString::number(id));
    // A record whose card is open is not deleted, as the card would be left editing a record that
    // no longer exists. The card is brought forward instead.
    if (QWidget* card = m_Main.MultiForms().Item(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        // Inside the main window the card sits in a frame, and it is the frame that gets
        // minimised. It is restored first so that the card is visible when it takes the focus; a
        // card without a parent serves as its own frame.
        QWidget* frame = card->parentWidget() ? card->parentWidget() : card;
        if (frame->isMinimized())
            frame->showNormal();
        card->setFocus();
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam z evidence ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Adresář"), 2)
        != prompt::Answer::Yes)
        return;
    cPredpisy predpisy;
    predpisy.setConnection(m_Agenda.DataDBConnection());
    // The rows are read again on the delete's notice.
    predpisy.OdstranPredpis(id);
}

// ---- the start choice and the type selector

void frmPredpisyArchiv::setObdobiStart(qint32 value)
{
    // Zero or a negative period means no start choice, and the list stays as it was opened.
    if (value <= 0)
        return;
    // The filter is set straight on the recordset here, not through ActivateFilter, so the items,
    // the button's picture and the status line have to be brought into line by hand. Without the
    // items, the next change of a condition would start from a text that lacks the period.
    rsADO()->setFilter(cPredpisyArchivFiltr::StartFilter(value));
    m_FilterItems = cPredpisyArchivFiltr::StartItems(value);
    SetFilterImage(true);
    UpdateStatus();
}

void frmPredpisyArchiv::cboTypPredpisu_Click()
{
    // The choice is ignored while ResetTyp is setting the selector, when nothing is selected, and
    // while the window is not visible, so only a change in a shown window filters the list.
    if (!m_Typ->property("NOACTION").toString().isEmpty() || m_Typ->currentIndex() < 0 || !isVisible())
        return;
    // The type is written into the condition text beside what is already there: choosing Penále
    // stores TypPredpisu as 5, and choosing the first entry stores -1.
    m_FilterItems = SetStringItem(m_FilterItems, QStringLiteral("TypPredpisu"), m_Typ->currentData());
    ActivateFilter();
}

void frmPredpisyArchiv::ResetTyp()
{
    // Setting the index emits the change signal at once, inside the call. The mark makes the
    // handler leave without filtering, and it must be cleared right after, or later choices by the
    // user would be ignored too.
    m_Typ->setProperty("NOACTION", QStringLiteral("NOACTION"));
    m_Typ->setCurrentIndex(0);
    m_Typ->setProperty("NOACTION", QString());
}

// ---- the filter of the conditions

void frmPredpisyArchiv::FilterReset()
{
    FilterOff();
    ResetTyp();
    // ResetTyp keeps the selector's handler quiet, so the type in the conditions is put back to -1
    // here. Left alone, the old type would return with the next filter although the selector shows
    // all types.
    m_FilterItems = SetStringItem(m_FilterItems, QStringLiteral("TypPredpisu"), -1);
}

void frmPredpisyArchiv::ActivateFilter()
{
    QString chyba;
    // The filter text is always derived from the items, so callers change m_FilterItems first and
    // then come here. A problem in the conditions is returned in chyba and handed to ApplyFilter
    // together with the text.
    const auto text = cPredpisyArchivFiltr::FilterText(m_FilterItems, &chyba);
    ApplyFilter(text, chyba);
}

void frmPredpisyArchiv::FilterEditButton()
{
    std::optional<cBusyCursor> busy(std::in_place);
    frmPredpisyArchivFilter dialog(m_Main, m_Agenda, m_Main.Window());
    dialog.setPasportyDomy(PasportyDomy());
    if (!m_FilterItems.isEmpty()) {
        const cPredpisyArchivFiltr::Podminky p = cPredpisyArchivFiltr::PodminkyZPolozek(m_FilterItems);
        // -1 stands for no house or object chosen; the dialog then keeps its own initial state.
        if (p.DumID != -1)
            dialog.setDumID(p.DumID);
        if (p.ObjektID != -1)
            dialog.setObjektID(p.ObjektID);
        dialog.setNajemceID(p.NajemceID);
        dialog.txtCastka(0)->setText(p.CastkaOd);
        dialog.txtCastka(1)->setText(p.CastkaDo);
        dialog.setObdobiDolni(p.ObdobiOd);
        dialog.setObdobiHorni(p.ObdobiDo);
    }
    busy.reset();
    dialog.exec();
    // Nothing has been changed up to here, so closing the dialog without confirming leaves both
    // the conditions and the filter as they were.
    if (dialog.CloseStyle() != 1)
        return;
    cPredpisyArchivFiltr::Podminky p;
    p.DumID = dialog.DumID();
    p.ObjektID = dialog.ObjektID();
    p.NajemceID = dialog.NajemceID();
    p.CastkaOd = dialog.txtCastka(0)->text();
    p.CastkaDo = dialog.txtCastka(1)->text();
    p.ObdobiOd = dialog.ObdobiDolni();
    p.ObdobiDo = dialog.ObdobiHorni();
    p.Soucasne = dialog.chkPodminka()->isChecked();
    // The dialog result has no type, so it is added from the selector. The test is on the index
    // and not on the code, because Ostatní at index 7 has the code 0; index 0, all types, passes
    // -1.
    m_FilterItems = cPredpisyArchivFiltr::PolozkyZPodminek(p, m_Typ->currentIndex() > 0 ? m_Typ->currentData().toInt() : -1);
    if (m_FilterItems.isEmpty())
        ResetTyp();
    ActivateFilter();
}

void frmPredpisyArchiv::FilterSelectButton()
{
    const int column = CurrentColumn();
    // The current column may be missing or lie outside the searchable ones, and then there is no
    // field to filter by.
    if (column < 0 || column >= FindColumnCount())
        return;
    const QString field = FindColumnDataField(column);
    static const QStringList ownItems{QStringLiteral("Nazev"), QStringLiteral("Obdobi"), QStringLiteral("Dum"),
                                      QStringLiteral("Objekt")};
    // For these fields a current row is required before the condition is built. 3021 is the number
    // ADO uses for a missing current record.
    if (ownItems.contains(field) && !HasCurrentRow()) {
        ReportError(QStringLiteral("FilterSelectButton"), QStringLiteral("Není vybrán žádný záznam."), 3021);
        return;
    }
    // The recordset's position starts at 1 and the model's rows at 0, so position 5 is read from
    // row 4. The cell supplies the text as displayed, while the lambda supplies the stored values
    // of the same row by field name.
    const QModelIndex cell = Grid()->model()->index(rsADO()->AbsolutePosition() - 1, column);
    m_FilterItems = cPredpisyArchivFiltr::VyberDleSloupce(field, [this](const QString& name) { return CurrentValue(name); },
                                                          cell.data().toString());
    ActivateFilter();
}

void frmPredpisyArchiv::SumaCalculate()
{
    // The text is passed as a function, so the adding up is left to ShowSum to start.
    ShowSum(QStringLiteral("Předepsané platby"), [this] { return SumaText(); });
}

QString frmPredpisyArchiv::SumaText() const
{
    const auto rows = rsADO() ? rsADO()->innerRecordset() : nullptr;
    // Without a recordset the totals of an empty set are used, so a text is returned in that case
    // too. The last argument tells whether a filter is on, since the sums then cover a selection.
    return cPredpisyArchivFiltr::SouctyText(rows ? cPredpisyArchivFiltr::Secti(*rows) : cPredpisyArchivFiltr::Soucty(),
                                            FilterActive());
}
