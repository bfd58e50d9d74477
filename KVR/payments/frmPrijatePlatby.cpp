/*
 * Runs the list of received payments: its columns and toolbar, the cards of single payments, the
 * filter, the sum and the printed reports. Commands arrive by key in ButtonClick or through the
 * overrides of the list frame, and mostly work on the current row of rsADO(). Cards save through
 * the shared collection m_PrijatePlatby, whose events make the list re-read its rows. The filter
 * is kept twice, as m_FilterItems for the list and as m_SestavyFilter for the reports, and
 * ActivateFilter and FilterReset keep the two in step.
 */
#include "KVR/payments/frmPrijatePlatby.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/payments/IPrijatePlatbaKarta.h"
#include "KVR/payments/frmPrijatePlatbyFilter.h"
#include "KVR/persons/cPredpisPickers.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVRZaklad/core/cFiltrPodminky.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyFiltr.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

namespace {


// The rows of the stored query sqlPrijatePlatby, with the unit, its floor and its building
// joined straight to the passports: through the full-path query, the engine takes half a
// minute over 100,000 payments.
const QString kPlatbySeznam = QStringLiteral(
    "SELECT PrijatePlatby.*, sqlNajemnici.Nazev, d.Caption AS Dum, u.Caption AS Objekt, d.ID AS DumID, u.ID AS ObjektID "
    "FROM (((PrijatePlatby LEFT JOIN sqlNajemnici ON PrijatePlatby.NajemnikID = sqlNajemnici.ID) "
    "LEFT JOIN Pasporty AS u ON (PrijatePlatby.PasportID = u.ID AND u.Level = 5)) "
    "LEFT JOIN Pasporty AS f ON (u.ParentID = f.ID AND f.Level = 4)) "
    "LEFT JOIN Pasporty AS d ON (f.ParentID = d.ID AND d.Level = 3) "
    "ORDER BY PrijatePlatby.Datum, PrijatePlatby.Doklad;");
// The first is joined with the payment's ID to make the key of its card, and also names the kind
// of record when a delete is confirmed. The second is a whole key by itself, so there is at most
// one card for a new payment under it.
const QString kPlatbaKind = QStringLiteral("IncomCash");
const QString kPlatbaNova = QStringLiteral("IncomCashNew");

// The windows and steps of the imports and exports, by the command that opens them.
struct PlatbyPrikaz {
    const char* Key;
    cCommandName Command;
};

// Keys must be in capitals here, because ButtonClick turns the pressed key to upper case before it
// compares. A button and an item of its menu can lead to the same command, as IMPORT and
// SIPO_IMPORT do.
const PlatbyPrikaz kPlatbyPrikazy[] = {
    {"IMPORT", cmd::frmPrijatePlatbyImport},
    {"SIPO_IMPORT", cmd::frmPrijatePlatbyImport},
    {"ZELOR", cmd::frmPrijatePlatbyExport},
    {"POHODA", cmd::frmPrijatePlatbyExportPohoda},
    {"POHODASIPO", cmd::frmPrijatePlatbyExportPohoda},
    {"POHODAIMPORT", cmd::frmPrijatePlatbyImportPohoda},
    {"IMPORT_DATA", cmd::PrijatePlatbyUhradyImport},
    {"EXPORT_DATA", cmd::PrijatePlatbyUhradyExport},
};

// The report menu: group caption and key, then its items as caption and key.
struct PlatbySestava {
    const char* Text;
    const char* Key;
    bool Group;
};

// An item's key is what the chooser gives back and VytvorSestavu compares in upper case, so a new
// report needs a row here and a branch there. Group keys only head the items that follow them.
const PlatbySestava kPlatbySestavy[] = {
    {"Přehledy dle záznamů", "Objekty", true},
    {"Opis aktuální platby", "OPIS", false},
    {"Souhrnné přehledy", "Souhrn", true},
    {"Soupis plateb dle aktuálního výběru", "SOUPIS", false},
    {"Soupis úhrad dle objektů za období", "SOUPISUHRAD", false},
    {"Soupis úhrad dle objektů za kalendářní rok", "SOUPISUHRADROCNI", false},
    {"Kontrolní sestavy", "CHECK", true},
    {"Chybně načtené úhrady SIPO", "CHYBYSIPO", false},
};

// A data file setting that is set: not Null and not empty.
bool PlatbyVlastnost(cAgenda& agenda, const char* name)
{
    // A value made of spaces alone counts as not set, too.
    return !agenda.NastaveniText(QString::fromLatin1(name)).trimmed().isEmpty();
}

} // namespace

