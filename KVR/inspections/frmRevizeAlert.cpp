/*
 * Shows devices whose inspections are due in three lists, stores a reminder when its box is
 * ticked, and opens a device or prints the shown group. setRevize takes the collection and ties
 * Fill to its DataLoad event; Fill deals the devices out to the lists by SkupinaReport. The shown
 * group m_Skupina runs from 1 to 3 and indexes m_Lists less one, for opening, printing and
 * measuring alike. Each row carries its device's key, which leads back to the collection. Column
 * measuring waits for the event loop, so the layout is done by then.
 */
#include "KVR/inspections/frmRevizeAlert.h"

#include "KVR/helpers/DoCmd.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVR/windowparts/cStartPlacement.h"
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tab i belongs to group i + 1. Fill appends the row count to these captions and Empty puts the
// bare ones back.
const char* const kRevizeAlertTabs[] = {"Končící revize do 2 měsíců", "Prošlé revize", "Zařízení s upozorněním"};
// Both are zero-based positions in the header labels below; moving a column there means changing
// them too.
const int kDumJednotka = 1;
const int kDodavatel = 6;

} // namespace

frmRevizeAlert::frmRevizeAlert(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Tabs(new QTabWidget(this)), m_Print(new QPushButton(this)),
      m_Check(new QCheckBox(QStringLiteral(" Nekontrolovat lhůty revizí při spuštění programu"), this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this))
{
    setObjectName(cmd::frmRevizeAlert);
    setWindowTitle(QStringLiteral("Upozornění na revize"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_Tabs->setObjectName(QStringLiteral("tsRevize"));
    for (int i = 0; i < 3; ++i) {
        auto* list = new QTreeWidget(m_Tabs);
        list->setObjectName(QStringLiteral("lvRevize%1").arg(i + 1));
        list->setRootIsDecorated(false);
        list->setHeaderLabels({QStringLiteral("Název zařízení"), QStringLiteral("Dům / jednotka"),
                               QStringLiteral("Poslední revize"), QStringLiteral("Příští revize"), QStringLiteral("Umístění"),
                               QStringLiteral("Odp. osoba"), QStringLiteral("Dodavatel"), QStringLiteral("Typ zařízení")});
        const int widths[] = {2400, 2200, 1300, 1300, 2200, 1500, 1800, 1800};
        for (int c = 0; c < 8; ++c)
            list->setColumnWidth(c, twips::toPixels(widths[c]));
        list->header()->setSectionsClickable(true);
        // An item view gets its mouse events on the viewport, so the filter has to sit there and
        // not on the list.
        list->viewport()->installEventFilter(this);
        m_Lists[i] = list;
        m_Tabs->addTab(list, QString::fromUtf8(kRevizeAlertTabs[i]));
        // Notes a click on a row. A double click or the popup menu needs this mark and uses it up.
        connect(list, &QTreeWidget::itemClicked, this, [this, i] { m_Clicked[i] = true; });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, i] {
            if (!m_Clicked[i])
                return;
            m_Clicked[i] = false;
            OpenDevice();
        });
        // The signal comes for a change in whichever column; the check box is in column 0, so the
        // others are passed over.
        connect(list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
            if (column == 0)
                Ticked(row);
        });
        connect(list->header(), &QHeaderView::sectionClicked, this,
                [list](int column) { DoCmd::ListViewSort(list, column + 1); });
    }
    m_Print->setObjectName(QStringLiteral("cmdPrint"));
    m_Print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_Print->setToolTip(QStringLiteral("Tisková sestava vybrané skupiny revizí"));
    m_Check->setObjectName(QStringLiteral("chkRevizeCheck"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_Print);
    row->addWidget(m_Check);
    row->addStretch(1);
    row->addWidget(m_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    layout->addLayout(row);

    // A missing value reads as 0 and ticks the box; a stored 1 leaves it clear. The handler below
    // writes the same coding back. It listens to clicked, which setChecked does not raise, so this
    // line writes nothing to the registry.
    m_Check->setChecked(vb::CLng(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), 0)) != 1);
    connect(m_Check, &QCheckBox::clicked, this, [this](bool ticked) {
        modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), ticked ? 0 : 1, modAPI::REG_DWORD);
    });
    // Connected after the tabs are added, so building the window does not run SelectTab. The index
    // counts from 0, groups from 1.
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { SelectTab(index + 1); });
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { ListWindowParts::CloseFrame(this); });
    ListWindowParts::EscapePresses(this, m_Close);
}

