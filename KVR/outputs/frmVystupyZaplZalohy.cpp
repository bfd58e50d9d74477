/*
 * Lets the clerk choose a tree node, kinds of advances and a period, and shows the prescribed
 * advances in a grid. The window does no reckoning: cmdCreate_Click passes the choices to
 * cVystupyZaplZalohy, which answers through the events connected in Sleduj. Those events clear the
 * grid, make the columns, add the rows and the totals, open the result page and move the main
 * window's bar. The columns have to be made before the rows, since the cells of a row follow the
 * kinds by position.
 */
#include "KVR/outputs/frmVystupyZaplZalohy.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cVystupyZaplZalohy.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kZaplZalohyJednotka = 5;
constexpr qint64 kZaplZalohyPosunMs = 100;
// Five fixed columns, the first without a caption. The kinds are appended after them, so they
// start at column 5, and "Celkem" closes the row.
const QString kZaplZalohyFormat = QStringLiteral("|^Patro|<Označení|<Nájemce|^Období");
const QList<int> kZaplZalohySirky{360, 1200, 2000, 2000, 2000};

// 1 March 2025 gives "2025/03"; an invalid date gives an empty text.
QString ZaplZalohyMesic(const QDate& Den)
{
    return Den.toString(QStringLiteral("yyyy/MM"));
}

} // namespace

frmVystupyZaplZalohy::frmVystupyZaplZalohy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrehledOkno(Main, Agenda, cmd::frmVystupyZaplZalohy, parent),
      m_Zalohy(std::make_unique<cVystupyZaplZalohy>()), m_Pages(new QTabWidget(this)), m_List(new QListWidget(this)),
      m_Datum{new ucDateBox(this), new ucDateBox(this)}, m_Create(new QPushButton(QStringLiteral("Vytvořit přehled"), this)),
      m_Grid(new cPrehledGrid(kZaplZalohyFormat + QStringLiteral("|>Celkem"), kZaplZalohySirky, this))
{
    setWindowTitle(QStringLiteral("Přehled předepsaných záloh"));
    QTreeWidget* tree = tvwDomy();
    tree->setFixedWidth(twips::toPixels(3255));
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    m_Pages->setObjectName(QStringLiteral("tsPage"));
    // The list, the date fields and the button were made in the initialiser list with the window
    // as parent; the page's layout takes them over here.
    m_Pages->addTab(BuildSettings(), QStringLiteral("Nastavení"));
    m_Pages->setTabToolTip(0, QStringLiteral("Zadání podmínek výběru a zobrazení výsledků"));
    auto* result = new QWidget(this);
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(m_Grid);
    m_Pages->addTab(result, QStringLiteral("Výsledek"));
    m_Pages->setTabToolTip(1, QStringLiteral("Zobrazení předepsaných záloh"));
    // The result cannot be reached before the first build.
    m_Pages->setTabEnabled(1, false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    layout->addWidget(m_Pages, 1);
    setTabOrder(tree, m_Pages);
    setTabOrder(m_Pages, m_List);
    setTabOrder(m_List, m_Datum[0]);
    setTabOrder(m_Datum[0], m_Datum[1]);
    setTabOrder(m_Datum[1], m_Create);
    setTabOrder(m_Create, m_Grid);

    m_Zalohy->setConnection(m_Agenda.DataDBConnection());
    m_Zalohy->setYearBegin(modStartup::YearBegin());
    bool nacteno = false;
    VytvorStrom(kZaplZalohyJednotka, false, nacteno);
    // Connected before the list, the kinds and the first selection are handed over, so that an
    // event these raise finds its handler.
    Sleduj();
    m_Zalohy->setZalohyControl(m_List);
    // Without the kinds of services the window still opens, with an empty list.
    if (auto druhy = m_Agenda.Data().DruhySluzeb()) {
        m_Zalohy->setDruhySluzeb(druhy);
        druhy->LoadData();
    }
    // The window opens with the kinds ticked, through the same call as SelectAll.
    m_Zalohy->ZalohySelect(true);
    connect(m_Create, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
}

frmVystupyZaplZalohy::~frmVystupyZaplZalohy() = default;

QWidget* frmVystupyZaplZalohy::BuildSettings()
{
    auto* page = new QWidget(this);
    m_List->setObjectName(QStringLiteral("lstZalohy"));
    m_List->setToolTip(QStringLiteral("Zobrazované zálohy"));
    // Wider than its design place: the sample's kinds have long names.
    m_List->setFixedWidth(twips::toPixels(3600));
    // With this policy Qt sends customContextMenuRequested instead of showing a menu of its own,
    // and ShowPopup answers it.
    m_List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_List, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowPopup(at); });
    auto* label = new QLabel(QStringLiteral("Zobrazit zálohy:"), page);
    label->setBuddy(m_List);

    // The kinds' columns follow the list's order: the arrows move the current kind.
    auto* up = new QPushButton(page);
    up->setObjectName(QStringLiteral("cmdMoveUp"));
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    up->setToolTip(QStringLiteral("Posunout nahoru"));
    auto* down = new QPushButton(page);
    down->setObjectName(QStringLiteral("cmdMoveDown"));
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    down->setToolTip(QStringLiteral("Posunout dolů"));
    for (QPushButton* b : {up, down})
        b->setFixedSize(twips::toPixels(375), twips::toPixels(375));
    connect(up, &QPushButton::clicked, this, [this] { Posun(-1); });
    connect(down, &QPushButton::clicked, this, [this] { Posun(1); });
    auto* arrows = new QVBoxLayout;
    arrows->addSpacing(twips::toPixels(600));
    arrows->addWidget(up);
    arrows->addSpacing(twips::toPixels(1785));
    arrows->addWidget(down);
    arrows->addStretch();

    auto* period = new QGroupBox(QStringLiteral("Období"), page);
    period->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(period);
    const QString captions[] = {QStringLiteral("od:"), QStringLiteral("do:")};
    // Field 0 is the start and field 1 the end of the period; Sleduj and cmdCreate_Click rely on
    // the same order.
    for (int i = 0; i < 2; ++i) {
        m_Datum[i]->setObjectName(QStringLiteral("txtDatum%1").arg(i));
        m_Datum[i]->setFixedWidth(twips::toPixels(1215));
        auto* caption = new QLabel(captions[i], period);
        caption->setBuddy(m_Datum[i]);
        grid->addWidget(caption, i, 0);
        grid->addWidget(m_Datum[i], i, 1);
    }
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    QFont bold = m_Create->font();
    bold.setBold(true);
    m_Create->setFont(bold);
    m_Create->setMinimumSize(twips::toPixels(1935), twips::toPixels(735));
    auto* right = new QVBoxLayout;
    right->addWidget(period);
    right->addSpacing(twips::toPixels(345));
    right->addWidget(m_Create);
    right->addStretch();

    auto* list = new QVBoxLayout;
    list->addWidget(label);
    list->addWidget(m_List, 1);
    auto* row = new QHBoxLayout(page);
    row->addLayout(list);
    row->addLayout(arrows);
    row->addSpacing(twips::toPixels(240));
    row->addLayout(right);
    row->addStretch();
    return page;
}

