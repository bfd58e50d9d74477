/*
 * Runs the list of persons on top of cListFrame: toolbar keys arrive in ButtonClick, and the
 * actions work on the current row or the rows of the one recordset behind rsADO(). The list starts
 * plain and can change to the objects view, a row per person and tenancy; m_InUseView records this
 * and steers the filter and the choice of reports. Filter conditions are kept in m_FilterItems
 * apart from the criteria set on the recordset, so they survive switching the filter off. Cards
 * and the text report are found through keys in the main window, which brings an open one forward
 * instead of making a second. Deleting relies on the same keys to spare a person whose card is
 * open.
 */
#include "KVR/persons/frmNajemnici.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/frmNajemniciFilter.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/cRTFReportFont.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/outputs/cNajemniciAdresar.h"
#include "KVRVystupy/outputs/cNajemniciFiltr.h"
#include "KVRVystupy/outputs/cNajemniciSoupis.h"
#include "KVRVystupy/outputs/cNajemniciTabulka.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnik.h"
#include "KVRZaklad/persons/cOdstraneniOsoby.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QMdiArea>
#include <QTableView>
#include <QToolBar>
#include <QMdiSubWindow>

namespace {

const QString kDataMember = QStringLiteral("Najemnici");
// One fixed key for a person not yet saved, so a second request for a new card finds the first.
// Existing persons get a key made of kCardKind and their ID.
const QString kNewCard = QStringLiteral("NajemniNEW");
const QString kCardKind = QStringLiteral("Najemnik");
// Serves both as the report window's own ID and as the key by which FocusCard finds it again.
const QString kNajemniciSoupis = QStringLiteral("Report_NajemniciSoupis");
// The objects view: a row a person and tenancy, the unit named "house / unit" where it stands on
// a full path (floor, house, and a block or none), as the data file's sqlNajemniciObjekt names
// it. The path is joined straight to the passports by their keys: joined through the full-path
// query, the engine scans that query once a tenancy and takes seconds.
const QString kPlnaCesta = QStringLiteral("(Domy.ID Is Not Null And (Bloky.Level Is Null Or Bloky.Level = 2))");
// The single arg() fills all three places marked %1, and kPlnaCesta must stay defined above, as it
// is read while this constant is initialised. The left joins keep a person without a tenancy as
// one row with an empty unit; a person with two tenancies has two rows with the same ID. Bloky is
// joined without a level test so that the condition can judge it: a house with no parent row or
// under one of level 2 passes, a house under a parent of level 1 gets Null in InUse and DumID.
const QString kObjektySeznam =
    QStringLiteral("SELECT sqlNajemnici2.*, IIf(%1 And Domy.Caption Is Not Null, Domy.Caption & ' / ' & Pasporty.Caption,"
                   " Null) AS InUse, Najemce.Pasport, IIf(%1, Domy.ID, Null) AS DumID, Najemce.PlatiOd, Najemce.PlatiDo"
                   " FROM ((((sqlNajemnici2 LEFT JOIN Najemce ON sqlNajemnici2.ID = Najemce.Najemnik)"
                   " LEFT JOIN Pasporty ON (Najemce.Pasport = Pasporty.ID AND Pasporty.Level = 5))"
                   " LEFT JOIN Pasporty AS Podlazi ON (Pasporty.ParentID = Podlazi.ID AND Podlazi.Level = 4))"
                   " LEFT JOIN Pasporty AS Domy ON (Podlazi.ParentID = Domy.ID AND Domy.Level = 3))"
                   " LEFT JOIN Pasporty AS Bloky ON Domy.ParentID = Bloky.ID"
                   " ORDER BY sqlNajemnici2.Nazev, IIf(%1, Domy.Caption, Null);")
        .arg(kPlnaCesta);

QVariant NajemniciSetting(cAgenda& agenda, const QString& name)
{
    return agenda.Nastaveni(name);
}

// A setting that gives no number counts as off, the same as any number other than 1.
bool SettingIsOne(cAgenda& agenda, const QString& name)
{
    const auto number = agenda.NastaveniCislo(name);
    return number && *number == 1;
}

} // namespace

// The toolbar must be built before Form_Load, which looks up the CISOFT button to show it.
frmNajemnici::frmNajemnici(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmNajemnici, QStringLiteral("frmNajemniciFind"), parent)
{
    setWindowTitle(QStringLiteral("Osoby"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("DLG_NAJEMNICI"), style()));
    Toolbar()->setObjectName(QStringLiteral("tlbNajemnici"));
    Grid()->setObjectName(QStringLiteral("dgdNajemnici"));
    Grid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    BuildToolbar();
    Form_Load();
}