// The collection is shared and may outlive the window. Its DataLoad handler then finds the flag
// false or the weak pointer expired and leaves the window alone.
frmRevizeAlert::~frmRevizeAlert()
{
    *m_Alive = false;
}

// Placing happens on the first showing alone; later ones keep the place the window has.
// SirkaSloupcu refuses to work before m_Placed is set, so a list filled earlier is measured from
// here.
void frmRevizeAlert::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub)
        return;
    // The place is handed over as a function, so each call of it uses the m_Sirka known at that
    // moment.
    cStartPlacement::Keep(*sub, *m_Main.MdiArea(), [this](const QRect& area) { return Misto(area); });
    SirkaSloupcuLater();
}

QRect frmRevizeAlert::Misto(const QRect& Area) const
{
    // Wide enough for the device, its house and unit, the dates and the supplier, within the
    // workspace.
    const QSize size(qMin(qMax(twips::toPixels(kSirka), m_Sirka), Area.width()), qMin(twips::toPixels(5550), Area.height()));
    // Centred across, a third of the spare height above. At 15 twips a pixel the window is 1020 by
    // 370, so in an area of 1600 by 900 it stands at 290, 176.
    return QRect(QPoint(qMax(0, (Area.width() - size.width()) / 2), qMax(0, (Area.height() - size.height()) / 3)), size);
}

void frmRevizeAlert::SirkaSloupcuLater()
{
    // The showing and the filling both ask: the columns of thousands of rows are measured once.
    if (m_SirkaCeka)
        return;
    m_SirkaCeka = true;
    // Runs once control is back in the event loop. With the window as context the call is dropped
    // if the window is gone by then.
    QTimer::singleShot(0, this, [this] {
        m_SirkaCeka = false;
        SirkaSloupcu();
    });
}

void frmRevizeAlert::SirkaSloupcu()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QTreeWidget* shown = m_Lists[m_Skupina - 1];
    if (!sub || !m_Placed || !shown->isVisible())
        return;
    // Laid out: the house and unit take the room the columns measured on filling leave.
    for (QTreeWidget* list : m_Lists)
        fit::ColumnFit::ShareRoom(*list);
    int lists = 0;
    // The widest list decides, so a change of tab does not ask for another window width.
    for (QTreeWidget* list : m_Lists)
        lists = qMax(lists, fit::ColumnFit::SharedWidthAsSized(*list));
    // What the window has beyond the shown list, its frame and margins, is added: lists asking
    // 1100 in a window of 1020 with a list of 990 give 1100 + 30 = 1130.
    m_Sirka = lists + sub->width() - shown->width();
    const QRect area = m_Main.MdiArea()->viewport()->rect();
    if (m_Sirka <= area.width()) {
        // The window grows but is not made narrower here, and a maximized or minimized one keeps
        // its state.
        if (sub->width() < m_Sirka && !sub->isMaximized() && !sub->isMinimized()) {
            sub->setGeometry(Misto(area));
            // Makes the layout apply the new size now; otherwise ShareRoom would still divide the
            // old width.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (QTreeWidget* list : m_Lists)
                fit::ColumnFit::ShareRoom(*list);
        }
        return;
    }
    // No room: nothing gives way, the lists scroll; the others are at their need already.
    for (QTreeWidget* list : m_Lists) {
        list->setProperty(fit::ColumnFit::GivesWay, QVariant());
        list->setProperty(fit::ColumnFit::InSightTo, QVariant());
        fit::ColumnFit::Widen(*list, kDumJednotka);
    }
}

