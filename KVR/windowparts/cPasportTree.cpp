/*
 * Fills a tree widget with passports from the table Pasporty, one level at a time, and runs its
 * ticks, label edits, mouse menus and searches. Each passport node shares its key with a cPasport
 * in m_Pasporty, and that key links the two everywhere. Unfolding a node leads through NodeExpand
 * and LoadChildren to AddChild, which makes the nodes of the next level. The tree and the
 * connection have to be set before LoadBasicData, and m_Najemnici before a tenant's name is shown.
 * Changes the code makes to ticks itself run under m_Ticking, so that OnItemChanged reacts to the
 * user's ticks only.
 */
#include "KVR/windowparts/cPasportTree.h"

#include "KVRZaklad/passports/cPasportNazev.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/persons/cNajemciJednotek.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/stringitems/modStringItems.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/widgets/imagelist/cImageList.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVR/windowparts/cPasportTreeLabelEdit.h"
#include "KVR/windowparts/cPasportTreeNodes.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <optional>

namespace {

// What a node carries besides what every passport tree gives it.
enum NodeRole : int {
    // Compared with the box in OnItemChanged to tell a real tick from the other changes that raise
    // the same signal.
    CheckedRole = cPasportTreeNodes::FirstFreeRole, // the tick as the controller last saw it
    OrderRole, // order of making
    SuffixRole, // the tenant part after a unit's caption
};

constexpr short kPointerBusy = 11;
constexpr short kPointerNormal = 0;
// AddMember and RemoveMember have to build the same name from this prefix and the form's name, or
// the registration would not be found again.
const QString kMemberPrefix = QStringLiteral("cPasportTree_");

QString KeyOf(const QTreeWidgetItem* node)
{
    return cPasportTreeNodes::Key(node);
}

QString TagOf(const QTreeWidgetItem* node)
{
    return cPasportTreeNodes::Tag(node);
}

bool IsLoaded(const QTreeWidgetItem* node)
{
    return cPasportTreeNodes::IsLoaded(node);
}

std::optional<int> IdOf(const QString& key)
{
    return cPasportTreeNodes::ID(key);
}

// The same; raises for a key without an ID.
int IdPart(const QString& key)
{
    const auto id = IdOf(key);
    if (!id)
        throw vb::VbError(vb::err::TypeMismatch);
    return *id;
}

// A label without the tenant part the node shows after a unit's caption.
QString WithoutTenant(const QTreeWidgetItem* node, const QString& text)
{
    // With the suffix " (neobsazeno)", "Byt 3 (neobsazeno)" gives "Byt 3". A text that does not
    // end in the node's own suffix comes back unchanged.
    const QString suffix = node->data(0, SuffixRole).toString();
    return !suffix.isEmpty() && text.endsWith(suffix) ? text.chopped(suffix.size()) : text;
}

// Opens a recordset on the connection the way every query of the controller does.
std::shared_ptr<cADODBRecordset> Open(const std::shared_ptr<cConnection>& connection, const QString& sql)
{
    auto rs = std::make_shared<cADODBRecordset>();
    EntityRows::Open(*rs, connection, sql, adoOpenDynamic, adoLockOptimistic);
    return rs;
}

// Closes a recordset when the procedure ends, whichever way.
struct Closing {
    // Must be set, as the destructor does not check it; Open always returns an object.
    std::shared_ptr<cADODBRecordset> rs;
    ~Closing() { rs->CloseMe(); }
};

} // namespace

cPasportTree::cPasportTree(QObject* parent) : QObject(parent), m_Pasporty(std::make_shared<cPasporty>())
{
    modMain::Started();
}

cPasportTree::~cPasportTree()
{
    // The tree may outlive the controller, so its signals, event filter and delegate are detached
    // before the passports go.
    Unsubscribe();
    m_Pasporty->Clear();
    if (oHledani)
        oHledani->CloseMe();
}

// The old tree is released before the new one is stored, because Unsubscribe works on
// oTreeControl. Null just detaches.
void cPasportTree::setTreeControl(QTreeWidget* value)
{
    Unsubscribe();
    oTreeControl = value;
    if (value)
        Subscribe();
}