// Defined here, where cNajemnik is a complete type, because destroying m_AddressTemplate deletes
// such an object.
frmNajemnici::~frmNajemnici() = default;

// ---- loading

void frmNajemnici::BuildToolbar()
{
    // The keys tie the buttons to the code: ButtonClick compares them and ToolButton finds the
    // buttons by them. A key renamed here must be renamed there as well, in capitals, because
    // ButtonClick compares in upper case.
    AddButtons({{"NEW", "Nový nájemník"},
                {"EDIT", "Upravit údaje nájemníka"},
                {"", ""},
                {"PREVIEW", "Náhled sestavy"},
                {"PRINT", "Tisk sestavy"},
                {"", ""},
                {"FIND", "Vyhledávání"},
                {"", ""},
                {"SORTASC", "Setřídit vzestupně"},
                {"SORTDESC", "Setřídit sestupně"},
                {"SORTDEL", "Zruší uživatelské řazení"},
                {"", ""},
                {"FILTER", "Zapne / vypne aktivní výběr"},
                {"FILTEREDIT", "Nastavení výběrových podmínek"},
                {"FILTERSELECT", "Výběr podle aktivní položky"},
                {"", ""},
                {"EXCEL", "Exportovat do tabulky Excel"},
                {"CISOFT", "Export adresáře do programu Složenky ČiSoft"},
                {"", ""},
                {"DELETE", "Odstranění nájemníka"},
                {"HOUSE", "Zobrazit dle příslušnosti k objektům"},
                {"", ""},
                {"HELP", "Zobrazí nápovědu pro evidenci nájemníků"}});
    // The separator gets a name of its own so that ShowInUse can hide it together with the HOUSE
    // button and leave no stray line behind.
    Toolbar()->insertSeparator(ToolButton(QStringLiteral("HOUSE")))->setObjectName(QStringLiteral("SEPHOUSE"));
    // The export for the postal-order program only where the data file is joined to it.
    ToolButton(QStringLiteral("CISOFT"))->setVisible(false);
    ToolButton(QStringLiteral("CISOFT"))->setEnabled(false);
}

void frmNajemnici::Form_Load()
{
    AddColumn({QStringLiteral("Nazev"), QStringLiteral("Jméno"), kvrGridColAllign_Left, {}}, 3000);
    AddColumn({QStringLiteral("RCICO"), QStringLiteral("RČ / IČO"), kvrGridColAllign_Left, {}}, 1200);
    AddColumn({QStringLiteral("UliceFull"), QStringLiteral("Ulice"), kvrGridColAllign_Left, {}}, 1515);
    AddColumn({QStringLiteral("Obec"), QStringLiteral("Město"), kvrGridColAllign_Left, {}}, 1515);
    AddColumn({QStringLiteral("SIPO"), QStringLiteral("SIPO"), kvrGridColAllign_Left, {}}, 1005);
    if (SettingIsOne(m_Agenda, QStringLiteral("Druzstvo")))
        AddColumn({QStringLiteral("ClenskeCislo"), QStringLiteral("Členské číslo"), kvrGridColAllign_Center, {}}, 1200);
    // Undoes the hiding done in BuildToolbar; without the setting the button stays both invisible
    // and disabled.
    if (SettingIsOne(m_Agenda, QStringLiteral("CiSoftJoin"))) {
        ToolButton(QStringLiteral("CISOFT"))->setVisible(true);
        ToolButton(QStringLiteral("CISOFT"))->setEnabled(true);
    }
    OpenList(QStringLiteral("SELECT * FROM sqlNajemnici2"), kDataMember);
    // One object serves all new cards. OpenNewCard passes it as a plain pointer, so the window
    // remains its owner.
    m_AddressTemplate = std::make_unique<cNajemnik>();
    // DOUBLE is linked only where the agenda exports to it.
    if (m_Agenda.NastaveniZapnuto(QStringLiteral("DOUBLEJOIN"))) {
        const QString doublePath = registry::Store::instance().getString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"));
        // The result is kept for the life of the window and handed to each card before it is
        // shown, so the cards need not try the link again.
        m_DoubleJoined = m_Agenda.DoubleData().JoinConfigTable(doublePath);
    }
}

