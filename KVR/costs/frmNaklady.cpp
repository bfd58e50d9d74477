/*
 * Lists the cost invoices in a grid over one joined recordset and runs the toolbar's commands on
 * the current row. Opening an editor takes the row's ID and RowGUID; the editors work on the
 * document collection created here, and its events lead back to a requery that finds the saved
 * invoice again. The filter conditions sit in one object, filled by the dialog or from the current
 * cell, and the string made of them also goes to the report. Closing empties the shared collection
 * and saves changed columns.
 */
#include "KVR/costs/frmNaklady.h"

#include "KVR/costs/frmNakladyDlg.h"
#include "KVR/costs/frmNakladyFilter.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/windowparts/frmDataGridCols.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVR/windowparts/DataGridColumnModel.h"
#include "KVR/windowparts/cDataGrid.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

namespace {

// LEFT JOIN keeps an invoice whose supplier is not in Adresar; its Nazev is then Null instead of
// the row being lost.
const QString kNakladySeznam = QStringLiteral("SELECT Naklady.*, Adresar.Nazev FROM Naklady LEFT JOIN Adresar "
                                              "ON Naklady.Dodavatel = Adresar.ID ORDER BY Naklady.DatumVystaveni;");
const QString kNakladyKind = QStringLiteral("Naklady");
const QString kNakladyNovy = QStringLiteral("NakladyNEW");
constexpr int kNakladyHelp = 9101;

} // namespace

