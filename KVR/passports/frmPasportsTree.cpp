/*
 * Shows the passport register as a tree that reads its levels from the Pasporty table on demand,
 * and starts the work done on a selected node: opening cards, adding, deleting, renaming,
 * ordering, searching and printing. Form_Load reads the top nodes; tvwPasport_Expand reads the
 * children of a node once and marks it loaded, and the search and the printout call it too, to
 * reach nodes nobody has unfolded. Menu commands and double clicks meet in MainFormMenuAction. The
 * open search recordset and the m_NodeClicked flag carry state from one event to the next.
 */
#include "KVR/passports/frmPasportsTree.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/passports/cPasportCaption.h"
#include "KVR/passports/frmJednotkaNew.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/frmPasportsTreeHeslo.h"
#include "KVR/passports/frmPasportsTreeMemo.h"
#include "KVR/passports/frmPasportsTreePoradi.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/storage/DataFilesLog.h"
#include "KVR/windowparts/HouseIcon.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cChildPosition.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVR/windowparts/cPasportTreeLabelEdit.h"
#include "KVR/windowparts/cPasportTreeNodes.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRZaklad/persons/cNajemciJednotek.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRZaklad/passports/cPasportNovaJednotka.h"
#include "KVRZaklad/passports/cPasportOdstraneni.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/imagelist/cImageList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

using Nodes = cPasportTreeNodes;

const QString kMember = cmd::frmPasportsTree;
// The level of a building in the tree.
constexpr int kDumLevel = 3;
// Serves both as the printout's MultiFormID and as the key under which an open printout is looked
// up, so the two must stay the same.
const QString kReportKey = QStringLiteral("Report_PasportStrom");

const cChildPosition::Names kTreePosition{QStringLiteral("PasportTreeTop"), QStringLiteral("PasportTreeLeft"),
                                      QStringLiteral("PasportTreeWidth"), QStringLiteral("PasportTreeHeight")};
// The size used until a position has been saved, and again by DefaultSize: 5820 by 6210 twips are
// 388 by 414 pixels at 96 dpi.
const cChildPosition::Twips kDefaultPosition{0, 0, 5820, 6210};

// Closes a recordset when the procedure ends, whichever way.
struct Closing {
    std::shared_ptr<jet::Recordset> rs;
    // Runs also when datafiles::Raise leaves the procedure half way. The pointer is tested because
    // the callers wrap the result of OpenRecordset before they check it for null.
    ~Closing()
    {
        if (rs)
            rs->Close();
    }
};

void Info(const QString& text, const QString& title = QString())
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Information, title);
}

void Warning(const QString& text)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
}

} // namespace

frmPasportsTree::frmPasportsTree(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda), m_Images(std::make_shared<cImageList>()),
      m_Tree(new QTreeWidget(this)), tmPasport(new QTimer(this))
{
    setObjectName(cmd::frmPasportsTree);
    setWindowTitle(QStringLiteral("Pasporty"));
    setWindowIcon(HouseIcon::Icon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Tree);
    m_Tree->setObjectName(QStringLiteral("tvwPasport"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // OnDoubleClick decides what a double click does and folds the upper levels itself. With Qt's
    // own unfolding left on, such a node would be toggled twice and end as it began.
    m_Tree->setExpandsOnDoubleClick(false);
    // The delegate hands the edited text to AfterLabelEdit instead of leaving it in the item, so a
    // new caption shows after it has been stored.
    m_Tree->setItemDelegate(new cPasportTreeLabelEdit(
        [this](const QModelIndex& index) { return m_Tree->itemFromIndex(index)->text(0); },
        [this](const QModelIndex& index, const QString& text) { AfterLabelEdit(m_Tree->itemFromIndex(index), text); },
        m_Tree));
    // Two filters are needed: key presses arrive at the tree itself, mouse buttons at its
    // viewport.
    m_Tree->installEventFilter(this);
    m_Tree->viewport()->installEventFilter(this);
    // Unfolding is what triggers the reading of a level. A node already loaded just changes its
    // picture, since tvwPasport_Expand returns at once.
    connect(m_Tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        Nodes::ShowImage(node, true, m_Images.get());
        tvwPasport_Expand(node);
    });
    connect(m_Tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { Nodes::ShowImage(node, false, m_Images.get()); });
    connect(m_Tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnDoubleClick(); });
    tmPasport->setSingleShot(false);
    connect(tmPasport, &QTimer::timeout, this, [this] { tmPasport_Timer(); });
    connect(m_Main.MdiArea(), &QMdiArea::subWindowActivated, this, [this] { ActivationChanged(); });
    // Last, because it fills the tree and the image list and may change the edit triggers set
    // above.
    Form_Load();
}

frmPasportsTree::~frmPasportsTree()
{
    // Covers a window destroyed without a closeEvent. After a normal close the search results are
    // already reset and m_Registered is false, so neither is released twice.
    if (m_Find)
        delete m_Find;
    if (m_SearchResults)
        m_SearchResults->Close();
    if (m_Registered && m_Agenda.Najemnici())
        m_Agenda.Najemnici()->RemoveMember(kMember);
}

// ---- opening, activation and closing

