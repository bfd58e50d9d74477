/*
 * Keeps a list of names, filled from the database by LoadData and extended by CheckItem. Both go
 * through Add under the item's own key, so stored and typed names share one set of IDs.
 */
#include "KVR/session/cNajemneNazvy.h"

#include "KVR/helpers/modUtils.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"

#include <QDateTime>

void cNajemneNazvy::Add(const Ptr& Item, const QString& Key)
{
    modUtils::Log().Frame(QStringLiteral("cNajemneNazvy.Add"), [&] { m_Items.Add(Item, Key); });
}

cNajemneNazvy::Ptr cNajemneNazvy::Item(const QVariant& Index) const
{
    return m_Items.Find(Index);
}

void cNajemneNazvy::Remove(const QVariant& Index)
{
    // Asking first turns the removal of a missing item into a no-op.
    if (m_Items.Contains(Index))
        m_Items.Remove(Index);
}

void cNajemneNazvy::LoadData()
{
    modUtils::Log().Frame(QStringLiteral("cNajemneNazvy.LoadData"), [&] {
        const auto rs = m_DAODB ? m_DAODB->OpenRecordset(QStringLiteral("SELECT Min(NajemneSlozky.ID) AS ID, NajemneSlozky.Nazev "
                                                                        "FROM NajemneSlozky GROUP BY NajemneSlozky.Nazev "
                                                                        "ORDER BY NajemneSlozky.Nazev"),
                                                         2)
                                : nullptr;
        // A missing DAO object and a recordset that did not open end in the same error.
        if (!rs)
            throw vb::VbError(vb::err::ObjectNotSet);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const QString nazev = rs->value(QStringLiteral("Nazev")).toString();
            if (nazev.isEmpty())
                continue;
            auto item = std::make_shared<cNajemneNazvyItem>(nazev, rs->value(QStringLiteral("ID")).toInt());
            // Nothing is cleared beforehand, so a second load meets keys that are already held.
            Add(item, item->Key());
        }
        rs->Close();
    });
}

void cNajemneNazvy::CheckItem(const QString& Name)
{
    // With "Voda" held, "VODA" adds nothing and the first spelling stays.
    for (const Ptr& item : m_Items) {
        if (item->Nazev().compare(Name, Qt::CaseInsensitive) == 0)
            return;
    }
    // 5 March, 14:07:09 gives "0305140709", which becomes the ID 305140709; if that is taken, the
    // loop below moves on to 305140710.
    auto item = std::make_shared<cNajemneNazvyItem>(Name, QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmmss")).toInt());
    // A second name within the same second takes the next free number rather than being lost.
    while (m_Items.Contains(item->Key()))
        item->setID(item->ID() + 1);
    Add(item, item->Key());
}