// The grid and the period fields follow the overview's events; the progress goes to the main
// window's bar.
void frmVystupyZaplZalohy::Sleduj()
{
    // The handlers hold a bare this, which is enough because the window owns the overview and the
    // two end together.
    cVystupyZaplZalohy& z = *m_Zalohy;
    z.GridClear.Connect([this] { m_Grid->Vyprazdni(); });
    z.ChangeObdobi.Connect([this](const QDate& Den, bool Zacatek) { m_Datum[Zacatek ? 0 : 1]->setValue(Den); });
    z.CreateColumns.Connect([this] { CreateColumns(); });
    z.GridAdd.Connect([this](const cVystupyZaplZalohy::Ptr& Item) {
        // The row the grid hands back is kept in the item, which ties it to its line. The last
        // argument is true only while the overview counts a single item.
        Item->setGridRow(m_Grid->PridejRadek(Item->GridID(), Bunky(*Item), m_Zalohy->Count() == 1));
    });
    z.EnableGrid.Connect([this] {
        // No handler disables the page again, so the result stays reachable after the first build
        // that gets this far.
        m_Pages->setTabEnabled(1, true);
        m_Pages->setCurrentIndex(1);
    });
    z.CreateDataDone.Connect([this] { CreateDataDone(); });
    z.ChangeCaption.Connect([this](const QString& Text) { setWindowTitle(QStringLiteral("Přehled předepsaných záloh - ") + Text); });
    // Every change of the bar repaints the main window at once: the bar shows once a build has
    // run a tenth of a second (a building's build is over before) and then moves by whole
    // percents, at most ten times a second.
    z.ProgressStart.Connect([this](int Pocet) {
        m_Pocet = Pocet;
        m_Hotovo = 0;
        m_Posun.start();
    });
    z.ProgressStep.Connect([this] {
        // Whole percents before and after the step are compared. With 300 units the steps to 1 and
        // 2 both stay at 0 and return, and the step to 3 gives 1 and goes on. qMax keeps a build
        // of no units from dividing by zero, and qint64 keeps the product from overflowing.
        const qint64 pred = qint64(m_Hotovo) * 100 / qMax(m_Pocet, 1);
        ++m_Hotovo;
        if (qint64(m_Hotovo) * 100 / qMax(m_Pocet, 1) == pred || m_Posun.elapsed() < kZaplZalohyPosunMs)
            return;
        // The clock restarts only when a move gets through. A percent reached too early is
        // dropped, and the bar catches up at a later one because it is given the full count.
        m_Posun.start();
        cProgressBar* bar = m_Main.ProgressBar();
        if (!bar)
            return;
        // The first move that gets through activates the bar with the number of units; m_Prubeh
        // then keeps later ones from activating it again.
        if (!m_Prubeh)
            bar->Activate(float(m_Pocet));
        m_Prubeh = true;
        bar->setValue(float(m_Hotovo));
    });
    z.ProgressEnd.Connect([this] {
        cProgressBar* bar = m_Main.ProgressBar();
        // A build too short to have shown the bar leaves it untouched.
        if (bar && m_Prubeh)
            bar->Deactivate();
        m_Prubeh = false;
    });
}