// Gives an empty key when the row has no ID, which callers take as nothing to do. For ID 42 the
// key is made from "Najemnik" and "42", so two rows of the same person in the objects view lead to
// the same card.
QString frmNajemnici::CurrentCardKey() const
{
    const QVariant id = CurrentValue(QStringLiteral("ID"));
    return vb::isNullOrEmpty(id) ? QString() : cMultiForms::MakeKey(kCardKind, QString::number(vb::CLng(id)));
}

// ---- toolbar

void frmNajemnici::NewRecord()
{
    OpenNewCard();
}

void frmNajemnici::OpenCurrent()
{
    OpenCurrentCard();
}

void frmNajemnici::ShowReport(bool Preview)
{
    SelectReport(Preview);
}

void frmNajemnici::ButtonClick(const QString& Key)
{
    const QString key = Key.toUpper();
    // The filter keys are tried first; a true result means the key has been dealt with. A key that
    // matches nothing below is ignored.
    if (FilterCommand(key))
        return;
    if (key == QLatin1String("EXCEL"))
        ExportExcel();
    else if (key == QLatin1String("CISOFT"))
        ExportSlozenkyCiSoft();
    else if (key == QLatin1String("HOUSE"))
        ShowInUse();
    else if (key == QLatin1String("HELP"))
        ShowHelp();
}

// Gives null while no list is open, so callers that read rows test for it first.
std::shared_ptr<jet::Recordset> frmNajemnici::ListRows() const
{
    // The list's own rows as it shows them: reading by index leaves its current row alone.
    return rsADO() ? rsADO()->innerRecordset() : nullptr;
}

// ---- reports

void frmNajemnici::SelectReport(bool Preview)
{
    // The key outlives the inner block, so the chooser is already destroyed when the report opens.
    // It stays empty unless the chooser was confirmed, and then no branch below applies.
    QString key;
    {
        frmReportSelect chooser(m_Main.Window());
        chooser.setShowDescription(true);
        chooser.CreateGroup(QStringLiteral("Osoby"), QStringLiteral("Osoby"));
        chooser.CreateItem(QStringLiteral("Soupis osob"), QStringLiteral("SOUPIS"), 0);
        chooser.CreateItem(QStringLiteral("Přehled předpisů a plateb (aktuální záznam)"),
                           QStringLiteral("PREDPISYPLATBY"), 4116);
        chooser.CreateItem(QStringLiteral("Přehled předpisů a plateb bez rozdělení objektů"),
                           QStringLiteral("PREDPISYPLATBYSOUHRN"), 4117);
        if (m_InUseView) {
            chooser.CreateGroup(QStringLiteral("Užívání objektů"), QStringLiteral("InUse"));
            chooser.CreateItem(QStringLiteral("Skupiny podle objektů"), QStringLiteral("InUseByObjects"), 4118);
            chooser.CreateItem(QStringLiteral("Abecední seznam s objektem"), QStringLiteral("InUseByName"), 4119);
        }
        chooser.exec();
        // The comparisons below are in capitals, so "InUseByObjects" has to become
        // "INUSEBYOBJECTS" here to be recognised.
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey().toUpper();
    }
    // This list takes no Preview: it opens in a text window for the print button as well. The
    // other reports pass the choice on.
    if (key == QLatin1String("SOUPIS"))
        ShowReportSoupis();
    else if (key == QLatin1String("PREDPISYPLATBY") || key == QLatin1String("PREDPISYPLATBYSOUHRN"))
        ShowReportPrehledPlateb(Preview, key.endsWith(QLatin1String("SOUHRN")));
    else if (key == QLatin1String("INUSEBYOBJECTS") || key == QLatin1String("INUSEBYNAME"))
        ShowReportInUse(Preview, key == QLatin1String("INUSEBYOBJECTS"));
}

// The recordset's filter is a variant that holds text only when criteria are set. ActivateFilter
// clears it with the number 0; without the type test that would turn into the text "0" and be
// taken for criteria.
QString frmNajemnici::FilterCriteria() const
{
    const QVariant filter = rsADO() ? rsADO()->Filter() : QVariant();
    return filter.typeId() == QMetaType::QString ? filter.toString() : QString();
}