frmPrijatePlatby::frmPrijatePlatby(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmPrijatePlatby, QStringLiteral("frmPrijatePlatbyFind"), parent)
{
    setWindowTitle(QStringLiteral("Přijaté platby"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    Toolbar()->setObjectName(QStringLiteral("tbPlatby"));
    Grid()->setObjectName(QStringLiteral("dgdVyber"));
    // "Nový záznam" (F5) opens a new payment card as the toolbar's "Nový doklad" does.
    setSwitchesTableNew(true);
    // Form_Load enables and shows buttons by their keys, so the toolbar must be complete before it
    // runs.
    BuildToolbar();
    Form_Load();
    // A join made in the matching window gives a payment its period and unit: read at the
    // list's next activation, not at every join while the list lies behind.
    m_Agenda.Zmeny().Sleduj(enmZmena::PrirazeniPlateb, this, [this](qint32, qint32) { setOnActiveReload(true); });
    // Payments stored at once (an import, an export's marks) are read at once.
    m_Agenda.Zmeny().Sleduj(enmZmena::Platby, this, [this](qint32 ID, qint32) { ZobrazUlozene(ID); });
}

// Re-reads the list after payments were stored elsewhere and, when a single one is meant, moves to
// it. An ID of 0 means no particular payment, and the position is then left as RequeryData sets
// it.
void frmPrijatePlatby::ZobrazUlozene(qint32 ID)
{
    RequeryData();
    if (ID == 0 || !rsADO())
        return;
    StandOn(ID);
    // The search ends behind the last row when the payment is not among the rows, for instance
    // because the filter leaves it out. The list then goes to its first row, so that a current one
    // remains.
    if (rsADO()->isEOF())
        rsADO()->MoveFirst();
}

frmPrijatePlatby::~frmPrijatePlatby()
{
    // An open card still lists the payers from these rows.
    if (m_Najemnici && m_Najemnici.use_count() == 1)
        m_Najemnici->CloseMe();
}

void frmPrijatePlatby::BuildToolbar()
{
    AddButtons({{"NEW", "Nový doklad"},
                {"EDIT", "Změna dokladu"},
                {"", ""},
                {"PREVIEW", "Náhled tiskových sestav"},
                {"PRINT", "Tisk"},
                {"", ""},
                {"FIND", "Hledej záznam"},
                {"SORTASC", "Seřadit vzestupně"},
                {"SORTDESC", "Seřadit sestupně"},
                {"SORTDEL", "Zruší uživatelské řazení"},
                {"", ""},
                {"FILTER", "Zapnutí / vypnutí filtrace"},
                {"FILTEREDIT", "Nastavení výběrových podmínek"},
                {"FILTERSELECT", "Výběr podle aktivní položky"},
                {"", ""},
                {"DELETE", "Odstranění aktuálního záznamu"},
                {"", ""},
                {"IMPORT", "Import souboru SIPO 2000"},
                {"ZELOR", "Export plateb do účetnictví"},
                {"POHODA", "Export plateb SIPO do účetnictví Pohoda"},
                {"EXCEL", "Export do formátu Excel"},
                {"", ""},
                {"SUMA", "Součet přijatých plateb"}});
    // Made by hand and not through AddButtons, because it needs a name: Form_Load looks it up by
    // that name to show it together with its button.
    QAction* separator = Toolbar()->addSeparator();
    separator->setObjectName(QStringLiteral("POTVRZENO_SEP"));
    AddButtons({{"IMPORT_DATA", "Export a import nových záznamů"}});
    const QString none;
    AddMenu(QStringLiteral("IMPORT"), {{QStringLiteral("Import souboru SIPO"), QStringLiteral("SIPO_IMPORT")},
                                       {QStringLiteral("Zobrazit chybně načtené záznamy"), QStringLiteral("SIPO_Chyby")}});
    AddMenu(QStringLiteral("POHODA"), {{QStringLiteral("Export plateb SIPO"), QStringLiteral("POHODASIPO")},
                                       {none, none},
                                       {QStringLiteral("Import úhrad nájemného"), QStringLiteral("POHODAIMPORT")}});
    AddMenu(QStringLiteral("IMPORT_DATA"), {{QStringLiteral("Načíst nové záznamy "), QStringLiteral("IMPORT_DATA")},
                                            {QStringLiteral("Export nových záznamů"), QStringLiteral("EXPORT_DATA")}});
    // Both start hidden; Form_Load shows them when the registry setting PredpisyPotvrzeno is 1.
    separator->setVisible(false);
    ToolButton(QStringLiteral("IMPORT_DATA"))->setVisible(false);
}

void frmPrijatePlatby::Form_Load()
{
    using C = DataGridColumnModel::Column;
    AddColumn(C{QStringLiteral("Datum"), QStringLiteral("Datum"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 960);
    AddColumn(C{QStringLiteral("Doklad"), QStringLiteral("Doklad"), kvrGridColAllign_Left, {}}, 960);
    AddColumn(C{QStringLiteral("Nazev"), QStringLiteral("Nájemce (uživatel)"), kvrGridColAllign_Left, {}}, 2040);
    AddColumn(C{QStringLiteral("Castka"), QStringLiteral("Částka"), kvrGridColAllign_Right, QStringLiteral("#,##0.00")}, 1200);
    AddColumn(C{QStringLiteral("Mena"), QStringLiteral("Měna"), kvrGridColAllign_Left, {}}, 720);
    // The format splits the number into year and month: 202403 shows as 2024 / 03.
    AddColumn(C{QStringLiteral("Obdobi"), QStringLiteral("Období"), kvrGridColAllign_Center, QStringLiteral("####\\ \\/\\ ##")}, 1200);
    AddColumn(C{QStringLiteral("VS"), QStringLiteral("Var. symbol"), kvrGridColAllign_Left, {}}, 1200);
    AddColumn(C{QStringLiteral("Dum"), QStringLiteral("Dům"), kvrGridColAllign_Left, {}}, 1560);
    AddColumn(C{QStringLiteral("Objekt"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 3000);
    // Both stay visible: a disabled button tells the clerk the link is not set up.
    ToolButton(QStringLiteral("ZELOR"))->setEnabled(PlatbyVlastnost(m_Agenda, "ZELOR"));
    ToolButton(QStringLiteral("POHODA"))->setEnabled(PlatbyVlastnost(m_Agenda, "POHODA"));
    OpenList(kPlatbySeznam, QStringLiteral("PrijatePlatby"));
    m_PrijatePlatby = std::make_shared<cPrijatePlatby>();
    m_PrijatePlatby->setConnection(m_Agenda.DataDBConnection());
    // A card may outlive the list: its saves then reach nothing here.
    const QPointer<frmPrijatePlatby> self(this);
    // The row is found again by its RowGUID after the re-read, so the list can stand on the
    // payment just saved. Both events of the collection end here.
    const auto requery = [self](const std::shared_ptr<cEntityItem>& item) {
        if (self && item)
            self->RequeryData(item->RowGUID());
    };
    m_PrijatePlatby->ItemChanged.Connect(requery);
    m_PrijatePlatby->NewRecord.Connect([requery](const std::shared_ptr<cEntityItem>& item, const std::shared_ptr<cEntityItem>&) {
        requery(item);
    });
    // A missing setting reads as 0 and leaves the import and export of new records hidden.
    if (registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0) == 1) {
        ToolButton(QStringLiteral("POTVRZENO_SEP"))->setVisible(true);
        ToolButton(QStringLiteral("IMPORT_DATA"))->setVisible(true);
    }
}

QStringList frmPrijatePlatby::RowButtons() const
{
    // FilterSelectButton takes its value from the current row, so its button belongs with those
    // that depend on a row.
    return cListFrame::RowButtons() << QStringLiteral("FILTERSELECT");
}

std::optional<int> frmPrijatePlatby::MainFormAction(const QString& Action)
{
    // NEW and OPEN from the main window are turned down here in whatever case they are written;
    // every other action goes on to the list frame.
    const QString action = Action.toUpper();
    if (action == QLatin1String("NEW") || action == QLatin1String("OPEN"))
        return NotHandled;
    return cListFrame::MainFormAction(Action);
}

QString frmPrijatePlatby::FindCriterion(const QString& Field, const QString& Text) const
{
    // A date searches from that day on, in whatever column.
    const QDate date = cFiltrPodminky::ParseDate(Text);
    // In the column Datum, a text that parses as 5 March 2024 becomes a condition for that day or
    // later, not for that day alone. A text that is no valid date is searched the way the list
    // frame does it.
    if (date.isValid())
        return QStringLiteral("(%1) >= %2").arg(Field, jet::dateLiteral(date));
    return cListFrame::FindCriterion(Field, Text);
}

// ---- commands

void frmPrijatePlatby::ButtonClick(const QString& Key)
{
    const QString key = Key.toUpper();
    // The filter commands are tried first; a key taken there must not reach the lookup below,
    // which would end in the not-available message.
    if (FilterCommand(key))
        return;
    if (key == QLatin1String("SUMA"))
        SumaCalculate();
    else if (key == QLatin1String("EXCEL"))
        prompt::msgBox(QStringLiteral("Export není dostupný"), prompt::Buttons::Ok, prompt::Icon::None, QString());
    else {
        // The imports and exports come with their own windows.
        for (const PlatbyPrikaz& prikaz : kPlatbyPrikazy) {
            if (key == QLatin1String(prikaz.Key)) {
                // RunAction gives false when the command could not be run, and the user is then
                // told so. Either way the key has been dealt with, and the return keeps the
                // message after the loop from appearing as well.
                if (!cCommandRegistry::instance().RunAction(prikaz.Command, m_Main))
                    modStartup::ShowNotAvailable();
                return;
            }
        }
        modStartup::ShowNotAvailable();
    }
}

// Gives the payment with this ID from the collection, loading it only when it is not held yet, so
// a later call gets the item already there. The result is null when the load brings no such
// payment, and OtevriKartu then opens nothing.
std::shared_ptr<cPrijatePlatbyItem> frmPrijatePlatby::Platba(int ID)
{
    if (auto held = m_PrijatePlatby->FindItem(ID))
        return held;
    // Quietly: the item added must not re-read the list.
    m_PrijatePlatby->setEnableEvents(false);
    m_PrijatePlatby->LoadData(ID, 0, 0, 0);
    // Events must be on again before any card saves, or the list would no longer follow the
    // changes.
    m_PrijatePlatby->setEnableEvents(true);
    return m_PrijatePlatby->FindItem(ID);
}

// Shows the card under the given key, or brings it to the front when it is already open. The item
// comes as a function and not as a value, so that nothing is loaded or created until it is certain
// that a new card is needed and can be made.
void frmPrijatePlatby::OtevriKartu(const QString& Key, const std::function<std::shared_ptr<cPrijatePlatbyItem>()>& Item)
{
    if (ListWindowParts::FocusCard(m_Main, Key))
        return;
    const cBusyCursor busy;
    cCommandRegistry& registry = cCommandRegistry::instance();
    QWidget* window = registry.Contains(cmd::frmPrijatePlatbyDlg) ? registry.Create(cmd::frmPrijatePlatbyDlg, m_Main) : nullptr;
    // The cast gives null both when no window was made and when the window is not a payment card.
    // Deleting is right in both cases, as delete on a null pointer does nothing.
    auto* card = dynamic_cast<IPrijatePlatbaKarta*>(window);
    if (!card) {
        delete window;
        modStartup::ShowNotAvailable();
        return;
    }
    const auto item = Item();
    // The window has not been registered or shown yet and has no other owner that would drop it,
    // so it is deleted here.
    if (!item) {
        delete window;
        return;
    }
    card->setMultiFormID(Key);
    card->setPasportyDomy(PasportyDomy());
    card->setNajemnici(Najemnici());
    card->setPrijatePlatby(m_PrijatePlatby);
    card->setPrijatePlatbyItem(item);
    ListWindowParts::ShowCard(m_Main, window, Key);
}

void frmPrijatePlatby::NewRecord()
{
    // The key is fixed, so asking for a new payment while such a card is open returns to that card
    // instead of creating a second item. Without a signed-in user the name is left empty.
    OtevriKartu(kPlatbaNova, [this] {
        cUser* user = m_Main.CurrentUser();
        return m_PrijatePlatby->CreateItem(QStringLiteral("úhrada nájemného"), user ? user->FullName() : QString());
    });
}

void frmPrijatePlatby::OpenCurrent()
{
    if (!HasCurrentRow())
        return;
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    // The ID is part of the key, so different payments can be open side by side while the same one
    // is never opened twice.
    OtevriKartu(cMultiForms::MakeKey(kPlatbaKind, QString::number(id)), [this, id] { return Platba(id); });
}

void frmPrijatePlatby::StandOn(qint32 ID)
{
    // The search runs forward from the current row, so without this step a payment above it would
    // be missed. When nothing matches, the position ends behind the last row, which callers have
    // to check.
    rsADO()->MoveFirst();
    rsADO()->Find(QStringLiteral("ID=%1").arg(ID), 0, 1);
}

void frmPrijatePlatby::EditRecord(int RecordID)
{
    // StandOn moves to the first row, and an empty list has none.
    if (rsADO()->RecordCount() <= 0)
        return;
    StandOn(RecordID);
    // False when the search found no payment with this ID; no card is opened then.
    if (HasCurrentRow())
        OpenCurrent();
}

void frmPrijatePlatby::DeleteCurrent()
{
    // No value means that the delete was not confirmed; otherwise it is the ID to delete.
    const std::optional<int> confirmed = ConfirmDeleteCurrent(kPlatbaKind);
    if (!confirmed)
        return;
    const int id = *confirmed;
    {
        const cBusyCursor busy;
        // The payment, its links and the amounts due it covered go together, or nothing does.
        if (!m_PrijatePlatby->OdstranPlatbu(id))
            return;
        // Only after a successful delete are the rows read again. The deleted row can no longer be
        // the current one, so the list starts from the top.
        rsADO()->Requery();
        rsADO()->MoveFirst();
    }
}

// ---- the filter

void frmPrijatePlatby::FilterReset()
{
    FilterOff();
    // The reports' copy must go with the list's filter, or the payment listing would still be
    // narrowed after the list shows all its rows.
    m_SestavyFilter.clear();
    m_SestavyFilterPopis.clear();
}

void frmPrijatePlatby::ActivateFilter()
{
    QString chyba;
    // The reports' texts change only when the list has accepted the filter. If the conditions are
    // faulty, the old rows stay and so does the old filter of the reports, so the two still agree.
    if (ApplyFilter(cPrijatePlatbyFiltr::FilterText(m_FilterItems, &chyba), chyba)) {
        m_SestavyFilter = cPrijatePlatbyFiltr::FilterText(m_FilterItems, nullptr, true).value_or(QString());
        // The lambdas below hold this object by reference, so it has to live until Popis has
        // returned. They turn the stored IDs of building, unit and payer into names for the
        // report's heading.
        const cFiltrJmena jmena(m_Agenda.DataDBConnection());
        m_SestavyFilterPopis = cPrijatePlatbyFiltr::Popis(
            m_FilterItems, {[&jmena](qint32 id) { return jmena.Dum(id); }, [&jmena](qint32 id) { return jmena.Objekt(id); },
                            [&jmena](qint32 id) { return jmena.Najemce(id); }});
    }
}

void frmPrijatePlatby::FilterEditButton()
{
    frmPrijatePlatbyFilter dialog(m_Main, m_Agenda, m_Main.Window());
    dialog.setPasportyDomy(PasportyDomy());
    if (!m_FilterItems.isEmpty()) {
        // The dialog opens with the conditions of the last filter. The value -1 stands for no
        // building or unit chosen, and the dialog's own default is then left alone.
        const cPrijatePlatbyFiltr::Podminky p = cPrijatePlatbyFiltr::PodminkyZPolozek(m_FilterItems);
        if (p.DumID != -1)
            dialog.setDumID(p.DumID);
        if (p.ObjektID != -1)
            dialog.setObjektID(p.ObjektID);
        dialog.txtDatum(0)->setText(p.DatumOd);
        dialog.txtDatum(1)->setText(p.DatumDo);
        dialog.txtDoklad()->setText(p.Doklad);
        dialog.setNajemceID(p.NajemceID);
        dialog.txtCastka(0)->setText(p.CastkaOd);
        dialog.txtCastka(1)->setText(p.CastkaDo);
        dialog.setObdobiDolni(p.ObdobiOd);
        dialog.setObdobiHorni(p.ObdobiDo);
    }
    dialog.exec();
    if (dialog.CloseStyle() != 1)
        return;
    // Built afresh from the dialog and not changed in place, so a field the user has cleared also
    // drops out of the filter. Cancelling leaves before this point and keeps the old filter.
    cPrijatePlatbyFiltr::Podminky p;
    p.DumID = dialog.DumID();
    p.ObjektID = dialog.ObjektID();
    p.DatumOd = dialog.txtDatum(0)->FormattedText();
    p.DatumDo = dialog.txtDatum(1)->FormattedText();
    p.Doklad = dialog.txtDoklad()->text();
    p.NajemceID = dialog.NajemceID();
    p.CastkaOd = dialog.txtCastka(0)->text();
    p.CastkaDo = dialog.txtCastka(1)->text();
    p.ObdobiOd = dialog.ObdobiDolni();
    p.ObdobiDo = dialog.ObdobiHorni();
    p.Soucasne = dialog.chkPodminka()->isChecked();
    m_FilterItems = cPrijatePlatbyFiltr::PolozkyZPodminek(p);
    ActivateFilter();
}

void frmPrijatePlatby::FilterSelectButton()
{
    const int column = CurrentColumn();
    // Guards the lookups below: there may be no selected column, or no current row to take a value
    // from.
    if (column < 0 || column >= FindColumnCount() || !HasCurrentRow())
        return;
    // AbsolutePosition counts from 1 and the grid's model from 0, so the first record is row 0.
    // The cell's text is handed on as the user sees it, next to the raw values read by name.
    const QModelIndex cell = Grid()->model()->index(rsADO()->AbsolutePosition() - 1, column);
    m_FilterItems = cPrijatePlatbyFiltr::VyberDleSloupce(FindColumnDataField(column),
                                                         [this](const QString& name) { return CurrentValue(name); },
                                                         cell.data().toString());
    ActivateFilter();
}

void frmPrijatePlatby::SumaCalculate()
{
    ShowSum(QStringLiteral("Přijaté platby"), [this] { return SumaText(); });
}

QString frmPrijatePlatby::SumaText() const
{
    // The sum runs over the rows of the list's own recordset. Before one is open the sum is zero.
    // FilterActive goes along so that the text can take the filter into account.
    const auto rows = rsADO() ? rsADO()->innerRecordset() : nullptr;
    return cPrijatePlatbyFiltr::SumaText(rows ? cPrijatePlatbyFiltr::Secti(*rows) : vb::Currency(), FilterActive());
}

std::shared_ptr<cADODBRecordset> frmPrijatePlatby::Najemnici()
{
    // Opened when the first card needs them and then shared by the later cards, which saves a
    // query each time. The destructor closes them if no card holds them any more.
    if (!m_Najemnici)
        m_Najemnici = cPredpisPickers::OtevriOsoby(m_Agenda);
    return m_Najemnici;
}

// ---- reports

QList<int> frmPrijatePlatby::Mesice() const
{
    QList<int> mesice;
    const auto db = m_Agenda.DAODataDB();
    // Gives each month that has a payment once, newest first, as text such as 202403. The sort
    // repeats the whole expression, because a DISTINCT query can be ordered only by what it
    // selects.
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT DISTINCT Format([Datum],'yyyymm') AS DatumObdobi FROM "
                                                          "PrijatePlatby ORDER BY Format([Datum],'yyyymm') DESC;"),
                                           4)
                       : nullptr;
    // Null when there is no database or the query failed. The error is reported and the empty list
    // lets the report chooser open without months.
    if (!rs) {
        ReportError(QStringLiteral("VytvorObdobi"), db ? db->CallError().description : QString(),
                    db ? db->CallError().number : 0);
        return mesice;
    }
    for (; !rs->isEOF(); rs->MoveNext()) {
        const int mesic = vb::CStr(vb::Nz(rs->value(0), QString())).toInt();
        // A payment without a date gives an empty text, which converts to 0 and is left out.
        if (mesic > 0)
            mesice << mesic;
    }
    return mesice;
}

void frmPrijatePlatby::ShowReport(bool Preview)
{
    frmReportSelect chooser(m_Main.Window());
    chooser.setShowDescription(false);
    chooser.setShowObdobi(true);
    for (const PlatbySestava& sestava : kPlatbySestavy) {
        if (sestava.Group)
            chooser.CreateGroup(QString::fromUtf8(sestava.Text), QString::fromLatin1(sestava.Key));
        else
            chooser.CreateItem(QString::fromUtf8(sestava.Text), QString::fromLatin1(sestava.Key), 0);
    }
    // The month 202403 is shown as 2024 / 03, the month padded to two digits, while the number
    // itself stays with the item as its data.
    for (const int mesic : Mesice())
        chooser.cboObdobi()->addItem(QStringLiteral("%1 / %2").arg(mesic / 100).arg(mesic % 100, 2, 10, QLatin1Char('0')),
                                     mesic);
    // The months come newest first, so the latest one is preselected; with none the box has no
    // selection.
    chooser.cboObdobi()->setCurrentIndex(chooser.cboObdobi()->count() > 0 ? 0 : -1);
    chooser.exec();
    if (chooser.CloseStyle() != 1)
        return;
    const QVariant mesic = chooser.cboObdobi()->currentData();
    // Without a selection the month is passed as 0, which VytvorSestavu answers with a message for
    // the reports that need one.
    VytvorSestavu(chooser.SelectedReportKey(), mesic.isValid() ? mesic.toInt() : 0, Preview);
}

// Sends the chosen report to the service, as a preview or straight to print. The month matters
// only to the two reports of settlements by unit; the others ignore it, so they work with 0 as
// well.
void frmPrijatePlatby::VytvorSestavu(const QString& Key, int Mesic, bool Preview)
{
    const Zobrazeni view = Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk;
    const QString key = Key.toUpper();
    if (key == QLatin1String("SOUPIS"))
        ReportPrijatePlatbySoupis(view);
    else if (key == QLatin1String("OPIS"))
        ReportPrijataPlatbaDoklad(view);
    else if (key == QLatin1String("CHYBYSIPO"))
        m_Agenda.Sestavy().Show(Sestava::PrijatePlatbyChybySIPO, view, {});
    else if (key == QLatin1String("SOUPISUHRAD") || key == QLatin1String("SOUPISUHRADROCNI")) {
        // Without a payment there is no month to make them for.
        if (Mesic <= 0) {
            prompt::msgBox(QStringLiteral("Není vybráno období přijatých plateb."), prompt::Buttons::Ok,
                           prompt::Icon::Information, QStringLiteral("Přijaté platby"));
            return;
        }
        const bool rok = key == QLatin1String("SOUPISUHRADROCNI");
        reports::ReportParameters parameters;
        // From 202403 the yearly report gets 2024 and the monthly one 202403, both as text under
        // the same parameter name.
        parameters.set(QStringLiteral("Obdobi"), rok ? QString::number(Mesic / 100) : QString::number(Mesic));
        m_Agenda.Sestavy().Show(rok ? Sestava::PrijatePlatbySoupisUhradRocni : Sestava::PrijatePlatbySoupisUhrad, view,
                                parameters);
    }
}

void frmPrijatePlatby::ReportPrijataPlatbaDoklad(Zobrazeni ViewType)
{
    if (rsADO()->RecordCount() <= 0 || !HasCurrentRow())
        return;
    const cBusyCursor busy;
    reports::ReportParameters parameters;
    // The report is limited to the current payment by its ID, for example (ID)=15, whatever filter
    // lies on the list.
    parameters.set(QStringLiteral("Filter"),
                   QStringLiteral("(ID)=%1").arg(vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0))));
    m_Agenda.Sestavy().Show(Sestava::PrijatePlatbyDoklad, ViewType, parameters);
}

void frmPrijatePlatby::ReportPrijatePlatbySoupis(Zobrazeni ViewType)
{
    // With no rows in the list there is nothing to print, and the report is not opened.
    if (rsADO()->RecordCount() <= 0)
        return;
    const cBusyCursor busy;
    // The filter that lies on the rows, whatever FilterActive says: the report lists the grid's
    // rows. A pattern goes in the reports' wildcards, or the report would list none.
    reports::ReportParameters parameters;
    if (!m_SestavyFilter.isEmpty())
        parameters.set(QStringLiteral("Filter"), m_SestavyFilter);
    // The description is sent only together with a filter, so a report of all payments never
    // carries the heading of a selection.
    if (!m_SestavyFilter.isEmpty() && !m_SestavyFilterPopis.isEmpty())
        parameters.set(QStringLiteral("FilterPopis"), m_SestavyFilterPopis);
    m_Agenda.Sestavy().Show(Sestava::PrijatePlatbyPrehled, ViewType, parameters);
}
