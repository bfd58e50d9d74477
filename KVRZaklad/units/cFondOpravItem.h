#pragma once
// One record of the repair fund (a row of FondOprav): a note tied to a passport. New items take
// a fresh GUID; LoadData and SaveData work on a recordset of the table opened by cFondOprav.
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include <QString>

class cADODBRecordset;

class cFondOpravItem {
public:
    cFondOpravItem();

    bool AllowChangeEvent() const { return m_AllowChangeEvent; }
    void setAllowChangeEvent(bool value) { m_AllowChangeEvent = value; }
    qint32 ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    qint32 Pasport() const { return m_Pasport; }
    void setPasport(qint32 value);
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value);

    // Reads the current row; false at the end or on a row that cannot be read (logged, shown).
    bool LoadData(cADODBRecordset& Recordset);
    // Finds the item's row by ID (a new item is added first and takes the stored ID) and writes
    // it; false when the row is not found or the write fails. A row that another user changed
    // or deleted since this item read or wrote it is refused (3197) and the item keeps its
    // values. Never leaves an edit pending.
    bool SaveData(cADODBRecordset& Recordset);

    EntityEvent<> DataSaved;
    EntityEvent<const QString&> PropertyChanged;

private:
    void setID(qint32 value) { m_ID = value; }
    void setRowGUID(const QString& value) { m_RowGUID = value; }
    // Raises 3197 when the found row (or its absence) differs from what this item knows of it.
    void RequireUnchanged(cADODBRecordset& Recordset) const;

    bool m_AllowChangeEvent = false;
    qint32 m_ID = 0;
    QString m_RowGUID;
    qint32 m_Pasport = 0;
    QString m_Poznamka;
    EntityRowAsRead m_AsRead;
};