void cPasportTree::Subscribe()
{
    QTreeWidget* tree = oTreeControl;
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        ShowImage(node, true);
        NodeExpand(node);
    });
    connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { ShowImage(node, false); });
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { OnNodeClick(node); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblClick(); });
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) { OnItemChanged(node); });
    // Mouse events of an item view arrive at its viewport, so the filter goes there and not on the
    // tree itself.
    tree->viewport()->installEventFilter(this);
    m_OldDelegate = tree->itemDelegate();
    m_LabelEdit = new cPasportTreeLabelEdit(
        [this](const QModelIndex& index) { return LabelEditText(index); },
        [this](const QModelIndex& index, const QString& text) { AfterLabelEdit(index, text); }, this);
    tree->setItemDelegate(m_LabelEdit);
}

// Undoes Subscribe and does nothing harmful when no tree is set. The former delegate returns only
// if ours is still in place; one set by someone else in the meantime stays. The view does not own
// its delegate, so ours is deleted here, after it has been taken off.
void cPasportTree::Unsubscribe()
{
    if (oTreeControl) {
        disconnect(oTreeControl, nullptr, this, nullptr);
        oTreeControl->viewport()->removeEventFilter(this);
        if (oTreeControl->itemDelegate() == m_LabelEdit)
            oTreeControl->setItemDelegate(m_OldDelegate);
    }
    delete m_LabelEdit;
    m_LabelEdit = nullptr;
    oTreeControl = nullptr;
}

// A null connection from a registered form also signs the form off from m_Najemnici and lets that
// object go, so m_Najemnici must be set at that point. On the error the old connection is kept.
void cPasportTree::setConnection(std::shared_ptr<cConnection> value)
{
    if (!value && !m_FormName.isEmpty()) {
        if (!m_Najemnici)
            throw vb::VbError(vb::err::ObjectNotSet);
        m_Najemnici->RemoveMember(kMemberPrefix + m_FormName);
        m_Najemnici.reset();
    }
    m_Connection = std::move(value);
}

// m_Najemnici has to be set before a non-empty name. An empty name is only stored and signs nobody
// off; setConnection with null does that while the name is still there.
void cPasportTree::setFormName(const QString& value)
{
    m_FormName = value;
    if (value.isEmpty())
        return;
    if (!m_Najemnici)
        throw vb::VbError(vb::err::ObjectNotSet);
    m_Najemnici->AddMember(kMemberPrefix + value);
}

bool cPasportTree::PasShowNajemce() const
{
    return m_Pasporty->PasShowNajemce();
}

void cPasportTree::setPasShowNajemce(bool value)
{
    m_Pasporty->setPasShowNajemce(value);
}

// ---- nodes

QTreeWidgetItem* cPasportTree::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                       const cPasportTreeNodes::Look& look)
{
    if (!oTreeControl)
        throw vb::VbError(vb::err::ObjectNotSet);
    QTreeWidgetItem* node = cPasportTreeNodes::Make(key, text, look.Image, look.ExpandedImage, m_ImageList.get());
    cPasportTreeNodes::setTag(node, look.Tag);
    // A running number over all nodes, placeholders included, by which NodesInOrder sorts.
    node->setData(0, OrderRole, ++m_NodesMade);
    // The box exists only in a tree with the property "Checkboxes"; in others the check state
    // stays empty, which OnItemChanged uses to ignore the node. The tick is set before the node
    // joins the tree.
    if (oTreeControl->property("Checkboxes").toBool())
        SetChecked(node, false);
    if (parent)
        parent->addChild(node);
    else
        oTreeControl->addTopLevelItem(node);
    // The placeholder gives an unread node something to unfold. It is made with an empty
    // placeholder image of its own, which ends the recursion after one step.
    if (!look.PlaceholderImage.isEmpty())
        AddNode(node, cPasportTreeNodes::PlaceholderKey(key), QStringLiteral("X"), {look.PlaceholderImage, {}, {}, {}});
    return node;
}

void cPasportTree::ShowImage(QTreeWidgetItem* node, bool expanded)
{
    cPasportTreeNodes::ShowImage(node, expanded, m_ImageList.get());
}

