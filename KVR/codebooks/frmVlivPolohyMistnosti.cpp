/*
 * Shows the influences of room position from a collection that belongs to the agenda's data, and
 * lets that collection's events drive the list. The button handlers change the collection,
 * directly or through the edit dialog, and do not touch the rows; the handlers set up in
 * ConnectEvents() add, refresh and delete them, finding each row by its item key. Reload() empties
 * and refills the same collection, with m_Reload holding back the handler for single new records.
 * The collection can be absent, in which case the window stays empty and its commands do nothing.
 */
#include "KVR/codebooks/frmVlivPolohyMistnosti.h"

#include "KVR/codebooks/KeyedRows.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QShowEvent>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace {


} // namespace

frmVlivPolohyMistnosti::frmVlivPolohyMistnosti(IMainWindow& main, cAgenda& agenda) : QWidget(nullptr), m_Main(main)
{
    setObjectName(cmd::frmVlivPolohyMistnosti);
    setWindowTitle(QStringLiteral("Vliv polohy místnosti"));
    m_lvwPolozky = new QTreeWidget(this);
    m_lvwPolozky->setObjectName(QStringLiteral("lvwPolozky"));
    m_lvwPolozky->setRootIsDecorated(false);
    m_lvwPolozky->setAllColumnsShowFocus(true);
    m_lvwPolozky->setHeaderLabels({QString(), QStringLiteral("Poloha"), QStringLiteral("Podlaží"), QStringLiteral("Ochl. stěny"),
                                   QStringLiteral("Sever"), QStringLiteral("Koeficient")});
    const int widths[] = {240, 1200, 2100, 1080, 600, 1080};   // "přízemí (podsklepený)" whole
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight};
    // The header labels, widths and alignments run in parallel, so a new column needs an entry in
    // each, and this count and AddRow() have to follow.
    for (int c = 0; c < 6; ++c) {
        m_lvwPolozky->setColumnWidth(c, twips::toPixels(widths[c]));
        m_lvwPolozky->headerItem()->setTextAlignment(c, aligns[c] | Qt::AlignVCenter);
    }
    m_lvwPolozky->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(6375), twips::toPixels(2895));
    m_lvwPolozky->header()->setSectionsClickable(true);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the tree itself
    // would miss the right click.
    m_lvwPolozky->viewport()->installEventFilter(this);
    const auto button = [this](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twips::toPixels(6600), twips::toPixels(top), twips::toPixels(1215), twips::toPixels(375));
        return b;
    };
    m_cmdAdd = button("cmdAdd", "&Přidej", 120);
    m_cmdEdit = button("cmdEdit", "&Uprav", 600);
    m_cmdRemove = button("cmdRemove", "&Odstranit", 1080);
    m_cmdClose = button("cmdClose", "Zavří&t", 2640);
    // A plain QWidget does not close on Escape as a QDialog does, so the button takes the key.
    m_cmdClose->setShortcut(QKeySequence(Qt::Key_Escape));
    EnableButtons(false);
    resize(twips::toPixels(8070), twips::toPixels(3570));

    connect(m_cmdAdd, &QPushButton::clicked, this, &frmVlivPolohyMistnosti::cmdAdd_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmVlivPolohyMistnosti::cmdEdit_Click);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmVlivPolohyMistnosti::cmdRemove_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { (parentWidget() ? parentWidget() : this)->close(); });
    connect(m_lvwPolozky, &QTreeWidget::itemClicked, this, [this] {
        EnableButtons(true);
        m_RowClicked = true;
    });
    // Needs a click on a row before it, which sets the flag; using it up here keeps one click from
    // opening the dialog twice.
    connect(m_lvwPolozky, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_cmdEdit->isEnabled() && m_RowClicked) {
            m_RowClicked = false;
            cmdEdit_Click();
        }
    });
    // Column 0 is the blank one and does not sort. The sort call gets the column counted from 1: a
    // click on the coefficient header, column 5 here, passes 6.
    connect(m_lvwPolozky->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column > 0)
            DoCmd::ListViewSort(m_lvwPolozky, column + 1);
    });

    m_oVlivPolohy = agenda.Data().VlivPolohyMistnosti();
    if (!m_oVlivPolohy)
        return;
    // The rows are made only in the event handlers, so these have to be connected before the load
    // or its events would be missed.
    ConnectEvents();
    m_oVlivPolohy->LoadData();
}

frmVlivPolohyMistnosti::~frmVlivPolohyMistnosti() = default;