void frmNajemnici::ShowReportSoupis()
{
    // ListRows() is tested first because it is also null when rsADO() is, and the count is read
    // through rsADO().
    if (!ListRows() || rsADO()->RecordCount() <= 0) {
        prompt::msgBox(QStringLiteral("Není žádný záznam k tisku !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Sestavy"));
        return;
    }
    // An open list comes forward as it is; a fresh one needs it closed first.
    if (FocusCard(kNajemniciSoupis))
        return;
    const cBusyCursor busy;
    const QString text = cNajemniciSoupis::Text(*ListRows(), !FilterCriteria().isEmpty(),
                                                vb::Format(QDate::currentDate(), QStringLiteral("Short Date")));
    auto* report = new frmRTFReport;
    report->setMultiFormID(kNajemniciSoupis);
    report->setHost(m_Main.ReportHost());
    auto font = std::make_shared<cRTFReportFont>();
    font->Size = 9;
    report->setDefaultFont(font);
    report->AddText(text);
    ListWindowParts::ShowReportWindow(m_Main, report, kNajemniciSoupis);
}

void frmNajemnici::ShowReportPrehledPlateb(bool Preview, bool Souhrn)
{
    if (rsADO()->RecordCount() <= 0 || !HasCurrentRow())
        return;
    reports::ReportParameters parameters;
    // Limits the report to the person in the current row, for example "Najemnik=42", whatever
    // filter the list has.
    parameters.set(QStringLiteral("Filter"),
                   QStringLiteral("Najemnik=%1").arg(vb::CLng(CurrentValue(QStringLiteral("ID")))));
    m_Agenda.Sestavy().Show(Souhrn ? Sestava::NajemcePohybySouhrn : Sestava::NajemcePohyby,
                            Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, parameters);
}

void frmNajemnici::ShowReportInUse(bool Preview, bool Skupiny)
{
    if (rsADO()->RecordCount() <= 0)
        return;
    // The criteria go as one item, whole: they hold "=" of their own.
    reports::ReportParameters parameters;
    const QString criteria = FilterCriteria();
    // Without criteria both parameters are left out and the report covers the whole list.
    if (!criteria.isEmpty()) {
        parameters.set(QStringLiteral("Filter"), criteria);
        const cFiltrJmena jmena(m_Agenda.DataDBConnection());
        // The two functions turn the house and unit IDs stored in the conditions into names for
        // the printed description. They hold jmena by reference, so it has to live until Popis
        // returns.
        parameters.set(QStringLiteral("FilterPopis"),
                       cNajemniciFiltr::Popis(m_FilterItems, m_InUseView, [&jmena](qint32 id) { return jmena.Dum(id); },
                                              [&jmena](qint32 id) { return jmena.Objekt(id); }));
    }
    m_Agenda.Sestavy().Show(Skupiny ? Sestava::NajemceObjekty : Sestava::NajemceJmena,
                            Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, parameters);
}

// ---- filter

void frmNajemnici::FilterReset()
{
    const cBusyCursor busy;
    // Takes the criteria off the recordset only. m_FilterItems is left alone, so ActivateFilter
    // can switch the same conditions on again.
    rsADO()->setFilter(QString());
    rsADO()->Requery();
    SetFilterImage(false);
    UpdateStatus();
}

void frmNajemnici::ActivateFilter()
{
    const cBusyCursor busy;
    // The view matters because InUse and DumID are columns that the objects query computes.
    const QString text = cNajemniciFiltr::FilterText(m_FilterItems, m_InUseView);
    // Empty text is passed as the number 0, which means no filter. Requery runs only when the
    // filter was accepted; a failure of either leads to the same report and skips the change of
    // the filter button.
    if (!rsADO()->setFilter(text.isEmpty() ? QVariant(0) : QVariant(text)) || !rsADO()->Requery()) {
        // The list keeps its former state; the conditions stay for correction.
        ReportError(QStringLiteral("ActivateFilter"), rsADO()->CallError().description, rsADO()->CallError().number);
        return;
    }
    SetFilterImage(!text.isEmpty());
    UpdateStatus();
}

void frmNajemnici::FilterEditButton()
{
    // Held in an optional so that the busy cursor can be ended before the dialog waits for the
    // user; a plain local would last until the method returns.
    std::optional<cBusyCursor> busy(std::in_place);
    frmNajemniciFilter dialog(m_Main, m_Main.Window());
    dialog.setPasportyDomy(PasportyDomy());
    dialog.fraObjekt()->setEnabled(m_InUseView);
    if (!m_FilterItems.isEmpty()) {
        const cNajemniciFiltr::Podminky p = cNajemniciFiltr::PodminkyZPolozek(m_FilterItems);
        // -1 stands for no house or unit chosen, so the dialog keeps its own initial state for
        // that field.
        if (p.DumID != -1)
            dialog.setDumID(p.DumID);
        if (p.ObjektID != -1)
            dialog.setObjektID(p.ObjektID);
        dialog.txtNazev()->setText(p.Nazev);
        dialog.txtUlice()->setText(p.Ulice);
        dialog.txtMesto()->setText(p.Mesto);
    }
    busy.reset();
    dialog.exec();
    // Any other way of closing leaves both the kept conditions and the running filter as they
    // were.
    if (dialog.CloseStyle() != 1)
        return;
    cNajemniciFiltr::Podminky p;
    p.DumID = dialog.DumID();
    p.ObjektID = dialog.ObjektID();
    p.Nazev = dialog.txtNazev()->Text();
    p.Ulice = dialog.txtUlice()->Text();
    p.Mesto = dialog.txtMesto()->Text();
    p.Soucasne = dialog.chkPodminka()->isChecked();
    // The new conditions replace the old ones as a whole; nothing from an earlier selection by
    // column is merged in.
    m_FilterItems = cNajemniciFiltr::PolozkyZPodminek(p);
    ActivateFilter();
}

