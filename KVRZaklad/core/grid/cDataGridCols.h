#pragma once
// The stored column set of one data grid for one user. The rows of user 0 are the grid's
// defaults; a user's first load copies them into rows of his own.
#include "KVRZaklad/core/grid/cDataGridCol.h"
#include "KVRZaklad/core/entity/cEntityCollection.h"

class cDataGridCols : public cEntityCollection<cDataGridCol> {
public:
    using ColPtr = std::shared_ptr<cDataGridCol>;

    QString GridName() const { return m_GridName; }
    void setGridName(const QString& value);
    int User() const { return m_User; }
    void setUser(int value);
    // True once a width or a visibility changed, or SetModify ran; never reset.
    bool WasModify() const { return m_WasModify; }
    void SetModify() { m_WasModify = true; }
    // False over a file that can only be read: the set serves this opening and nothing of it,
    // not even a user's first copy of the defaults, is written.
    bool Stored() const { return m_Stored; }
    void setStored(bool value) { m_Stored = value; }

    // The user's own rows, or the defaults copied to him; False (with DataLoad) when the set
    // already holds columns, False without a connection or on failure.
    bool LoadData(const QString& GridName = QString(), int UserID = 0);
    // A new column of this grid and user, placed after the last; not added.
    ColPtr CreateItem() const;
    // Replaces the columns by new ones of NewUser and writes them as new rows in one batch
    // (when Stored).
    void CreateUserDefinition(int NewUser);
    void ClearGridIndexs();
    // The column shown at grid position ColIndex takes the width; no such column, no change.
    void setColWidth(int ColIndex, float value);
    // The column at position Index (from 1) is shown or hidden.
    void setSetVisible(int Index, bool value);
    ColPtr FindByItemID(int ItemID) const;

private:
    QString SelectSQL(int user) const;
    void ReplaceByCopies();

    QString m_GridName;
    int m_User = 0;
    bool m_WasModify = false;
    bool m_Stored = true;
};
