#pragma once
// One reading of a meter (a row of MeridlaHodnoty): the register state or the consumption of
// its periods, its date and the accounting period in which it counts.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

class cMeridlaHodnotyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Hodnota = QStringLiteral("Hodnota");
        static inline const QString Odecet = QStringLiteral("Odecet");
        static inline const QString PrvniHodnota = QStringLiteral("PrvniHodnota");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Protokol = QStringLiteral("Protokol");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString Predchozi = QStringLiteral("Predchozi");
        static inline const QString Nezjisteno = QStringLiteral("Nezjisteno");
        static inline const QString OdecetObdobi = QStringLiteral("OdecetObdobi");
    };
    cMeridlaHodnotyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Meridlo() const { return ParentID(); }
    void setMeridlo(int value) { setParentID(value); }
    float Hodnota() const { return Single(Col::Hodnota); }
    void setHodnota(float value) { SetValue(Col::Hodnota, value); }
    // A date, Null, or nothing yet. A date also fills an empty OdecetObdobi.
    QVariant Odecet() const { return Value(Col::Odecet); }
    void setOdecet(const QVariant& value);
    QString OdecetObdobi() const { return Text(Col::OdecetObdobi); }
    void setOdecetObdobi(const QString& value) { SetValue(Col::OdecetObdobi, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool PrvniHodnota() const { return Bool(Col::PrvniHodnota); }
    void setPrvniHodnota(bool value) { SetValue(Col::PrvniHodnota, value); }
    // 0 for a reading taken outside a protocol, which the data file keeps as Null.
    int Protokol() const { return Long(Col::Protokol); }
    void setProtokol(int value) { SetValue(Col::Protokol, value); }
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { SetValue(Col::ObdobiOd, value); }
    // Also fills an empty OdecetObdobi.
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value);
    float Predchozi() const { return Single(Col::Predchozi); }
    void setPredchozi(float value) { SetValue(Col::Predchozi, value); }
    bool Nezjisteno() const { return Bool(Col::Nezjisteno); }
    void setNezjisteno(bool value) { SetValue(Col::Nezjisteno, value); }
    // Hodnota less Predchozi.
    float Rozdil() const { return Hodnota() - Predchozi(); }
    // Display text only.
    QString Caption() const { return m_Caption; }
    void setCaption(const QString& value) { m_Caption = value; }

    // The INSERT statement of this reading (every column but ID).
    QString CreateInsertSQL() const;
    // The accounting period of a reading date: the month before for day 1 to 15.
    static QString ObdobiOdectu(const QDate& datum);

private:
    QString m_Caption;
};
