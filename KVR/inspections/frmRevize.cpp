/*
 * Shows the technical devices as a list and opens their cards, search, filter and reports from it.
 * The rows come from a query in a recordset, while the cards work on device objects in a separate
 * cRevize collection reached through m_Zdroj; Device leads from a row's ID to its object. When the
 * collection reports a new or changed device, the rows are read again and the list moves to it.
 * The filter is kept as m_FilterString, and the recordset's own filter text is built from it on
 * each activation.
 */
#include "KVR/inspections/frmRevize.h"

#include "KVR/inspections/cRevizeZdroj.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/inspections/frmRevizeFilter.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/inspections/cRevizeFiltr.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QTableView>

namespace {

// Together with the device's ID this makes the key of a card, so each device has a key of its own.
// The card for a new record has no ID yet and uses the fixed key below.
const QString kRevizeKarta = QStringLiteral("TechZarizeni");
const QString kRevizeNovaKarta = QStringLiteral("TechZarizeniNew");
// The same device stands in many flats: each row names its house and unit, as its card does. A
// unit on a full path (floor, house, and a block or none) reads "house / unit", any other node
// its own caption. The path is joined straight to the passports by their keys: joined through
// the full-path query, the engine scans that query once a device and takes seconds.
const QString kRevizeSeznam = QStringLiteral(
    "SELECT sqlRevizePrehled.*, IIf(Domy.ID Is Not Null And (Bloky.ID Is Null Or Bloky.Level = 2),"
    " Domy.Caption & ' / ' & Pasporty.Caption, Pasporty.Caption) AS Objekt"
    " FROM (((sqlRevizePrehled LEFT JOIN Pasporty ON sqlRevizePrehled.Pasport = Pasporty.ID)"
    " LEFT JOIN Pasporty AS Podlazi ON (Pasporty.ParentID = Podlazi.ID AND Pasporty.Level = 5 AND Podlazi.Level = 4))"
    " LEFT JOIN Pasporty AS Domy ON (Podlazi.ParentID = Domy.ID AND Domy.Level = 3))"
    " LEFT JOIN Pasporty AS Bloky ON Domy.ParentID = Bloky.ID"
    " ORDER BY sqlRevizePrehled.Nazev, sqlRevizePrehled.DatumPristi");

} // namespace