// A passport already held under the key (the top level loaded again) gives way to the new one.
void cPasportTree::Keep(const std::shared_ptr<cPasport>& passport, const QString& key)
{
    if (m_Pasporty->Item(key))
        m_Pasporty->Remove(key);
    m_Pasporty->Add(passport, key, false, nullptr);
}

// Reads the row the recordset stands on and does not move it; the loops in LoadBasicData and
// LoadChildren do that.
std::shared_ptr<cPasport> cPasportTree::ReadPassport(cADODBRecordset& rs) const
{
    auto passport = std::make_shared<cPasport>();
    passport->setID(vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("ID"))));
    passport->GetDataRS(rs);
    return passport;
}

QString cPasportTree::NodeKey(const QTreeWidgetItem* Node)
{
    return KeyOf(Node);
}

QString cPasportTree::NodeTag(const QTreeWidgetItem* Node)
{
    return TagOf(Node);
}

// Walks the whole tree and finds only nodes already made; a passport under a branch not yet
// unfolded gives null.
QTreeWidgetItem* cPasportTree::Node(const QString& Key) const
{
    if (oTreeControl) {
        for (QTreeWidgetItemIterator it(oTreeControl); *it; ++it) {
            if (KeyOf(*it) == Key)
                return *it;
        }
    }
    return nullptr;
}

QTreeWidgetItem* cPasportTree::NodeByKey(const QString& key) const
{
    if (QTreeWidgetItem* node = Node(key))
        return node;
    throw vb::VbError(vb::err::ItemNotFound, QStringLiteral("Prvek %1 ve stromu není.").arg(key));
}

// Past the last sibling Qt returns null for the index, which is what ends the loops over siblings.
QTreeWidgetItem* cPasportTree::NextSibling(QTreeWidgetItem* node) const
{
    if (QTreeWidgetItem* parent = node->parent())
        return parent->child(parent->indexOfChild(node) + 1);
    return oTreeControl->topLevelItem(oTreeControl->indexOfTopLevelItem(node) + 1);
}

// The iterator goes from top to bottom, the result in the order of making. With A and B at the top
// and B unfolded before A, the list is A, B, B's children, A's children. Placeholders still in the
// tree are in it too.
QList<QTreeWidgetItem*> cPasportTree::NodesInOrder() const
{
    QList<QTreeWidgetItem*> nodes;
    if (!oTreeControl)
        return nodes;
    for (QTreeWidgetItemIterator it(oTreeControl); *it; ++it)
        nodes.append(*it);
    std::sort(nodes.begin(), nodes.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->data(0, OrderRole).toInt() < b->data(0, OrderRole).toInt();
    });
    return nodes;
}

// ---- loading

bool cPasportTree::LoadBasicData()
{
    return modMain::Trap(QStringLiteral("cPasportTree.LoadBasicData"), false, [this] {
        if (m_ImageList)
            cPasportTreeImages::Fill(*m_ImageList);
        // The query comes before clear(), so if it fails the nodes already shown stay.
        const Closing rs{
            Open(m_Connection,
                 QStringLiteral("SELECT * FROM Pasporty WHERE (((ParentID) Is Null)) ORDER BY Pasporty.Poradi;"))};
        if (!oTreeControl)
            throw vb::VbError(vb::err::ObjectNotSet);
        oTreeControl->clear();
        while (!rs.rs->isEOF()) {
            const auto passport = ReadPassport(*rs.rs);
            AddNode(nullptr, passport->Key(), passport->Caption().toString(),
                    cPasportTreeNodes::TopLook(passport->Level()));
            Keep(passport, passport->Key());
            EntityRows::MoveNext(*rs.rs);
        }
        return true;
    });
}

// Runs on each unfolding, by the user or by code, but reads the children only once; IsLoaded keeps
// a second unfolding from adding them again.
void cPasportTree::NodeExpand(QTreeWidgetItem* node)
{
    if (IsLoaded(node)) {
        emit MousePointer(kPointerNormal);
        return;
    }
    emit MousePointer(kPointerBusy);
    const bool ok = modMain::Trap(QStringLiteral("cPasportTree.NodeExpand"), [this, node] { LoadChildren(node); });
    emit MousePointer(kPointerNormal);
    if (!ok) {
        prompt::error(QStringLiteral("Chyba při načítání detailní struktury !"));
        emit MousePointer(kPointerNormal);
    }
}

