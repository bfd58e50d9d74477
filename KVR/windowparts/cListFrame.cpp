/*
 * Gives the agenda's lists their common behaviour over one recordset, rsADO(), which OpenList
 * opens and which filtering, re-reading and export all work on. A filter narrows the rows already
 * in memory, while RequeryData reads them from the data again. RequeryRow first tries to refresh a
 * single row through a clone and falls back to RequeryData when that is not enough. Sizing waits
 * for the first show, and an activation can carry out a re-read that was put off.
 */
#include "KVR/windowparts/cListFrame.h"

#include "KVR/helpers/modDokumentySoubor.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRVystupy/outputs/cNajemniciTabulka.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

namespace {

// Whether a filter or sort text names the column (a whole word, any case, bracketed or not).
bool ListFrameNames(const QString& Text, const QString& Column)
{
    // "ID" is found in "[ID]=5" and in "id DESC", but not in "RowGUID" or "ID_Dum", since letters
    // and the underscore count as part of a word. The Unicode option makes accented letters count
    // too.
    const QRegularExpression name(QStringLiteral("(^|[^\\w])%1($|[^\\w])").arg(QRegularExpression::escape(Column)),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return name.match(Text).hasMatch();
}

// Puts the clone `Row` of `Rows` on the row of RowGUID: the list's current row mostly (a card
// opened from it), else the one whose value matches, compared directly (the rows are many and
// one search is not worth an index); false when the rows hold none.
bool ListFrameStandOn(jet::Recordset& Rows, jet::Recordset& Row, const QString& RowGUID)
{
    const int column = Rows.fieldIndex(QStringLiteral("RowGUID"));
    if (column < 0)
        return false;
    // The index is checked first because the list may stand on no row. A bookmark taken from a
    // recordset also serves its clone, so no search is needed here.
    if (Rows.currentIndex() >= 0 && Rows.currentIndex() < Rows.viewCount() && Rows.value(column).toString() == RowGUID)
        return Row.setBookmark(Rows.Bookmark());
    for (int i = 0; i < Row.viewCount(); ++i) {
        if (Row.value(i, column).toString() == RowGUID)
            return Row.setCurrentIndex(i);
    }
    return false;
}

} // namespace

cListFrame::cListFrame(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& FindName, QWidget* parent)
    : cListWindow(Main, Name, FindName, parent), m_Agenda(Agenda)
{
}

cListFrame::~cListFrame() = default;

void cListFrame::Activated()
{
    // Cleared before the re-read, so an activation arriving meanwhile does not start another.
    if (m_OnActiveReload) {
        m_OnActiveReload = false;
        RequeryData();
    }
}

void cListFrame::closeEvent(QCloseEvent* event)
{
    cListWindow::closeEvent(event);
    m_Agenda.Zmeny().disconnect(this);
}

bool cListFrame::OpenList(const QString& Source, const QString& DataMember)
{
    return OpenRows(m_Agenda.DataDBConnection(), m_Agenda.DataDBName(), Source, DataMember);
}

void cListFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event at every later showing too; only the first one sets size and columns,
    // so what the user changed since is kept.
    if (m_Placed)
        return;
    m_Placed = true;
    DefaultSize();
    FitColumns();
    ActivationChanged();
}

bool cListFrame::DefaultSize()
{
    QWidget* frame = Frame();
    // A list without a frame of its own keeps its size, and the result is true in both cases.
    if (frame != this)
        frame->setGeometry(m_Main.MdiArea()->viewport()->rect());
    return true;
}

void cListFrame::SetFilterImage(bool Active)
{
    // Kept even when the toolbar has no FILTER button, because FilterButton decides by this flag.
    m_FilterActive = Active;
    if (QAction* filter = ToolButton(QStringLiteral("FILTER"))) {
        filter->setIcon(ListButtonIcon(Active ? QStringLiteral("FILTERACTIVE") : QStringLiteral("FILTER"), style()));
        filter->setCheckable(true);
        filter->setChecked(Active);
    }
}