void frmPasportsTree::Form_Load()
{
    cPasportTreeImages::Fill(*m_Images);
    m_DAODB = m_Agenda.DAODataDB();
    const bool loaded = datafiles::Trap(QStringLiteral("KVR.frmPasportsTree.Form_Load"), false, [this] {
        LoadTopNodes();
        return true;
    }, true);
    // A failed load leaves an empty tree that is not registered with the tenant lookup, so there
    // is nothing to remove on closing.
    if (!loaded) {
        Warning(QStringLiteral("Nelze načíst evidenci pasportů !"));
        return;
    }
    // A caption is not renamed on a file that can only be read.
    if (!m_Agenda.ReadOnlyReason().isEmpty())
        m_Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (cNajemnici* lookup = m_Agenda.Najemnici()) {
        lookup->AddMember(kMember);
        // Remembered so that RemoveMember is called just for a registration that was really made;
        // the lookup may be missing when the tree opens.
        m_Registered = true;
    }
}

void frmPasportsTree::LoadTopNodes()
{
    // Raised inside Form_Load's Trap, so a missing database ends in the message there and not in
    // an exception leaving the constructor.
    if (!m_DAODB)
        datafiles::Raise(91, QStringLiteral("Není otevřena žádná databáze."));
    const Closing rs{
        m_DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty WHERE (((ParentID) Is Null)) ORDER BY Pasporty.Poradi;"),
                               cDAODBServices::dbOpenSnapshot)};
    if (!rs.rs)
        datafiles::Raise(3078, QStringLiteral("Evidenci pasportů nelze otevřít."));
    // The rows without a parent are the roots, in the order of Poradi. A Null caption becomes an
    // empty text; the node is still added, as its children hang on the ID in its key.
    for (; !rs.rs->isEOF(); rs.rs->MoveNext()) {
        const QString key = Nodes::KeyOf(vb::CLng(rs.rs->value(QStringLiteral("ID"))));
        m_Tree->addTopLevelItem(Nodes::Make(key, vb::isNull(rs.rs->value(QStringLiteral("Caption")))
                                                     ? QString() : rs.rs->value(QStringLiteral("Caption")).toString(),
                                            Nodes::TopLook(rs.rs->value(QStringLiteral("Level"))), m_Images.get()));
    }
}

void frmPasportsTree::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The position is restored at the first show and not in the constructor, because the window
    // gets its MDI frame after construction. Later shows leave the window where the user has put
    // it.
    if (m_Placed)
        return;
    m_Placed = true;
    cChildPosition::Restore(Frame(), m_Main.MdiArea()->viewport()->rect(), kTreePosition, kDefaultPosition);
}

bool frmPasportsTree::DefaultSize()
{
    cChildPosition::Place(Frame(), m_Main.MdiArea()->viewport()->rect(), kDefaultPosition);
    return true;
}

QWidget* frmPasportsTree::Frame() const
{
    // The position belongs to the MDI subwindow around this widget. Without one the widget itself
    // is measured and placed, and the const_cast is there because the method is const.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<frmPasportsTree*>(this);
}

// The left is written as "...left": the same value, names do not depend on case.
void frmPasportsTree::SavePosition()
{
    cChildPosition::Save(Frame(), {kTreePosition[0], QStringLiteral("PasportTreeleft"), kTreePosition[2], kTreePosition[3]});
}

void frmPasportsTree::ActivationChanged()
{
    QMdiSubWindow* active = m_Main.MdiArea()->activeSubWindow();
    const bool now = active && active->widget() == this;
    // The signal comes with each change of the active subwindow, also between two other windows.
    // Acting on a real change alone keeps the tree from overwriting the buttons another window has
    // set. With no active subwindow the tree counts as inactive.
    if (now != m_Active) {
        m_Active = now;
        SetToolbarPrintPreviewFind(now);
    }
}

void frmPasportsTree::SetToolbarPrintPreviewFind(bool Enabled)
{
    // NEW goes the opposite way to the other buttons: it is off while the tree is active and on
    // again when the tree is left or closed.
    m_Main.SetToolBar(QStringLiteral("NEW"), !Enabled);
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        m_Main.SetToolBar(QString::fromLatin1(key), Enabled);
    if (QAction* item = m_Main.MenuItem(QStringLiteral("mnuWinDefaultSize")))
        item->setVisible(Enabled);
}

void frmPasportsTree::closeEvent(QCloseEvent* event)
{
    // First, while the window still has its frame and geometry.
    SavePosition();
    if (m_Find)
        m_Find->hide();
    delete m_Find;
    if (m_SearchResults) {
        m_SearchResults->Close();
        m_SearchResults.reset();
    }
    // The toolbar is switched off directly here, without ActivationChanged, so the flag has to be
    // brought into line by hand.
    m_Active = false;
    SetToolbarPrintPreviewFind(false);
    if (m_Registered && m_Agenda.Najemnici())
        m_Agenda.Najemnici()->RemoveMember(kMember);
    // Cleared so that the destructor, which makes the same check, does not remove the member
    // again.
    m_Registered = false;
    event->accept();
}

// ---- expansion

void frmPasportsTree::tvwPasport_Expand(QTreeWidgetItem* Node)
{
    // Lets callers ask for a level without knowing its state. It also means that a loaded node is
    // not read again: changes made to its children in the file show when the tree is opened anew,
    // unless the node is altered by hand.
    if (!Node || Nodes::IsLoaded(Node))
        return;
    // The busy cursor lives inside this lambda, so it is gone before the warning below waits for
    // an answer.
    const bool ok = [&] {
        const cBusyCursor window(this);
        return datafiles::Trap(QStringLiteral("KVR.frmPasportsTree.tvwPasport_Expand"), false, [&] {
            LoadChildren(Node);
            return true;
        }, true);
    }();
    if (!ok)
        Warning(QStringLiteral("Chyba při načítání detailní struktury !"));
}

