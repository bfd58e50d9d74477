#include "KVRVystupy/overviews/cVystupyZaplZalohy.h"

#include "KVRVystupy/overviews/cPrehledyPlatby.h"
#include "KVRVystupy/core/modVystupy.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItem.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QListWidget>
#include <QSet>

namespace {

constexpr int kZaplZalohyJednotka = 5;
constexpr int kZaplZalohyPouzitiZaloha = 2;

QString ZaplZalohyMesic(const QDate& Den)
{
    return Den.toString(QStringLiteral("yyyyMM"));
}

quint64 ZaplZalohyKlic(int Pasport, int Najemnik)
{
    return (quint64(quint32(Pasport)) << 32) | quint32(Najemnik);
}

// A kind belongs in the list while it is in use and its rent components charge it as an advance.
bool ZaplZalohyPatri(const cDruhySluzeb& Druhy, const cDruhySluzebItem& Druh)
{
    return Druh.Use() && Druhy.Zalohovy(Druh);
}

QListWidgetItem* ZaplZalohyPolozka(QListWidget* List, int ID)
{
    for (int i = 0; List && i < List->count(); ++i)
        if (List->item(i)->data(Qt::UserRole).toInt() == ID)
            return List->item(i);
    return nullptr;
}

} // namespace

cVystupyZaplZalohy::cVystupyZaplZalohy() = default;

cVystupyZaplZalohy::~cVystupyZaplZalohy()
{
    CloseMe();
}

void cVystupyZaplZalohy::setDruhySluzeb(std::shared_ptr<cDruhySluzeb> value)
{
    m_DruhySluzeb = std::move(value);
    if (!m_DruhySluzeb)
        return;
    // The agenda's kinds outlive this object: its handlers go quiet once it is gone.
    const std::weak_ptr<bool> alive = m_Alive;
    using ItemPtr = std::shared_ptr<cEntityItem>;
    m_DruhySluzeb->DataLoad.Connect([this, alive] {
        if (!alive.lock() || !m_Zalohy || m_Zalohy->count() > 0)
            return;
        for (const auto& druh : m_DruhySluzeb->Items())
            PridejDruh(druh->ID());
    });
    m_DruhySluzeb->NewRecord.Connect([this, alive](const ItemPtr& Item, const ItemPtr&) {
        if (alive.lock())
            PridejDruh(Item->ID());
    });
    m_DruhySluzeb->ItemChanged.Connect([this, alive](const ItemPtr& Item) {
        if (alive.lock())
            PridejDruh(Item->ID());
    });
    m_DruhySluzeb->ItemDeleted.Connect([this, alive](const ItemPtr& Item) {
        if (alive.lock())
            OdeberDruh(Item->ID());
    });
}

// Adds, renames or removes the kind's entry as the kind now stands; a new entry is not ticked.
void cVystupyZaplZalohy::PridejDruh(int ID)
{
    if (!m_Zalohy || !m_DruhySluzeb)
        return;
    const auto druh = m_DruhySluzeb->FindItem(ID);
    if (!druh || druh->ID() != ID || !ZaplZalohyPatri(*m_DruhySluzeb, *druh)) {
        OdeberDruh(ID);
        return;
    }
    QListWidgetItem* entry = ZaplZalohyPolozka(m_Zalohy, ID);
    if (!entry) {
        entry = new QListWidgetItem(m_Zalohy);
        entry->setData(Qt::UserRole, ID);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    entry->setText(druh->Nazev());
}

void cVystupyZaplZalohy::OdeberDruh(int ID)
{
    delete ZaplZalohyPolozka(m_Zalohy, ID);
}

void cVystupyZaplZalohy::ZalohySelect(bool Select)
{
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.ZalohySelect"), false, [&] {
        for (int i = 0; m_Zalohy && i < m_Zalohy->count(); ++i)
            m_Zalohy->item(i)->setCheckState(Select ? Qt::Checked : Qt::Unchecked);
        return true;
    });
}

void cVystupyZaplZalohy::setObdobiOd(const QDate& value)
{
    m_Od = value;
    ChangeObdobi.Raise(value, true);
}

void cVystupyZaplZalohy::setObdobiDo(const QDate& value)
{
    m_Do = value;
    ChangeObdobi.Raise(value, false);
}

void cVystupyZaplZalohy::Add(const Ptr& Item, const QString& Key)
{
    m_Items.Add(Item, Key);
    GridAdd.Raise(Item);
}

