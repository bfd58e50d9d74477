/*
 * Sums a row's advances under an error trap and copies its identity without them; neither changes
 * the row.
 */
#include "KVRVystupy/overviews/cVystupyZaplZalohyItem.h"

#include "KVRVystupy/core/modVystupy.h"

std::optional<vb::Currency> cVystupyZaplZalohyItem::ZalohyCelkem() const
{
    std::optional<vb::Currency> celkem;
    modVystupy::Trap(QStringLiteral("cVystupyZaplZalohyItem.ZalohyCelkem"), false, [&] {
        vb::Currency sum;
        for (const vb::Currency& z : m_Zalohy)
            sum += z;
        // Set only after the loop, so an error midway leaves no partial sum; without columns it is
        // 0.
        celkem = sum;
        return true;
    });
    return celkem;
}

std::shared_ptr<cVystupyZaplZalohyItem> cVystupyZaplZalohyItem::Clone() const
{
    auto copy = std::make_shared<cVystupyZaplZalohyItem>();
    copy->Pasport = Pasport;
    copy->Patro = Patro;
    copy->Oznaceni = Oznaceni;
    copy->NajemceID = NajemceID;
    copy->Najemce = Najemce;
    copy->ObdobiOd = ObdobiOd;
    copy->ObdobiDo = ObdobiDo;
    // The copy answers to the same Key(): ID 3 gives K3 for both.
    copy->m_GridID = m_GridID;
    copy->m_GridRow = m_GridRow;
    return copy;
}