void frmPasportsTree::LoadChildren(QTreeWidgetItem* Node)
{
    // A key that yields no ID cannot be queried. The raise ends in tvwPasport_Expand's Trap,
    // before the node has been touched.
    const auto id = Nodes::ID(Nodes::Key(Node));
    if (!id)
        datafiles::Raise(13, QStringLiteral("Type mismatch"));
    Nodes::RemovePlaceholder(Node);
    {
        const Closing rs{m_DAODB->OpenRecordset(
            QStringLiteral("SELECT * FROM Pasporty WHERE (((ParentId)=%1)) ORDER BY Poradi").arg(*id), cDAODBServices::dbOpenSnapshot)};
        if (!rs.rs)
            datafiles::Raise(3078, QStringLiteral("Podřízené pasporty nelze načíst."));
        // The units are named by who rents them today, not by a tenant recorded from a later day.
        cNajemciJednotek najemci;
        // The tenants of all units under this parent are read in one go, not unit by unit. With
        // the setting off the object stays empty and ChildNode does not ask it.
        if (PasShowNajemce())
            najemci.NactiPodrizene(m_Agenda.DataDBConnection(), *id);
        // One insertion for all children: the view lays itself out once.
        QList<QTreeWidgetItem*> children;
        for (; !rs.rs->isEOF(); rs.rs->MoveNext())
            children << ChildNode(*rs.rs, najemci);
        Node->addChildren(children);
    }
    // Marked after everything has succeeded. A read that fails leaves the node unmarked and
    // without new children, so the next tvwPasport_Expand tries it again.
    Nodes::MarkLoaded(Node);
}

QTreeWidgetItem* frmPasportsTree::ChildNode(jet::Recordset& rs, const cNajemciJednotek& Najemci)
{
    const QVariant caption = rs.value(QStringLiteral("Caption"));
    QString text = vb::isNull(caption) ? QString() : caption.toString();
    const QVariant level = rs.value(QStringLiteral("Level"));
    // A Null level counts as no unit; the test comes first so that CLng is not given a Null.
    const bool unit = !vb::isNull(level) && vb::CLng(level) == cPasportTreeNodes::UnitLevel;
    // The setting is read per unit, so a change shows on the nodes read after it.
    if (unit && PasShowNajemce()) {
        // A unit whose tenancies were never recorded keeps the tenant of its passport.
        text += TenantSuffix(Najemci.JmenovanyKeDni(vb::CLng(rs.value(QStringLiteral("ID"))), QDate::currentDate(),
                                                    rs.value(QStringLiteral("Najemce"))));
    }
    return Nodes::Make(Nodes::KeyOf(vb::CLng(rs.value(QStringLiteral("ID")))), text,
                       Nodes::ChildLook(level, rs.value(QStringLiteral("PasportType"))), m_Images.get());
}

QString frmPasportsTree::TenantSuffix(const QVariant& Najemce) const
{
    // Null means nobody rents the unit: "Byt 6" then reads "Byt 6 (neobsazeno)". Otherwise the
    // tenant's name from the lookup stands in the brackets.
    if (vb::isNull(Najemce))
        return QStringLiteral(" (neobsazeno)");
    cNajemnici* lookup = m_Agenda.Najemnici();
    // Raising here abandons the loading of the whole level, as ChildNode runs inside the Trap of
    // tvwPasport_Expand.
    if (!lookup)
        datafiles::Raise(91, QStringLiteral("Object variable not set."));
    return QStringLiteral(" (%1)").arg(lookup->FindName(Najemce));
}

bool frmPasportsTree::PasShowNajemce() const
{
    return m_Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce"));
}

// ---- the selected node

QTreeWidgetItem* frmPasportsTree::Selected() const
{
    return m_Tree->currentItem();
}

int frmPasportsTree::SelectedID() const
{
    const QTreeWidgetItem* node = Selected();
    // 0 stands for both no selection and a key without an ID, so callers that must tell them apart
    // read the key themselves, as ZmenaPoradiPaspotu does.
    return node ? Nodes::ID(Nodes::Key(node)).value_or(0) : 0;
}

int frmPasportsTree::SelectedLevel() const
{
    const QTreeWidgetItem* node = Selected();
    return node ? Nodes::TagNumber(node, QStringLiteral("Level"), 0) : 0;
}

bool frmPasportsTree::SelectedIsFlat() const
{
    const QTreeWidgetItem* node = Selected();
    // PasportType 2 is a flat and new spaces are made with 3. A unit node whose tag carries no
    // type falls back to 2 and so opens as a flat.
    return node && Nodes::TagNumber(node, QStringLiteral("PasportType"), 2) == 2;
}

// ---- commands