void cPasportTree::LoadChildren(QTreeWidgetItem* node)
{
    const QString key = KeyOf(node);
    // Removed before the real children come, so that the count below sees only those.
    cPasportTreeNodes::RemovePlaceholder(node);
    {
        const Closing rs{
            Open(m_Connection,
                 QStringLiteral("SELECT * FROM Pasporty WHERE (((ParentId)=%1)) ORDER BY Poradi").arg(IdPart(key)))};
        // The units are named by who rents them on the tree's days, not by a tenant recorded from later.
        cNajemciJednotek najemci;
        // One read covers the tenants of all units under this node. Without tenant names the
        // object stays empty and AddChild does not ask it.
        if (PasShowNajemce())
            najemci.NactiPodrizene(m_Connection, IdPart(key));
        while (!rs.rs->isEOF()) {
            AddChild(node, *rs.rs, najemci);
            EntityRows::MoveNext(*rs.rs);
        }
    }
    cPasportTreeNodes::MarkLoaded(node);
    // Zero children may also mean that AddChild left out every row for its level. Folding the node
    // brings back its closed image through itemCollapsed.
    if (node->childCount() == 0)
        node->setExpanded(false);
}

void cPasportTree::AddChild(QTreeWidgetItem* node, cADODBRecordset& rs, const cNajemciJednotek& najemci)
{
    const auto passport = ReadPassport(rs);
    const int level = passport->Level();
    // A passport below the deepest level shown gets neither a node nor a place in m_Pasporty. With
    // a restriction of 4, a row of level 5 ends here and a node of level 4 is made without a
    // placeholder.
    if (level > m_LevelRestriction)
        return;
    const QString key = passport->Key();
    const QString caption = passport->Caption().toString();
    const QVariant type = EntityRows::ColumnValue(rs, QStringLiteral("PasportType"));
    cPasportTreeNodes::Look look = cPasportTreeNodes::ChildLook(level, type);
    // A node on the last level the tree shows has nothing to unfold: no arrow that goes when ticked.
    if (level >= m_LevelRestriction)
        look.PlaceholderImage.clear();
    QTreeWidgetItem* child = AddNode(node, key, caption, look);
    // Comes after AddNode, because ShowTenant adds to the text the node already has.
    if (level == cPasportTreeNodes::UnitLevel && PasShowNajemce())
        ShowTenant(child, *passport, Jmenovany(najemci, passport->ID(), EntityRows::ColumnValue(rs, QStringLiteral("Najemce"))));
    Keep(passport, key);
}

QVariant cPasportTree::Jmenovany(const cNajemciJednotek& najemci, int pasport, const QVariant& ulozeny) const
{
    // Without a valid first day the tenant of today is taken; m_NajemDo matters only together with
    // m_NajemOd.
    if (!m_NajemOd.isValid())
        return najemci.JmenovanyKeDni(pasport, QDate::currentDate(), ulozeny);
    return najemci.JmenovanyVeDnech(pasport, m_NajemOd, m_NajemDo, ulozeny);
}

// Renames the units already in the tree to the tenants of the new days. The days are stored even
// when tenants are not shown, so that nodes loaded later use them.
void cPasportTree::setDnyNajemce(const QDate& Od, const QDate& Do)
{
    if (Od == m_NajemOd && Do == m_NajemDo)
        return;
    m_NajemOd = Od;
    m_NajemDo = Do;
    if (!PasShowNajemce())
        return;
    std::optional<cNajemciJednotek> najemci;
    for (QTreeWidgetItem* node : NodesInOrder()) {
        // A non-empty suffix marks a unit shown with its tenant; the other nodes are passed over.
        const auto passport = node->data(0, SuffixRole).toString().isEmpty() ? nullptr : m_Pasporty->Item(KeyOf(node));
        if (!passport)
            continue;
        // The tenants are read at the first unit that needs them, so a tree with none loaded costs
        // no query.
        if (!najemci) {
            najemci.emplace();
            najemci->Nacti(m_Connection);
        }
        // The old suffix goes first, as ShowTenant only appends; otherwise the unit would carry
        // two names.
        node->setText(0, WithoutTenant(node, node->text(0)));
        ShowTenant(node, *passport, Jmenovany(*najemci, passport->ID(), passport->Najemce()));
    }
}

