/*
 * Holds one cost document as column values in the entity base plus a shared collection of its
 * lines. The accessors keep no data of their own: they go through Value, Text and SetValue with a
 * name from Col, so the base sees each change made through them. The lines stand beside the
 * columns and learn their owner through IDAssigned, once the document has an ID.
 */
#pragma once
// One supplier invoice of the agenda (a row of Naklady) with its lines.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <memory>

// A declaration is enough for the shared_ptr member; a caller that works with the lines includes
// cNakladyPolozky.h itself.
class cNakladyPolozky;

class cNakladyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString DatumVystaveni = QStringLiteral("DatumVystaveni");
        static inline const QString DatumSplatnosti = QStringLiteral("DatumSplatnosti");
        static inline const QString DatumUhrady = QStringLiteral("DatumUhrady");
        static inline const QString DatumOperace = QStringLiteral("DatumOperace");
        static inline const QString Celkem = QStringLiteral("Celkem");
        static inline const QString VS = QStringLiteral("VS");
        static inline const QString Dodavatel = QStringLiteral("Dodavatel");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cNakladyItem();
    ~cNakladyItem() override;
    static const EntityShape& Shape();

    // Shares ownership: the caller gets the same collection the document uses, not a copy, and a
    // pointer kept by the caller keeps the lines alive after the document is gone.
    std::shared_ptr<cNakladyPolozky> Polozky() const { return m_Polozky; }

    // The dates hold a date or Null (nothing until set).
    QVariant DatumVystaveni() const { return Value(Col::DatumVystaveni); }
    // QVariant, not QDate, in and out, so that Null passes through as a value of its own.
    void setDatumVystaveni(const QVariant& value) { SetValue(Col::DatumVystaveni, value); }
    QVariant DatumSplatnosti() const { return Value(Col::DatumSplatnosti); }
    void setDatumSplatnosti(const QVariant& value) { SetValue(Col::DatumSplatnosti, value); }
    QVariant DatumUhrady() const { return Value(Col::DatumUhrady); }
    void setDatumUhrady(const QVariant& value) { SetValue(Col::DatumUhrady, value); }
    QVariant DatumOperace() const { return Value(Col::DatumOperace); }
    void setDatumOperace(const QVariant& value) { SetValue(Col::DatumOperace, value); }
    vb::Currency Celkem() const { return vb::CCur(Value(Col::Celkem)); }
    // Currency is no built-in QVariant type, so it is wrapped with fromValue here and turned back
    // by CCur on reading.
    void setCelkem(vb::Currency value) { SetValue(Col::Celkem, QVariant::fromValue(value)); }
    QString VS() const { return Text(Col::VS); }
    void setVS(const QString& value) { SetValue(Col::VS, value); }
    // The supplier's address-book ID, or Null.
    QVariant Dodavatel() const { return Value(Col::Dodavatel); }
    void setDodavatel(const QVariant& value) { SetValue(Col::Dodavatel, value); }
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { SetValue(Col::ObdobiOd, value); }
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value) { SetValue(Col::ObdobiDo, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

protected:
    // The lines take the document's first ID as their owner.
    void IDAssigned(int previousID) override;

private:
    std::shared_ptr<cNakladyPolozky> m_Polozky;
};
