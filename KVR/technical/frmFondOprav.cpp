#include "KVR/technical/frmFondOprav.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/technical/frmFondOpravProperty.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/cSplitBar.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

using twips::toPixels;

namespace {

constexpr int kToolHeight = 360;

} // namespace

frmFondOprav::frmFondOprav(IMainWindow& Main)
    : QWidget(Main.Window()), m_Tool(new QToolBar(this)), m_Tree(new QTreeWidget(this)), m_Grid(new QTableWidget(2, 2, this))
{
    setObjectName(cmd::frmFondOprav);
    setWindowTitle(QStringLiteral("Fond oprav"));
    m_Tool->setObjectName(QStringLiteral("tlbTool"));
    m_Tool->setGeometry(0, 0, toPixels(9510), toPixels(kToolHeight));
    m_Tool->setIconSize(QSize(16, 16));
    QAction* novy = m_Tool->addAction(style()->standardIcon(QStyle::SP_FileIcon), QString());
    novy->setObjectName(QStringLiteral("NEW"));
    novy->setToolTip(QStringLiteral("Nový fond oprav"));
    connect(novy, &QAction::triggered, this, [this] { tlbTool_ButtonClick(QStringLiteral("NEW")); });
    m_Tree->setObjectName(QStringLiteral("tvwPrehled"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setGeometry(0, toPixels(kToolHeight), toPixels(2415), toPixels(5190 - kToolHeight));
    m_Grid->setObjectName(QStringLiteral("fgPrehled"));
    m_Grid->setGeometry(toPixels(2520), toPixels(kToolHeight), toPixels(5175), toPixels(5190 - kToolHeight));
    m_Grid->horizontalHeader()->setDefaultSectionSize(60);
    m_Split = new cSplitBar(this, m_Tree, m_Grid, &Main);
    m_Split->Place();
    resize(toPixels(9510), toPixels(5190));
}

void frmFondOprav::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    m_Placed = true;
    PlaceFrame(this, QSize(toPixels(9510), toPixels(5190)), true);
}

void frmFondOprav::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    if (height() > toPixels(kToolHeight)) {
        m_Tree->resize(m_Tree->width(), height() - m_Tree->y());
        m_Grid->resize(m_Grid->width(), m_Tree->height());
        m_Split->Bar()->resize(m_Split->Bar()->width(), m_Tree->height());
    }
    if (width() - m_Grid->x() > toPixels(kToolHeight))
        m_Grid->resize(width() - m_Grid->x(), m_Grid->height());
}

void frmFondOprav::tlbTool_ButtonClick(const QString& Key)
{
    if (Key == QLatin1String("NEW"))
        NovyZaznam();
}

void frmFondOprav::NovyZaznam()
{
    modUtils::Log().Frame(QStringLiteral("frmFondOprav.NovyZaznam"), [&] {
        frmFondOpravProperty dialog(this);
        dialog.exec();
    });
}
