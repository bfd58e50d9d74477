#include "KVR/codebooks/frmHlasovani.h"

#include "KVR/windowparts/ChildFrame.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/cSplitBar.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/twips/Twips.h"

#include <QFrame>
#include <QHeaderView>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>

frmHlasovani::frmHlasovani(IMainWindow* main) : QWidget(nullptr), m_Main(main)
{
    setObjectName(cmd::frmHlasovani);
    setWindowTitle(QStringLiteral("Hlasování"));
    m_tvwSkupiny = new QTreeWidget(this);
    m_tvwSkupiny->setObjectName(QStringLiteral("tvwSkupiny"));
    m_tvwSkupiny->setHeaderHidden(true);
    m_fgPrehled = new QTableWidget(this);
    m_fgPrehled->setObjectName(QStringLiteral("fgPrehled"));
    m_Split = new cSplitBar(this, m_tvwSkupiny, m_fgPrehled, main);
    m_pcMove = m_Split->Bar();
    m_tvwSkupiny->setGeometry(0, 0, twips::toPixels(2775), twips::toPixels(3000));
    m_fgPrehled->setGeometry(twips::toPixels(2880), 0, twips::toPixels(8000), twips::toPixels(3000));
    resize(twips::toPixels(11000), twips::toPixels(5000));
    Form_Load();
    // The window is wider by what the tree's names take over its design: the grid keeps its room.
    m_Size = QSize(twips::toPixels(11000) + m_tvwSkupiny->width() - twips::toPixels(2775), twips::toPixels(5000));
    resize(m_Size);
}

void frmHlasovani::Form_Load()
{
    modUtils::Log().Frame(QStringLiteral("frmHlasovani.Form_Load"), [&] {
        const QIcon group = style()->standardIcon(QStyle::SP_DirIcon);
        const QIcon members = style()->standardIcon(QStyle::SP_DirOpenIcon);
        const QIcon person = style()->standardIcon(QStyle::SP_FileIcon);
        const QIcon votes = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
        const QIcon result = style()->standardIcon(QStyle::SP_DialogApplyButton);
        m_fgPrehled->move(m_fgPrehled->x(), m_tvwSkupiny->y());
        const auto node = [](QTreeWidgetItem* parent, const char* text, const char* key, const QIcon& icon) {
            auto* item = new QTreeWidgetItem(parent, {QString::fromUtf8(text)});
            item->setData(0, Qt::UserRole, QString::fromLatin1(key));
            item->setIcon(0, icon);
            return item;
        };
        auto* sample = new QTreeWidgetItem(m_tvwSkupiny, {QStringLiteral("Vzorová skupina")});
        sample->setData(0, Qt::UserRole, QStringLiteral("SAMPLE"));
        sample->setIcon(0, group);
        auto* clenove = node(sample, "Členové skupiny", "SAMPLEPS", members);
        node(clenove, "Člen č. 1", "", person);
        auto* vysledky = node(sample, "Výsledky hlasování", "SAMPLEREC", votes);
        node(vysledky, "Navýšení fondu oprav na 600,- Kč", "", result);
        m_tvwSkupiny->expandAll();
        m_Split->Place();
        ResetSize();
        // "|<Označení|<Nájemce|^A N O|^N E|^Nehlasoval"
        m_fgPrehled->setColumnCount(6);
        m_fgPrehled->setHorizontalHeaderLabels({QString(), QStringLiteral("Označení"), QStringLiteral("Nájemce"),
                                                QStringLiteral("A N O"), QStringLiteral("N E"), QStringLiteral("Nehlasoval")});
        m_fgPrehled->verticalHeader()->hide();
        const int widths[] = {360, 2000, 2000, 1200, 1200, 1200};
        for (int c = 0; c < 6; ++c)
            m_fgPrehled->setColumnWidth(c, twips::toPixels(widths[c]));
        for (int c = 1; c < 3; ++c)
            m_fgPrehled->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void frmHlasovani::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    const int height = event->size().height();
    if (height > twips::toPixels(360)) {
        m_tvwSkupiny->resize(m_tvwSkupiny->width(), height - m_tvwSkupiny->y());
        m_fgPrehled->resize(m_fgPrehled->width(), m_tvwSkupiny->height());
        m_pcMove->resize(m_pcMove->width(), m_tvwSkupiny->height());
    }
    if (event->size().width() - m_fgPrehled->x() > twips::toPixels(360))
        m_fgPrehled->resize(event->size().width() - m_fgPrehled->x(), m_fgPrehled->height());
}

void frmHlasovani::MoveSplitter(int Left)
{
    m_Split->Move(Left);
}

int frmHlasovani::DefaultTreeWidth() const
{
    // The designed 2775 twips cut the longest name behind a horizontal scroll bar.
    return fit::ColumnFit::PaneWidth(*m_tvwSkupiny, twips::toPixels(2775), width() / 2);
}

void frmHlasovani::ResetSize()
{
    const int tree = DefaultTreeWidth();
    const int grid = tree + twips::toPixels(2880 - 2775);
    m_tvwSkupiny->resize(tree, m_tvwSkupiny->height());
    m_fgPrehled->move(grid, m_fgPrehled->y());
    m_fgPrehled->resize(width() - grid, m_fgPrehled->height());
    m_pcMove->move(m_tvwSkupiny->width(), m_pcMove->y());
    m_pcMove->resize(m_fgPrehled->x() - m_pcMove->x(), m_pcMove->height());
}

void frmHlasovani::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        PlaceFrame(this, m_Size, false);
}