// The first day of the month of the earliest or latest prescription; `Chybi` without one.
QDate cVystupyZaplZalohy::Hranice(const char* Funkce, const QDate& Chybi) const
{
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT %1(Predpisy.Obdobi) AS Obdobi FROM Predpisy;").arg(QLatin1String(Funkce)),
                     adoOpenForwardOnly, adoLockReadOnly);
    const QString obdobi = rs.isEOF() ? QString() : EntityRows::Text(rs, QStringLiteral("Obdobi"));
    rs.CloseMe();
    const QDate den(obdobi.left(4).toInt(), obdobi.mid(4).toInt(), 1);
    return obdobi.size() == 6 && den.isValid() ? den : Chybi;
}

void cVystupyZaplZalohy::VytvoritPrehled(const QString& NodeKey, const QDate& Start, const QDate& End)
{
    const auto reporting = modVystupy::Reporting();
    Clear();
    GridClear.Raise();
    bool progress = false;
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.VytvoritPrehled"), false, [&] {
        if (Start.isValid())
            m_Od = Start;
        else
            setObdobiOd(Hranice("Min", QDate(m_YearBegin, 1, 1)));
        if (End.isValid())
            m_Do = End;
        else
            setObdobiDo(Hranice("Max", QDate::currentDate()));
        NaplnSloupce();
        CreateColumns.Raise();
        VytvorSeznamPasportu(NodeKey);
        NactiData();
        ProgressStart.Raise(int(m_Pasporty.size()));
        progress = true;
        m_Pocitadlo = 0;
        for (int pasport : std::as_const(m_Pasporty)) {
            if (!NactiDataPasportu(pasport))
                break;
            ProgressStep.Raise();
        }
        ProgressEnd.Raise();
        progress = false;
        EnableGrid.Raise();
        CreateDataDone.Raise();
        const auto node = m_Tree ? m_Tree->Item(NodeKey) : nullptr;
        if (!node)
            throw vb::VbError(vb::err::ObjectNotSet);
        ChangeCaption.Raise(node->FullPath(QStringLiteral(" / ")).toString());
        return true;
    });
    if (progress)
        ProgressEnd.Raise();
    m_Pasporty.clear();
    m_Najmy.clear();
    m_Predpisy.clear();
    m_Pocitadlo = 0;
}

// A column per ticked entry of the list, in the list's order.
void cVystupyZaplZalohy::NaplnSloupce()
{
    m_Columns.clear();
    for (int i = 0; m_Zalohy && i < m_Zalohy->count(); ++i) {
        const QListWidgetItem* entry = m_Zalohy->item(i);
        if (entry->checkState() != Qt::Checked)
            continue;
        const int id = entry->data(Qt::UserRole).toInt();
        cVystupyZaplZalohyColum column;
        column.ID = id;
        column.Caption = entry->text();
        if (m_DruhySluzeb) {
            const auto druh = m_DruhySluzeb->FindItem(id);
            column.Caption = druh->Nazev();
            column.Kod = druh->Kod();
        }
        m_Columns.append(column);
    }
}

// The units under the node, depth first, a node before its descendants. The tree is read at
// the first build and kept.
void cVystupyZaplZalohy::VytvorSeznamPasportu(const QString& NodeKey)
{
    m_Pasporty.clear();
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.VytvorSeznamPasportu"), false, [&] {
        const auto node = cPasportItems::Uzel(m_Tree, m_Connection, NodeKey);
        NactiPotomkyPasport(node);
        return true;
    });
}

// The node and its subtree; a failure skips the node's descendants.
void cVystupyZaplZalohy::NactiPotomkyPasport(const std::shared_ptr<cPasportItem>& Node)
{
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.NactiPlatbyPasportu"), false, [&] {
        if (Node->Pasport()->Level() == kZaplZalohyJednotka)
            m_Pasporty.append(Node->ID());
        if (Node->Children() > 0)
            for (auto child = Node->Child(); child; child = child->NextNode())
                NactiPotomkyPasport(child);
        return true;
    });
}