// Expects the bare caption in the node: "Byt 3" without a tenant becomes "Byt 3 (neobsazeno)". The
// suffix is kept apart in SuffixRole so that it can be cut off again for editing or renaming.
void cPasportTree::ShowTenant(QTreeWidgetItem* child, cPasport& passport, const QVariant& najemce)
{
    QString name = QStringLiteral("neobsazeno");
    if (!vb::isNull(najemce)) {
        if (!m_Najemnici)
            throw vb::VbError(vb::err::ObjectNotSet);
        name = m_Najemnici->FindName(najemce);
    }
    passport.setNajemceCaption(name);
    const QString suffix = QStringLiteral(" (%1)").arg(name);
    child->setData(0, SuffixRole, suffix);
    child->setText(0, child->text(0) + suffix);
}

void cPasportTree::LoadFullTree()
{
    emit MousePointer(kPointerBusy);
    modMain::Trap(QStringLiteral("cPasportTree.LoadFulltree"), [this] {
        if (oTreeControl && oTreeControl->topLevelItemCount() > 0)
            LoadFullTreeRec(oTreeControl->topLevelItem(0));
    });
    emit MousePointer(kPointerNormal);
}

// Goes sideways by the loop and down by recursion. A node is loaded before its first child is
// asked for, since until then it holds just the placeholder. NodeExpand reports its own failure,
// so one bad branch does not end the walk.
void cPasportTree::LoadFullTreeRec(QTreeWidgetItem* node)
{
    modMain::Trap(QStringLiteral("cPasportTree.LoadFullTreeRec"), [this, node] {
        for (QTreeWidgetItem* n = node; n; n = NextSibling(n)) {
            if (!IsLoaded(n))
                NodeExpand(n);
            if (n->childCount() > 0)
                LoadFullTreeRec(n->child(0));
        }
    });
}

// ---- finding

void cPasportTree::FoundSelectByID(int PasportID)
{
    modMain::Trap(QStringLiteral("cPasportTree.FoundSelectByID"), [this, PasportID] {
        const QList<int> path = PathToTop(PasportID);
        // The path always holds at least the passport itself; a single entry means a top-level
        // one, whose node needs no loading.
        if (path.size() <= 1) {
            SelectAndShow(EntityRows::Key(PasportID));
            return;
        }
        // Runs from the top down, because a node exists only after its parent was loaded. The path
        // {57, 12, 3} is visited as 3, 12, 57, and each becomes current in turn, 57 last. A
        // passport below the level restriction has no node and NodeByKey raises.
        for (auto it = path.crbegin(); it != path.crend(); ++it) {
            QTreeWidgetItem* node = NodeByKey(EntityRows::Key(*it));
            oTreeControl->setCurrentItem(node);
            if (!IsLoaded(node))
                NodeExpand(node);
            EnsureVisible(node);
        }
    });
}

// The passport and its ancestors up to the top level; raises for an ID the table lacks, an
// orphan or a cycle of ParentID.
QList<int> cPasportTree::PathToTop(int PasportID) const
{
    // Reads all the parent links in one query and climbs in memory, instead of asking once for
    // each ancestor.
    const Closing rs{Open(m_Connection, QStringLiteral("SELECT ID, ParentID FROM Pasporty ORDER BY Pasporty.ID;"))};
    QHash<int, QVariant> parents;
    while (!rs.rs->isEOF()) {
        parents.insert(vb::CLng(EntityRows::ColumnValue(*rs.rs, QStringLiteral("ID"))),
                       EntityRows::ColumnValue(*rs.rs, QStringLiteral("ParentID")));
        EntityRows::MoveNext(*rs.rs);
    }
    QList<int> path;
    for (int id = PasportID;;) {
        if (!parents.contains(id))
            throw vb::VbError(jet::err::NoCurrentRecord, QStringLiteral("Pasport %1 neexistuje.").arg(id));
        // With 7 under 9 and 9 under 7 the climb would never end; here it stops when it meets 7
        // the second time.
        if (path.contains(id))
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("Cyklus v cestě pasportu %1.").arg(PasportID));
        path.append(id);
        const QVariant parent = parents.value(id);
        if (vb::isNull(parent))
            return path;
        id = vb::CLng(parent);
    }
}