void frmVystupyZaplZalohy::CreateColumns()
{
    QString format = kZaplZalohyFormat;
    for (const cVystupyZaplZalohyColum& column : m_Zalohy->Columns())
        format += QStringLiteral("|>") + column.Caption;
    format += QStringLiteral("|>Celkem");
    m_Grid->NastavSloupce(format, kZaplZalohySirky);
    // The kinds' columns have no entry in the width list, so they are fitted to their contents.
    // With two kinds there are 8 columns, and the loop covers 5 and 6 and leaves "Celkem" at 7.
    for (int c = 5; c < m_Grid->columnCount() - 1; ++c)
        m_Grid->resizeColumnToContents(c);
}

QStringList frmVystupyZaplZalohy::Bunky(const cVystupyZaplZalohyItem& Item)
{
    QStringList cells{Item.Patro, Item.Oznaceni, Item.Najemce,
                      ZaplZalohyMesic(Item.ObdobiOd) + QStringLiteral(" -> ") + ZaplZalohyMesic(Item.ObdobiDo)};
    // Advances are counted from 1. Their number has to match the columns made in CreateColumns, or
    // the total would not land under "Celkem".
    for (int k = 1; k <= Item.PocetZaloh(); ++k)
        cells << cPrehledGrid::Standard(Item.Zaloha(k));
    const auto celkem = Item.ZalohyCelkem();
    cells << (celkem ? cPrehledGrid::Standard(*celkem) : QString());
    return cells;
}

// The totals row: the kinds' totals in bold, the grand total in the regular weight.
void frmVystupyZaplZalohy::CreateDataDone()
{
    // The list starts at column 1, so "Celkem" falls under "Označení", with empty cells for the
    // floor, the tenant and the period around it.
    QStringList cells{QString(), QStringLiteral("Celkem"), QString(), QString()};
    for (int k = 1; k <= int(m_Zalohy->Columns().size()); ++k)
        cells << cPrehledGrid::Standard(m_Zalohy->ZalohaSum(k));
    cells << cPrehledGrid::Standard(m_Zalohy->ZalohyCelkemSum());
    m_Grid->PridejSoucty(cells);
    const int row = m_Grid->rowCount() - 1;
    // Columns 3 and 4 are the empty tenant and period cells and the last is the grand total; the
    // caption and the kinds' sums keep their bold type.
    for (int c : {3, 4, m_Grid->columnCount() - 1}) {
        QFont font = m_Grid->item(row, c)->font();
        font.setBold(false);
        m_Grid->item(row, c)->setFont(font);
    }
    m_Grid->setCurrentCell(1, 1);
}

void frmVystupyZaplZalohy::cmdCreate_Click()
{
    const QTreeWidgetItem* node = tvwDomy()->currentItem();
    const cBusyCursor busy;
    // The rows go into the grid together, at the totals or when the build stops before them.
    m_Grid->Odloz();
    // The guard runs on every way out, an exception included. Being declared after the busy cursor
    // it is destroyed first, so the rows are filled in while that cursor still shows.
    const auto dopln = qScopeGuard([this] { m_Grid->Dopln(); });
    // With no current node the key is empty, and a field without a date gives an invalid QDate.
    m_Zalohy->VytvoritPrehled(node ? cPasportTree::NodeKey(node) : QString(), m_Datum[0]->Value().toDate(),
                              m_Datum[1]->Value().toDate());
}

void frmVystupyZaplZalohy::SelectAll()
{
    m_Zalohy->ZalohySelect(true);
}

void frmVystupyZaplZalohy::UnSelectAll()
{
    m_Zalohy->ZalohySelect(false);
}

void frmVystupyZaplZalohy::Posun(int Smer)
{
    const int from = m_List->currentRow();
    const int to = from + Smer;
    // No current entry is row -1 and returns here. So does the first entry moved up (0 to -1) and,
    // in a list of five, the last one moved down (4 to 5).
    if (from < 0 || to < 0 || to >= m_List->count())
        return;
    // takeItem hands the entry over to the caller and insertItem gives it back to the list, so
    // nothing may return between the two.
    QListWidgetItem* entry = m_List->takeItem(from);
    m_List->insertItem(to, entry);
    // The moved kind is made current again, so that repeated clicks carry the same one further.
    m_List->setCurrentRow(to);
}

void frmVystupyZaplZalohy::ShowPopup(const QPoint&)
{
    if (m_List->count() == 0)
        return;
    // The window is made the active one before the menu opens. Without a subwindow around it this
    // step is skipped.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        m_Main.MdiArea()->setActiveSubWindow(frame);
    m_Main.LocalMenus().ShowPopup(QStringLiteral("mnuLocalZaplZalohy"));
}

void frmVystupyZaplZalohy::closeEvent(QCloseEvent* event)
{
    // The overview is told first, before the base class handles the event.
    m_Zalohy->CloseMe();
    cPrehledOkno::closeEvent(event);
}