// The handlers capture this window, so the connections held in m_Connections must not outlive it.
void frmVlivPolohyMistnosti::ConnectEvents()
{
    m_Connections.Add(m_oVlivPolohy->DataLoad.Connect([this] {
        modUtils::Log().Frame(QStringLiteral("frmVlivPolohyMistnosti.oVlivPolohy_DataLoad"), [&] {
            // Fills only an empty list, so a repeated load by anyone sharing the collection does
            // not list the items twice.
            if (m_lvwPolozky->topLevelItemCount() > 0)
                return;
            for (const auto& item : *m_oVlivPolohy)
                AddRow(item);
            if (m_lvwPolozky->topLevelItemCount() > 0) {
                // No itemClicked comes from a choice made by code, hence the explicit enabling.
                m_lvwPolozky->setCurrentItem(m_lvwPolozky->topLevelItem(0));
                EnableButtons(true);
            }
        });
    }));
    m_Connections.Add(m_oVlivPolohy->NewRecord.Connect([this](const auto& item, const auto&) {
        // During a reload the rows are left to the DataLoad handler. The key test keeps a record
        // that already has a row from getting a second one.
        if (m_Reload || Row(item->Key()))
            return;
        AddRow(item);
        QTreeWidgetItem* row = Row(item->Key());
        m_lvwPolozky->setCurrentItem(row);
        m_lvwPolozky->scrollToItem(row);
    }));
    // An item without a row is passed over.
    m_Connections.Add(m_oVlivPolohy->ItemChanged.Connect([this](const auto& item) {
        if (QTreeWidgetItem* row = Row(item->Key()))
            ShowRow(row, *item);
    }));
    // Row() may give null, and deleting null does nothing. The buttons go off because the row they
    // worked on is gone.
    m_Connections.Add(m_oVlivPolohy->ItemDeleted.Connect([this](const auto& item) {
        delete Row(item->Key());
        EnableButtons(false);
    }));
    // A new row whose store failed is taken out of the collection again.
    m_Connections.Add(m_oVlivPolohy->ItemRemoved.Connect([this](const auto& item) { delete Row(item->Key()); }));
    // Reload() depends on this: the DataLoad handler fills the list again only once it is empty.
    m_Connections.Add(m_oVlivPolohy->Cleared.Connect([this] { m_lvwPolozky->clear(); }));
}

void frmVlivPolohyMistnosti::AddRow(const std::shared_ptr<cEntityItem>& item)
{
    auto* row = new QTreeWidgetItem(m_lvwPolozky);
    // Every later lookup goes by this key, so it has to be set before any event for the item can
    // find its row.
    row->setData(0, Qt::UserRole, item->Key());
    row->setText(0, QStringLiteral(" "));
    row->setTextAlignment(1, Qt::AlignCenter);
    row->setTextAlignment(3, Qt::AlignCenter);
    row->setTextAlignment(4, Qt::AlignCenter);
    row->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    ShowRow(row, *item);
}

// Called for new and for changed items alike, so a displayed value has to be set here and not in
// AddRow(). The cast relies on the collection holding only cVlivPolohyMistnostiItem objects.
void frmVlivPolohyMistnosti::ShowRow(QTreeWidgetItem* row, const cEntityItem& entity)
{
    const auto& item = static_cast<const cVlivPolohyMistnostiItem&>(entity);
    row->setText(1, item.PolohaCaption());
    row->setText(2, item.PodlaziCaption());
    row->setText(3, QString::number(item.OchlSteny()));
    row->setText(4, item.Sever() ? QStringLiteral("ano") : QStringLiteral("ne"));
    // The format always gives two decimals, so a coefficient of 1 is shown with two zeros and the
    // right-aligned column lines up.
    row->setText(5, QStringLiteral("  ") + vb::Format(item.Koeficient(), QStringLiteral("0.00")));
}

QTreeWidgetItem* frmVlivPolohyMistnosti::Row(const QString& key) const
{
    return KeyedRow(m_lvwPolozky, key);
}

void frmVlivPolohyMistnosti::EnableButtons(bool enabled)
{
    m_cmdEdit->setEnabled(enabled);
    m_cmdRemove->setEnabled(enabled);
}

// No row is added here; that is left to the NewRecord handler.
void frmVlivPolohyMistnosti::cmdAdd_Click()
{
    if (m_oVlivPolohy && !cReadOnlyCard::Refuses(m_Main))
        frmVlivPolohyMistnostiDlg::PridejDo(*m_oVlivPolohy, this, QStringLiteral("frmVlivPolohyMistnosti.cmdAdd_Click"));
}