void cPasportTree::SelectAndShow(const QString& key)
{
    QTreeWidgetItem* node = NodeByKey(key);
    oTreeControl->setCurrentItem(node);
    EnsureVisible(node);
}

// Opens the ancestors, not the node itself. setExpanded raises itemExpanded, so their images
// change just as on a user's click.
void cPasportTree::EnsureVisible(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
        if (!up->isExpanded())
            up->setExpanded(true);
    }
    oTreeControl->scrollToItem(node);
}

// Returns the passport ID of a hit, 0 when there are no more and -1 when the search failed. The
// recordset stays open in oHledani between calls; while it is open, a call with FindNext moves on
// in it and does not look at Uzivatel.
int cPasportTree::VysledkyHledani(const QString& Uzivatel, const bool& FindNext)
{
    emit MousePointer(kPointerBusy);
    const int result = modMain::Trap(QStringLiteral("cPasportTree.VysledkyHledani"), -1, [&] {
        if (!FindNext && oHledani) {
            oHledani->CloseMe();
            oHledani.reset();
        }
        if (!oHledani) {
            // Only the "%1" in the middle is replaced and the outer percent signs stay as
            // wildcards, so "abc" gives "%abc%" and matches anywhere in the name.
            const QString pattern = modMain::Utils().SQLStringNull(QStringLiteral("%%1%").arg(Uzivatel));
            oHledani =
                Open(m_Connection,
                     QStringLiteral("SELECT Najemce.Pasport, sqlNajemnici.Nazev, Najemce.PlatiOd, Najemce.PlatiDo "
                                    "FROM Najemce INNER JOIN sqlNajemnici ON Najemce.Najemnik = sqlNajemnici.ID "
                                    "WHERE (((sqlNajemnici.Nazev) Like %1)) "
                                    "ORDER BY sqlNajemnici.Nazev, Najemce.PlatiOd DESC;")
                         .arg(pattern));
        }
        return NextHit(FindNext);
    });
    emit MousePointer(kPointerNormal);
    return result;
}

// Leaves the recordset on the row it returned, so the next call has to step off it first. At the
// end it no longer moves and keeps answering 0.
int cPasportTree::NextHit(bool FindNext)
{
    if (oHledani->isEOF())
        return 0;
    if (FindNext) {
        EntityRows::MoveNext(*oHledani);
        if (oHledani->isEOF())
            return 0;
    }
    return vb::CLng(EntityRows::ColumnValue(*oHledani, QStringLiteral("Pasport")));
}

// The list follows the order in which the nodes were made and is never null; with nothing ticked
// it is empty. A partly ticked node does not count, and a node without a passport, such as a
// placeholder, is passed over.
std::shared_ptr<cPasportTreeSelection> cPasportTree::CreateSelectionList()
{
    auto selection = std::make_shared<cPasportTreeSelection>();
    modMain::Trap(QStringLiteral("cPasportTree.CreateSelectionList"), [this, &selection] {
        for (QTreeWidgetItem* node : NodesInOrder()) {
            if (node->checkState(0) != Qt::Checked)
                continue;
            if (const auto passport = m_Pasporty->Item(KeyOf(node)))
                selection->Add(passport, KeyOf(node));
        }
    });
    return selection;
}

// Lists units from top to bottom as displayed, unlike CreateSelectionList. Without JenOznacene it
// gives every unit loaded so far; units in branches never unfolded are missing.
QList<cVybranaJednotka> cPasportTree::VybraneJednotky(bool JenOznacene) const
{
    constexpr int kUnitLevel = 5;
    QList<cVybranaJednotka> jednotky;
    if (!oTreeControl || !m_Pasporty)
        return jednotky;
    for (QTreeWidgetItemIterator it(oTreeControl); *it; ++it) {
        if (JenOznacene && (*it)->checkState(0) != Qt::Checked)
            continue;
        const QString key = KeyOf(*it);
        if (const auto passport = m_Pasporty->Item(key); passport && passport->Level() == kUnitLevel)
            jednotky.append({passport->ID(), key});
    }
    return jednotky;
}

