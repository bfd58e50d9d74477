/*
 * Builds the list of meters to replace from the ticked nodes of a passport tree. VytvorSeznam
 * collects the passport numbers, reads the meters of the chosen type in one go, groups them by
 * passport and lets NactiMeridlaPasportu turn the due ones into rows. The owner gets the rows
 * through signals: GridClear first, then NewItem for each row, with ChangeCaption at the start and
 * end. Connection, check date, type and the tree's control have to be set before a build.
 */
#include "KVR/meters/cMeridlaKVymene.h"

#include "KVR/helpers/modUtils.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QTreeWidget>

cMeridlaKVymene::cMeridlaKVymene(cAgenda& Agenda, QObject* parent)
    : QObject(parent), m_Agenda(Agenda), m_Tree(std::make_unique<cPasportTree>())
{
    m_Tree->setPasShowNajemce(Agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")));
    // The empty deleter leaves the tenants in the agenda's ownership; the agenda therefore has to
    // outlive the tree controller.
    m_Tree->setNajemnici(std::shared_ptr<cNajemnici>(Agenda.Najemnici(), [](cNajemnici*) {}));
}

cMeridlaKVymene::~cMeridlaKVymene()
{
    CloseObject();
}

void cMeridlaKVymene::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = value;
    if (m_Tree)
        m_Tree->setConnection(std::move(value));
}

// Can run twice, as when the owner calls it and the destructor follows: parts already released are
// skipped. Afterwards a build finds no tree and yields no rows.
void cMeridlaKVymene::CloseObject()
{
    if (m_Tree) {
        try {
            m_Tree->setConnection(nullptr);
            m_Tree->setTreeControl(nullptr);
            m_Tree->setImageList(nullptr);
        } catch (...) {
            // The list goes whatever the controller says.
        }
        m_Tree.reset();
    }
    if (m_PasportItems) {
        m_PasportItems->Clear();
        m_PasportItems->setConnection(nullptr);
        m_PasportItems.reset();
    }
    m_Connection.reset();
    m_ProgressBar = nullptr;
    Clear();
}

// A string is taken as a key, even one made of digits; anything else is a position from 1. So 1
// gives index 0, while 0 or a position past the end gives -1.
int cMeridlaKVymene::IndexOf(const QVariant& Index) const
{
    if (Index.typeId() == QMetaType::QString) {
        for (int i = 0; i < m_Items.size(); ++i) {
            if (m_Items[i]->Key() == Index.toString())
                return i;
        }
        return -1;
    }
    const int position = Index.toInt() - 1;
    return position >= 0 && position < m_Items.size() ? position : -1;
}

void cMeridlaKVymene::Add(const ItemPtr& Item, const QString& Key)
{
    (void)Key;   // every row goes under its own key
    m_Items.append(Item);
    emit NewItem(*Item);
}

cMeridlaKVymene::ItemPtr cMeridlaKVymene::Item(const QVariant& Index) const
{
    const int at = IndexOf(Index);
    return at >= 0 ? m_Items[at] : nullptr;
}

// Sends no signal, so a grid showing the row has to drop it itself; an unknown index changes
// nothing.
void cMeridlaKVymene::Remove(const QVariant& Index)
{
    const int at = IndexOf(Index);
    if (at >= 0)
        m_Items.removeAt(at);
}