void frmRevizeAlert::setRevize(std::shared_ptr<cRevize> value)
{
    // A list handed to an open window replaces what it shows.
    Empty();
    m_Revize = std::move(value);
    if (!m_Revize)
        return;
    const std::weak_ptr<bool> alive = m_Alive;
    // Kept for comparison, not for access: an event from a collection replaced since then must not
    // fill the lists.
    const cRevize* source = m_Revize.get();
    m_Revize->DataLoad.Connect([this, alive, source] {
        if (alive.lock() && *alive.lock() && m_Revize.get() == source)
            Fill();
    });
    // With devices present Fill is left to DataLoad. An empty collection goes to Fill directly,
    // which sets the icon for nothing due.
    if (m_Revize->Count() > 0)
        m_Revize->LoadData(0, 0);
    else
        Fill();
}

void frmRevizeAlert::Empty()
{
    for (int i = 0; i < 3; ++i) {
        m_Lists[i]->clear();
        m_Tabs->setTabText(i, QString::fromUtf8(kRevizeAlertTabs[i]));
        m_Clicked[i] = false;
    }
}

// Makes a row that belongs to no list yet; addTopLevelItems in Fill hands it to its tree. A
// passport not found in m_Objekty gives an empty house and unit.
QTreeWidgetItem* frmRevizeAlert::NewRow(const cRevizeItem& Device) const
{
    const int group = Device.SkupinaReport();
    auto* row = new QTreeWidgetItem;
    row->setData(0, Qt::UserRole, Device.Key());
    row->setText(0, Device.Nazev());
    row->setText(1, m_Objekty.value(Device.Pasport()));
    row->setToolTip(1, row->text(1));
    row->setText(2, vb::Format(Device.DatumPosledni(), QStringLiteral("Short Date")));
    row->setText(3, vb::Format(Device.DatumPristi(), QStringLiteral("Short Date")));
    row->setText(4, Device.Umisteni());
    row->setText(5, Device.Osoba());
    row->setText(6, Device.NazevAdresa());
    row->setText(7, Device.NazevTypu());
    row->setCheckState(0, group == 3 ? Qt::Checked : Qt::Unchecked);
    // An overdue device has its next date in bold red, in the list's own font so that the weight
    // alone differs.
    if (group == 2) {
        row->setForeground(3, QColor(255, 0, 0));
        QFont bold = m_Lists[1]->font();
        bold.setBold(true);
        row->setFont(3, bold);
    }
    return row;
}

void frmRevizeAlert::Fill()
{
    // The rows go in by list, in one step each: thousands of devices may be due.
    m_Objekty = m_Revize->Objekty();
    QList<QTreeWidgetItem*> rows[3];
    for (const auto& item : *m_Revize) {
        // Group 2 goes to rows[1]; a device with a group outside 1 to 3 appears in no list.
        const int group = cRevize::Typed(item)->SkupinaReport();
        if (group >= 1 && group <= 3)
            rows[group - 1] << NewRow(*cRevize::Typed(item));
    }
    // Keeps Ticked from taking a change made during filling for the user's own and saving it.
    m_Filling = true;
    for (int i = 0; i < 3; ++i) {
        m_Lists[i]->addTopLevelItems(rows[i]);
        // The names whole, the tick before them counted, and the columns through the supplier in
        // sight: the house and unit give way, each whole in its tip, until the window is sized.
        fit::ColumnFit::Share(*m_Lists[i], kDumJednotka, kDodavatel);
    }
    m_Filling = false;
    SirkaSloupcuLater();
    if (m_Revize->Count() == 0) {
        setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_Tabs->setTabText(i, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kRevizeAlertTabs[i])).arg(m_Lists[i]->topLevelItemCount()));
    m_Print->setEnabled(m_Lists[m_Skupina - 1]->topLevelItemCount() > 0);
}

