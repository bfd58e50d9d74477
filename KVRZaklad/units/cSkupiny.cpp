/*
 * Reads the groups into a keyed collection and adds or deletes single rows of the table. Pridej
 * and Odstran leave the collection as it was, so its items show a change only after another load.
 * LoadData appends without emptying, so a reload calls for a new object.
 */
#include "KVRZaklad/units/cSkupiny.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/CodeBookText.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"

namespace {

const int kNazevSize = 50;

} // namespace

bool cSkupiny::LoadData()
{
    return modMain::Trap(QStringLiteral("cSkupiny.LoadData"), false, [&] {
        if (!m_DAODB)
            throw vb::VbError(vb::err::ObjectNotSet);
        const auto rs = m_DAODB->OpenRecordset(QStringLiteral("SELECT * FROM Skupiny ORDER BY Nazev;"), 4);
        if (!rs)
            return false;
        for (; !rs->isEOF(); rs->MoveNext()) {
            auto item = std::make_shared<cSkupina>();
            item->setID(rs->value(QStringLiteral("ID")));
            item->setNazev(rs->value(QStringLiteral("Nazev")));
            Add(item, QStringLiteral("ID") + item->ID().toString());
        }
        return true;
    });
}

int cSkupiny::Pridej(const QString& Nazev) const
{
    return modMain::Trap(QStringLiteral("cSkupiny.Pridej"), 0, [&] {
        if (!m_DAODB)
            throw vb::VbError(vb::err::ObjectNotSet);
        // The length is checked before the insert, so a name that is refused writes no row.
        CodeBookText::RequireFits(Nazev, kNazevSize);
        if (!m_DAODB->Execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES (?);"), {Nazev}))
            return 0;
        return int(m_DAODB->Database()->lastInsertId());
    });
}

bool cSkupiny::Odstran(int ID) const
{
    // Without a data object this answers False quietly, whereas LoadData and Pridej raise
    // ObjectNotSet inside their Trap.
    return m_DAODB && m_DAODB->Execute(QStringLiteral("DELETE * FROM Skupiny WHERE ((ID)=?);"), {ID});
}