// The tenancies overlapping the range and the advances of its months for the units of the walk,
// sorted out by unit in memory. A few batches of units are named in the statements, as bound
// values padded to the batch's size, so that every batch and every building's build runs the same
// prepared statement; more units (a large group, the whole tree) read the whole file's rows of the
// range once, which then costs less, and keep those of the walk.
void cVystupyZaplZalohy::NactiData()
{
    m_Najmy.clear();
    m_Predpisy.clear();
    if (m_Pasporty.isEmpty())
        return;
    const cReadScope scope(m_Connection);
    jet::Database& database = BulkDatabase::Of(m_Connection);
    constexpr int kDavky = 3;
    if (m_Pasporty.size() > kDavky * m_Davka) {
        Vyber vyber;
        vyber.Walk = QSet<int>(m_Pasporty.cbegin(), m_Pasporty.cend());
        NactiNajmy(database, vyber);
        NactiZalohy(database, vyber);
        return;
    }
    const QStringList marks(m_Davka, QStringLiteral("?"));
    for (int from = 0; from < m_Pasporty.size(); from += m_Davka) {
        Vyber vyber;
        vyber.Podminka = QStringLiteral("In (%1)").arg(marks.join(u','));
        for (int i = 0; i < m_Davka; ++i)
            // No passport has the ID 0.
            vyber.Jednotky << (from + i < m_Pasporty.size() ? m_Pasporty.at(from + i) : 0);
        NactiNajmy(database, vyber);
        NactiZalohy(database, vyber);
    }
}

void cVystupyZaplZalohy::NactiNajmy(jet::Database& Database, const Vyber& Jednotky)
{
    const QString unit = Jednotky.Podminka.isEmpty() ? QString() : QStringLiteral("Najemce.Pasport %1 AND ").arg(Jednotky.Podminka);
    const auto rows = Database.query(
        QStringLiteral("SELECT Najemce.Pasport, Najemce.Najemnik, Najemce.PlatiOd, Najemce.PlatiDo,"
                       " sqlNajemnici.Nazev AS NajemceNazev"
                       " FROM Najemce LEFT JOIN sqlNajemnici ON Najemce.Najemnik = sqlNajemnici.ID"
                       " WHERE %1(Najemce.PlatiOd Is Null Or Najemce.PlatiOd <= ?)"
                       " AND (Najemce.PlatiDo Is Null Or Najemce.PlatiDo >= ?)"
                       " ORDER BY Najemce.Pasport, Najemce.PlatiOd, Najemce.ID;")
            .arg(unit),
        jet::Dialect::Ado, Jednotky.Jednotky + QVariantList{m_Do, m_Od});
    EntityCheck::Require(rows != nullptr, Database.lastError());
    while (rows->next()) {
        const int pasport = rows->value(0).toInt();
        if (!Jednotky.Walk.isEmpty() && !Jednotky.Walk.contains(pasport))
            continue;
        Najem n;
        n.Najemnik = rows->value(1).toInt();
        n.PlatiOd = rows->value(2);
        n.PlatiDo = rows->value(3);
        n.Jmeno = rows->value(4).toString();
        m_Najmy[pasport].append(n);
    }
    EntityCheck::Require(!rows->error(), rows->error());
}

// The advance items of the range of the kinds that are columns; other uses and kinds count nowhere.
void cVystupyZaplZalohy::NactiZalohy(jet::Database& Database, const Vyber& Jednotky)
{
    QHash<int, int> sloupce;
    for (int k = 0; k < m_Columns.size(); ++k)
        sloupce.insert(m_Columns.at(k).ID, k);
    if (sloupce.isEmpty())
        return;
    // Named units: the engine walks their prescriptions, and the use is sorted out here; a
    // condition on it would let the engine walk every advance item of the file by its index.
    const QString unit = Jednotky.Podminka.isEmpty()
                             ? QStringLiteral("PredpisyPolozky.Pouziti = %1 AND ").arg(kZaplZalohyPouzitiZaloha)
                             : QStringLiteral("Predpisy.Pasport %1 AND ").arg(Jednotky.Podminka);
    const auto rows = Database.query(
        QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Predpisy.Obdobi, PredpisyPolozky.DruhSluzby,"
                       " PredpisyPolozky.Pouziti, PredpisyPolozky.Castka"
                       " FROM Predpisy INNER JOIN PredpisyPolozky ON Predpisy.ID = PredpisyPolozky.Predpis"
                       " WHERE %1Predpisy.Obdobi Between ? And ?;")
            .arg(unit),
        jet::Dialect::Ado, Jednotky.Jednotky + QVariantList{ZaplZalohyMesic(m_Od), ZaplZalohyMesic(m_Do)});
    EntityCheck::Require(rows != nullptr, Database.lastError());
    while (rows->next()) {
        if (rows->value(4).toInt() != kZaplZalohyPouzitiZaloha)
            continue;
        const auto sloupec = sloupce.constFind(rows->value(3).toInt());
        if (sloupec == sloupce.cend())
            continue;
        const int pasport = rows->value(0).toInt();
        if (!Jednotky.Walk.isEmpty() && !Jednotky.Walk.contains(pasport))
            continue;
        const QVariant castka = rows->value(5);
        m_Predpisy[ZaplZalohyKlic(pasport, rows->value(1).toInt())].append(
            {rows->value(2).toString(), *sloupec, castka.isNull() ? vb::Currency() : vb::CCur(castka)});
    }
    EntityCheck::Require(!rows->error(), rows->error());
}

