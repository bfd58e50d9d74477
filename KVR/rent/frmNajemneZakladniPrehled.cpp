/*
 * Builds a window with a toolbar on top, a tree at the left and a grid at the right, parted by a
 * movable bar. The constructor makes the widgets and ends in Form_Load, which lines the panes up
 * and hands the tree to MeridlaStrom. After that resizeEvent keeps the panes fitted to the window,
 * giving extra width to the grid alone. The tree control is let go in closeEvent and again in the
 * destructor.
 */
#include "KVR/rent/frmNajemneZakladniPrehled.h"

#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/MeridlaStrom.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cSplitBar.h"
#include "platform/widgets/twips/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

using twips::toPixels;

namespace {

// Layout sizes in twips, passed through toPixels before use. Between the tree's right edge at 3600
// and the grid at 3705 a gap of 105 twips is left.
constexpr int kPrehledTreeTop = 360;
constexpr int kPrehledTreeWidth = 3600;
constexpr int kPrehledGridLeft = 3705;
constexpr int kPrehledMinGrid = 360;
constexpr int kPrehledWidth = 9600;
constexpr int kPrehledHeight = 6000;
// The tree shows groups of buildings and buildings, never floors or units.
constexpr int kPrehledLevels = 3;

} // namespace

frmNajemneZakladniPrehled::frmNajemneZakladniPrehled(IMainWindow& Main, cAgenda& Agenda)
    : QWidget(nullptr), m_Agenda(Agenda), m_Toolbar(new QToolBar(this)), m_Obdobi(new QComboBox),
      m_tvwDomy(new QTreeWidget(this)), m_fgPrehled(new QTableWidget(this))
{
    setObjectName(cmd::frmNajemneZakladniPrehled);
    setWindowTitle(QStringLiteral("Základní nájemné"));
    m_Toolbar->setObjectName(QStringLiteral("tlbZakladni"));
    m_Toolbar->setMovable(false);
    m_Toolbar->setGeometry(0, 0, toPixels(9000), toPixels(kPrehledTreeTop));
    // The period box stands 2880 twips from the toolbar's left edge.
    auto* mezera = new QWidget(m_Toolbar);
    // A toolbar lays its widgets out in a row, so an empty widget of fixed width pushes the box to
    // its place.
    mezera->setFixedWidth(toPixels(2880));
    m_Toolbar->addWidget(mezera);
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_Obdobi->setFixedWidth(toPixels(1215));
    m_Toolbar->addWidget(m_Obdobi);
    m_tvwDomy->setObjectName(QStringLiteral("tvwDomy"));
    m_tvwDomy->setHeaderHidden(true);
    m_fgPrehled->setObjectName(QStringLiteral("fgPrehled"));
    // Made after both panes, whose pointers it takes, and before Form_Load, which already moves
    // m_pcMove and calls Place.
    m_Split = new cSplitBar(this, m_tvwDomy, m_fgPrehled, &Main);
    m_pcMove = m_Split->Bar();
    m_tvwDomy->setGeometry(0, toPixels(kPrehledTreeTop), toPixels(kPrehledTreeWidth), toPixels(4000));
    m_fgPrehled->setGeometry(toPixels(kPrehledGridLeft), 0, toPixels(5000), toPixels(4000));
    resize(toPixels(kPrehledWidth), toPixels(kPrehledHeight));
    Form_Load();
}

frmNajemneZakladniPrehled::~frmNajemneZakladniPrehled()
{
    ReleaseTree();
}

void frmNajemneZakladniPrehled::Form_Load()
{
    // The constructor put the grid at y 0; here it and the bar drop to the tree's top edge, below
    // the toolbar. ResetSize keeps these y values.
    m_fgPrehled->move(m_fgPrehled->x(), m_tvwDomy->y());
    m_pcMove->move(m_pcMove->x(), m_tvwDomy->y());
    ResetSize();
    m_oTreeControl = std::make_unique<cPasportTree>();
    m_oTreeControl->setLevelRestriction(kPrehledLevels);
    // An empty tree stays open; the failure has been told. The tree stops at the buildings, so it
    // shows no tenant and needs no place among the tenant lookup's windows, whose first one
    // would read every tenant of the agenda.
    MeridlaStrom::Nastav(*m_oTreeControl, m_Agenda, m_tvwDomy, this, false);
}

void frmNajemneZakladniPrehled::ResetSize()
{
    m_tvwDomy->resize(toPixels(kPrehledTreeWidth), m_tvwDomy->height());
    m_fgPrehled->move(toPixels(kPrehledGridLeft), m_fgPrehled->y());
    // Uses the x set just above: 9600 - 3705 leaves 5895 twips. A window narrower than 3705 gives
    // width 0 instead of a negative one.
    m_fgPrehled->resize(std::max(0, width() - m_fgPrehled->x()), m_fgPrehled->height());
    m_Split->Place();
}

void frmNajemneZakladniPrehled::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not reset the size the user chose.
    if (!event->spontaneous())
        PlaceFrame(this, QSize(toPixels(kPrehledWidth), toPixels(kPrehledHeight)), true);
}

void frmNajemneZakladniPrehled::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    m_Toolbar->resize(event->size().width(), toPixels(kPrehledTreeTop));
    const int height = event->size().height();
    // A height of 6000 gives panes of 6000 - 360 = 5640 twips; a window no higher than the tree's
    // top leaves them as they are.
    if (m_tvwDomy->y() < height) {
        m_tvwDomy->resize(m_tvwDomy->width(), height - m_tvwDomy->y());
        m_fgPrehled->resize(m_fgPrehled->width(), m_tvwDomy->height());
        m_pcMove->resize(m_pcMove->width(), m_tvwDomy->height());
    }
    // Reads the grid's current x, which the splitter may have moved. With x at 3705, a width of
    // 4000 leaves 295 twips, under the minimum of 360, so the grid keeps its old width.
    if (event->size().width() - m_fgPrehled->x() > toPixels(kPrehledMinGrid))
        m_fgPrehled->resize(event->size().width() - m_fgPrehled->x(), m_fgPrehled->height());
}

void frmNajemneZakladniPrehled::closeEvent(QCloseEvent* event)
{
    ReleaseTree();
    QWidget::closeEvent(event);
}

void frmNajemneZakladniPrehled::ReleaseTree()
{
    MeridlaStrom::Uvolni(m_oTreeControl);
}
