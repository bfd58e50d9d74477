#pragma once
// One reading protocol (a row of MeridlaProtokoly): the meters of one unit read on one date for
// one settlement period, with the unit's residents; its readings, the unit's meters and the
// unit's residents records as child collections.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <memory>

class cMeridla;
class cMeridlaHodnoty;
class cMeridlaHodnotyItem;
class cMeridlaItem;
class cPocetObyvatel;

class cMeridlaProtokolyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Pasport_objekt = QStringLiteral("Pasport_objekt");
        static inline const QString TypProtokolu = QStringLiteral("TypProtokolu");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString Osoby_pocatek = QStringLiteral("Osoby_pocatek");
        static inline const QString Osoby_vytah = QStringLiteral("Osoby_vytah");
        static inline const QString Osoby_zmena_obdobi = QStringLiteral("Osoby_zmena_obdobi");
        static inline const QString Osoby_zmena_stav = QStringLiteral("Osoby_zmena_stav");
        static inline const QString Osoby_zmena_vytah = QStringLiteral("Osoby_zmena_vytah");
        static inline const QString DatumOdectu = QStringLiteral("DatumOdectu");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cMeridlaProtokolyItem();
    ~cMeridlaProtokolyItem() override;
    static const EntityShape& Shape();

    std::shared_ptr<cMeridlaHodnoty> Hodnoty() const { return m_Hodnoty; }
    std::shared_ptr<cMeridla> Meridla() const { return m_Meridla; }
    std::shared_ptr<cPocetObyvatel> Osoby() const { return m_Osoby; }

    // The unit, the building and the type are written only when the protocol is inserted.
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int Pasport_objekt() const { return Long(Col::Pasport_objekt); }
    void setPasport_objekt(int value) { SetValue(Col::Pasport_objekt, value); }
    int TypProtokolu() const { return Long(Col::TypProtokolu); }
    void setTypProtokolu(int value) { SetValue(Col::TypProtokolu, QVariant::fromValue(qint16(value))); }
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { SetValue(Col::ObdobiOd, value); }
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value) { SetValue(Col::ObdobiDo, value); }
    float Osoby_pocatek() const { return Single(Col::Osoby_pocatek); }
    void setOsoby_pocatek(float value) { SetValue(Col::Osoby_pocatek, QVariant(value)); }
    float Osoby_vytah() const { return Single(Col::Osoby_vytah); }
    void setOsoby_vytah(float value) { SetValue(Col::Osoby_vytah, QVariant(value)); }
    QString Osoby_zmena_obdobi() const { return Text(Col::Osoby_zmena_obdobi); }
    void setOsoby_zmena_obdobi(const QString& value) { SetValue(Col::Osoby_zmena_obdobi, value); }
    float Osoby_zmena_stav() const { return Single(Col::Osoby_zmena_stav); }
    void setOsoby_zmena_stav(float value) { SetValue(Col::Osoby_zmena_stav, QVariant(value)); }
    float Osoby_zmena_vytah() const { return Single(Col::Osoby_zmena_vytah); }
    void setOsoby_zmena_vytah(float value) { SetValue(Col::Osoby_zmena_vytah, QVariant(value)); }
    // A date or Null; a date also dates every reading held.
    QVariant DatumOdectu() const;
    void setDatumOdectu(const QVariant& value);
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // Captions of the unit and its floor, for display only.
    QString Objekt() const { return m_Objekt; }
    void setObjekt(const QString& value) { m_Objekt = value; }
    QString Podlazi() const { return m_Podlazi; }
    void setPodlazi(const QString& value) { m_Podlazi = value; }

    // Stores a new meter of the unit (made for a type the protocol had no reading of) and its
    // first reading on this protocol, the meter's final state as the previous value, in one
    // transaction: the reading, or null with nothing stored and nothing added.
    std::shared_ptr<cMeridlaHodnotyItem> VytvorMeridlo(const std::shared_ptr<cMeridlaItem>& Meridlo);

protected:
    // The readings held take the protocol's ID.
    void IDAssigned(int previousID) override;

private:
    std::shared_ptr<cMeridlaHodnoty> m_Hodnoty;
    std::shared_ptr<cMeridla> m_Meridla;
    std::shared_ptr<cPocetObyvatel> m_Osoby;
    QString m_Objekt;
    QString m_Podlazi;
};