void cMeridlaKVymene::VytvorSeznam()
{
    // Declared outside the frame so that the bar can be switched off after a failed build too.
    cProgressBar* bar = nullptr;
    const bool built = modUtils::Log().Frame(QStringLiteral("cMeridlaKVymene.VytvorSeznam"), [&] {
        emit ChangeCaption(QStringLiteral("načítám měřidla"));
        Clear();
        emit GridClear();
        const QList<int> pasporty = VytvorSeznamPasportu();
        bar = m_ProgressBar ? m_ProgressBar() : nullptr;
        if (bar)
            bar->Activate(float(pasporty.size()));
        // The meters of the type read at once, then handed out passport by passport.
        cMeridla vse;
        vse.setConnection(m_Connection);
        // With nothing ticked the read is skipped altogether.
        const bool loaded = !pasporty.isEmpty() && vse.LoadVse(m_Typ);
        // The groups hold shared pointers of their own, so the meters outlive the clearing of the
        // collection below.
        const auto meridla = vse.PodlePasportu();
        vse.Clear();
        vse.setConnection(nullptr);
        for (const int id : pasporty) {
            if (loaded)
                NactiMeridlaPasportu(id, meridla.value(id));
            if (bar)
                bar->Increment();
        }
    });
    if (bar)
        bar->Deactivate();
    emit ChangeCaption(built ? QStringLiteral("X") : QStringLiteral("[chyba zpracování]"));
}

QList<int> cMeridlaKVymene::VytvorSeznamPasportu() const
{
    QList<int> pasporty;
    QTreeWidget* view = m_Tree ? m_Tree->TreeControl() : nullptr;
    if (!view)
        return pasporty;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        NactiPasporty(view->topLevelItem(i), pasporty);
    return pasporty;
}

// Takes a node before its children, which gives the tree's order from top to bottom. An unticked
// or partly ticked node is not added itself, but its children are still visited; a ticked node
// without a passport is passed over.
void cMeridlaKVymene::NactiPasporty(QTreeWidgetItem* Node, QList<int>& Pasporty) const
{
    modUtils::Log().Frame(QStringLiteral("cMeridlaKVymene.NactiPasportyu"), [&] {
        if (Node->checkState(0) == Qt::Checked) {
            if (const auto pasport = m_Tree->Pasporty()->Item(cPasportTree::NodeKey(Node)))
                Pasporty.append(pasport->ID());
        }
        for (int i = 0; i < Node->childCount(); ++i)
            NactiPasporty(Node->child(i), Pasporty);
    });
}

void cMeridlaKVymene::NactiMeridlaPasportu(int PasportID, const QList<std::shared_ptr<cMeridlaItem>>& Meridla)
{
    modUtils::Log().Frame(QStringLiteral("cMeridlaKVymene.NactiMeridlaPasportu"), [&] {
        // The passport tree is loaded for the first passport and kept for later builds until
        // CloseObject.
        if (!m_PasportItems) {
            m_PasportItems = std::make_unique<cPasportItems>();
            m_PasportItems->setConnection(m_Connection);
            m_PasportItems->LoadTreeData();
        }
        const auto node = m_PasportItems->Item(QStringLiteral("ID%1").arg(PasportID));
        if (!node)
            throw vb::VbError(vb::err::ItemNotFound);
        // A template with what the passport's rows share; each due meter gets its own clone. A
        // passport without a parent leaves Patro empty, and one without a tenant keeps NajemceID
        // 0.
        cMeridlaKVymeneItem vzor;
        if (const auto parent = node->Parent())
            vzor.Patro = vb::CStrOrEmpty(parent->Pasport()->Caption());
        const auto pasport = node->Pasport();
        vzor.Oznaceni = vb::CStrOrEmpty(pasport->Caption());
        vzor.PasportID = PasportID;
        vzor.PasportKey = node->Index().toString();
        if (!vb::isNullOrEmpty(pasport->Najemce())) {
            vzor.NajemceID = vb::TryCDbl(pasport->Najemce()).value_or(0);
            vzor.Najemce = vb::CStrOrEmpty(pasport->NajemceCaption());
        }
        for (const auto& meter : Meridla) {
            if (!meter->KVymene(m_Datum))
                continue;
            auto row = vzor.Clone();
            // Set before Add, because the key is made from it and NewItem hands the row out at
            // once. The counter is not reset between builds: after seven rows the next build
            // starts at "K8", so keys do not repeat.
            row->GridID = ++m_Counter;
            row->Meridlo = meter;
            Add(row, row->Key());
        }
    });
}
