/*
 * Fills a list with the payments linked to one prescription and keeps the prescription's amount
 * due in step with it. The payments collection drives the list: loading or removing a payment
 * raises its signals, and the handlers wired in Connect() change the rows and the amount, then
 * call m_Shown so that the card redraws. A prescription has to be set before NactiPlatby(), which
 * creates the collection on first use. Rows carry only the payment's key, so each action on a row
 * looks the payment up in the collection again. Release() undoes the wiring and drops both
 * objects.
 */
#include "KVR/prescriptions/cPredpisPlatbyTab.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/prescriptions/cPredpisKarta.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbLike.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// Captions and widths are matched by position, and the column numbers in the constructor and in
// DataLoad() follow the same order. A new column has to be added in all of these places, and in
// the loop's count of 5.
const char* const kPlatbyTabColumns[] = {"Doklad", "Datum", "Platba", "Popis", "Částka"};
const int kPlatbyTabWidths[] = {1200, 960, 1200, 1920, 1200};
constexpr int kPlatbyTabOpen = 21;
constexpr int kPlatbyTabDelete = 22;

QString PlatbyTabCastka(vb::Currency value)
{
    return value.toLocalString(2, true);
}

} // namespace

// The list is the QObject parent, so this object ends with the list and must not be deleted by
// another owner while it is still the list's child.
cPredpisPlatbyTab::cPredpisPlatbyTab(IMainWindow& Main, QTreeWidget* List, const QString& Source,
                                     std::function<void()> Shown, std::function<void()> Removed)
    : QObject(List), m_Main(Main), m_List(List), m_Source(Source), m_Shown(std::move(Shown)),
      m_Removed(std::move(Removed))
{
    QStringList captions;
    for (const char* caption : kPlatbyTabColumns)
        captions << QString::fromUtf8(caption);
    m_List->setHeaderLabels(captions);
    m_List->setRootIsDecorated(false);
    m_List->setAllColumnsShowFocus(true);
    m_List->setUniformRowHeights(true);
    // The widths are in twips, 1440 to the inch: 1200 twips are 80 pixels at 96 dpi.
    for (int i = 0; i < 5; ++i)
        m_List->setColumnWidth(i, twips::toPixels(kPlatbyTabWidths[i]));
    m_List->headerItem()->setTextAlignment(1, Qt::AlignHCenter);
    m_List->headerItem()->setTextAlignment(2, Qt::AlignRight);
    m_List->headerItem()->setTextAlignment(4, Qt::AlignRight);
    m_List->header()->setSectionsClickable(true);
    // Header sections count from 0 and the sort helper is given a number counted from 1, so a
    // click on "Doklad" passes 1.
    connect(m_List->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { DoCmd::ListViewSort(m_List, section + 1); });
    // Remembers that a row, not the empty area, was clicked. A double click and the right-button
    // menu both ask for this flag and use it up, so each needs a fresh click on a row before it.
    connect(m_List, &QTreeWidget::itemClicked, this, [this] { m_ItemClicked = true; });
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_ItemClicked)
            return;
        m_ItemClicked = false;
        OtevritPlatbu();
    });
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the right button.
    m_List->viewport()->installEventFilter(this);
}

cPredpisPlatbyTab::~cPredpisPlatbyTab() = default;

// Called once for each collection, right after it is created. A second call on the same collection
// would run each handler twice and add a removed payment to the amount due twice.
void cPredpisPlatbyTab::Connect()
{
    m_Connections.Add(m_Platby->Cleared.Connect([this] { m_List->clear(); }));
    m_Connections.Add(m_Platby->DataLoad.Connect([this] { DataLoad(); }));
    m_Connections.Add(m_Platby->ItemRemoved.Connect([this](const auto& item) {
        const auto platba = cPrijatePlatby::Typed(item);
        // The row is found by the key stored in column 0, not by position, because sorting may
        // have moved it. Deleting the item also takes it out of the tree, so the loop stops there.
        for (int i = 0; i < m_List->topLevelItemCount(); ++i) {
            if (m_List->topLevelItem(i)->data(0, Qt::UserRole).toString() == platba->Key()) {
                delete m_List->topLevelItem(i);
                break;
            }
        }
        // A removed link leaves its part unpaid again: with 700 due and a linked part of 300, the
        // amount due becomes 1000.
        if (m_Predpis)
            m_Predpis->setKUhrade(m_Predpis->KUhrade() + platba->Platba());
        m_Shown();
    }));
}

void cPredpisPlatbyTab::NactiPlatby()
{
    if (!m_Predpis)
        return;
    const cBusyCursor busy;
    if (!m_Platby) {
        // The collection is kept for later reloads, so its handlers are wired only here, and
        // before the read below so that the first load already reaches the list.
        m_Platby = std::make_shared<cPrijatePlatby>();
        m_Platby->setConnection(m_Predpis->Polozky()->Connection());
        Connect();
    }
    m_Platby->NactiPrirazenePredpisy(m_Predpis->ID());
}