frmRevize::frmRevize(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmRevize, QStringLiteral("frmRevizeFind"), parent)
{
    setWindowTitle(QStringLiteral("Technická zařízení"));
    AddButtons({{"NEW", "Nový záznam"},
                {"EDIT", "Upravit údaje záznamu"},
                {"", ""},
                {"PREVIEW", "Náhled sestavy"},
                {"PRINT", "Tisk sestavy"},
                {"", ""},
                {"FIND", "Vyhledávání"},
                {"", ""},
                {"SORTASC", "Seřadit vzestupně"},
                {"SORTDESC", "Seřadit sestupně"},
                {"SORTDEL", "Zruší uživatelské řazení"},
                {"", ""},
                {"FILTER", "Zapne / vypne aktivní výběr"},
                {"FILTEREDIT", "Nastavení výběrových podmínek"},
                {"FILTERSELECT", "Výběr podle aktivní položky"},
                {"", ""},
                {"DELETE", "Odstranění záznamu"}});
    using C = DataGridColumnModel::Column;
    // The column names must match fields of kRevizeSeznam: Objekt is computed in that query, the
    // others come from sqlRevizePrehled.
    AddColumn(C{QStringLiteral("Nazev"), QStringLiteral("Název zařízení"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn(C{QStringLiteral("DatumPosledni"), QStringLiteral("Poslední revize"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 1200);
    AddColumn(C{QStringLiteral("DatumPristi"), QStringLiteral("Příští revize"), kvrGridColAllign_Center, QStringLiteral("d.M.yyyy")}, 1080);
    AddColumn(C{QStringLiteral("Umisteni"), QStringLiteral("Umístění"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn(C{QStringLiteral("Objekt"), QStringLiteral("Objekt"), kvrGridColAllign_Left, {}}, 3000);
    AddColumn(C{QStringLiteral("Osoba"), QStringLiteral("Odp. osoba"), kvrGridColAllign_Left, {}}, 1800);
    AddColumn(C{QStringLiteral("NazevAdresa"), QStringLiteral("Dodavatel"), kvrGridColAllign_Left, {}}, 2400);
    AddColumn(C{QStringLiteral("NazevTypu"), QStringLiteral("Typ zařízení"), kvrGridColAllign_Left, {}}, 2400);
    OpenList(kRevizeSeznam, QStringLiteral("RevizeZarizeni"));

    // No devices are loaded into the collection here; Device fetches them one by one when they are
    // needed.
    auto revize = std::make_shared<cRevize>();
    revize->setConnection(m_Agenda.DataDBConnection());
    m_Zdroj = cRevizeZdroj::Create(revize);
    // A card's save comes back here before it returns: the list stands on that device.
    const QPointer<frmRevize> self = this;
    // The cards are given the same m_Zdroj and can keep it after this window is gone, hence the
    // guarded pointer. The list is matched by RowGUID, which the item itself does not offer, so
    // its device is taken out first.
    const auto follow = [self](const IRevize::ItemPtr& item) {
        if (self && item)
            if (const auto device = cRevizeZdroj::Device(item))
                self->RequeryData(device->RowGUID());
    };
    m_Zdroj->NewRecord.Connect([follow](const IRevize::ItemPtr& item, const IRevize::ItemPtr&) { follow(item); });
    m_Zdroj->ItemChanged.Connect(follow);
    // A building's or a unit's card changed one of its devices.
    m_Agenda.Zmeny().Sleduj(enmZmena::Revize, this, [this](qint32, qint32) { RequeryData(QString()); });
}

frmRevize::~frmRevize() = default;

// This is the collection behind m_Zdroj itself, so a change made on it comes back to this window
// through the handlers set in the constructor.
std::shared_ptr<cRevize> frmRevize::Revize() const
{
    return m_Zdroj->Model();
}

std::optional<int> frmRevize::MainFormAction(const QString& Action)
{
    if (Action == QLatin1String("FIND"))
        ShowFind();
    else if (Action == QLatin1String("PRINT") || Action == QLatin1String("PREVIEW"))
        ShowReport(Action == QLatin1String("PREVIEW"));
    else
        return NotHandled;
    return Handled;
}

void frmRevize::ButtonClick(const QString& Key)
{
    FilterCommand(Key);
}

std::shared_ptr<cADODBRecordset> frmRevize::GetDodavatele()
{
    // Opened on the first request and then shared by the cards and the filter dialog, so the
    // address table is not read for a window that only shows the list.
    if (!m_Dodavatele) {
        m_Dodavatele = std::make_shared<cADODBRecordset>();
        m_Dodavatele->setMainConnection(m_Agenda.DataDBConnection());
        m_Dodavatele->setsDataMember(QStringLiteral("Dodavatele"));
        m_Dodavatele->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev;"), adoOpenStatic, adoLockOptimistic);
    }
    return m_Dodavatele;
}

void frmRevize::RequeryData(const QString& RowGUID)
{
    // Change notices can arrive when no recordset is open; there is nothing to read again then.
    if (!rsADO())
        return;
    const cBusyCursor busy;
    const auto keep = RequeryRows(RowGUID);
    // Without a key to return to, or with no rows left, the list is not repositioned and the
    // status stays as it is.
    if (!keep || keep->isEmpty() || rsADO()->RecordCount() <= 0)
        return;
    rsADO()->MoveFirst();
    // A device the filter hides leaves the list past its end.
    rsADO()->FindKey(QStringLiteral("RowGUID"), *keep);
    UpdateStatus();
}

// Gives the collection's object for a row's ID and loads it on the first request. The result is
// null when the load brings no such device, so callers have to test it.
cRevize::TypedPtr frmRevize::Device(int ID)
{
    const auto revize = Revize();
    auto device = revize->FindItem(ID);
    if (!device) {
        // A notice raised by this load would reach the handlers of the constructor and read the
        // list again in the middle of opening or deleting a row. The events must be on again
        // before returning, or later saves would no longer update the list.
        revize->setEnableEvents(false);
        revize->LoadData(ID, 0);
        revize->setEnableEvents(true);
        device = revize->FindItem(ID);
    }
    return device;
}

void frmRevize::NewRecord()
{
    const cBusyCursor busy;
    // FocusCard is asked first, so a card that is already open can be reached even where Refuses
    // would stop a new one.
    if (ListWindowParts::FocusCard(m_Main, kRevizeNovaKarta) || cReadOnlyCard::Refuses(m_Main))
        return;
    auto* card = new frmRevizeDlg(m_Main, m_Agenda);
    card->setMultiFormID(kRevizeNovaKarta);
    card->setDodavatel(GetDodavatele());
    card->setRevize(m_Zdroj);
    card->setRevizeItem(cRevizeZdroj::Wrap(Revize()->CreateItem(QString())));
    ListWindowParts::ShowCard(m_Main, card, kRevizeNovaKarta);
}

void frmRevize::OpenCurrent()
{
    if (!HasCurrentRow())
        return;
    const cBusyCursor busy;
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    // For ID 15 the key is made from TechZarizeni and "15"; asking for the same device twice gives
    // the same key and so leads to its open card.
    const QString key = cMultiForms::MakeKey(kRevizeKarta, QString::number(id));
    if (ListWindowParts::FocusCard(m_Main, key))
        return;
    const auto device = Device(id);
    if (!device)
        return;
    auto* card = new frmRevizeDlg(m_Main, m_Agenda);
    card->setMultiFormID(key);
    card->setDodavatel(GetDodavatele());
    card->setRevize(m_Zdroj);
    card->setRevizeItem(cRevizeZdroj::Wrap(device));
    // The card is used further only when ShowCard reports success; after a failure the pointer is
    // not touched again.
    if (ListWindowParts::ShowCard(m_Main, card, key))
        card->OpenForReading();
}

// Opens a device by its ID instead of by the grid's current row. The search covers the rows now in
// the list, so a device hidden by the filter ends past the last row and no card opens.
void frmRevize::EditRecord(int ID)
{
    if (!rsADO() || rsADO()->RecordCount() <= 0)
        return;
    rsADO()->MoveFirst();
    rsADO()->FindKey(QStringLiteral("ID"), ID);
    UpdateStatus();
    if (!rsADO()->isEOF())
        OpenCurrent();
}

void frmRevize::DeleteCurrent()
{
    // An empty result means that there is nothing to delete, and the method ends without a
    // message.
    const std::optional<int> confirmed = ConfirmDeleteCurrent(kRevizeKarta);
    if (!confirmed)
        return;
    const int id = *confirmed;
    const auto device = Device(id);
    // DeleteRecord takes the collection's Key and not the row's ID, so the device has to be loaded
    // first. A device that cannot be loaded is reported with the same message as a refused delete.
    if (!device || !Revize()->DeleteRecord(device->Key())) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Odstranění záznamu"));
        return;
    }
    // The rows were read again on the delete's notice.
    rsADO()->MoveFirst();
    UpdateStatus();
}

// ---- finding

bool frmRevize::FindFirst(const QString& FindString, const QString& FindField)
{
    // Text that can be read as a date switches the search from the beginning of a text to "on or
    // after": the first row with that day or a later one is found, so the exact day need not
    // occur.
    const QDate date = cRevizeFiltr::Datum(FindString);
    const auto criterion = [&date](const QString& Field, const QString& Text) {
        if (date.isValid())
            return QStringLiteral("(%1) >= %2").arg(Field, jet::dateLiteral(date));
        // The star is added only when it is missing, so "kot" and "kot*" both reach likePattern as
        // "kot*" and look for values beginning with kot.
        return QStringLiteral("(%1) Like %2").arg(Field, jet::textLiteral(jet::likePattern(Text.endsWith(u'*') ? Text : Text + u'*', jet::LikeSyntax::Ado, u"*")));
    };
    return ListWindowParts::FindFirst(*rsADO(), ListWindowParts::FindCriteria(*this, FindString, FindField, criterion),
                                      !FindField.isEmpty(), &m_Hledani);
}

bool frmRevize::FindNext()
{
    // Continues from what FindFirst stored in m_Hledani, so it depends on an earlier FindFirst.
    return ListWindowParts::FindNext(*rsADO(), m_Hledani);
}

// ---- the filter

void frmRevize::FilterReset()
{
    const cBusyCursor busy;
    // Zero is the ADO value for no filter, so all rows show again. m_FilterString is kept, and the
    // same conditions can be switched on or edited later.
    rsADO()->setFilter(QVariant(0));
    SetFilterImage(false);
    UpdateStatus();
}

void frmRevize::ActivateFilter()
{
    QString chyba;
    // FilterText may report a problem through chyba; the text and the message go on together, and
    // ApplyFilter deals with both.
    const auto text = cRevizeFiltr::FilterText(m_FilterString, &chyba);
    ApplyFilter(text, chyba);
}

void frmRevize::FilterEditButton()
{
    frmRevizeFilter dialog(m_Agenda, m_Main.Window());
    dialog.setDodavatel(GetDodavatele());
    const auto revize = Revize();
    // The persons are read only while the list is empty, so opening the dialog again does not
    // repeat the query once there are some.
    if (revize->Osoby().Count() == 0)
        revize->NactiOdpovedneOsoby();
    dialog.setRevizeOsoby(&revize->Osoby());
    // The dialog starts from the conditions set last, including those made from a cell, even when
    // the filter is switched off.
    if (!m_FilterString.isEmpty())
        dialog.setPodminky(cRevizeFiltr::PodminkyZPolozek(m_FilterString));
    dialog.exec();
    // Only close style 1 takes the conditions over; any other way out leaves the stored string and
    // the shown rows as they were.
    if (dialog.CloseStyle() != 1)
        return;
    m_FilterString = cRevizeFiltr::PolozkyZPodminek(dialog.Podminky());
    ActivateFilter();
}

void frmRevize::FilterSelectButton()
{
    const int column = CurrentColumn();
    // Without a current row, or in a column outside the searchable ones, there is no value to
    // filter by and the former filter stays.
    if (column < 0 || column >= FindColumnCount() || !HasCurrentRow())
        return;
    const QString field = FindColumnDataField(column);
    const QModelIndex cell = Grid()->currentIndex();
    // The builder reads field values of the current row through the callback and gets the cell's
    // displayed text separately. The result replaces the former conditions and is not added to
    // them.
    m_FilterString = cRevizeFiltr::VyberDleSloupce(field, [this](const QString& name) { return CurrentValue(name); },
                                                   cell.isValid() ? cell.data().toString() : QString());
    ActivateFilter();
}

// ---- reports

void frmRevize::ShowReport(bool Preview)
{
    if (!rsADO() || rsADO()->RecordCount() <= 0) {
        prompt::msgBox(QStringLiteral("Tabulka neobsahuje žádná data !"), prompt::Buttons::Ok, prompt::Icon::Information,
                       QStringLiteral("Sestavy"));
        return;
    }
    // Declared outside the block because the chooser is destroyed at the block's end, before the
    // report is shown.
    QString key;
    {
        frmReportSelect chooser(m_Main.Window());
        chooser.setShowDescription(false);
        chooser.setShowObdobi(false);
        chooser.CreateGroup(QStringLiteral("Aktuální záznam"), QStringLiteral("Aktualni"));
        chooser.CreateItem(QStringLiteral("Karta zařízení včetně provedených revizí"), QStringLiteral("KARTA"), 0);
        chooser.CreateGroup(QStringLiteral("Přehled termínů"), QStringLiteral("Terminy"));
        chooser.CreateItem(QStringLiteral("Propadlé revize dle umístění"), QStringLiteral("PROSLE_REVIZE"), 0);
        chooser.CreateItem(QStringLiteral("Blížící se revize během 2 měsíců"), QStringLiteral("BLIZKE_REVIZE"), 0);
        chooser.CreateGroup(QStringLiteral("Souhrnné přehledy"), QStringLiteral("Souhrn"));
        chooser.CreateItem(QStringLiteral("Karty vybraných záznamů technických zařízení"), QStringLiteral("KARTY"), 0);
        chooser.CreateItem(QStringLiteral("Soupis všech technických zařízení"), QStringLiteral("SOUPIS"), 0);
        chooser.CreateItem(QStringLiteral("Soupis všech technických zařízení dle umístění"), QStringLiteral("UMISTENI"), 0);
        chooser.CreateItem(QStringLiteral("Soupis všech technických zařízení dle typu"), QStringLiteral("SOUPISTYP"), 0);
        chooser.exec();
        // A cancelled choice becomes an empty key, which the map below does not contain, so no
        // report is started.
        key = chooser.CloseStyle() == 1 ? chooser.SelectedReportKey() : QString();
    }
    // KARTA and KARTY lead to the same report and differ only in the filter set below: one device
    // for the first, the list's active filter or none for the second.
    static const QHash<QString, Sestava> sestavy{{QStringLiteral("KARTA"), Sestava::RevizeKarta},
                                                 {QStringLiteral("PROSLE_REVIZE"), Sestava::RevizeProsleUmisteni},
                                                 {QStringLiteral("BLIZKE_REVIZE"), Sestava::RevizeBlizkeUmisteni},
                                                 {QStringLiteral("KARTY"), Sestava::RevizeKarta},
                                                 {QStringLiteral("SOUPIS"), Sestava::RevizeSoupis},
                                                 {QStringLiteral("UMISTENI"), Sestava::RevizeSoupisUmisteni},
                                                 {QStringLiteral("SOUPISTYP"), Sestava::RevizeSoupisTyp}};
    const auto report = sestavy.constFind(key);
    if (report == sestavy.constEnd())
        return;
    reports::ReportParameters parameters;
    if (key == QLatin1String("KARTA")) {
        // The card of the current device only; without a current row there is none to print.
        if (!HasCurrentRow())
            return;
        // With device 15 current the report gets "ID=15"; the list's own filter is left out, as
        // the ID alone names the record.
        parameters.set(QStringLiteral("FILTER"),
                       QStringLiteral("ID=%1").arg(vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0))));
    } else if (FilterActive()) {
        // The other reports follow the filter active in the list, so they cover the rows the user
        // sees. The description is made from m_FilterString, with the IDs of types and firms
        // turned into names by jmena, which must live until Popis returns.
        parameters.set(QStringLiteral("FILTER"), rsADO()->Filter().toString());
        const cFiltrJmena jmena(m_Agenda.DataDBConnection());
        parameters.set(QStringLiteral("FilterPopis"),
                       cRevizeFiltr::Popis(m_FilterString, [&jmena](qint32 id) { return jmena.TypZarizeni(id); },
                                           [&jmena](qint32 id) { return jmena.Dodavatel(id); }));
    }
    m_Agenda.Sestavy().Show(*report, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, parameters);
}

void frmRevize::closeEvent(QCloseEvent* event)
{
    cListFrame::closeEvent(event);
    // Drops only this window's reference; GetDodavatele would open a new recordset if it were
    // called again.
    m_Dodavatele.reset();
}