void frmNajemnici::FilterSelectButton()
{
    const int column = CurrentColumn();
    // The grid may have no current column, and the index is used below to look up the field and
    // the cell.
    if (column < 0 || column >= FindColumnCount())
        return;
    const QString field = FindColumnDataField(column);
    static const QStringList rowItems{QStringLiteral("UliceFull"), QStringLiteral("Obec"), QStringLiteral("InUse")};
    // These three columns need a current row to filter by, so without one the request ends with an
    // error before any condition is changed.
    if (!HasCurrentRow() && rowItems.contains(field, Qt::CaseInsensitive)) {
        ReportError(QStringLiteral("FilterSelectButton"), QStringLiteral("Není vybrán žádný záznam."), 3021);
        return;
    }
    // AbsolutePosition counts from 1 and model rows from 0, so position 1 is row 0. The cell
    // supplies the text as shown in the grid, while the function passed below reads field values
    // of the current row.
    const QModelIndex cell = Grid()->model()->index(rsADO()->AbsolutePosition() - 1, column);
    m_FilterItems = cNajemniciFiltr::VyberDleSloupce(
        field, [this](const QString& name) { return CurrentValue(name); }, cell.data().toString());
    ActivateFilter();
}

// ---- exports

void frmNajemnici::ExportExcel()
{
    ExportTabulky(QStringLiteral("ExportExcel"), QStringLiteral("Osoby"), &cNajemniciTabulka::Zapis);
}

void frmNajemnici::ExportSlozenkyCiSoft()
{
    if (!ListRows())
        return;
    // A setting that is Null becomes empty text, and the dialog then starts in the program's
    // folder.
    QString folder = vb::CStr(vb::Nz(NajemniciSetting(m_Agenda, QStringLiteral("CiSoftAdresar")), QString()));
    if (folder.isEmpty())
        folder = home::programFolder();
    prompt::FileDialog dialog{QStringLiteral("Export adresáře pro složenky"), folder, QStringLiteral("Adresar.txt"),
                              QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("txt")};
    const QString path = prompt::service().saveFileName(dialog);
    // An empty path means the file dialog was cancelled; nothing is written and nothing reported.
    if (path.isEmpty())
        return;
    const cBusyCursor busy;
    QString chyba;
    const bool latin2 = cNajemniciAdresar::Latin2(NajemniciSetting(m_Agenda, QStringLiteral("CiSoftKodovani")));
    // Writes the rows of the list itself, so an active filter limits the export too.
    if (!cNajemniciAdresar::Zapis(path, *ListRows(), latin2, &chyba))
        ReportError(QStringLiteral("ExportSlozenkyCiSoft"), chyba);
}

// ---- cards

bool frmNajemnici::FocusCard(const QString& Key) const
{
    return ListWindowParts::FocusCard(m_Main, Key);
}

// Both new and existing cards come here last, with their key, record and data source already set.
void frmNajemnici::ShowCard(frmNajemniciDlg* Card, const QString& Key)
{
    if (ListWindowParts::ShowCard(m_Main, Card, Key))
        Card->OpenForReading();
}

frmNajemniciDlg* frmNajemnici::OpenNewCard()
{
    // Comes before the read-only check, so a new card that is already open can still be reached.
    // Callers must accept null, which is returned when a new card is refused.
    if (FocusCard(kNewCard))
        return qobject_cast<frmNajemniciDlg*>(m_Main.MultiForms().Item(kNewCard));
    if (cReadOnlyCard::Refuses(m_Main))
        return nullptr;
    auto* card = new frmNajemniciDlg(m_Main, m_Agenda);
    card->setMultiFormID(kNewCard);
    card->setDoubleData(m_DoubleJoined);
    card->AddNew();
    card->setDataSource(rsADO());
    card->setNajemnikAdresa(m_AddressTemplate.get());
    ShowCard(card, kNewCard);
    return card;
}

