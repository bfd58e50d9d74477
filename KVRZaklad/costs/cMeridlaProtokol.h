#pragma once
// One reading protocol of the table MeridlaProtokol that older data files held (revision 16
// replaced it by MeridlaProtokoly): a unit, a meter type and a reading date. It reads itself
// from, and writes itself into, the current row of a recordset its caller opened.
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include <QString>
#include <QVariant>

class cADODBRecordset;

class cMeridlaProtokol {
public:
    cMeridlaProtokol();

    int ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    int Pasport() const { return m_Pasport; }
    void setPasport(int value) { m_Pasport = value; }
    int TypMeridla() const { return m_TypMeridla; }
    void setTypMeridla(int value) { m_TypMeridla = value; }
    // A date or Null.
    QVariant DatumOdectu() const { return m_DatumOdectu; }
    void setDatumOdectu(const QVariant& value) { m_DatumOdectu = value; }
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value) { m_Poznamka = value; }

    // Reads the current row; false at the end or on an unreadable row (logged and shown).
    bool LoadData(cADODBRecordset& Recordset);
    // Writes the item into its row; a new item adds the row first and takes its ID. A row that
    // another user changed or deleted since this item read or wrote it is refused (3197).
    bool SaveData(cADODBRecordset& Recordset);

private:
    // The values a save writes, in the order of the columns compared.
    QVariantList Hodnoty() const;

    int m_ID = 0;
    QString m_RowGUID;
    int m_Pasport = 0;
    int m_TypMeridla = -1;
    QVariant m_DatumOdectu;
    QString m_Poznamka;
    EntityRowAsRead m_AsRead;
};