// An empty text is handed over as 0, ADO's adFilterNone; any other text goes in as criteria.
bool cListFrame::ApplyFilter(const std::optional<QString>& Text, const QString& Chyba)
{
    const cBusyCursor busy;
    if (!Text) {
        // The conditions stay for correction; the list keeps its filter.
        ReportError(QStringLiteral("ActivateFilter"), Chyba, 13);
        return false;
    }
    // The rows were read at the last re-query; the filter narrows them in memory.
    if (!rsADO()->setFilter(Text->isEmpty() ? QVariant(0) : QVariant(*Text))) {
        ReportError(QStringLiteral("ActivateFilter"), rsADO()->CallError().description, rsADO()->CallError().number);
        return false;
    }
    // Reached only after the rows have accepted the filter, so a refused text changes neither the
    // picture nor the flag.
    SetFilterImage(!Text->isEmpty());
    UpdateStatus();
    return true;
}

void cListFrame::FilterOff()
{
    const cBusyCursor busy;
    rsADO()->setFilter(QString());
    SetFilterImage(false);
    UpdateStatus();
}

bool cListFrame::FilterCommand(const QString& Key)
{
    const QString key = Key.toUpper();
    if (key == QLatin1String("FILTER"))
        FilterButton();
    else if (key == QLatin1String("FILTEREDIT"))
        FilterEditButton();
    else if (key == QLatin1String("FILTERSELECT"))
        FilterSelectButton();
    else
        return false;
    return true;
}

void cListFrame::FilterButton()
{
    // While conditions are kept, repeated presses alternate between taking the filter off and
    // laying it on again.
    if (FilterActive())
        FilterReset();
    else if (HasFilterConditions())
        ActivateFilter();
    else
        FilterEditButton();
}

void cListFrame::ShowSum(const QString& Title, const std::function<QString()>& Text) const
{
    // The lambda's scope ends the busy cursor before the message box opens, so the user does not
    // answer it under an hourglass.
    const QString text = [&] {
        const cBusyCursor busy;
        return Text();
    }();
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, Title);
}

std::optional<int> cListFrame::ConfirmDeleteCurrent(const QString& CardKind) const
{
    // The read-only check comes second because it tells the clerk its reason; without a current
    // row nothing should be said.
    if (!HasCurrentRow() || cReadOnlyCard::Refuses(m_Main))
        return std::nullopt;
    // A null ID counts as 0. The key built from CardKind and the decimal ID must equal the one the
    // card was registered under, or an open card goes unnoticed.
    const int id = vb::CLng(vb::Nz(CurrentValue(QStringLiteral("ID")), 0));
    if (m_Main.MultiForms().Contains(cMultiForms::MakeKey(CardKind, QString::number(id)))) {
        prompt::msgBox(QStringLiteral("Tento záznam je nyní editován !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Databáze"));
        return std::nullopt;
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Odstranění záznamu"), 2)
        != prompt::Answer::Yes)
        return std::nullopt;
    return id;
}

cPasporty* cListFrame::PasportyDomy()
{
    // The list owns the object, so the returned pointer must not be used after the window is gone.
    // Nothing here reads the buildings a second time.
    if (!m_PasportyDomy) {
        m_PasportyDomy = std::make_unique<cPasporty>();
        m_PasportyDomy->setConnection(m_Agenda.DataDBConnection());
        m_PasportyDomy->NactiDomy();
    }
    return m_PasportyDomy.get();
}

void cListFrame::SetTableMenus(bool Enabled)
{
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        m_Main.SetToolBar(QString::fromLatin1(key), Enabled);
    for (const char* name : {"mnuTable", "mnuWinDefaultSize"}) {
        if (QAction* item = m_Main.MenuItem(QString::fromLatin1(name)))
            item->setVisible(Enabled);
    }
    // This item is only greyed, while the two above are hidden. With the switch off it is not
    // looked up at all and keeps its state.
    if (QAction* item = m_SwitchesTableNew ? m_Main.MenuItem(QStringLiteral("mnuTableNew")) : nullptr)
        item->setEnabled(Enabled);
}

std::optional<QString> cListFrame::RequeryRows(const QString& RowGUID)
{
    // A list whose rows could not be read (damage, told as it opened) has none to read again.
    if (!rsADO()->innerRecordset())
        return std::nullopt;
    // The row to return to is noted before Requery, which loses the current position. A null
    // RowGUID becomes "", which RequeryData takes as staying on the first row, unlike nullopt,
    // which stops it.
    QString keep = RowGUID;
    if (keep.isEmpty() && HasCurrentRow())
        keep = vb::CStr(vb::Nz(CurrentValue(QStringLiteral("RowGUID")), QString()));
    if (!rsADO()->Requery()) {
        ReportError(QStringLiteral("RequeryData"), rsADO()->CallError().description, rsADO()->CallError().number);
        return std::nullopt;
    }
    return keep;
}

