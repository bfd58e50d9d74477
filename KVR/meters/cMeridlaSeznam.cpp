/*
 * Builds a list and a button column inside a host widget and ties them together. A click enables
 * the row buttons and arms the double click, which then runs the edit callback. The collection's
 * events, connected in Follow, fill and change the rows; Layout works in twips and converts to
 * pixels for the widgets.
 */
#include "KVR/meters/cMeridlaSeznam.h"

#include "platform/widgets/twips/Twips.h"

#include <QPushButton>
#include <QTreeWidget>

using twips::toPixels;

namespace {

constexpr int kSeznamButtonWidth = 1335;
constexpr int kSeznamButtonHeight = 375;

} // namespace

// The host is the parent of this object, the list and the buttons, so they are deleted with it.
cMeridlaSeznam::cMeridlaSeznam(QWidget* Host, const QString& ListName, const QStringList& Headers,
                               const QList<int>& WidthsTwips)
    : QObject(Host), m_Host(Host), m_List(new QTreeWidget(Host))
{
    m_List->setObjectName(ListName);
    m_List->setRootIsDecorated(false);
    m_List->setUniformRowHeights(true);
    m_List->setAllColumnsShowFocus(true);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setHeaderLabels(Headers);
    for (int i = 0; i < WidthsTwips.size(); ++i)
        m_List->setColumnWidth(i, toPixels(WidthsTwips[i]));
    m_Add = Button(QStringLiteral("cmdAdd"), QStringLiteral("&Přidej"));
    m_Edit = Button(QStringLiteral("cmdEdit"), QStringLiteral("&Uprav"));
    m_Remove = Button(QStringLiteral("cmdRemove"), QStringLiteral("&Odstranit"));
    m_Close = Button(QStringLiteral("cmdClose"), QStringLiteral("Zavří&t"));
    EnableRowButtons(false);
    connect(m_List, &QTreeWidget::itemClicked, this, &cMeridlaSeznam::ItemClick);
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, &cMeridlaSeznam::DblClick);
}

QPushButton* cMeridlaSeznam::Button(const QString& Name, const QString& Caption)
{
    auto* button = new QPushButton(Caption, m_Host);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    button->resize(toPixels(kSeznamButtonWidth), toPixels(kSeznamButtonHeight));
    return button;
}

QPushButton* cMeridlaSeznam::AddExtra(const QString& Name, const QString& Caption)
{
    m_Extra = Button(Name, Caption);
    // A button added late takes the state the other row buttons have now.
    m_Extra->setEnabled(m_Edit->isEnabled());
    return m_Extra;
}

void cMeridlaSeznam::EnableRowButtons(bool Enabled)
{
    m_Edit->setEnabled(Enabled);
    m_Remove->setEnabled(Enabled);
    if (m_Extra)
        m_Extra->setEnabled(Enabled);
}

// Finds a row only if its key was stored in column 0 under Qt::UserRole + 1, which is the job of
// the Fill callback given to Follow.
QTreeWidgetItem* cMeridlaSeznam::Row(const QString& Key) const
{
    for (int i = 0; i < m_List->topLevelItemCount(); ++i) {
        if (m_List->topLevelItem(i)->data(0, Qt::UserRole + 1).toString() == Key)
            return m_List->topLevelItem(i);
    }
    return nullptr;
}

QString cMeridlaSeznam::SelectedKey() const
{
    const QTreeWidgetItem* row = m_List->currentItem();
    // The current row can be unselected, and then it does not count.
    return row && row->isSelected() ? row->data(0, Qt::UserRole + 1).toString() : QString();
}

void cMeridlaSeznam::SelectFirst()
{
    if (m_List->topLevelItemCount() == 0)
        return;
    m_List->setCurrentItem(m_List->topLevelItem(0));
    EnableRowButtons(true);
}

void cMeridlaSeznam::ItemClick()
{
    EnableRowButtons(true);
    m_Armed = true;
}

void cMeridlaSeznam::DblClick()
{
    if (!m_Edit->isEnabled() || !m_Armed)
        return;
    if (m_OnEdit)
        m_OnEdit();
    // Disarmed after the edit, so the next one needs a new click.
    m_Armed = false;
}

void cMeridlaSeznam::Layout(int Width, int Height)
{
    const int width = twips::fromPixels(Width);
    const int height = twips::fromPixels(Height);
    // The 1695 twips are three gaps of 120 and the button's 1335: a width of 6000 gives a list of
    // 4305 and buttons from 4545 to 5880. In a smaller window the list keeps its size.
    const int listWidth = width > 3130 ? width - 1695 : twips::fromPixels(m_List->width());
    const int listHeight = height > 2550 ? height - 240 : twips::fromPixels(m_List->height());
    m_List->setGeometry(toPixels(120), toPixels(120), toPixels(listWidth), toPixels(listHeight));
    const int left = toPixels(listWidth + 240);
    int top = 120;
    // Without the extra button no gap is left; with it the tops are 120, 600, 1080 and 1560.
    for (QPushButton* button : {m_Add, m_Edit, m_Remove, m_Extra}) {
        if (!button)
            continue;
        button->move(left, toPixels(top));
        top += 480;
    }
    // The minimum height puts this button at 2055 or lower, clear of a fourth one ending at 1935.
    m_Close->move(left, toPixels(std::max(height, 2550) - 495));
}
