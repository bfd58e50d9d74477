/*
 * Shows the passport hierarchy as a tree on the left and the children of the clicked node as a
 * list on the right. Both are fed from one model, loaded once in Form_Load; a tree node carries
 * the index of its model item as its key, and that key leads back to the item on expanding,
 * clicking and renaming. The tree gets its nodes level by level as they are expanded, while the
 * list reads the model directly and so does not depend on what the tree has loaded. The window
 * also switches three main toolbar keys with its activation and keeps its position between
 * openings.
 */
#include "KVR/passports/frmPasportExplorer.h"
#include "platform/widgets/twips/Twips.h"

#include "KVR/passports/cPasportCaption.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVR/windowparts/cChildPosition.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVR/windowparts/cPasportTreeLabelEdit.h"
#include "KVR/windowparts/cPasportTreeNodes.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItem.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/imagelist/cImageList.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Nodes = cPasportTreeNodes;

// Key of the root node, which has no item in the model, so the handlers treat it apart from the
// others.
const QString kRoot = QStringLiteral("MAIN");
const cChildPosition::Names kExplorerPosition{QStringLiteral("PasportExplorerTop"), QStringLiteral("PasportExplorerleft"),
                                      QStringLiteral("PasportExplorerWidth"), QStringLiteral("PasportExplorerHeight")};

// The list's picture of a child: both sizes, so each view takes its own.
QIcon ListIcon(const cPasport& passport)
{
    // Level 5 is a unit, shown as a flat or as another space by its type; the levels above share
    // the house picture.
    const QString key = passport.Level() == 5 ? (passport.PasportType() == kvrTypPasportuByt ? QStringLiteral("Byt")
                                                                                              : QStringLiteral("NeByt"))
                                              : QStringLiteral("HouseClose");
    const QPixmap small = cPasportTreeImages::Picture(key);
    QIcon icon(small);
    icon.addPixmap(small.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
    return icon;
}

} // namespace

frmPasportExplorer::frmPasportExplorer(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Model(std::make_unique<cPasportItems>()),
      m_TreeImages(std::make_shared<cImageList>()), m_Toolbar(new QToolBar(this)), m_Splitter(new QSplitter(this)),
      m_Tree(new QTreeWidget(m_Splitter)), m_List(new QListWidget(m_Splitter)), m_Status(new QStatusBar(this))
{
    setObjectName(cmd::frmPasportExplorer);
    // Named apart from the tree window in the "Okno" menu.
    setWindowTitle(QStringLiteral("Pasporty – průzkumník"));
    setWindowIcon(HouseIcon::Icon());
    m_Toolbar->setObjectName(QStringLiteral("tlbPasport"));
    m_Toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> buttons[] = {
        {"ICON", "Velké ikony"}, {"SMALLICON", "Malé ikony"}, {"LIST", "Seznam"}};
    for (const auto& [key, text] : buttons) {
        QAction* action = m_Toolbar->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(key));
        const QString name = QString::fromLatin1(key);
        connect(action, &QAction::triggered, this, [this, name] { tlbPasport_ButtonClick(name); });
    }
    m_Tree->setObjectName(QStringLiteral("tvwPasport"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The edited text goes to tvwPasport_AfterLabelEdit, which changes the node only once the
    // caption is stored.
    m_Tree->setItemDelegate(new cPasportTreeLabelEdit(
        [this](const QModelIndex& index) { return m_Tree->itemFromIndex(index)->text(0); },
        [this](const QModelIndex& index, const QString& text) { tvwPasport_AfterLabelEdit(m_Tree->itemFromIndex(index), text); },
        m_Tree));
    m_List->setObjectName(QStringLiteral("lvwPasport"));
    m_List->setResizeMode(QListView::Adjust);
    m_List->setWordWrap(true);
    // The least widths of the tree and of the list, as the splitter keeps them.
    m_Tree->setMinimumWidth(1695 / twips::PerPixel);
    m_List->setMinimumWidth(3135 / twips::PerPixel);
    m_Splitter->setObjectName(QStringLiteral("pctMove"));
    m_Splitter->setChildrenCollapsible(false);
    // Extra width goes to the list; the tree keeps its own.
    m_Splitter->setStretchFactor(1, 1);
    m_Status->setObjectName(QStringLiteral("stbPasport"));
    m_Status->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar);
    layout->addWidget(m_Splitter, 1);
    layout->addWidget(m_Status);
    connect(m_Tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        Nodes::ShowImage(node, true, m_TreeImages.get());
        tvwPasport_Expand(node);
    });
    connect(m_Tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { Nodes::ShowImage(node, false, m_TreeImages.get()); });
    connect(m_Tree, &QTreeWidget::itemClicked, this, &frmPasportExplorer::tvwPasport_NodeClick);
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    tlbPasport_ButtonClick(QStringLiteral("ICON"));
    resize(9000 / twips::PerPixel, 6000 / twips::PerPixel);
    // Comes last, because loading fills the tree and expands the root, which needs the widgets and
    // the connections above.
    Form_Load();
}

