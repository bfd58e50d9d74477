/*
 * Walks a passport subtree depth first and turns each unit into rows that are stored in the
 * collection and announced through NewRecord one by one. A build empties the collection, finds the
 * start node and alternates between two methods: one makes a unit's rows, the other runs along a
 * chain of siblings and calls the first for each. Within a unit a single row is in hand at a time;
 * Dalsi files it and returns a copy for the next stretch. The shared counter numbers the rows and
 * so gives their keys.
 */
#include "KVRVystupy/overviews/cPrehledyUzivatelu.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItem.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vberror/VbError.h"

namespace {

constexpr int kPrehledyUzivateluJednotka = 5;

// A date column; `Null` stands for a Null.
QDate PrehledyUzivateluDatum(cADODBRecordset& rs, const QString& Column, const QDate& Null)
{
    const QVariant value = EntityRows::ColumnValue(rs, Column);
    // Callers pass an edge of the range as the substitute, so an open end compares like a date on
    // that edge.
    return value.isNull() ? Null : value.toDate();
}

// The records of a table for a unit that overlap the days from Od to Do, open ends included.
QString PrehledyUzivateluDotaz(const QString& Select, const QString& Tabulka, int Pasport, const QDate& Od,
                               const QDate& Do)
{
    // Two spans overlap when each starts no later than the other ends, hence Do is tested against
    // PlatiOd and Od against PlatiDo. For 1 to 31 March, a record starting on 31 March still
    // matches.
    return Select
        + QStringLiteral(" WHERE (((%1.Pasport)=%2) AND (((%1.PlatiOd) Is Null) Or ((%1.PlatiOd)<=%3)) AND"
                         " (((%1.PlatiDo) Is Null) Or ((%1.PlatiDo)>=%4))) ORDER BY %1.PlatiOd;")
              .arg(Tabulka)
              .arg(Pasport)
              .arg(jet::dateLiteral(Do), jet::dateLiteral(Od));
}

} // namespace

cPrehledyUzivatelu::cPrehledyUzivatelu() = default;

// Defined here because the header only forward-declares cPasportItems, and the unique_ptr needs
// the complete type to delete it.
cPrehledyUzivatelu::~cPrehledyUzivatelu() = default;

void cPrehledyUzivatelu::CloseObject()
{
    if (m_Tree)
        m_Tree->Clear();
    m_Tree.reset();
    // The next build needs setConnection first.
    m_Connection.reset();
    Clear();
}

void cPrehledyUzivatelu::Add(const Ptr& Item, const QString& Key)
{
    // Stored before it is announced, so a handler can already find the row by its key.
    m_Items.Add(Item, Key);
    NewRecord.Raise(Item);
}

void cPrehledyUzivatelu::Clear()
{
    m_Items.Clear();
    // Keys start again at K1, which relies on the old rows being gone.
    m_Pocitadlo = 0;
    Cleared.Raise();
}

void cPrehledyUzivatelu::Remove(const QVariant& Index)
{
    if (m_Items.Contains(Index))
        m_Items.Remove(Index);
}

void cPrehledyUzivatelu::VytvodDataPrehledu(const QString& NodeKey, const QDate& ObdobiOd, const QDate& ObdobiDo)
{
    const auto reporting = modVystupy::Reporting();
    Clear();
    m_Od = ObdobiOd;
    m_Do = ObdobiDo;
    modVystupy::Trap(QStringLiteral("cPrehledyUzivatelu.VytvodDataPrehledu"), false, [&] {
        const auto node = cPasportItems::Uzel(m_Tree, m_Connection, NodeKey);
        // Enters with the node itself rather than through the sibling walk, so the start node's
        // own siblings stay out.
        NactiPrehledPasportu(node);
        return true;
    });
}

// The node's siblings from it on, each with its subtree; a failure ends the chain.
void cPrehledyUzivatelu::NactiPotomkyPasport(const std::shared_ptr<cPasportItem>& Node)
{
    modVystupy::Trap(QStringLiteral("cPrehledyUzivatelu.NactiPotomkyPasport"), false, [&] {
        for (auto node = Node; node; node = node->NextNode())
            NactiPrehledPasportu(node);
        return true;
    });
}

// The number of the row in hand for a new stretch of the same unit.
cPrehledyUzivatelu::Ptr cPrehledyUzivatelu::Dalsi(const Ptr& Row)
{
    // The filed row is shared with the collection, so later changes go to a clone: K1 is filed and
    // the copy becomes K2. The copy keeps unit, tenant and dates; the caller overwrites what
    // differs.
    Add(Row, Row->Key());
    auto next = Row->Clone();
    next->setGridID(++m_Pocitadlo);
    next->setGridRow(0);
    next->PocetOsob = 0;
    // Zero marks a row that has not taken a residents record yet.
    next->PocetOsobID = 0;
    return next;
}