bool frmPasportsTree::MainFormMenuAction(int Code)
{
    QTreeWidgetItem* node = Selected();
    // The two exempt commands do without a node: one shows a message, the other checks the
    // selection when its timer fires. The remaining cases use the node without a test, so a new
    // command that can run with nothing selected has to be added here.
    const bool needsNode = Code != LMI_PASPORTSTREE_BYTNEW && Code != LMI_PASPORTSTREE_ZmenaPoradi;
    if (needsNode && !node)
        return true;
    switch (Code) {
    case LMI_PASPORTSTREE_DUMOPEN: modPasportKarty::OtevriPasportDomu(m_Main, SelectedID(), node->text(0)); break;
    case LMI_PASPORTSTREE_DUMNOTE:
    case LMI_PASPORTSTREE_BYTNOTE:
    case LMI_PASPORTSTREE_LOCALNOTE: ShowMemo(); break;
    case LMI_PASPORTSTREE_BYTOPEN: OpenUnit(); break;
    case LMI_PASPORTSTREE_BYTNEW: modStartup::ShowNotAvailable(); break;
    case LMI_PASPORTSTREE_LEVELPROPERTY: modPasportKarty::OtevriPasportLevel(m_Main, SelectedID(), Nodes::Key(node), node->text(0)); break;
    case LMI_PASPORTSTREE_LEVELNEWBYT: NovyBytUrovne(SelectedID(), node); break;
    case LMI_PASPORTSTREE_LEVELNEWNBYT: NovyProstorUrovne(SelectedID(), node); break;
    case LMI_PASPORTSTREE_DELETE: DeletePasport(); break;
    case LMI_PASPORTSTREE_ZmenaPoradi:
        // Put off by 80 ms, so the modal ordering dialog starts from the timer's event and not
        // from inside the menu command, which returns first.
        m_PendingAction = LMI_PASPORTSTREE_ZmenaPoradi;
        tmPasport->start(80);
        break;
    default: break;
    }
    return true;
}

// ---- new units and deleting

void frmPasportsTree::NovyBytUrovne(int PatroID, QTreeWidgetItem* Node)
{
    NovaJednotkaUrovne(PatroID, Node, true);
}

void frmPasportsTree::NovyProstorUrovne(int PatroID, QTreeWidgetItem* Node)
{
    NovaJednotkaUrovne(PatroID, Node, false);
}

void frmPasportsTree::NovaJednotkaUrovne(int PatroID, QTreeWidgetItem* Node, bool Byt)
{
    // Asked before the dialog, so that nobody fills in a name that a read-only file could not
    // take.
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    QString nazev, cislo;
    {
        // The texts are copied out while the dialog exists; it is destroyed at the end of this
        // block, before the file is written.
        frmJednotkaNew dialog(Byt, this);
        dialog.exec();
        if (dialog.CloseStyle() == 1) {
            nazev = dialog.txtNazev()->text();
            cislo = dialog.txtCislo()->text();
        }
    }
    // An empty name covers two cases, a cancelled dialog and one confirmed without a name; both
    // end quietly.
    if (nazev.isEmpty() || !Node)
        return;
    // The floor's children first: the new node then comes once, with its siblings.
    tvwPasport_Expand(Node);
    // The lambda bounds the busy cursor, so a warning about a failed creation appears with the
    // normal one.
    const auto novy = [&] {
        const cBusyCursor busy;
        return cPasportNovaJednotka::Vytvor(m_DAODB, PatroID, Byt, nazev, cislo);
    }();
    if (!novy) {
        Warning(QStringLiteral("Pasport nebyl úspěšně vytvořen !"));
        return;
    }
    const QString key = Nodes::KeyOf(novy->PasportID);
    QTreeWidgetItem* child = NodeOf(novy->PasportID);
    // The floor was loaded before the record was written, so the new unit is normally absent and
    // gets its node by hand. The look follows the same type numbers that SelectedIsFlat reads: 2
    // for a flat, 3 for a space.
    if (!child) {
        child = Nodes::Make(key, nazev, Nodes::ChildLook(cPasportTreeNodes::UnitLevel, Byt ? 2 : 3), m_Images.get());
        Node->addChild(child);
    }
    // This fires itemExpanded, which finds the loaded floor and reads nothing more.
    Node->setExpanded(true);
    m_Tree->setCurrentItem(child);
    m_Tree->scrollToItem(child);
}

