#pragma once
// One line of a reading sheet in the report table MeridlaOdecty: a meter of a protocol with its
// previous value and the value read, or a blank line where a sheet keeps room for a meter.
#include <QString>
#include <QVariant>

class cMeridlaOdectyItem {
public:
    qint32 Protokol = 0;
    qint32 Urceni = 0;
    QString Popis;
    QVariant Montaz;   // a date or Null
    QVariant Demontaz;   // a date or Null: the meter was removed
    QString VyrobniCislo;
    qint32 RokOvereni = 0;
    float Predchozi = 0;
    float Hodnota = 0;
    bool Nezjisteno = false;

    qint32 TableLine() const { return m_TableLine; }
    void setTableLine(qint32 value) { m_TableLine = value; }
    QVariant ProtokolKey() const { return m_ProtokolKey; }
    void setProtokolKey(const QVariant& value) { m_ProtokolKey = value; }
    QVariant HodnotaKey() const { return m_HodnotaKey; }
    void setHodnotaKey(const QVariant& value) { m_HodnotaKey = value; }

    // The INSERT of the line into MeridlaOdecty, its values as Jet literals.
    QString CreateInsertSQL() const;

private:
    qint32 m_TableLine = 0;
    QVariant m_ProtokolKey = QString();
    QVariant m_HodnotaKey = QString();
};