// ---- check boxes

void cPasportTree::OnItemChanged(QTreeWidgetItem* node)
{
    if (m_Ticking || node->data(0, Qt::CheckStateRole).isNull())
        return;
    const bool ticked = node->checkState(0) == Qt::Checked;
    // itemChanged also comes for a new text, icon or stored value, so only a difference from the
    // remembered tick goes further. A partly ticked box reads as not ticked.
    if (ticked == node->data(0, CheckedRole).toBool())
        return;
    // Stored before NodeCheck: this setData raises itemChanged again, and the nested call then
    // finds both values equal and returns.
    node->setData(0, CheckedRole, ticked);
    NodeCheck(node, ticked);
    if (m_CastecneOznaceni)
        OznacNadrazene(node);
}

// Recounts every ancestor from its direct children, from the bottom up, since each result enters
// the next. Of three children, one ticked gives a partial tick, three a full one, none with one
// partial still a partial one. It runs after NodeCheck and so replaces the full ticks that
// NodeCheck gave the ancestors.
void cPasportTree::OznacNadrazene(QTreeWidgetItem* node)
{
    const QScopedValueRollback<bool> ticking(m_Ticking, true);
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
        int oznaceno = 0;
        bool cast = false;
        for (int i = 0; i < up->childCount(); ++i) {
            const Qt::CheckState stav = up->child(i)->checkState(0);
            oznaceno += stav == Qt::Checked ? 1 : 0;
            cast = cast || stav == Qt::PartiallyChecked;
        }
        const Qt::CheckState stav = oznaceno == up->childCount() ? Qt::Checked
                                    : oznaceno > 0 || cast       ? Qt::PartiallyChecked
                                                                 : Qt::Unchecked;
        // Only a node ticked whole counts as ticked: a click on a partly ticked one ticks it all.
        up->setData(0, CheckedRole, stav == Qt::Checked);
        up->setCheckState(0, stav);
    }
}

// A tick spreads both ways: to all ancestors and, after loading, to the whole branch below.
// Clearing goes downwards only, and not at all with m_DisableAutoCheck; the ancestors keep their
// ticks unless OznacNadrazene recounts them.
void cPasportTree::NodeCheck(QTreeWidgetItem* node, bool ticked)
{
    if (ticked) {
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            SetChecked(up, true);
        // Children not loaded yet could not be ticked and would be missing from the selection.
        if (!IsLoaded(node))
            NodeExpand(node);
        if (node->childCount() > 0)
            SelectChildren(node->child(0));
        return;
    }
    if (!m_DisableAutoCheck && node->childCount() > 0) {
        emit MousePointer(kPointerBusy);
        UnCheckChild(node->child(0));
        emit MousePointer(kPointerNormal);
    }
    EnsureVisible(node);
}

