#pragma once
// One meter fitted in a unit or a building (a row of Meridla) with its readings.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <memory>

class cMeridlaHodnoty;

class cMeridlaItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Urceni = QStringLiteral("Urceni");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Montaz = QStringLiteral("Montaz");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString VyrobniCislo = QStringLiteral("VyrobniCislo");
        static inline const QString RokOvereni = QStringLiteral("RokOvereni");
        static inline const QString DobaPlatnosti = QStringLiteral("DobaPlatnosti");
        static inline const QString PocatecniStav = QStringLiteral("PocatecniStav");
        static inline const QString KonecnyStav = QStringLiteral("KonecnyStav");
        static inline const QString Demontaz = QStringLiteral("Demontaz");
        static inline const QString Mistnost = QStringLiteral("Mistnost");
        static inline const QString MetodaOdectu = QStringLiteral("MetodaOdectu");
        static inline const QString Koeficient_UF = QStringLiteral("Koeficient_UF");
        static inline const QString Merna_jednotka = QStringLiteral("Merna_jednotka");
    };
    cMeridlaItem();
    ~cMeridlaItem() override;
    static const EntityShape& Shape();

    std::shared_ptr<cMeridlaHodnoty> Hodnoty() const { return m_Hodnoty; }

    // The passport and purpose are written only when the meter is inserted.
    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int Urceni() const { return Long(Col::Urceni); }
    void setUrceni(int value) { SetValue(Col::Urceni, value); }
    QString UrceniPopis() const { return DruhMeridla(Urceni()); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    // Installation and removal dates: a date, Null, or nothing.
    QVariant Montaz() const { return Value(Col::Montaz); }
    void setMontaz(const QVariant& value) { SetValue(Col::Montaz, value); }
    QString MontazObdobi() const { return Obdobi(Montaz()); }
    QVariant Demontaz() const { return Value(Col::Demontaz); }
    void setDemontaz(const QVariant& value) { SetValue(Col::Demontaz, value); }
    QString DemontazObdobi() const { return Obdobi(Demontaz()); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    QString VyrobniCislo() const { return Text(Col::VyrobniCislo); }
    void setVyrobniCislo(const QString& value) { SetValue(Col::VyrobniCislo, value); }
    int RokOvereni() const { return Long(Col::RokOvereni); }
    void setRokOvereni(int value) { SetValue(Col::RokOvereni, value); }
    int DobaPlatnosti() const { return Long(Col::DobaPlatnosti); }
    void setDobaPlatnosti(int value) { SetValue(Col::DobaPlatnosti, value); }
    float PocatecniStav() const { return Single(Col::PocatecniStav); }
    void setPocatecniStav(float value) { SetValue(Col::PocatecniStav, QVariant(value)); }
    float KonecnyStav() const { return Single(Col::KonecnyStav); }
    void setKonecnyStav(float value) { SetValue(Col::KonecnyStav, QVariant(value)); }
    // The room's ID or Null.
    QVariant Mistnost() const { return vb::isEmpty(Value(Col::Mistnost)) ? QVariant() : Value(Col::Mistnost); }
    void setMistnost(const QVariant& value) { SetValue(Col::Mistnost, value); }
    // Also the method of the readings.
    int MetodaOdectu() const { return Long(Col::MetodaOdectu); }
    void setMetodaOdectu(int value);
    double Koeficient_UF() const { return vb::CDbl(Value(Col::Koeficient_UF)); }
    void setKoeficient_UF(double value) { SetValue(Col::Koeficient_UF, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    void setMerna_jednotka(const QString& value) { SetValue(Col::Merna_jednotka, value); }
    // Display text only.
    QString Caption() const { return m_Caption; }
    void setCaption(const QString& value) { m_Caption = value; }

    // The caption of a purpose ("" outside 1 to 5).
    static QString DruhMeridla(int Urceni);
    // Whether the verification runs out by the year of Datum: the meter is installed, not removed
    // on or before Datum, and its last verification year (else its installation year) plus the
    // validity is that year or earlier.
    bool KVymene(const QDate& Datum) const;
    // In use on Den: installed by then (or without a date) and not removed by then.
    bool Platne(const QDate& Den) const;

protected:
    // The readings are bound to the meter's ID and take its reading method.
    void IDAssigned(int previousID) override;
    void RowLoaded() override;

private:
    static QString Obdobi(const QVariant& datum);

    std::shared_ptr<cMeridlaHodnoty> m_Hodnoty;
    QString m_Caption;
};