// Unlike adding and removing, this is not refused up front; the agenda is handed on together with
// the key.
void frmVlivPolohyMistnosti::cmdEdit_Click()
{
    QTreeWidgetItem* row = m_lvwPolozky->currentItem();
    if (row && m_oVlivPolohy)
        frmVlivPolohyMistnostiDlg::UpravV(*m_oVlivPolohy, row->data(0, Qt::UserRole).toString(), this,
                                          QStringLiteral("frmVlivPolohyMistnosti.cmdEdit_Click"), m_Main.Agenda());
}

void frmVlivPolohyMistnosti::cmdRemove_Click()
{
    QTreeWidgetItem* row = m_lvwPolozky->currentItem();
    // The read-only check comes last and is made only when a selected row and a collection are
    // there.
    if (m_lvwPolozky->topLevelItemCount() == 0 || !row || !row->isSelected() || !m_oVlivPolohy ||
        cReadOnlyCard::Refuses(m_Main))
        return;
    // An influence the rooms name stays: their areas are counted by it.
    if (const auto vliv = m_oVlivPolohy->Item(row->data(0, Qt::UserRole).toString()); vliv && m_oVlivPolohy->Connection()) {
        // An empty text means the record is free to go. Otherwise the text itself is the message,
        // and the user is never asked to confirm a removal that cannot be done.
        const QString blokace =
            cCiselnikPouziti::Blokace(BulkDatabase::Of(m_oVlivPolohy->Connection()), QStringLiteral("VlivPolohyMistnosti"), vliv->ID());
        if (!blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Vliv polohy místnosti"));
            return;
        }
    }
    if (prompt::msgBox(QStringLiteral("Odstranit aktuální záznam ?"), prompt::Buttons::YesNo, prompt::Icon::Question,
                       QStringLiteral("Vliv polohy místnosti"), 2)
        != prompt::Answer::Yes)
        return;
    const cBusyCursor busy;
    // The ItemDeleted handler deletes the row while this call runs, so row must not be used
    // afterwards. The key is copied out of it before the call starts.
    modUtils::Log().Frame(QStringLiteral("frmVlivPolohyMistnosti.cmdRemove_Click"),
                          [&] { m_oVlivPolohy->DeleteRecord(row->data(0, Qt::UserRole).toString()); });
}

// Returns true for every code, including those it does nothing about.
bool frmVlivPolohyMistnosti::MainFormMenuAction(int Code)
{
    if (Code == LMI_VLIVPOLOHYMISTNOSTI_UPDATE)
        Reload();
    return true;
}

void frmVlivPolohyMistnosti::Reload()
{
    if (!m_oVlivPolohy)
        return;
    const cBusyCursor busy;
    // Set before Clear() and reset after the load. Clear() empties the list through the Cleared
    // event, and DataLoad then builds it in one go. Without the flag, each NewRecord raised by the
    // load would add and select a row of its own, and DataLoad would find the list already filled.
    m_Reload = true;
    m_oVlivPolohy->Clear();
    m_oVlivPolohy->LoadData();
    m_Reload = false;
}

bool frmVlivPolohyMistnosti::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release of the button, and the event still goes on to the tree, so its own
    // handling of the click is not lost.
    if (watched == m_lvwPolozky->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalVlivPolohy"));
    return QWidget::eventFilter(watched, event);
}

// Keeps margins of 120 twips at the edges. At the starting width of 8070 the list gets 8070 - 1215
// - 360 = 6495, and the buttons stand at 6735 and end at 7950. At the height of 3570 the list gets
// 3330, and cmdClose stands at 3075 and ends at 3450. At or below a threshold that direction is
// left as it was.
void frmVlivPolohyMistnosti::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    if (width > twips::toPixels(3130)) {
        m_lvwPolozky->resize(width - m_cmdAdd->width() - twips::toPixels(360), m_lvwPolozky->height());
        for (QPushButton* b : {m_cmdAdd, m_cmdEdit, m_cmdRemove, m_cmdClose})
            b->move(m_lvwPolozky->width() + twips::toPixels(240), b->y());
    }
    if (height > twips::toPixels(2055)) {
        m_lvwPolozky->resize(m_lvwPolozky->width(), height - twips::toPixels(240));
        m_cmdClose->move(m_cmdClose->x(), height - twips::toPixels(495));
    }
}

void frmVlivPolohyMistnosti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show made by the program places the frame; one from the window system, such as a
    // restore, leaves the user's placement alone. The size repeats the one set in the constructor,
    // so change both together.
    if (!event->spontaneous())
        PlaceFrame(this, QSize(twips::toPixels(8070), twips::toPixels(3570)), true);
}