// Stores the reminder of one device. The flag set in Fill and the comparison with Alert() leave
// just real changes by the user to be written.
void frmRevizeAlert::Ticked(QTreeWidgetItem* Row)
{
    if (m_Filling || !m_Revize)
        return;
    const QString key = Row->data(0, Qt::UserRole).toString();
    const auto device = m_Revize->Item(key);
    const bool ticked = Row->checkState(0) == Qt::Checked;
    // Column 0 also holds the name, so a change there need not be a tick. Equal values end here
    // without a write.
    if (!device || device->Alert() == ticked)
        return;
    if (cReadOnlyCard::RefusesTick(&m_Agenda, Row, device->Alert()))
        return;
    device->setAlert(ticked);
    m_Revize->SaveData(key, nullptr, false);
}

void frmRevizeAlert::SelectTab(int Skupina)
{
    if (Skupina < 1 || Skupina > 3)
        return;
    // Works in two passes. From the first tab, SelectTab(3) sets index 2, the signal calls
    // SelectTab(3) again, and that call sets m_Skupina and the print button.
    if (m_Tabs->currentIndex() != Skupina - 1) {
        m_Tabs->setCurrentIndex(Skupina - 1);
        return;   // the tab's signal comes back here
    }
    m_Skupina = Skupina;
    m_Print->setEnabled(m_Lists[Skupina - 1]->topLevelItemCount() > 0);
    m_Lists[Skupina - 1]->setFocus();
}

bool frmRevizeAlert::eventFilter(QObject* watched, QEvent* event)
{
    // The popup opens on release of the right button over a list where a row was clicked before.
    // The event still goes on to the base class.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        for (int i = 0; i < 3; ++i) {
            if (watched != m_Lists[i]->viewport() || !m_Clicked[i])
                continue;
            m_Clicked[i] = false;
            m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalRevizeAlert"));
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmRevizeAlert::MainFormMenuAction(int Code)
{
    if (Code == LMI_RevizeAlert_Open)
        OpenDevice();
    // Every code counts as handled, also those that do nothing here.
    return true;
}

void frmRevizeAlert::OpenDevice()
{
    const QTreeWidgetItem* row = m_Lists[m_Skupina - 1]->currentItem();
    const auto device = row && m_Revize ? m_Revize->Item(row->data(0, Qt::UserRole).toString()) : nullptr;
    if (!device)
        return;
    const cBusyCursor busy;
    if (!m_Main.OpenSingle(cmd::frmRevize))
        return;
    // The equipment list is expected to be the active window once OpenSingle succeeds; with
    // another window active the cast gives null and nothing opens.
    if (auto* list = qobject_cast<frmRevize*>(m_Main.ActiveChild()))
        list->EditRecord(device->ID());
}

void frmRevizeAlert::cmdPrint_Click()
{
    if (!m_Revize || m_Lists[m_Skupina - 1]->topLevelItemCount() == 0) {
        prompt::msgBox(QStringLiteral("Skupina neobsahuje žádné záznamy"), prompt::Buttons::Ok, prompt::Icon::Information,
                       windowTitle());
        return;
    }
    const cBusyCursor busy;
    // Marks that were not written would print another group's devices, or none.
    if (!m_Revize->SetSkupinaReport(qint16(m_Skupina)))
        return;
    reports::ReportParameters parameters;
    // The report picks devices by the mark just written, so the number here must be the one given
    // to SetSkupinaReport: the second tab prints SkupinaReport=2.
    parameters.set(QStringLiteral("FILTER"), QStringLiteral("SkupinaReport=%1").arg(m_Skupina));
    // The order follows the groups 1 to 3.
    static const Sestava kReports[] = {Sestava::RevizeBlizkeUmisteni, Sestava::RevizeProsleUmisteni,
                                       Sestava::RevizeSoupisUmisteni};
    m_Agenda.Sestavy().Show(kReports[m_Skupina - 1], Zobrazeni::Nahled, parameters);
}