void cPrehledyUzivatelu::NactiJednotku(cPrehledyUzivateluItem& Row, int Typ, int Zdroj)
{
    const bool byt = Typ == kvrTypPasportuByt;
    if (!byt && Typ != kvrTypPasportuProstor)
        return;
    cADODBRecordset rs;
    EntityRows::Open(rs, m_Connection,
                     QStringLiteral("SELECT * FROM %1 WHERE ((ID)=%2);")
                         .arg(byt ? QStringLiteral("PasportyByty") : QStringLiteral("PasportyProstory"))
                         .arg(Zdroj),
                     adoOpenForwardOnly, adoLockReadOnly);
    // Without a source record the caption set by the caller stays and the areas remain 0.
    if (!rs.isEOF()) {
        Row.Oznaceni = (byt ? QStringLiteral("B / ") : QStringLiteral("N / ")) + EntityRows::Text(rs, QStringLiteral("Cislo"));
        Row.CelkovaPlocha = EntityRows::Single(rs, QStringLiteral("Celkova_plocha"));
        Row.OtapenaPlocha = EntityRows::Single(rs, QStringLiteral("Zapocitatelna_teplo"));
        Row.PocetMistnosti = EntityRows::Long(rs, QStringLiteral("PocetMistnosti"));
        Row.PodlahovaPlocha = EntityRows::Single(rs, QStringLiteral("Podlahova_plocha"));
    }
    rs.CloseMe();
}

// A unit's rows, then the node's children. A failure loses the row in hand and the children.
void cPrehledyUzivatelu::NactiPrehledPasportu(const std::shared_ptr<cPasportItem>& Node)
{
    const bool ok = modVystupy::Trap(QStringLiteral("cPrehledyUzivatelu.NactiPrehledPasportu"), false, [&] {
        const auto pasport = Node->Pasport();
        // Other levels give no row but still count as success, so the walk goes on to their
        // children.
        if (pasport->Level() != kPrehledyUzivateluJednotka)
            return true;
        auto row = std::make_shared<cPrehledyUzivateluItem>();
        // The number is taken before the queries; a unit that fails leaves a gap in the keys.
        row->setGridID(++m_Pocitadlo);
        if (const auto parent = Node->Parent())
            row->Patro = parent->Pasport()->Caption().toString();
        row->Oznaceni = pasport->Caption().toString();
        row->PasportKey = Node->Index().toString();
        row->PlatiOd = m_Od;
        row->PlatiDo = m_Do;
        // Must follow the caption above, which it replaces with the prefixed number.
        NactiJednotku(*row, pasport->PasportType(), pasport->PasportSource().toInt());

        cADODBRecordset najemci;
        EntityRows::Open(najemci, m_Connection,
                         PrehledyUzivateluDotaz(QStringLiteral("SELECT Najemce.*, sqlNajemnici.Nazev AS NajemceNazev FROM"
                                                               " Najemce LEFT JOIN sqlNajemnici ON Najemce.Najemnik ="
                                                               " sqlNajemnici.ID"),
                                                QStringLiteral("Najemce"), pasport->ID(), m_Od, m_Do),
                         adoOpenForwardOnly, adoLockReadOnly);
        bool prvni = true;
        while (!najemci.isEOF()) {
            // The first tenancy fills the prepared row; each later one files its predecessor
            // first.
            if (!prvni)
                row = Dalsi(row);
            prvni = false;
            row->NajemceID = EntityRows::Long(najemci, QStringLiteral("Najemnik"));
            row->Najemce = EntityRows::Text(najemci, QStringLiteral("NajemceNazev"));
            const QDate od = PrehledyUzivateluDatum(najemci, QStringLiteral("PlatiOd"), m_Od);
            const QDate dodo = PrehledyUzivateluDatum(najemci, QStringLiteral("PlatiDo"), m_Do);
            // Cut to the range: for January to December, a tenancy from 15 March with an open end
            // gives 15 March to 31 December.
            const QDate rowOd = std::max(od, m_Od);
            const QDate rowDo = std::min(dodo, m_Do);
            row->PlatiOd = rowOd;
            row->PlatiDo = rowDo;

            cADODBRecordset osoby;
            EntityRows::Open(osoby, m_Connection,
                             PrehledyUzivateluDotaz(QStringLiteral("SELECT * FROM PocetObyvatel"), QStringLiteral("PocetObyvatel"),
                                                    pasport->ID(), od, dodo),
                             adoOpenForwardOnly, adoLockReadOnly);
            while (!osoby.isEOF()) {
                if (row->PocetOsobID != 0) {
                    row = Dalsi(row);
                    // The copy carries the dates narrowed by the previous residents record. If
                    // that one ended on 30 June, a record from 1 July would otherwise still be
                    // capped at 30 June.
                    row->PlatiOd = rowOd;
                    row->PlatiDo = rowDo;
                }
                row->PocetOsobID = EntityRows::Long(osoby, QStringLiteral("ID"));
                row->PocetOsob = EntityRows::Single(osoby, QStringLiteral("PocetObyvatel"));
                row->PlatiOd = std::max(row->PlatiOd, PrehledyUzivateluDatum(osoby, QStringLiteral("PlatiOd"), m_Od));
                row->PlatiDo = std::min(row->PlatiDo, PrehledyUzivateluDatum(osoby, QStringLiteral("PlatiDo"), m_Do));
                EntityRows::MoveNext(osoby);
            }
            osoby.CloseMe();
            EntityRows::MoveNext(najemci);
        }
        najemci.CloseMe();
        // Files the last row, or the only one of a unit without a tenancy; Dalsi files just the
        // rows before it.
        Add(row, row->Key());
        return true;
    });
    if (ok && Node->Children() > 0)
        NactiPotomkyPasport(Node->Child());
}