void cPredpisPlatbyTab::DataLoad()
{
    if (!m_Predpis)
        return;
    // The amount due is counted afresh from the total, never from its earlier value, so repeated
    // loads do not add up: a total of 1000 with linked parts of 300 and 200 leaves 500. An
    // overpayment gives a negative amount.
    vb::Currency due = m_Predpis->Celkem();
    m_List->clear();
    for (const auto& held : *m_Platby) {
        const auto platba = cPrijatePlatby::Typed(held);
        auto* row = new QTreeWidgetItem(m_List);
        row->setData(0, Qt::UserRole, platba->Key());
        const QDate datum = platba->Datum().toDate();
        row->setText(0, platba->Doklad());
        row->setText(1, datum.isValid() ? vb::DateFormat::shortDate(datum) : QString());
        row->setText(2, PlatbyTabCastka(platba->Platba()));
        row->setText(3, platba->Popis());
        row->setText(4, PlatbyTabCastka(platba->Castka()));
        row->setTextAlignment(1, Qt::AlignHCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        due = due - platba->Platba();
    }
    m_Predpis->setKUhrade(due);
    // The rows are new, so a click on an old row no longer counts.
    m_ItemClicked = false;
    m_Shown();
}

void cPredpisPlatbyTab::OdstranitPlatbu(const QString& Key)
{
    // A key that is not in the collection is ignored. For a known one the ItemRemoved handler
    // drops the row and raises the amount due.
    if (m_Platby && m_Platby->Item(Key))
        m_Platby->Remove(Key);
}

bool cPredpisPlatbyTab::MenuAction(int Code)
{
    if (Code == kPlatbyTabOpen)
        OtevritPlatbu();
    else if (Code == kPlatbyTabDelete)
        OdstranitVazbu();
    else
        return false;
    return true;
}

QTreeWidgetItem* cPredpisPlatbyTab::SelectedRow() const
{
    // Without a selection the current row stands in; the result is null when there is neither, and
    // callers check for it.
    const auto selected = m_List->selectedItems();
    return selected.isEmpty() ? m_List->currentItem() : selected.first();
}

void cPredpisPlatbyTab::OtevritPlatbu()
{
    QTreeWidgetItem* row = SelectedRow();
    const auto platba = row && m_Platby ? m_Platby->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (!platba)
        return;
    cCommandRegistry::instance().RunAction(cmd::ZobrazPlatbu, m_Main, {.RecordID = platba->ID()});
}

void cPredpisPlatbyTab::OdstranitVazbu()
{
    QTreeWidgetItem* row = SelectedRow();
    const auto platba = row && m_Platby ? m_Platby->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    // The read-only check comes before the question, so the user is not asked to confirm something
    // that will then be refused.
    if (!platba || !m_Predpis || cReadOnlyCard::Refuses(m_Main))
        return;
    if (prompt::msgBox(QStringLiteral("Odstranit vazbu na zvolenou platbu ?"), prompt::Buttons::YesNo,
                       prompt::Icon::Question, QStringLiteral("Předpisy"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    const cPredpisKarta karta(m_Main.Agenda()->DataDBConnection());
    // The link, the payment's reference and the amount due go together; a link removed
    // elsewhere meanwhile leaves everything as it is.
    std::optional<vb::Currency> due;
    {
        // A failure is the card's own, in the program's log.
        const modMain::ReportingAs asCard(modUtils::Log(), modMain::ErrObject());
        due = karta.OdstranVazbu(m_Predpis->ID(), platba->ID(), m_Source);
    }
    if (!due)
        return;
    // Removing the payment runs the ItemRemoved handler, which works out the amount due by itself.
    // The amount returned by the storing call is set after it, so that the stored figure is the
    // one that stays.
    m_Platby->Remove(platba->Key());
    m_Predpis->setKUhrade(*due);
    m_Shown();
    if (frmPredpisyArchiv* archiv = modPredpisy::Archiv(m_Main))
        archiv->RequeryRow(m_Predpis->RowGUID());
    m_Removed();
}

void cPredpisPlatbyTab::Aktivace(QWidget* Card, bool& OnActiveReload)
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == Card;
    // Only a change of state counts, so repeated activation signals do not reload. A request
    // raised while the card is already active waits until it is left and activated again.
    if (now == m_Active)
        return;
    m_Active = now;
    if (now && OnActiveReload) {
        NactiPlatby();
        OnActiveReload = false;
    }
}

void cPredpisPlatbyTab::Release()
{
    // The handlers hold this object's pointer and use both members, so they are disconnected
    // before either is dropped. Afterwards Loaded() is false, and a new prescription has to be set
    // before payments can be read.
    m_Connections.DisconnectAll();
    m_Platby.reset();
    m_Predpis.reset();
}

bool cPredpisPlatbyTab::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the list's own ending sends its viewport other events.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_List->viewport()
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The menu only for a row clicked first.
        if (m_ItemClicked) {
            m_List->window()->setFocus();
            m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalPredpisyArchiv"));
        }
        // The click is used up whether or not the menu was shown, and the release goes no further
        // to the list.
        m_ItemClicked = false;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
