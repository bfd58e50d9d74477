#pragma once
// One prescription of a unit for a period (a row of Predpisy) with its lines.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <memory>

class cPredpisyPolozky;

class cPredpisyItem : public cEntityItem {
public:
    cPredpisyItem();
    ~cPredpisyItem() override;
    static const EntityShape& Shape();

    std::shared_ptr<cPredpisyPolozky> Polozky() const { return m_Polozky; }

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Obdobi() const { return Text(QStringLiteral("Obdobi")); }
    void setObdobi(const QString& value) { SetValue(QStringLiteral("Obdobi"), value); }
    int Najemnik() const { return Long(QStringLiteral("Najemnik")); }
    void setNajemnik(int value) { SetValue(QStringLiteral("Najemnik"), value); }
    QVariant DatumTvorby() const { return Value(QStringLiteral("DatumTvorby")); }
    void setDatumTvorby(const QVariant& value) { SetValue(QStringLiteral("DatumTvorby"), value); }
    vb::Currency Celkem() const { return vb::CCur(Value(QStringLiteral("Celkem"))); }
    // A fresh prescription (total and amount due both 0) becomes due in full.
    void setCelkem(vb::Currency value);
    vb::Currency KUhrade() const { return vb::CCur(Value(QStringLiteral("KUhrade"))); }
    void setKUhrade(vb::Currency value) { SetValue(QStringLiteral("KUhrade"), QVariant::fromValue(value)); }
    QString Mena() const { return Text(QStringLiteral("Mena")); }
    void setMena(const QString& value) { SetValue(QStringLiteral("Mena"), value); }
    QString VS() const { return Text(QStringLiteral("VS")); }
    void setVS(const QString& value) { SetValue(QStringLiteral("VS"), value); }
    bool Jednotkove() const { return Bool(QStringLiteral("Jednotkove")); }
    void setJednotkove(bool value) { SetValue(QStringLiteral("Jednotkove"), value); }
    double PocetObyvatel() const { return vb::CDbl(Value(QStringLiteral("PocetObyvatel"))); }
    void setPocetObyvatel(double value) { SetValue(QStringLiteral("PocetObyvatel"), value); }
    int TypPredpisu() const { return Long(QStringLiteral("TypPredpisu")); }
    void setTypPredpisu(int value) { SetValue(QStringLiteral("TypPredpisu"), value); }
    // A date or Null.
    QVariant Splatno() const { return Value(QStringLiteral("Splatno")); }
    void setSplatno(const QVariant& value) { SetValue(QStringLiteral("Splatno"), value); }
    int BankovniUcet() const { return Long(QStringLiteral("BankovniUcet")); }
    void setBankovniUcet(int value) { SetValue(QStringLiteral("BankovniUcet"), value); }

private:
    std::shared_ptr<cPredpisyPolozky> m_Polozky;
};