// The controller's own ticks raise no check notification.
void cPasportTree::SetChecked(QTreeWidgetItem* node, bool ticked)
{
    // The rollback puts the former value back on leaving, so a call made while m_Ticking is
    // already on does not switch it off early.
    const QScopedValueRollback<bool> ticking(m_Ticking, true);
    node->setData(0, CheckedRole, ticked);
    node->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// Takes the first child and covers its siblings and everything under them. Unread branches are
// loaded on the way, so ticking a high node reads its whole subtree, a query for each node not yet
// loaded.
void cPasportTree::SelectChildren(QTreeWidgetItem* node)
{
    modMain::Trap(QStringLiteral("cPasportTree.SelectChildren"), [this, node] {
        for (QTreeWidgetItem* n = node; n; n = NextSibling(n)) {
            if (!IsLoaded(n))
                NodeExpand(n);
            SetChecked(n, true);
            if (n->childCount() > 0)
                SelectChildren(n->child(0));
        }
    });
}

// Unlike SelectChildren it loads nothing: a branch never read has no ticks to clear.
void cPasportTree::UnCheckChild(QTreeWidgetItem* node)
{
    modMain::Trap(QStringLiteral("cPasportTree.UnCheckChild"), [this, node] {
        for (QTreeWidgetItem* n = node; n; n = NextSibling(n)) {
            SetChecked(n, false);
            if (n->childCount() > 0)
                UnCheckChild(n->child(0));
        }
    });
}

// ---- mouse

void cPasportTree::OnNodeClick(QTreeWidgetItem* node)
{
    // Remembered until the next double click or right-button release, which use it to tell whether
    // a node was clicked before, and then clear it.
    bNodeClick = true;
    emit NodeClick(node);
}

void cPasportTree::OnDblClick()
{
    if (bNodeClick && SelectedLevel() == cPasportTreeNodes::UnitLevel)
        emit MenuAction(LMI_PASPORTSTREE_BYTOPEN);
    bNodeClick = false;
}

void cPasportTree::OnRightButtonUp()
{
    if (!oTreeControl || !oTreeControl->currentItem())
        return;
    // The general menu of the main form, kept when no node was clicked since the flag was last
    // cleared. After a click the level of the current node decides: 5, 4, 2 and 3 have menus of
    // their own, any other value, 0 included, gets the local one.
    QString menu = QStringLiteral("fMainForm.mnuLocalPasportTreeLocal");
    if (bNodeClick) {
        switch (SelectedLevel()) {
        case 5:
            menu = QStringLiteral("mnuLocalPasportTreeByt");
            break;
        case 4:
            menu = QStringLiteral("mnuLocalPasportTreeLevel");
            break;
        case 2:
        case 3:
            menu = QStringLiteral("mnuLocalPasportTreeDum");
            break;
        default:
            menu = QStringLiteral("mnuLocalPasportTreeLocal");
            break;
        }
    }
    emit PopupMenu(menu);
    bNodeClick = false;
}

// Reads the level from the node's tag, not from its depth in the tree. No current node, or a tag
// without a number there, gives 0.
int cPasportTree::SelectedLevel() const
{
    const QTreeWidgetItem* node = oTreeControl ? oTreeControl->currentItem() : nullptr;
    if (!node)
        return 0;
    const auto level = vb::TryCDbl(GetStringItem(TagOf(node), QStringLiteral("Level"), 0));
    return level ? int(*level) : 0;
}

bool cPasportTree::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched: the base filter returns false and the tree still handles the
    // release itself.
    if (oTreeControl && watched == oTreeControl->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        OnRightButtonUp();
    return QObject::eventFilter(watched, event);
}

// ---- label editing

// A unit opens for editing on its bare caption: the tenant part is not the passport's.
QString cPasportTree::LabelEditText(const QModelIndex& index) const
{
    const QTreeWidgetItem* node = oTreeControl->itemFromIndex(index);
    return WithoutTenant(node, node->text(0));
}

// Saves a caption edited in the tree. The database comes first; the node and the held passport
// change only after it has accepted the new text, so a failed save leaves both with the old one.
void cPasportTree::AfterLabelEdit(const QModelIndex& index, const QString& NewString)
{
    QTreeWidgetItem* node = oTreeControl->itemFromIndex(index);
    if (!node)
        return;
    // A tenant part typed back stays out of the caption.
    const QString caption = WithoutTenant(node, NewString);
    if (cPasportNazev::Odmitni(caption))
        return;
    const auto id = IdOf(KeyOf(node));
    // A key without an ID never reaches Uloz and ends in the same message as a failed save.
    const bool ok = id && cPasportNazev::Uloz(m_Connection, *id, caption);
    if (!ok) {
        prompt::msgBox(QStringLiteral("Změna názvu nebyla zaznamenána !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        return;
    }
    // The tenant part is put back after the new caption: "Byt 3 (neobsazeno)" edited to "Byt 4"
    // shows "Byt 4 (neobsazeno)".
    node->setText(0, caption + node->data(0, SuffixRole).toString());
    if (const auto passport = m_Pasporty->Item(KeyOf(node)))
        passport->setCaption(caption.isEmpty() ? QVariant() : QVariant(caption));
}
