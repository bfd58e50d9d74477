#pragma once
// One line of a protocol of the older table MeridlaProtokol: a meter of a unit with the value
// read as a whole number. It reads itself from, and writes itself into, the current row of a
// recordset its caller opened over the table of the lines.
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include <QString>

class cADODBRecordset;

class cMeridlaProtokolItem {
public:
    cMeridlaProtokolItem();

    int ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    int Protokol() const { return m_Protokol; }
    void setProtokol(int value) { m_Protokol = value; }
    int Pasport() const { return m_Pasport; }
    void setPasport(int value) { m_Pasport = value; }
    int Meridlo() const { return m_Meridlo; }
    void setMeridlo(int value) { m_Meridlo = value; }
    int Hodnota() const { return m_Hodnota; }
    void setHodnota(int value) { m_Hodnota = value; }
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value) { m_Poznamka = value; }

    // Reads the current row; false at the end or on an unreadable row (logged and shown).
    bool LoadData(cADODBRecordset& Recordset);
    // Writes the item into its row; a new item adds the row first and takes its ID. A row that
    // another user changed or deleted since this item read or wrote it is refused (3197).
    bool SaveData(cADODBRecordset& Recordset);

private:
    int m_ID = 0;
    QString m_RowGUID;
    int m_Protokol = 0;
    int m_Pasport = 0;
    int m_Meridlo = 0;
    int m_Hodnota = 0;
    QString m_Poznamka;
    EntityRowAsRead m_AsRead;
};
