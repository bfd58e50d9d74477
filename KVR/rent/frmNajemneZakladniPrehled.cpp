#include "KVR/rent/frmNajemneZakladniPrehled.h"

#include "KVR/codebooks/ChildFrame.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cSplitBar.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modUtils.h"
#include "KVR/datafiles/cPropertyFields.h"
#include "KVRZaklad/passports/cPasportTree.h"
#include "KVRZaklad/passports/cPasportTreeImages.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/imagelist/cImageList.h"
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

constexpr int kPrehledTreeTop = 360;
constexpr int kPrehledTreeWidth = 3600;
constexpr int kPrehledGridLeft = 3705;
constexpr int kPrehledMinGrid = 360;
constexpr int kPrehledWidth = 9600;
constexpr int kPrehledHeight = 6000;
// The tree shows groups of buildings and buildings, never floors or units.
constexpr int kPrehledLevels = 3;

} // namespace

frmNajemneZakladniPrehled::frmNajemneZakladniPrehled(frmMain& Main, cAgenda& Agenda)
    : QWidget(nullptr), m_Agenda(Agenda), m_Toolbar(new QToolBar(this)), m_Obdobi(new QComboBox),
      m_tvwDomy(new QTreeWidget(this)), m_fgPrehled(new QTableWidget(this)), m_imgTree(std::make_shared<cImageList>())
{
    setObjectName(QStringLiteral("frmNajemneZakladniPrehled"));
    setWindowTitle(QStringLiteral("Základní nájemné"));
    m_Toolbar->setObjectName(QStringLiteral("tlbZakladni"));
    m_Toolbar->setMovable(false);
    m_Toolbar->setGeometry(0, 0, toPixels(9000), toPixels(kPrehledTreeTop));
    // The period box stands 2880 twips from the toolbar's left edge.
    auto* mezera = new QWidget(m_Toolbar);
    mezera->setFixedWidth(toPixels(2880));
    m_Toolbar->addWidget(mezera);
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_Obdobi->setFixedWidth(toPixels(1215));
    m_Toolbar->addWidget(m_Obdobi);
    m_tvwDomy->setObjectName(QStringLiteral("tvwDomy"));
    m_tvwDomy->setHeaderHidden(true);
    m_fgPrehled->setObjectName(QStringLiteral("fgPrehled"));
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
    bool loaded = true;
    modUtils::Log().Frame(QStringLiteral("frmNajemneZakladniPrehled.Form_Load"), [&] {
        m_fgPrehled->move(m_fgPrehled->x(), m_tvwDomy->y());
        m_pcMove->move(m_pcMove->x(), m_tvwDomy->y());
        ResetSize();
        m_oTreeControl = std::make_unique<cPasportTree>();
        cPropertyFields* settings = m_Agenda.DataProperties();
        const auto show = vb::TryCDbl(settings ? settings->Value(QStringLiteral("PasShowNajemce")) : QVariant());
        m_oTreeControl->setPasShowNajemce(show && *show != 0);
        m_oTreeControl->setConnection(m_Agenda.DataDBConnection());
        // The agenda owns the tenant lookup and outlives the window.
        m_oTreeControl->setNajemnici(std::shared_ptr<cNajemnici>(m_Agenda.Najemnici(), [](cNajemnici*) {}));
        m_oTreeControl->setTreeControl(m_tvwDomy);
        cPasportTreeImages::Fill(*m_imgTree);
        m_oTreeControl->setImageList(m_imgTree);
        if (m_Agenda.Najemnici())
            m_oTreeControl->setFormName(objectName());
        m_oTreeControl->setLevelRestriction(kPrehledLevels);
        connect(m_oTreeControl.get(), &cPasportTree::MousePointer, this, [this](short value) {
            if (value == 11)
                setCursor(Qt::WaitCursor);
            else
                unsetCursor();
        });
        loaded = m_oTreeControl->LoadBasicData();
    });
    if (!loaded)
        prompt::msgBox(QStringLiteral("Nelze načíst strukturu domů !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
}

void frmNajemneZakladniPrehled::ResetSize()
{
    m_tvwDomy->resize(toPixels(kPrehledTreeWidth), m_tvwDomy->height());
    m_fgPrehled->move(toPixels(kPrehledGridLeft), m_fgPrehled->y());
    m_fgPrehled->resize(std::max(0, width() - m_fgPrehled->x()), m_fgPrehled->height());
    m_Split->Place();
}

void frmNajemneZakladniPrehled::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (m_tvwDomy->y() < height) {
        m_tvwDomy->resize(m_tvwDomy->width(), height - m_tvwDomy->y());
        m_fgPrehled->resize(m_fgPrehled->width(), m_tvwDomy->height());
        m_pcMove->resize(m_pcMove->width(), m_tvwDomy->height());
    }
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
    if (!m_oTreeControl)
        return;
    // Each step on its own, errors ignored: one that fails does not keep the others from running.
    const auto krok = [](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
        }
    };
    krok([&] { m_oTreeControl->setTreeControl(nullptr); });
    krok([&] { m_oTreeControl->setConnection(nullptr); });
    krok([&] {
        if (m_oTreeControl->Pasporty())
            m_oTreeControl->Pasporty()->Clear();
    });
    m_oTreeControl.reset();
}