// A row per tenancy of the unit: every tenancy record its own row, also when it names the
// tenant of the record before.
bool cVystupyZaplZalohy::NactiDataPasportu(int Pasport)
{
    return modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.NactiDataPasportu"), false, [&] {
        const auto node = m_Tree->Item(QStringLiteral("ID%1").arg(Pasport));
        if (!node)
            throw vb::VbError(vb::err::ObjectNotSet);
        auto prepared = std::make_shared<cVystupyZaplZalohyItem>();
        prepared->setGridID(++m_Pocitadlo);
        prepared->Pasport = Pasport;
        if (const auto parent = node->Parent())
            prepared->Patro = parent->Pasport()->Caption().toString();
        prepared->Oznaceni = node->Pasport()->Caption().toString();
        bool prvni = true;
        for (const Najem& n : m_Najmy.value(Pasport)) {
            auto row = prepared;
            if (!prvni) {
                row = prepared->Clone();
                row->setGridID(++m_Pocitadlo);
            }
            prvni = false;
            row->setPocetZaloh(int(m_Columns.size()));
            row->NajemceID = n.Najemnik;
            row->Najemce = n.Jmeno;
            row->ObdobiOd = n.PlatiOd.isNull() ? m_Od : std::max(n.PlatiOd.toDate(), m_Od);
            row->ObdobiDo = n.PlatiDo.isNull() ? m_Do : std::min(n.PlatiDo.toDate(), m_Do);
            SectiZalohy(*row);
            Add(row, row->Key());
        }
        return true;
    });
}

// The advances of the row's tenant in the unit's prescriptions of its months, per column; kinds
// that are not columns count nowhere.
void cVystupyZaplZalohy::SectiZalohy(cVystupyZaplZalohyItem& Row) const
{
    const QString od = ZaplZalohyMesic(Row.ObdobiOd);
    const QString po = ZaplZalohyMesic(Row.ObdobiDo);
    const auto zalohy = m_Predpisy.constFind(ZaplZalohyKlic(Row.Pasport, Row.NajemceID));
    if (zalohy == m_Predpisy.cend())
        return;
    QList<vb::Currency> sumy(m_Columns.size());
    for (const Zaloha& z : *zalohy)
        if (z.Obdobi >= od && z.Obdobi <= po)
            sumy[z.Sloupec] += z.Castka;
    for (int k = 0; k < sumy.size(); ++k)
        Row.setZaloha(k + 1, sumy.at(k));
}

vb::Currency cVystupyZaplZalohy::ZalohaSum(int Sloupec) const
{
    vb::Currency sum;
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.ZalohaSum"), false, [&] {
        vb::Currency s;
        for (const auto& item : m_Items)
            s += item->Zaloha(Sloupec);
        sum = s;
        return true;
    });
    return sum;
}

vb::Currency cVystupyZaplZalohy::ZalohyCelkemSum() const
{
    vb::Currency sum;
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohy.ZalohyCelkemSum"), false, [&] {
        vb::Currency s;
        for (const auto& item : m_Items) {
            const auto celkem = item->ZalohyCelkem();
            if (!celkem)
                throw vb::VbError(vb::err::Overflow);
            s += *celkem;
        }
        sum = s;
        return true;
    });
    return sum;
}

void cVystupyZaplZalohy::CloseMe()
{
    m_Alive.reset();
    m_DruhySluzeb.reset();
    m_Columns.clear();
    if (m_Tree)
        m_Tree->Clear();
    m_Tree.reset();
    m_Zalohy = nullptr;
    m_Connection.reset();
    m_Items.Clear();
}