void frmNajemnici::OpenCurrentCard()
{
    const QString key = CurrentCardKey();
    // An existing card is brought forward instead of being opened twice. Unlike adding and
    // deleting, opening an existing person does not ask cReadOnlyCard.
    if (key.isEmpty() || FocusCard(key))
        return;
    const cBusyCursor busy;
    auto* card = new frmNajemniciDlg(m_Main, m_Agenda);
    card->setDoubleData(m_DoubleJoined);
    card->setRecordID(vb::CLng(CurrentValue(QStringLiteral("ID"))));
    card->setMultiFormID(key);
    // The card is given the row's place in the list besides the record ID set above.
    card->Edit(rsADO()->AbsolutePosition());
    card->setDataSource(rsADO());
    ShowCard(card, key);
}

// ---- deleting

void frmNajemnici::DeleteCurrent()
{
    const QString key = CurrentCardKey();
    if (key.isEmpty() || cReadOnlyCard::Refuses(m_Main))
        return;
    // An open card could still hold edits of this person, so deleting is refused and the card is
    // shown instead.
    if (m_Main.MultiForms().Contains(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        FocusCard(key);
        return;
    }
    // Read once before the questions, so the check, the deletion and the log entry all concern the
    // same person.
    const int id = vb::CLng(CurrentValue(QStringLiteral("ID")));
    const cOdstraneniOsoby odstraneni(m_Agenda.DataDBConnection());
    QString blokace;
    {
        const cBusyCursor busy;
        // An empty text means that nothing stands in the way; otherwise it is the reason shown to
        // the user. The inner block ends the busy cursor before any message appears.
        blokace = odstraneni.Blokace(id);
    }
    if (!blokace.isEmpty()) {
        prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        return;
    }
    prompt::Answer answer;
    {
        // The help topic applies just while the question is open; the block removes it before the
        // deletion starts.
        const prompt::HelpTopic topic(910);
        answer = prompt::msgBox(QStringLiteral("Odstranit aktuální osobu z evidence ?"), prompt::Buttons::YesNo,
                                prompt::Icon::Question, QStringLiteral("Osoby"), 2);
    }
    if (answer != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    QString duvod;
    // Can still fail after Blokace found no obstacle, so the result is checked and the failure
    // logged even when no reason was given.
    if (!odstraneni.Odstran(id, &duvod)) {
        // A failure has told the user why; the person stays in the list.
        if (!duvod.isEmpty())
            prompt::msgBox(duvod, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.DeleteCurrent: osobu %1 nelze odstranit").arg(id), false, 48);
    }
    // Runs after a failed deletion as well, so the list shows what the data file really holds.
    rsADO()->Requery();
    UpdateStatus();
}

// ---- objects view and help

void frmNajemnici::ShowInUse()
{
    const cBusyCursor busy;
    // The objects query replaces the list under the same data member. A failure returns before any
    // column is added or m_InUseView is set, so filter and reports go on treating the list as
    // plain.
    if (!OpenList(kObjektySeznam, kDataMember)) {
        modUtils::WriteLog(QStringLiteral("KVR.frmNajemnici.ShowInUse: 3078 - Přehled osob podle objektů nelze otevřít."),
                           true, 48);
        // Back to the plain list, so that the window stays usable.
        OpenList(QStringLiteral("SELECT * FROM sqlNajemnici2"), kDataMember);
        return;
    }
    // Added only after the query has opened, because these three fields are not columns of the
    // plain list's query.
    AddColumn({QStringLiteral("InUse"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn({QStringLiteral("PlatiOd"), QStringLiteral("Užívá od"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 960);
    AddColumn({QStringLiteral("PlatiDo"), QStringLiteral("Užívá do"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 960);
    FitColumns();
    m_InUseView = true;
    // The new list carries no criteria: the kept conditions stay, switched off.
    if (FilterActive())
        SetFilterImage(false);
    // The change goes one way. With the button gone the user cannot ask for the view again, which
    // would add the three columns a second time.
    ToolButton(QStringLiteral("HOUSE"))->setVisible(false);
    ToolButton(QStringLiteral("SEPHOUSE"))->setVisible(false);
}

void frmNajemnici::ShowHelp()
{
    m_Main.ShowHelpTopic(HelpContextID);
}