void cListFrame::RequeryData(const QString& RowGUID)
{
    if (!rsADO())
        return;
    const cBusyCursor busy;
    const auto keep = RequeryRows(RowGUID);
    if (!keep)
        return;
    // Find runs forward from the current row, so it has to start at the first one or it would miss
    // rows above. A search without a hit ends at EOF, and the list then goes back to the first
    // row.
    rsADO()->MoveFirst();
    if (keep->isEmpty())
        return;
    rsADO()->Find(QStringLiteral("RowGUID=%1").arg(jet::textLiteral(*keep)), 0, 1);
    if (rsADO()->isEOF())
        rsADO()->MoveFirst();
}

void cListFrame::RequeryRow(const QString& RowGUID)
{
    const auto rows = rsADO() ? rsADO()->innerRecordset() : nullptr;
    // The clone shares the data but has its own position, so the row can be found and read again
    // without moving the list. Any condition not met leaves row null and leads to RequeryData
    // below.
    const auto row = rows && !RowGUID.isEmpty() && !rows->DynamicProperty(QStringLiteral("Resync Command")).toString().isEmpty()
                         ? rows->Clone()
                         : nullptr;
    if (!row || !ListFrameStandOn(*rows, *row, RowGUID)) {
        RequeryData(RowGUID);
        return;
    }
    const cBusyCursor busy;
    // The old values are needed after the Resync to tell which columns changed.
    QVariantList before;
    for (int c = 0; c < row->fieldCount(); ++c)
        before << row->value(c);
    const QVariant bookmark = row->Bookmark();
    // A row that cannot be read again, or whose bookmark no longer holds, cannot be refreshed
    // alone.
    if (!row->Resync(jet::AffectEnum::Current) || !row->isValidBookmark(bookmark)) {
        RequeryData(RowGUID);
        return;
    }
    const QVariant filter = rows->Filter();
    // Only a text filter can name columns; other kinds count as empty. The space keeps the last
    // word of the filter apart from the first of the sort: "Castka>100" and "Datum DESC" give
    // "Castka>100 Datum DESC".
    const QString narrows = (filter.typeId() == QMetaType::QString ? filter.toString() : QString()) + u' ' + rows->Sort();
    for (int c = 0; c < row->fieldCount(); ++c) {
        // A changed column that the filter or sort names could move the row or drop it from the
        // list. With the texts above, a new Datum causes a full re-read, while a change in a
        // column named in neither does not.
        if (!jet::sameValue(before[c], row->value(c)) && ListFrameNames(narrows, row->fieldInfo(c).name)) {
            RequeryData(RowGUID);
            return;
        }
    }
    // The clone can stand on a row that the list's own view does not show; its index is negative
    // then.
    if (rows->indexOfBookmark(bookmark) >= 0)
        rsADO()->setBookmark(bookmark);
    else
        rsADO()->MoveFirst();
}

void cListFrame::ExportTabulky(const QString& Procedure, const QString& Zaklad, const TabulkaZapis& Zapis)
{
    // The list's own rows as it shows them: reading by index leaves its current row alone.
    const auto rows = rsADO() ? rsADO()->innerRecordset() : nullptr;
    if (!rows)
        return;
    const QString folder = home::programFile(QStringLiteral("Exporty"));
    QString path;
    {
        // This block ends the busy cursor before the file is opened or a message about it appears.
        const cBusyCursor busy;
        cProgressBar* bar = m_Main.ProgressBar();
        if (bar)
            bar->Activate(float(rows->viewCount()));
        QString chyba;
        // A folder that cannot be made leaves the path empty; && then skips Zapis, chyba stays
        // empty, and the message below names the folder.
        path = QDir().mkpath(folder) ? cNajemniciTabulka::NovySoubor(folder, Zaklad) : QString();
        const bool written = !path.isEmpty() && Zapis(path, *rows, &chyba, [bar] {
            if (bar)
                bar->Increment();
        });
        // Put away before the result is checked, so a failed write does not leave the bar
        // standing. The main window may have no bar, hence the checks.
        if (bar)
            bar->Deactivate();
        if (!written) {
            ReportError(Procedure, chyba.isEmpty() ? QStringLiteral("Složku %1 nelze vytvořit.").arg(folder) : chyba);
            return;
        }
    }
    modDokumenty::OtevriSeZpravou(
        path, QStringLiteral("Tabulka je uložena v souboru %1, pro její otevření není nastaven žádný program.").arg(path));
}
