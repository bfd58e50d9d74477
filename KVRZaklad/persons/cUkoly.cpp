/*
 * Builds the query for the task list and loads it through the base class. LoadData keeps the
 * filter in members, because LoadRows receives only the recordset and takes the filter from there.
 */
#include "KVRZaklad/persons/cUkoly.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

#include <QDate>

QString cUkoly::LoadSQL(int UserID, bool OnlyActive, const QDate& today)
{
    const cUtils& utils = modMain::Utils();
    QStringList conditions;
    if (UserID != 0) {
        const QString user = utils.SQLNumber(UserID);
        // A task is hidden only when both fields name somebody else: user 5 sees one meant for 7
        // and owned by 5, but not one meant for 7 and owned by 8. Both %1 take the same number.
        conditions << QStringLiteral("((((UrcenoPro) Is Null) OR ((UrcenoPro)=%1)) OR (((Vlastnik) Is Null) OR "
                                     "((Vlastnik)=%1)))")
                          .arg(user);
    }
    if (OnlyActive)
        conditions << QStringLiteral("(((Termin) Is Null) OR (((Termin) <= %1) AND (Not (Splneno))))")
                          .arg(utils.SQLDate(today.addDays(5), true));
    QString sql = QStringLiteral("SELECT Ukoly.* FROM Ukoly");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE (") + conditions.join(QStringLiteral(" AND ")) + u')';
    // Jet holds True as -1, so DESC puts the False rows, 0, first.
    return sql + QStringLiteral(" ORDER BY Deleted DESC, Splneno DESC, Termin;");
}

bool cUkoly::LoadData(int UserID, bool OnlyActive)
{
    m_UserID = UserID;
    m_OnlyActive = OnlyActive;
    return cEntityCollection::LoadData();
}

void cUkoly::LoadRows(cADODBRecordset& rs)
{
    ReadRows(rs, LoadSQL(m_UserID, m_OnlyActive, QDate::currentDate()));
}
