/*
 * Reads the distinct component names into a list with one query and lets CheckItem append further
 * names in memory. LoadData starts the list afresh, so names added before it are dropped.
 */
#include "KVR/rent/cNajemneNazvy.h"

#include "KVR/shell/modUtils.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QDateTime>

void cNajemneNazvy::LoadData()
{
    // Emptied before the read, so a failure leaves no old names behind.
    Clear();
    const auto rs = m_DAODB ? m_DAODB->OpenRecordset(QStringLiteral("SELECT Min(ID) AS ID, Nazev FROM NajemneSlozky WHERE Nazev <> '' "
                                                                    "GROUP BY Nazev ORDER BY Nazev"), 4)
                            : nullptr;
    // A missing database object ends here too, just like a failed open.
    if (!rs) {
        modUtils::LogError(QStringLiteral("KVR.cNajemneNazvy.LoadData"));
        return;
    }
    for (; !rs->isEOF(); rs->MoveNext())
        m_Items.append(cNajemneNazvyItem(rs->value(QStringLiteral("Nazev")).toString(), rs->value(QStringLiteral("ID")).toInt()));
    rs->Close();
}

// The new ID has at most ten digits, the largest being 1231235959, which fits a qint32.
void cNajemneNazvy::CheckItem(const QString& Name)
{
    for (const cNajemneNazvyItem& item : std::as_const(m_Items)) {
        if (item.Nazev().compare(Name, Qt::CaseInsensitive) == 0)
            return;
    }
    // "mmddhhnnss" read as a number, as a new name's ID.
    m_Items.append(cNajemneNazvyItem(Name, QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmmss")).toInt()));
}