frmPasportExplorer::~frmPasportExplorer()
{
    // Covers a window destroyed without a close event, which otherwise does the clearing.
    m_Model->Clear();
}

void frmPasportExplorer::Form_Load()
{
    cPasportTreeImages::Fill(*m_TreeImages);
    datafiles::Trap(QStringLiteral("KVR.frmPasportExplorer.Form_Load"), false, [this] {
        m_Model->setConnection(m_Agenda.DataDBConnection());
        m_Model->LoadTreeData();
        // The root is the administration whose passports it holds, as the register names it.
        const QString nazev = m_Agenda.NazevKVR();
        QTreeWidgetItem* root = Nodes::Make(kRoot, nazev.isEmpty() ? QStringLiteral("bez názvu") : nazev,
                                            QStringLiteral("HouseClose"), QStringLiteral("HouseOpen"), m_TreeImages.get());
        // The root must be marked before it is expanded below; otherwise tvwPasport_Expand would
        // look for its key in the model, where it has no item.
        Nodes::MarkLoaded(root);
        root->setFlags(root->flags() & ~Qt::ItemIsEditable);
        m_Tree->addTopLevelItem(root);
        AddChildren(root, FirstTopItem(), true);
        // Sorts the top level by caption; nodes added on a later expansion keep the order of the
        // model.
        root->sortChildren(0, Qt::AscendingOrder);
        root->setExpanded(true);
        return true;
    }, true);
}

// Finds the start of the top level from an arbitrary item: takes item 1, climbs to the ancestor
// without a parent, then goes to its first sibling. From a flat in the second house it climbs to
// the top item above that house and steps back to the first one. An empty model gives null, which
// the callers take as nothing to list.
std::shared_ptr<cPasportItem> frmPasportExplorer::FirstTopItem() const
{
    std::shared_ptr<cPasportItem> item = m_Model->Count() > 0 ? m_Model->Item(1) : nullptr;
    while (item && item->Parent())
        item = item->Parent();
    if (item && item->FirstSibling())
        item = item->FirstSibling();
    return item;
}

// Adds First and the siblings after it under Node; a null First adds nothing. The type is passed
// for level 5 alone, and Top selects the set of looks for nodes directly under the root.
void frmPasportExplorer::AddChildren(QTreeWidgetItem* Node, std::shared_ptr<cPasportItem> First, bool Top)
{
    for (auto item = std::move(First); item; item = item->NextNode()) {
        const auto passport = item->Pasport();
        const QVariant type = passport->Level() == 5 ? QVariant(int(passport->PasportType())) : QVariant();
        const Nodes::Look look = Top ? Nodes::TopLook(passport->Level()) : Nodes::ChildLook(passport->Level(), type);
        Node->addChild(Nodes::Make(item->Index().toString(), passport->Caption().toString(), look, m_TreeImages.get()));
    }
}