void frmPasportsTree::DeletePasport()
{
    QTreeWidgetItem* node = Selected();
    cUser* user = m_Main.CurrentUser();
    if (!node || cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // Without the right to delete the command ends with no further step here; no password is asked
    // for.
    if (!cAgendaTools::MayUse(user, QStringLiteral("DeletePasport")))
        return;
    // A passport with money on it or passports below it is refused before anything is asked,
    // as the file holds it: a floor not yet unfolded shows a placeholder that is none.
    if (const auto id = Nodes::ID(Nodes::Key(node)); id && m_DAODB) {
        if (const QString blokace = cPasportOdstraneni::Blokace(*m_DAODB, *id); !blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Odstranění pasportu"));
            return;
        }
    }
    {
        // The block limits the life of the dialog and of the typed password to the check itself.
        // The field is cleared on the wrong and on the right answer alike, before anything else is
        // shown.
        frmPasportsTreeHeslo dialog(this);
        dialog.exec();
        if (dialog.CloseStyle() != 1)
            return;
        // The typed text is compared with the stored digest and goes no further.
        if (!user->PasswordMatches(dialog.Heslo())) {
            dialog.txtHeslo()->clear();
            prompt::msgBox(QStringLiteral("Chybné přístupové heslo !"), prompt::Buttons::Ok, prompt::Icon::Critical,
                           QStringLiteral("Zabezpečení"));
            return;
        }
        dialog.txtHeslo()->clear();
    }
    if (prompt::msgBox(QStringLiteral("Odstranit zvolený pasport z evidence ?\r\n\r\nOdstranění je nevratné. Budou "
                                      "odstraněny všechny související záznamy!"),
                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Odstranění pasportu"), 2)
        != prompt::Answer::Yes)
        return;
    const auto id = Nodes::ID(Nodes::Key(node));
    QString duvod;
    // The record goes first and the node after it, so a refused deletion leaves the tree as it
    // was. A reason given by Odstran replaces the general message.
    if (!id || !cPasportOdstraneni::Odstran(m_DAODB, *id, &duvod)) {
        Warning(duvod.isEmpty() ? QStringLiteral("Pasport nelze odstranit !") : duvod);
        return;
    }
    // Destroying the item takes it out of the tree together with its child nodes.
    delete node;
    prompt::msgBox(QStringLiteral("Pasport byl odstraněn z evidence. Pro správný chod programu uzavřete všechna okna, "
                                  "případně restartujte tento program!"),
                   prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Upozornění"));
}

void frmPasportsTree::SetNodeText(const QString& Key, const QString& Text)
{
    const auto id = Nodes::ID(Key);
    // A passport whose level has not been read has no node; it is skipped and gets its text from
    // the file when the level is loaded. No tenant is appended here, unlike in UpdateCaption.
    if (QTreeWidgetItem* node = id ? NodeOf(*id) : nullptr)
        node->setText(0, Text);
}

// Unit, floor, building: the card's caption names the building the unit stands in.
void frmPasportsTree::OpenUnit()
{
    QTreeWidgetItem* node = Selected();
    // Two steps up from a unit: "Byt 6" under the building "Nádražní 12" opens with the caption
    // "Byt 6 (Nádražní 12)" and that building's ID. If either parent is missing, the plain caption
    // and ID 0 are passed.
    const QTreeWidgetItem* building = node->parent() ? node->parent()->parent() : nullptr;
    const QString caption = building ? QStringLiteral("%1 (%2)").arg(node->text(0), building->text(0)) : node->text(0);
    const int domu = building ? Nodes::ID(Nodes::Key(building)).value_or(0) : 0;
    if (SelectedIsFlat())
        modPasportKarty::OtevriPasportBytu(m_Main, SelectedID(), caption, domu);
    else
        modPasportKarty::OtevriPasportProstoru(m_Main, SelectedID(), caption, domu);
}

void frmPasportsTree::OpenByLevel()
{
    QTreeWidgetItem* node = Selected();
    // The OPEN command works by level: units, floors and buildings have cards, anything above them
    // gets the message. A unit is opened here with its own caption and building ID 0, whereas
    // OpenUnit passes the building too. The caller must have checked the selection.
    switch (SelectedLevel()) {
    case cPasportTreeNodes::UnitLevel:
        SelectedIsFlat() ? modPasportKarty::OtevriPasportBytu(m_Main, SelectedID(), node->text(0), 0)
                         : modPasportKarty::OtevriPasportProstoru(m_Main, SelectedID(), node->text(0), 0);
        break;
    case 4: modPasportKarty::OtevriPasportLevel(m_Main, SelectedID(), Nodes::Key(node), node->text(0)); break;
    case 3: modPasportKarty::OtevriPasportDomu(m_Main, SelectedID(), node->text(0)); break;
    default: Info(QStringLiteral("Nelze otevřít")); break;
    }
}

std::optional<int> frmPasportsTree::MainFormAction(const QString& Key)
{
    // The key is compared in upper case, so "find" and "FIND" are the same command.
    const QString key = Key.toUpper();
    if (key == QLatin1String("NEW")) {
        Info(QStringLiteral("Nový pasport (za určitých podmínek"));
    } else if (key == QLatin1String("OPEN")) {
        // With nothing selected OPEN is reported as not handled, while the other known keys count
        // as handled whatever they show.
        if (!Selected())
            return NotHandled;
        OpenByLevel();
    } else if (key == QLatin1String("FIND")) {
        ShowFind();
    } else if (key == QLatin1String("PREVIEW") || key == QLatin1String("PRINT")) {
        ShowReportSelect();
    } else {
        return NotHandled;
    }
    return Handled;
}

void frmPasportsTree::tmPasport_Timer()
{
    if (m_PendingAction == LMI_PASPORTSTREE_ZmenaPoradi) {
        // The timer repeats, so it is stopped before the dialog opens; otherwise it would go on
        // firing every 80 ms while the dialog runs its own event loop.
        tmPasport->stop();
        m_PendingAction = 0;
        ZmenaPoradiPaspotu();
    }
    m_PendingAction = 0;
}

// ---- the tree's own events

bool frmPasportsTree::eventFilter(QObject* watched, QEvent* event)
{
    const bool button = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // The type first: the tree's own ending sends its viewport other events.
    if (button && watched == m_Tree->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The right button selects the row under the mouse, without editing it: its menu is
        // that row's.
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            // A press on empty space keeps the old selection and leaves the flag alone. The event
            // is consumed in both cases, so Qt neither selects nor starts an edit.
            if (QTreeWidgetItem* row = m_Tree->itemAt(mouse->position().toPoint())) {
                m_Tree->setCurrentItem(row);
                m_NodeClicked = true;
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            // The menu opens on release, after the press has settled which row it belongs to.
            OnRightButtonUp();
            return true;
        }
        // Just notes that a row was hit; the event goes on to the tree, which still does its own
        // selecting. In a double click the first release sets the flag and OnDoubleClick then
        // consumes it.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
            && m_Tree->itemAt(mouse->position().toPoint()))
            m_NodeClicked = true;
    } else if (watched == m_Tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter opens units alone. On other levels the key passes on to the tree unchanged.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Selected() && SelectedLevel() == cPasportTreeNodes::UnitLevel) {
            MainFormMenuAction(LMI_PASPORTSTREE_BYTOPEN);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A building or a unit opens its card; the other levels fold and unfold.
void frmPasportsTree::OnDoubleClick()
{
    // Taken and cleared before any early return, so that a click is used up once and cannot serve
    // a later double click.
    const bool clicked = m_NodeClicked;
    m_NodeClicked = false;
    QTreeWidgetItem* node = Selected();
    if (!clicked || !node)
        return;
    if (SelectedLevel() == cPasportTreeNodes::UnitLevel)
        MainFormMenuAction(LMI_PASPORTSTREE_BYTOPEN);
    else if (SelectedLevel() == kDumLevel)
        MainFormMenuAction(LMI_PASPORTSTREE_DUMOPEN);
    else
        node->setExpanded(!node->isExpanded());
}

void frmPasportsTree::OnRightButtonUp()
{
    if (!Selected())
        return;
    // The general menu stands in when the click hit no row or the level has no menu of its own.
    // For a row, levels 2, 3, 4 and 5 choose the block, building, floor and unit menus.
    QString menu = QStringLiteral("mnuLocalPasportTreeLocal");
    if (m_NodeClicked) {
        switch (SelectedLevel()) {
        case 5: menu = QStringLiteral("mnuLocalPasportTreeByt"); break;
        case 4: menu = QStringLiteral("mnuLocalPasportTreeLevel"); break;
        case 2: menu = QStringLiteral("mnuLocalPasportTreeBlok"); break;
        case 3: menu = QStringLiteral("mnuLocalPasportTreeDum"); break;
        default: break;
        }
    }
    m_Main.LocalMenus().ShowPopup(menu);
    // Cleared after the menu has closed, so the next right click has to hit a row anew to get that
    // row's menu.
    m_NodeClicked = false;
}

void frmPasportsTree::AfterLabelEdit(QTreeWidgetItem* Node, const QString& NewString)
{
    const auto id = Node ? Nodes::ID(Nodes::Key(Node)) : std::nullopt;
    if (!id)
        return;
    // The node takes the text that Store returns, not the one typed. When Store returns nothing,
    // the old caption stays.
    if (const auto caption = cPasportCaption::Store(m_Agenda.DataDBConnection(), *id, NewString))
        Node->setText(0, *caption);
}

// ---- note, order

void frmPasportsTree::ShowMemo()
{
    frmPasportsTreeMemo memo(this);
    // The dialog gets its connection and passport before it is run. SelectedID and Selected rely
    // on MainFormMenuAction having refused a call without a node.
    memo.setDAODB(m_DAODB);
    memo.setPasportID(SelectedID());
    memo.setPasportCaption(Selected()->text(0));
    cReadOnlyCard::ApplyDialog(&m_Agenda, memo, {memo.cmdStorno(), memo.cmdPrint()});
    memo.exec();
}

void frmPasportsTree::ZmenaPoradiPaspotu()
{
    const QTreeWidgetItem* node = Selected();
    const auto id = node ? Nodes::ID(Nodes::Key(node)) : std::nullopt;
    // The command may arrive with nothing selected, as it is exempt from the node check and comes
    // late from the timer. This case is logged and ends without opening the dialog.
    if (!id) {
        datafiles::LogError(QStringLiteral("KVR.frmPasportsTree.ZmenaPoradiPaspotu"), 13, QStringLiteral("Type mismatch"), true);
        return;
    }
    if (cReadOnlyCard::Refuses(&m_Agenda))
        return;
    // Held in an optional so that the busy cursor can end before exec while the dialog, filled
    // under it, lives on.
    std::optional<cBusyCursor> window(std::in_place, this);
    frmPasportsTreePoradi dialog(m_Agenda.DataDBConnection(), this);
    dialog.setPasportID(*id);
    dialog.NactiPasporty();
    window.reset();
    dialog.exec();
    // Loaded nodes are not read again, so the new order cannot show in this tree; the message
    // tells the user so.
    if (dialog.CloseStyle() == 1)
        Info(QStringLiteral("Změna řazení se projeví až po novém otevření stromu objektů"), QStringLiteral("Řazení objektů"));
}

// ---- finding

void frmPasportsTree::ShowFind()
{
    // One search window is kept and reused until the tree closes. It belongs to the main window,
    // so the tree deletes it itself.
    if (!m_Find) {
        m_Find = new frmPasportsTreeFind(m_Main.Window());
        connect(m_Find, &frmPasportsTreeFind::FindFirst, this, &frmPasportsTree::FindFirst);
        connect(m_Find, &frmPasportsTreeFind::FindNext, this, &frmPasportsTree::FindNext);
        connect(m_Find, &frmPasportsTreeFind::FindClose, this, &frmPasportsTree::FindClose);
    }
    m_Find->show();
    m_Find->raise();
    m_Find->activateWindow();
}

void frmPasportsTree::FindClose()
{
    m_Find->Clear();
    m_Find->hide();
}

void frmPasportsTree::FindFirst(const QString& Uzivatel)
{
    const int found = VysledkyHledani(Uzivatel, false);
    // Passport IDs found are at least 1. Both 0 for no hit and -1 for a trapped error land here
    // and are reported as nothing found.
    if (found < 1) {
        m_Find->cmdFindNext()->setEnabled(false);
        Info(QStringLiteral("Nenalezen žádný odpovídající záznam !"), QStringLiteral("Vyhledávání"));
        return;
    }
    m_Find->hide();
    FoundSelectByID(found);
}

void frmPasportsTree::FindNext(const QString& Uzivatel)
{
    const int found = VysledkyHledani(Uzivatel, true);
    if (found < 1) {
        // The focus moves first, so that it does not rest on the button about to be disabled.
        m_Find->cmdFind()->setFocus();
        m_Find->cmdFindNext()->setEnabled(false);
        Info(QStringLiteral("Nenalezen žádný další odpovídající záznam !"), QStringLiteral("Vyhledávání"));
        return;
    }
    m_Find->hide();
    FoundSelectByID(found);
}

int frmPasportsTree::VysledkyHledani(const QString& Uzivatel, bool FindNext)
{
    const cBusyCursor busy;
    return datafiles::Trap(QStringLiteral("KVR.frmPasportsTree.VysledkyHledani"), -1, [&] {
        // A new search drops the old result. Find next keeps it, because the recordset's current
        // row is the sole record of how far the search has got.
        if (!FindNext && m_SearchResults) {
            m_SearchResults->Close();
            m_SearchResults.reset();
        }
        if (!m_SearchResults) {
            // The typed text stays a literal; its own * and ? keep their meaning as wildcards.
            const QString pattern = QStringLiteral("*%1*").arg(modUtils::XTrim(Uzivatel, QStringLiteral("'")).toString());
            // The recordset stays open in the member after this call and is closed by a new
            // search, by closeEvent or by the destructor. It holds tenancies, not tenants:
            // somebody with three matching tenancies gives three hits, the latest start first.
            m_SearchResults = m_DAODB->OpenRecordset(
                QStringLiteral("SELECT Najemce.Pasport, sqlNajemnici.Nazev, Najemce.PlatiOd, Najemce.PlatiDo"
                               " FROM Najemce INNER JOIN sqlNajemnici ON Najemce.Najemnik = sqlNajemnici.ID"
                               " WHERE (((sqlNajemnici.Nazev) Like %1))"
                               " ORDER BY sqlNajemnici.Nazev, Najemce.PlatiOd DESC;")
                    .arg(jet::textLiteral(pattern)),
                cDAODBServices::dbOpenDynaset);
            if (!m_SearchResults)
                datafiles::Raise(3078, QStringLiteral("Hledání nelze provést."));
            // The first row is answered without moving. Find next with no open result also starts
            // here and so returns the first hit.
            return m_SearchResults->isEOF() ? 0 : vb::CLng(m_SearchResults->value(QStringLiteral("Pasport")));
        }
        // Just find next with an open result gets this far. Once the end is reached it keeps
        // answering 0, and MoveNext is not called beyond the last row.
        if (m_SearchResults->isEOF())
            return 0;
        if (FindNext)
            m_SearchResults->MoveNext();
        return m_SearchResults->isEOF() ? 0 : vb::CLng(m_SearchResults->value(QStringLiteral("Pasport")));
    }, true);
}

QList<int> frmPasportsTree::PathToTop(int PasportID) const
{
    QList<int> path;
    QSet<int> seen;
    // Climbs from the passport to its root, so the list runs from the bottom up: unit 40 on floor
    // 12 in building 3, itself a root, gives 40, 12, 3. The caller walks it backwards.
    for (int id = PasportID;;) {
        const Closing rs{m_DAODB->OpenRecordset(QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID = ?"), cDAODBServices::dbOpenSnapshot, {id})};
        // Three things break a path: a failed query, a parent ID without a record and an ID met
        // twice, which would otherwise loop for ever. Each gives an empty list, so nothing is
        // selected, and a line in the log.
        if (!rs.rs || rs.rs->isEOF() || seen.contains(id)) {
            modUtils::WriteLog(QStringLiteral("KVR.frmPasportsTree.FoundSelectByID: cesta k pasportu %1 nevede k vrcholu stromu")
                                   .arg(PasportID), false, 48);
            return {};
        }
        seen.insert(id);
        path.append(id);
        const QVariant parent = rs.rs->value(QStringLiteral("ParentID"));
        if (vb::isNull(parent))
            return path;
        id = vb::CLng(parent);
    }
}

QTreeWidgetItem* frmPasportsTree::NodeOf(int PasportID) const
{
    const QString key = Nodes::KeyOf(PasportID);
    // Walks through the nodes that exist, folded or not. Passports on levels not yet read are not
    // found, so null does not mean that the passport is missing from the file.
    for (QTreeWidgetItemIterator it(m_Tree); *it; ++it) {
        if (Nodes::Key(*it) == key)
            return *it;
    }
    return nullptr;
}

void frmPasportsTree::FoundSelectByID(int PasportID)
{
    datafiles::Trap(QStringLiteral("KVR.frmPasportsTree.FoundSelectByID"), false, [&] {
        const QList<int> path = PathToTop(PasportID);
        // A top node is only selected; below it the path is read from the top down.
        const bool top = path.size() == 1;
        // Each round needs the one before: loading a node creates the child that NodeOf looks for
        // next. If a node is missing, the selection stays on the last one reached.
        for (auto it = path.crbegin(); it != path.crend(); ++it) {
            QTreeWidgetItem* node = NodeOf(*it);
            if (!node)
                return false;
            m_Tree->setCurrentItem(node);
            if (!top && !Nodes::IsLoaded(node))
                tvwPasport_Expand(node);
            // Unfolds the ancestors, not the node itself, so that its row can be scrolled into
            // view.
            for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                up->setExpanded(true);
            m_Tree->scrollToItem(node);
        }
        return true;
    }, true);
}

void frmPasportsTree::UpdateCaption(int PasportID, const QString& Caption, const QString& NazevNajemce)
{
    QTreeWidgetItem* node = NodeOf(PasportID);
    if (!node)
        return;
    // The bare caption is complete when tenants are not shown. With the setting on it is replaced
    // just below: "Byt 6" with an empty tenant name becomes "Byt 6 (neobsazeno)". A passport
    // without a loaded node is skipped.
    node->setText(0, Caption);
    if (!PasShowNajemce())
        return;
    node->setText(0, NazevNajemce.isEmpty() ? Caption + QStringLiteral(" (neobsazeno)")
                                            : QStringLiteral("%1 (%2)").arg(Caption, NazevNajemce));
}

// ---- printout

void frmPasportsTree::ShowReportSelect()
{
    QString key;
    {
        // The chooser is destroyed before the report begins. A cancelled choice leaves the key
        // empty, which matches neither report.
        frmReportSelect chooser(this);
        chooser.CreateGroup(QStringLiteral("Pasporty"), QStringLiteral("Pasporty"));
        chooser.CreateItem(QStringLiteral("Evidenční strom"), QStringLiteral("STROM"), 0);
        chooser.CreateItem(QStringLiteral("Evidenční strom + aktuální nájemce"), QStringLiteral("STROM2"), 0);
        chooser.exec();
        if (chooser.CloseStyle() == 1)
            key = chooser.SelectedReportKey().toUpper();
    }
    if (key == QLatin1String("STROM"))
        ShowReportStrom();
    else if (key == QLatin1String("STROM2"))
        Info(QStringLiteral("Sestava není dostupná !"), QStringLiteral("Vývoj"));
}

void frmPasportsTree::LoadFulltree()
{
    // Depth first over an explicit stack, so a deep or broken tree cannot exhaust the call stack.
    m_Tree->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> pending;
    // Pushed from last to first because takeLast takes from the end: the stack C, B, A is worked
    // off as A, B, C.
    for (int i = m_Tree->topLevelItemCount() - 1; i >= 0; --i)
        pending.append(m_Tree->topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* node = pending.takeLast();
        if (!Nodes::IsLoaded(node))
            tvwPasport_Expand(node);
        // Comes after the loading, so it picks up the children just read and the walk reaches the
        // lowest level. Nodes are loaded without being unfolded, so the user's view of the tree
        // stays as it was.
        for (int i = node->childCount() - 1; i >= 0; --i)
            pending.append(node->child(i));
    }
    m_Tree->setUpdatesEnabled(true);
}

// Writes the loaded nodes, one line each, parents before their children. It reads nothing from the
// file, so LoadFulltree has to run first for a full printout.
QString frmPasportsTree::TreeText() const
{
    QStringList lines;
    QList<std::pair<const QTreeWidgetItem*, int>> pending;
    for (int i = m_Tree->topLevelItemCount() - 1; i >= 0; --i)
        pending.append({m_Tree->topLevelItem(i), 0});
    while (!pending.isEmpty()) {
        // Each level is moved in by 5 spaces: a root has none, its child 5 and the child's child
        // 10. The depth travels on the stack with the node, as an explicit stack has no call level
        // to tell it.
        const auto [node, indent] = pending.takeLast();
        lines << QString(indent, QLatin1Char(' ')) + node->text(0);
        for (int i = node->childCount() - 1; i >= 0; --i)
            pending.append({node->child(i), indent + 5});
    }
    return lines.join(QStringLiteral("\r\n"));
}

void frmPasportsTree::ShowReportStrom()
{
    const cBusyCursor busy;
    datafiles::Trap(QStringLiteral("KVR.frmPasportsTree.ShowReportStrom"), false, [this] {
        // Must come before TreeText, which would otherwise leave out each branch nobody has
        // unfolded.
        LoadFulltree();
        const QString text = TreeText();
        // An open printout comes forward as it is; a fresh one needs it closed first.
        if (ListWindowParts::FocusCard(m_Main, kReportKey))
            return true;
        auto* report = new frmRTFReport;
        // The key FocusCard was asked for above, so that the next request finds this window and
        // brings it forward.
        report->setMultiFormID(kReportKey);
        report->setHost(m_Main.ReportHost());
        report->setDefaultFont(std::make_shared<cRTFReportFont>());
        report->AddText(text);
        report->AddText(QString(), nullptr, true);
        ListWindowParts::ShowReportWindow(m_Main, report, kReportKey);
        return true;
    }, true);
}
