/*
 * Shows the stored runs in one list and the reminders of the chosen run in another. The
 * constructor first hooks the list of reminders to the events of m_Upominky and then reads the
 * runs; choosing a run loads its data, and the rows arrive through those events. The run's key is
 * kept in the "Tag" property of the list of reminders, where ShownKey finds it for the report.
 * Each entry of the run list carries its index into m_Seznam, so the two have to be refilled
 * together.
 */
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"

#include "KVR/prescriptions/cUpominkyRadky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cSideLogo.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRZaklad/payments/cUpominkyBehy.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/widgets/cursor/cBusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

frmPredpisyArchivUpominkyList::frmPredpisyArchivUpominkyList(cAgenda& Agenda, QWidget* parent)
    : QDialog(parent), m_Agenda(Agenda), m_Upominky(std::make_unique<cUpominky>()),
      m_Logo(std::make_unique<cSideLogo>()), m_Pic(cSideLogo::Banner(this)), m_Prehled(new QListWidget(this)),
      m_Lvw(new QTreeWidget(this)), m_Show(new QPushButton(QStringLiteral("&Zobrazit"), this)),
      m_Close(new QPushButton(QStringLiteral("Zavří&t"), this))
{
    setObjectName(cmd::frmPredpisyArchivUpominkyList);
    setWindowTitle(QStringLiteral("Vytvořené upomínky"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("PREVIEW"), style()));
    setModal(true);
    m_Prehled->setObjectName(QStringLiteral("lstPrehled"));
    m_Prehled->setFixedWidth(170);
    m_Lvw->setObjectName(QStringLiteral("lvwUpominky"));
    cUpominkyRadky::Sloupce(m_Lvw);
    m_Show->setObjectName(QStringLiteral("cmdShow"));
    m_Close->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them while the clerk is in the lists.
    m_Show->setAutoDefault(false);
    m_Close->setAutoDefault(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_Prehled);
    lists->addWidget(m_Lvw, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_Show);
    buttons->addWidget(m_Close);
    cSideLogo::Rozvrzeni(this, m_Pic, lists, buttons);
    resize(1000, 420);

    m_Logo->setDrawingObject(m_Pic);
    m_Logo->setCaption(QStringLiteral("Upomínky"));
    m_Logo->setStartColor(0x008000);   // OLE colours: RGB(0, 128, 0)
    m_Logo->setEndColor(0x0000FF);     // RGB(255, 0, 0)

    // Connected before any load: rows get into the list only through these two events, and Cleared
    // empties it so that the reminders of two runs do not mix.
    m_Upominky->Cleared.Connect([this] { m_Lvw->clear(); });
    m_Upominky->NewRecord.Connect([this](const std::shared_ptr<cEntityItem>& item, const std::shared_ptr<cEntityItem>&) {
        const auto upominka = std::dynamic_pointer_cast<cUpominkyItem>(item);
        if (!upominka)
            return;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, upominka->Key());
        cUpominkyRadky::Vypln(row, *upominka);
        m_Lvw->addTopLevelItem(row);
        cUpominkyRadky::Prekresli(m_Lvw);
    });
    m_Upominky->setConnection(m_Agenda.DataDBConnection());
    connect(m_Prehled, &QListWidget::currentRowChanged, this, [this] { lstPrehled_Click(); });
    connect(m_Show, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { reject(); });
    NactiSeznamUpominek();
}

// Defined here, where cUpominky and cSideLogo are complete types; the header only declares them,
// and unique_ptr cannot delete an incomplete type.
frmPredpisyArchivUpominkyList::~frmPredpisyArchivUpominkyList() = default;

QString frmPredpisyArchivUpominkyList::ShownKey() const
{
    return m_Lvw->property("Tag").toString();
}

void frmPredpisyArchivUpominkyList::NactiSeznamUpominek()
{
    // Blocked until the method returns, so neither the filling nor the reset of the current row
    // runs lstPrehled_Click and loads a run nobody picked.
    const QSignalBlocker quiet(m_Prehled);
    m_Prehled->clear();
    if (m_Upominky->SeznamUpominek(m_Seznam)) {
        // Two runs of one day are told apart by their number, time and rate.
        const QStringList popisy = cUpominkyBehy::Popisy(m_Seznam);
        for (int i = 0; i < m_Seznam.size(); ++i) {
            auto* entry = new QListWidgetItem(popisy.value(i), m_Prehled);
            entry->setToolTip(vb::Format(m_Seznam[i].value(0), QStringLiteral("Long Date")));
            entry->setData(Qt::UserRole, i);
        }
    }
    m_Prehled->setCurrentRow(-1);
    const int scroll = m_Prehled->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for the longest description, both frame edges, a scroll bar and 8 pixels more, but
    // never under 170: a hint of 200 with a frame of 1 and a bar of 17 gives 200 + 2 + 17 + 8 =
    // 227, while a hint of 120 gives 147 and the width stays 170.
    m_Prehled->setFixedWidth(std::max(170, m_Prehled->sizeHintForColumn(0) + 2 * m_Prehled->frameWidth() + scroll + 8));
}

void frmPredpisyArchivUpominkyList::lstPrehled_Click()
{
    // The entry becomes current before it is selected: the current one is the chosen one.
    QListWidgetItem* entry = m_Prehled->currentItem();
    if (!entry)
        return;
    const int index = entry->data(Qt::UserRole).toInt();
    // Column 0 of a run is its date, column 1 the key by which its reminders are loaded.
    const QString key = vb::CStr(m_Seznam.value(index).value(1));
    const cBusyCursor busy;
    m_Upominky->LoadData(key);
    m_Lvw->setProperty("Tag", key);
}

void frmPredpisyArchivUpominkyList::cmdShow_Click()
{
    // An entry can be current without being selected, so both are asked for before the report is
    // opened.
    if (!m_Prehled->currentItem() || m_Prehled->selectedItems().isEmpty()) {
        prompt::msgBox(QStringLiteral("Vyberte existující skupinu upomínek !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Upomínky"));
        m_Prehled->setFocus();
        return;
    }
    frmPredpisyArchivUpominky::ZobrazSestavu(m_Agenda, ShownKey());
}

bool frmPredpisyArchivUpominkyList::eventFilter(QObject* watched, QEvent* event)
{
    // The banner is drawn again for its new size, except in a minimized window; the event still
    // goes on to the base class.
    if (watched == m_Pic && event->type() == QEvent::Resize && !isMinimized())
        m_Logo->Draw();
    return QDialog::eventFilter(watched, event);
}
