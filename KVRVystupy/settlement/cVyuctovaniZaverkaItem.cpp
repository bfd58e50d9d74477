/*
 * Holds one closing's header row with its rows and the settlements it covers, and undoes parts of
 * a closing. The rows object exists from construction and carries the database connection, which
 * the lazily made settlements and the prescription cleanup both take from it. ZrusitZaverku works
 * on what is held in memory and expects the settlements to be there already, while
 * OdstranitPredpisy reads the prescriptions afresh and needs the closing's ID and a connection.
 */
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vberror/VbError.h"

#include <QDate>

cVyuctovaniZaverkaItem::cVyuctovaniZaverkaItem()
    : cSettlementItem(Shape())
    , m_Polozky(std::make_unique<cVyuctovaniZaverkaPolozky>())
{
    SetValue(Col::DatumZpracovani, QDate::currentDate());
}

cVyuctovaniZaverkaItem::~cVyuctovaniZaverkaItem() = default;

const EntityShape& cVyuctovaniZaverkaItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniZaverkaItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniZaverka"),
        .Table = QStringLiteral("VyuctovaniZaverka"),
        .Columns = QList<EntityColumn>{EntityColumn(Col::Pasport, EntityType::Long, 0),
                    EntityColumn(Col::ObdobiOd, EntityType::Text),
                    EntityColumn(Col::ObdobiDo, EntityType::Text),
                    EntityColumn(Col::DatumZpracovani, EntityType::Date),
                    EntityColumn(Col::Zpracoval, EntityType::Text),
                    EntityColumn(Col::Poznamka, EntityType::TextNull)},
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniZaverka ORDER BY ID;"); },
        .RequiredColumns = {Col::Zpracoval},
        .IDFromWrittenRow = true,
    };
    return shape;
}

cVyuctovani& cVyuctovaniZaverkaItem::Vyuctovani()
{
    if (!m_Vyuctovani) {
        m_Vyuctovani = std::make_unique<cVyuctovani>();
        // The connection is handed over once, here. Nothing in this class passes a later change of
        // the rows' connection on to settlements already made.
        m_Vyuctovani->setConnection(m_Polozky->Connection());
    }
    return *m_Vyuctovani;
}

bool cVyuctovaniZaverkaItem::LoadData(cADODBRecordset& Recordset)
{
    if (!cSettlementItem::LoadData(Recordset))
        return false;
    m_Polozky->setConnection(Recordset.MainConnection());
    return true;
}

void cVyuctovaniZaverkaItem::IDAssigned(int)
{
    // The rows take the new ID, not the previous one passed in, so that they point at the stored
    // header.
    m_Polozky->setZaverka(ID());
}

void cVyuctovaniZaverkaItem::RowLoaded()
{
    // A stored row without a date yields an invalid or null variant, and both count as missing.
    // The item then carries today's date.
    if (!DatumZpracovani().isValid() || DatumZpracovani().isNull())
        SetValue(Col::DatumZpracovani, QDate::currentDate());
}

bool cVyuctovaniZaverkaItem::ZrusitZaverku()
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverkaItem.ZrusitZaverku"), false, [&] {
        m_Polozky->Clear();
        // The member is tested directly because Vyuctovani() would make an empty collection, and
        // the call would go on with nothing to unlock.
        if (!m_Vyuctovani)
            throw vb::VbError(vb::err::ObjectNotSet);
        for (const auto& vyuctovani : m_Vyuctovani->Items())
            vyuctovani->setLockMe(false);
        const bool saved = m_Vyuctovani->SaveData(QString(), nullptr, true);
        setNewRecord(true);
        return saved;
    });
}

bool cVyuctovaniZaverkaItem::OdstranitPredpisy()
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverkaItem.OdstranitPredpisy"), false, [&] {
        const auto connection = m_Polozky->Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        cPredpisy predpisy;
        predpisy.setConnection(connection);
        predpisy.setZaverkaOdstranuje(ID());
        // The load reports its own failure; without the list every link would look dangling.
        bool nacteno = false;
        predpisy.DataLoad.Connect([&nacteno] { nacteno = true; });
        predpisy.NactiDleZaverkyVyuctovani(ID());
        if (!nacteno)
            return false;
        SettlementTransaction transaction(connection);
        // A rollback restores the table but not the objects in memory, so each cleared row is kept
        // with its old number.
        QList<std::pair<cVyuctovaniZaverkaPolozky::TypedPtr, int>> cleared;
        try {
            transaction.Begin();
            bool result = true;
            for (const auto& entry : m_Polozky->Items()) {
                const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
                // With rows linked to 0, 17 (partly paid) and 18 (unpaid), the first is skipped,
                // 17 stays and turns the result false, 18 is deleted and its link becomes 0. The
                // commit still follows. A number not found among the loaded prescriptions is
                // cleared without a delete.
                if (row->Predpis() == 0)
                    continue;
                const auto predpis = predpisy.FindItem(row->Predpis());
                // Paid in part or in full (either sign), or refused: the prescription stays linked.
                if (predpis && (!predpis->JizUhrazeno().isZero() || !predpisy.DeleteRecord(predpis->Key()))) {
                    result = false;
                    continue;
                }
                cleared.append({row, row->Predpis()});
                row->setPredpis(0);
                // UpdatePredpis writes the value the row holds, so the zero must be set first.
                m_Polozky->UpdatePredpis(row->Key());
            }
            transaction.Commit();
            return result;
        } catch (...) {
            transaction.Rollback();
            for (const auto& [row, predpis] : cleared)
                row->setPredpis(predpis);
            // Thrown on so that Trap gives the caller false.
            throw;
        }
    });
}
