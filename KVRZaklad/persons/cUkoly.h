#pragma once
// The users' shared task list: the tasks visible to a user, optionally only those due.
// The tasks have no order of their own: Add appends whatever Reorder says.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/persons/cUkolyItem.h"

#include <QDate>

class cUkoly : public cEntityCollection<cUkolyItem> {
public:
    // UserID 0: every user's tasks. OnlyActive: tasks without a deadline, and unfinished ones
    // due by the fifth day from today. Undeleted first, unfinished first, then by deadline.
    bool LoadData(int UserID, bool OnlyActive);

    static QString LoadSQL(int UserID, bool OnlyActive, const QDate& today);

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_UserID = 0;
    bool m_OnlyActive = false;
};
