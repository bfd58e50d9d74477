/*
 * Lays out a record list with its four command buttons and decides when the row commands are
 * available. The constructor builds the controls from a Layout, the first show places the frame,
 * and resizeEvent then keeps the list and buttons in proportion. Button clicks go to the derived
 * class's commands, while row clicks set the enabled state and m_Armed, on which the double-click
 * depends. Sizes are reckoned in twips and turned into pixels where they reach Qt.
 */
#include "KVR/technical/cEvidenceFrame.h"

#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ChildFrame.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/twips/Twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using twips::toPixels;

namespace {

constexpr int kEvidenceFrameMargin = 120;
constexpr int kEvidenceFrameButtonWidth = 1335;
constexpr int kEvidenceFrameButtonHeight = 375;
constexpr int kEvidenceFrameCloseFromBottom = 495;

// Centre wins over Right when a column sets both.
Qt::Alignment AlignmentOf(const cEvidenceFrame::Column& column)
{
    if (column.Centre)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return column.Right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// m_Layout is a copy, so the Definition may be a temporary, as the one cEvidenceWindow passes is.
cEvidenceFrame::cEvidenceFrame(IMainWindow& Main, const Layout& Definition, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Layout(Definition)
{
    setObjectName(m_Layout.Name);
    m_List = new QTreeWidget(this);
    m_List->setObjectName(m_Layout.ListName);
    m_List->setRootIsDecorated(false);
    m_List->setUniformRowHeights(true);
    m_List->setAllColumnsShowFocus(true);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setColumnCount(int(m_Layout.Columns.size()));
    QStringList headers;
    for (const Column& column : m_Layout.Columns)
        headers << column.Header;
    m_List->setHeaderLabels(headers);
    for (int i = 0; i < m_Layout.Columns.size(); ++i) {
        m_List->setColumnWidth(i, toPixels(m_Layout.Columns[i].WidthTwips));
        // A width of 0 marks a column that exists for its data but is not shown.
        m_List->setColumnHidden(i, m_Layout.Columns[i].WidthTwips == 0);
        m_List->headerItem()->setTextAlignment(i, AlignmentOf(m_Layout.Columns[i]));
    }
    const auto button = [this](const QString& name, const QString& caption, const std::function<void()>& slot) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->resize(toPixels(kEvidenceFrameButtonWidth), toPixels(kEvidenceFrameButtonHeight));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // Through lambdas: the commands are the member's, bound once it is made.
    m_Add = button(QStringLiteral("cmdAdd"), QStringLiteral("&Přidej"), [this] { cmdAdd_Click(); });
    m_Edit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Uprav"), [this] { cmdEdit_Click(); });
    m_Remove = button(QStringLiteral("cmdRemove"), QStringLiteral("&Odstranit"), [this] { cmdRemove_Click(); });
    m_Close = button(QStringLiteral("cmdClose"), QStringLiteral("Zavří&t"), [this] { cmdClose_Click(); });
    // No row exists yet; a click on a row or a loaded list with rows switches these on.
    EnableRowButtons(false);
    if (m_Layout.EscCloses)
        ListWindowParts::EscapePresses(this, m_Close);
    connect(m_List, &QTreeWidget::itemClicked, this, &cEvidenceFrame::ItemClick);
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, &cEvidenceFrame::DblClick);
    resize(DesignSize());
}

QSize cEvidenceFrame::DesignSize() const
{
    // Wide enough for every column: the lists would otherwise hide "Platí do" behind a scroll bar.
    int columns = 0;
    for (const Column& column : m_Layout.Columns)
        columns += column.WidthTwips;
    // The 1695 is what resizeEvent takes off for the button side, and 300 is slack for the list.
    // Columns of 3360, 1080 and 1080 make 5520, so the width is at least 7515 even where the
    // layout says 6405, and the list then gets 5820.
    const int width = std::max(m_Layout.WidthTwips, columns + 1695 + 300);
    return {toPixels(width), toPixels(m_Layout.HeightTwips)};
}

QString cEvidenceFrame::Source(const char* procedure) const
{
    return m_Layout.Name + u'.' + QString::fromLatin1(procedure);
}

void cEvidenceFrame::SetTexts(QTreeWidgetItem* Row, const QStringList& Texts) const
{
    // Texts may be shorter than the column list but not longer, as the index also reads
    // m_Layout.Columns.
    for (int i = 0; i < Texts.size(); ++i) {
        Row->setText(i, Texts[i]);
        if (m_Layout.Columns[i].Right || m_Layout.Columns[i].Centre)
            Row->setTextAlignment(i, AlignmentOf(m_Layout.Columns[i]));
    }
}

void cEvidenceFrame::EnableRowButtons(bool Enabled)
{
    m_Edit->setEnabled(Enabled);
    m_Remove->setEnabled(Enabled);
}

bool cEvidenceFrame::AskRemove(const QString& Question, const QString& Title)
{
    // Must stay a named local: it has to live until msgBox returns for the question to have its
    // help topic.
    const prompt::HelpTopic topic(RemoveHelpTopic);
    return prompt::msgBox(Question, prompt::Buttons::YesNo, prompt::Icon::Question, Title) == prompt::Answer::Yes;
}

void cEvidenceFrame::cmdClose_Click()
{
    // A child window closes its frame; a window of its own (a modal twin) closes itself.
    (isWindow() || !parentWidget() ? this : parentWidget())->close();
}

void cEvidenceFrame::ItemClick()
{
    EnableRowButtons(true);
    m_Armed = true;
}

// The row LoadData preselects enables m_Edit but does not arm, so a double-click counts after a
// real click. The flag is cleared once the edit has returned, so the next double-click needs a new
// click.
void cEvidenceFrame::DblClick()
{
    if (!m_Edit->isEnabled() || !m_Armed)
        return;
    cmdEdit_Click();
    m_Armed = false;
}

void cEvidenceFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Set before PlaceFrame, so that a show event raised while placing does not place the frame
    // again; later shows keep the position the user chose.
    m_Placed = true;
    PlaceFrame(this, DesignSize(), false);
}

void cEvidenceFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = twips::fromPixels(this->width());
    const int height = twips::fromPixels(this->height());
    const int threshold = m_Layout.HeightThreshold;
    // Too small a window leaves the list at its current size instead of giving it a tiny or
    // negative one. At 7515 by 4140 the list is 5820 by 3900, the buttons start at 6060 and end at
    // 7395, which leaves the margin of 120.
    const int listWidth = width > 3130 ? width - 1695 : twips::fromPixels(m_List->width());
    const int listHeight = height > threshold ? height - 240 : twips::fromPixels(m_List->height());
    m_List->setGeometry(toPixels(kEvidenceFrameMargin), toPixels(kEvidenceFrameMargin), toPixels(listWidth), toPixels(listHeight));
    const int left = toPixels(listWidth + 240);
    m_Add->move(left, toPixels(120));
    m_Edit->move(left, toPixels(600));
    m_Remove->move(left, toPixels(1080));
    // Below the threshold the close button keeps its top (its first place is the threshold's).
    const int closeTop = height > threshold || m_Close->y() == 0 ? toPixels(std::max(height, threshold) - kEvidenceFrameCloseFromBottom)
                                                                : m_Close->y();
    // At a height of 4140 the close button's top is 3645. If the very first layout is lower than a
    // threshold of 2055, it is 2055 - 495 = 1560, still clear of the remove button, which ends at
    // 1455.
    m_Close->move(left, closeTop);
}

// An empty key means there is no register entry to remove. Release runs before the event is
// accepted, and no path here refuses the closing.
void cEvidenceFrame::closeEvent(QCloseEvent* event)
{
    if (!m_MultiFormID.isEmpty())
        m_Main.RemoveFormInstance(m_MultiFormID);
    Release();
    event->accept();
}