void frmPasportExplorer::tvwPasport_Expand(QTreeWidgetItem* Node)
{
    if (!Node || Nodes::IsLoaded(Node))
        return;
    setCursor(Qt::WaitCursor);
    const bool ok = datafiles::Trap(QStringLiteral("KVR.frmPasportExplorer.tvwPasport_Expand"), false, [&] {
        Nodes::RemovePlaceholder(Node);
        const auto item = m_Model->Item(Nodes::Key(Node));
        if (!item)
            datafiles::Raise(35601, QStringLiteral("Element not found"));
        AddChildren(Node, item->Child(), false);
        return true;
    }, true);
    // The normal cursor returns before the message is shown.
    unsetCursor();
    if (!ok) {
        prompt::msgBox(QStringLiteral("Chyba při načítání detailní struktury !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    // Keeps the next expansion from adding the same children again.
    Nodes::MarkLoaded(Node);
}

// The root lists the top of the hierarchy; a unit lists nothing.
void frmPasportExplorer::tvwPasport_NodeClick(QTreeWidgetItem* Node)
{
    // The list remembers in its Tag property the key it shows, so another click on the same node
    // does not rebuild it.
    const QString key = Nodes::Key(Node);
    if (key.compare(m_List->property("Tag").toString(), Qt::CaseInsensitive) == 0)
        return;
    m_List->clear();
    std::shared_ptr<cPasportItem> first;
    if (key == kRoot) {
        first = FirstTopItem();
    } else {
        const auto item = m_Model->Item(key);
        if (!item || item->Pasport()->Level() > 4) {
            // The list is already empty here, so the key must go too: after a house, then one of
            // its flats, a click on the house has to fill the list again.
            m_List->setProperty("Tag", QString());
            return;
        }
        first = item->Child();
    }
    for (auto child = first; child; child = child->NextNode()) {
        auto* entry = new QListWidgetItem(ListIcon(*child->Pasport()), child->Pasport()->Caption().toString(), m_List);
        entry->setData(Qt::UserRole, child->Index());
    }
    m_List->setProperty("Tag", key);
}

// Matches the key without regard to case; an unknown key changes nothing.
void frmPasportExplorer::tlbPasport_ButtonClick(const QString& Key)
{
    const QString key = Key.toUpper();
    if (key == QLatin1String("ICON")) {
        m_List->setViewMode(QListView::IconMode);
        m_List->setIconSize(QSize(32, 32));
        m_List->setGridSize(QSize(96, 64));
    } else if (key == QLatin1String("SMALLICON") || key == QLatin1String("LIST")) {
        m_List->setViewMode(QListView::ListMode);
        m_List->setIconSize(QSize(16, 16));
        // An empty size drops the 96 x 64 grid left by the large icons.
        m_List->setGridSize(QSize());
        // LIST fills a column downwards and SMALLICON a row across; with wrapping, both continue
        // in the next one.
        m_List->setFlow(key == QLatin1String("LIST") ? QListView::TopToBottom : QListView::LeftToRight);
        m_List->setWrapping(true);
    }
}

void frmPasportExplorer::tvwPasport_AfterLabelEdit(QTreeWidgetItem* Node, const QString& NewString)
{
    const auto id = Node ? Nodes::ID(Nodes::Key(Node)) : std::nullopt;
    if (!id || Nodes::Key(Node) == kRoot)
        return;
    // The node and the model take the caption that Store returns, not the typed text. Without a
    // result both keep the old one. The model is updated as well because the list reads its
    // captions from there.
    const auto caption = cPasportCaption::Store(m_Agenda.DataDBConnection(), *id, NewString);
    if (!caption)
        return;
    Node->setText(0, *caption);
    if (const auto item = m_Model->Item(Nodes::Key(Node)))
        item->Pasport()->setCaption(*caption);
}

// ---- placing, activation, closing

QWidget* frmPasportExplorer::Frame() const
{
    // Inside the MDI area the surrounding subwindow is what has the position and size to store, so
    // it is used when there is one.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<frmPasportExplorer*>(this);
}

void frmPasportExplorer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_Placed)
        return;
    // Placing waits for the first show, as in the constructor the widget has no subwindow yet;
    // later shows leave the window where the user put it.
    m_Placed = true;
    // Nothing stored keeps the designed place.
    cChildPosition::Restore(Frame(), m_Main.MdiArea()->viewport()->rect(), kExplorerPosition, std::nullopt);
}

void frmPasportExplorer::EnableToolbarKeys(bool Enabled)
{
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        m_Main.SetToolBar(QString::fromLatin1(key), Enabled);
}

void frmPasportExplorer::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // Acts only on a change of state. When the activation passes between two other windows, both
    // values are false and the keys stay as those windows set them.
    if (now != m_Active) {
        m_Active = now;
        EnableToolbarKeys(now);
    }
}

void frmPasportExplorer::closeEvent(QCloseEvent* event)
{
    cChildPosition::Save(Frame(), kExplorerPosition);
    // Cleared along with the keys, so that an activation signal after closing sees no change and
    // does not switch them off a second time.
    m_Active = false;
    EnableToolbarKeys(false);
    m_Model->Clear();
    event->accept();
}
