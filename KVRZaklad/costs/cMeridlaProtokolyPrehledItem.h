#pragma once
// One batch of reading protocols in the overview: a building, a protocol type and a pair of
// periods, with the reading date and the number of protocols. Not stored: rebuilt at every load.
#include <QString>
#include <QVariant>
#include <memory>

class cMeridlaProtokoly;

class cMeridlaProtokolyPrehledItem {
public:
    cMeridlaProtokolyPrehledItem();
    ~cMeridlaProtokolyPrehledItem();

    // A new key for every row made, so the same batch gets a new one at every load.
    QString Key() const { return m_Key; }
    std::shared_ptr<cMeridlaProtokoly> Protokoly() const { return m_Protokoly; }
    int Pasport_objekt() const { return m_Pasport_objekt; }
    void setPasport_objekt(int value) { m_Pasport_objekt = value; }
    QString Pasport_nazev() const { return m_Pasport_nazev; }
    void setPasport_nazev(const QString& value) { m_Pasport_nazev = value; }
    int TypProtokolu() const { return m_TypProtokolu; }
    void setTypProtokolu(int value) { m_TypProtokolu = value; }
    QString ObdobiOd() const { return m_ObdobiOd; }
    void setObdobiOd(const QString& value) { m_ObdobiOd = value; }
    QString ObdobiDo() const { return m_ObdobiDo; }
    void setObdobiDo(const QString& value) { m_ObdobiDo = value; }
    // A date, or on loaded rows its text in the short-date form ("" for none).
    QVariant DatumOdectu() const { return m_DatumOdectu; }
    void setDatumOdectu(const QVariant& value) { m_DatumOdectu = value; }
    int Pocet() const { return m_Pocet; }
    void setPocet(int value) { m_Pocet = value; }

    // Builds the batch's protocols in memory (the reading date must read as a date).
    void VytvorProtokoly(bool PovolPrazdne);
    // Loads the protocols of the building and periods (of every type) into the collection.
    void NactiProtokoly(bool Hodnoty, bool Meridla, bool Osoby);

private:
    QString m_Key;
    std::shared_ptr<cMeridlaProtokoly> m_Protokoly;
    int m_Pasport_objekt = 0;
    QString m_Pasport_nazev;
    int m_TypProtokolu = 1;
    QString m_ObdobiOd;
    QString m_ObdobiDo;
    QVariant m_DatumOdectu;
    int m_Pocet = 0;
};
