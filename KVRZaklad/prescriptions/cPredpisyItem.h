#pragma once
// One prescription of a unit for a period (a row of Predpisy) with its lines.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <memory>

class cPredpisyPolozky;

class cPredpisyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Obdobi = QStringLiteral("Obdobi");
        static inline const QString Najemnik = QStringLiteral("Najemnik");
        static inline const QString DatumTvorby = QStringLiteral("DatumTvorby");
        static inline const QString Celkem = QStringLiteral("Celkem");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString VS = QStringLiteral("VS");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
        static inline const QString PocetObyvatel = QStringLiteral("PocetObyvatel");
        static inline const QString KUhrade = QStringLiteral("KUhrade");
        static inline const QString TypPredpisu = QStringLiteral("TypPredpisu");
        static inline const QString Splatno = QStringLiteral("Splatno");
        static inline const QString BankovniUcet = QStringLiteral("BankovniUcet");
    };
    cPredpisyItem();
    ~cPredpisyItem() override;
    static const EntityShape& Shape();

    std::shared_ptr<cPredpisyPolozky> Polozky() const { return m_Polozky; }

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Obdobi() const { return Text(Col::Obdobi); }
    void setObdobi(const QString& value) { SetValue(Col::Obdobi, value); }
    int Najemnik() const { return Long(Col::Najemnik); }
    void setNajemnik(int value) { SetValue(Col::Najemnik, value); }
    QVariant DatumTvorby() const { return Value(Col::DatumTvorby); }
    void setDatumTvorby(const QVariant& value) { SetValue(Col::DatumTvorby, value); }
    vb::Currency Celkem() const { return vb::CCur(Value(Col::Celkem)); }
    // A fresh prescription (total and amount due both 0) becomes due in full.
    void setCelkem(vb::Currency value);
    vb::Currency KUhrade() const { return vb::CCur(Value(Col::KUhrade)); }
    void setKUhrade(vb::Currency value) { SetValue(Col::KUhrade, QVariant::fromValue(value)); }
    QString Mena() const { return Text(Col::Mena); }
    void setMena(const QString& value) { SetValue(Col::Mena, value); }
    QString VS() const { return Text(Col::VS); }
    void setVS(const QString& value) { SetValue(Col::VS, value); }
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }
    double PocetObyvatel() const { return vb::CDbl(Value(Col::PocetObyvatel)); }
    void setPocetObyvatel(double value) { SetValue(Col::PocetObyvatel, value); }
    int TypPredpisu() const { return Long(Col::TypPredpisu); }
    void setTypPredpisu(int value) { SetValue(Col::TypPredpisu, value); }
    // A date or Null.
    QVariant Splatno() const { return Value(Col::Splatno); }
    void setSplatno(const QVariant& value) { SetValue(Col::Splatno, value); }
    int BankovniUcet() const { return Long(Col::BankovniUcet); }
    void setBankovniUcet(int value) { SetValue(Col::BankovniUcet, value); }

private:
    std::shared_ptr<cPredpisyPolozky> m_Polozky;
};