frmNaklady::frmNaklady(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cListFrame(Main, Agenda, cmd::frmNaklady, QStringLiteral("frmNakladyFind"), parent),
      m_DataGrid(std::make_unique<cDataGrid>()), m_Naklady(std::make_shared<cNaklady>())
{
    setWindowTitle(QStringLiteral("Nákladové faktury"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("KONTAKTY"), style()));
    Toolbar()->setObjectName(QStringLiteral("tlbNaklady"));
    Grid()->setObjectName(QStringLiteral("dgdNaklady"));
    // Rows (by their headers) or columns may be selected for copying.
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BuildToolbar();
    m_Naklady->setConnection(m_Agenda.DataDBConnection());
    m_DataGrid->setConnection(m_Agenda.DataDBConnection());
    m_DataGrid->setGridName(cmd::frmNaklady);
    cUser* user = m_Main.CurrentUser();
    m_DataGrid->setUser(user ? user->ID() : 0);
    // With a reason for reading only, the column set is marked as not stored; closeEvent tests the
    // same mark before it saves the columns. Without a current user they are loaded for user 0.
    m_DataGrid->ColSet().setStored(m_Agenda.ReadOnlyReason().isEmpty());
    UseDataGrid(*m_DataGrid);
    m_DataGrid->LoadColSet();
    OpenList(kNakladySeznam, QStringLiteral("Naklady"));
    m_DataGrid->setRecordset(rsADO());
    connect(m_DataGrid.get(), &cDataGrid::SelChange, this, [this](bool CopyEnable) {
        ToolButton(QStringLiteral("COPY"))->setEnabled(CopyEnable);
    });
    connect(m_DataGrid.get(), &cDataGrid::MousePointer, this, [this](int value) {
        if (value == 11)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    });
    // An editor may outlive the list: its saves then reach nothing here.
    const QPointer<frmNaklady> self(this);
    const auto stored = [self](const std::shared_ptr<cEntityItem>& item) {
        if (self && item)
            self->StoredDocument(item->ID());
    };
    m_Naklady->ItemChanged.Connect(stored);
    m_Naklady->NewRecord.Connect([stored](const std::shared_ptr<cEntityItem>& item, const std::shared_ptr<cEntityItem>&) {
        stored(item);
    });
    UpdateStatus();
}

frmNaklady::~frmNaklady()
{
    // The grid helper is a member and goes before the base part of the window, so it lets go of
    // the recordset and of the grid while both still exist.
    m_DataGrid->setRecordset(nullptr);
    m_DataGrid->setDataGrid(nullptr);
}

void frmNaklady::BuildToolbar()
{
    AddButtons({{"NEW", "Nový záznam"},
                {"EDIT", "Upravit údaje záznamu"},
                {"", ""},
                {"PREVIEW", "Náhled sestavy"},
                {"PRINT", "Tisk sestavy"},
                {"", ""},
                {"COPY", "Zkopírovat výběr do schránky"},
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
                {"FIELDLIST", "Nastavení zobrazovaných sloupců"},
                {"", ""},
                {"DELETE", "Odstranění záznamu"},
                {"", ""},
                {"HELP", "Nápověda"}});
    ToolButton(QStringLiteral("COPY"))->setEnabled(false);
}

QStringList frmNaklady::RowButtons() const
{
    return cListFrame::RowButtons() << QStringLiteral("PREVIEW") << QStringLiteral("PRINT") << QStringLiteral("FILTERSELECT");
}

void frmNaklady::ButtonClick(const QString& Key)
{
    // Upper case first, so "copy" and "COPY" are one command. FilterCommand gets the key before
    // the tests below, and a key it takes goes no further; a key that matches nothing here is
    // ignored.
    const QString key = Key.toUpper();
    if (FilterCommand(key))
        return;
    if (key == QLatin1String("COPY"))
        CopyToClipboard();
    else if (key == QLatin1String("FIELDLIST"))
        ChooseColumns();
    else if (key == QLatin1String("HELP"))
        ShowHelp();
}

// ---- editors

void frmNaklady::OpenEditor(const QString& Key, const QString& RowGUID)
{
    // One editor per key: if a card with this key is open, it is brought forward and no second
    // copy of the document is edited.
    if (ListWindowParts::FocusCard(m_Main, Key))
        return;
    const cBusyCursor busy;
    auto* editor = new frmNakladyDlg(m_Main, m_Agenda);
    // The order matters: setRecordRowGUID looks for the document in the collection set here and
    // does nothing without one, and its supplier is looked up in the combo that CreateConnection
    // fills. An empty RowGUID starts a new document.
    editor->setNaklady(m_Naklady);
    editor->CreateConnection();
    editor->setRecordRowGUID(RowGUID);
    editor->setMultiFormID(Key);
    if (ListWindowParts::ShowCard(m_Main, editor, Key))
        editor->OpenForReading();
}

void frmNaklady::NewRecord()
{
    if (cReadOnlyCard::Refuses(m_Main))
        return;
    // All new invoices share this key, so asking for another while one is being entered returns to
    // that editor.
    OpenEditor(kNakladyNovy, QString());
}

void frmNaklady::OpenCurrent()
{
    if (!HasCurrentRow())
        return;
    // The key is made from the same kind and ID as in DeleteCurrent, which is how a deletion
    // notices that the invoice is open.
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    OpenEditor(cMultiForms::MakeKey(kNakladyKind, QString::number(id)),
               vb::CStr(vb::Nz(CurrentValue(QStringLiteral("RowGUID")), QString())));
}

void frmNaklady::StoredDocument(int ID)
{
    // The saved row can have moved or be new, so the list is read again and searched from its
    // first row. If the requery fails, nothing more is done.
    if (!rsADO()->Requery())
        return;
    if (rsADO()->RecordCount() > 0) {
        rsADO()->MoveFirst();
        rsADO()->Find(QStringLiteral("(ID)=%1").arg(ID), 0, 1);
    }
    UpdateStatus();
}

void frmNaklady::DeleteCurrent()
{
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return;
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    const QString key = cMultiForms::MakeKey(kNakladyKind, QString::number(id));
    if (m_Main.MultiForms().Contains(key)) {
        prompt::msgBox(QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Blokace"));
        ListWindowParts::FocusCard(m_Main, key);
        return;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam z evidence ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Náklady"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    // The document and its items go together or not at all; the collection told the clerk why.
    if (!m_Naklady->OdstranDoklad(id))
        return;
    rsADO()->Requery();
    rsADO()->MoveFirst();
    UpdateStatus();
}

// ---- the filter

void frmNaklady::ActivateFilter()
{
    // Two forms come from the same conditions: this string is kept for the report and for
    // HasFilterConditions, while RecordsetFilter narrows the list. An empty string means no
    // conditions, so the filter is switched off.
    m_FilterString = m_Filter.CreateFilterString();
    if (m_FilterString.isEmpty()) {
        FilterOff();
        return;
    }
    ApplyFilter(m_Filter.RecordsetFilter(), QString());
}

void frmNaklady::FilterEditButton()
{
    frmNakladyFilter dialog(m_Main, m_Agenda, m_Main.Window());
    // The dialog works on the list's own conditions through this pointer, taken back before the
    // dialog is destroyed. CloseStyle 1 counts as confirmed; otherwise the filter is not applied
    // anew.
    dialog.setFilter(&m_Filter);
    dialog.exec();
    const bool confirmed = dialog.CloseStyle() == 1;
    dialog.setFilter(nullptr);
    if (confirmed)
        ActivateFilter();
}

void frmNaklady::FilterSelectButton()
{
    const int column = CurrentColumn();
    if (column < 0 || column >= FindColumnCount() || !HasCurrentRow())
        return;
    // The supplier column shows a name but is filtered by the supplier's ID, so two suppliers of
    // the same name stay apart. Periods are taken from the recordset, other fields as the grid
    // shows them. AbsolutePosition counts from 1 and the model from 0: record 3 is read from row
    // 2. Earlier conditions are cleared first.
    const QString field = FindColumnDataField(column);
    m_Filter.ClearFields();
    if (field == QLatin1String("Nazev"))
        m_Filter.Dodavatel = CurrentValue(QStringLiteral("Dodavatel"));
    else if (field == QLatin1String("ObdobiOd") || field == QLatin1String("ObdobiDo"))
        m_Filter.SetField(field, vb::CStr(vb::Nz(CurrentValue(field), QString())));
    else
        m_Filter.SetField(field, Grid()->model()->index(rsADO()->AbsolutePosition() - 1, column).data().toString());
    ActivateFilter();
}

// ---- columns, clipboard, help

void frmNaklady::ChooseColumns()
{
    {
        frmDataGridCols chooser(m_Main.Window());
        chooser.setDataGridCols(&m_DataGrid->ColSet());
        chooser.exec();
        chooser.setDataGridCols(nullptr);
    }
    const cBusyCursor busy;
    m_DataGrid->UpdateColSet();
    FitColumns();
}

void frmNaklady::CopyToClipboard()
{
    m_DataGrid->CopyClipboard();
}

void frmNaklady::ShowHelp()
{
    m_Main.ShowHelpTopic(kNakladyHelp);
}

// ---- the report

QString frmNaklady::SestavaFilter() const
{
    // A filter that is switched off keeps its string; the report then gets none, like the list.
    return FilterActive() ? m_FilterString : QString();
}

QString frmNaklady::SestavaOrderBy() const
{
    return rsADO() ? rsADO()->Sort() : QString();
}

void frmNaklady::ShowReport(bool Preview)
{
    reports::ReportParameters items;
    if (const QString order = SestavaOrderBy(); !order.isEmpty())
        items.set(QStringLiteral("OrderBy"), order);
    // The report gets the condition twice: as the filter itself and as words for the reader, with
    // supplier IDs turned into names through jmena.
    if (const QString filter = SestavaFilter(); !filter.isEmpty()) {
        items.set(QStringLiteral("Filter"), filter);
        const cFiltrJmena jmena(m_Agenda.DataDBConnection());
        items.set(QStringLiteral("FilterPopis"), m_Filter.Slovy([&jmena](qint32 id) { return jmena.Dodavatel(id); }));
    }
    m_Agenda.Sestavy().Show(Sestava::Naklady, Preview ? Zobrazeni::Nahled : Zobrazeni::Tisk, items);
}

bool frmNaklady::ReportPreview()
{
    ShowReport(true);
    return true;
}

bool frmNaklady::ReportPrint()
{
    ShowReport(false);
    return true;
}

bool frmNaklady::HotKeyF4()
{
    return ReportPreview();
}

void frmNaklady::closeEvent(QCloseEvent* event)
{
    // Editors still open keep the collection; it holds nothing of the list any more.
    m_Naklady->Clear();
    // Columns are written only if they were changed and the set is stored, which it is not in an
    // agenda open for reading.
    if (m_DataGrid->ColSet().WasModify() && m_DataGrid->ColSet().Stored()) {
        const cBusyCursor busy;
        m_DataGrid->ColSet().SaveData(QString(), nullptr, true);
    }
    cListFrame::closeEvent(event);
}
