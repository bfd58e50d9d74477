/*
 * Holds the values of one row in the entity base and gives typed access to them by column name.
 * Getters and setters keep no fields of their own, so a value set here is the one a save writes.
 */
#pragma once
// One inspection of a device (a row of RevizePolozky): when it was made, the next date it set,
// the protocol and its document, a note.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cRevizePolozkyItem : public cEntityItem {
public:
    // These names serve both the accessors and the shape's SQL mapping, so they must match the
    // table's columns exactly.
    struct Col {
        static inline const QString Revize = QStringLiteral("Revize");
        static inline const QString DatumRevize = QStringLiteral("DatumRevize");
        static inline const QString DatumPristi = QStringLiteral("DatumPristi");
        static inline const QString Protokol = QStringLiteral("Protokol");
        static inline const QString ProtokolFile = QStringLiteral("ProtokolFile");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cRevizePolozkyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Revize() const { return ParentID(); }
    // The device is the parent in the entity base, not an ordinary column value.
    void setRevize(int value) { setParentID(value); }
    // A date or Null.
    QVariant DatumRevize() const { return Value(Col::DatumRevize); }
    void setDatumRevize(const QVariant& value) { SetValue(Col::DatumRevize, value); }
    QVariant DatumPristi() const { return Value(Col::DatumPristi); }
    void setDatumPristi(const QVariant& value) { SetValue(Col::DatumPristi, value); }
    // A protocol never set is stored as Null and reads as empty text.
    QString Protokol() const { return Text(Col::Protokol); }
    void setProtokol(const QString& value) { SetValue(Col::Protokol, value); }
    QString ProtokolFile() const { return Text(Col::ProtokolFile); }
    void setProtokolFile(const QString& value) { SetValue(Col::ProtokolFile, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    void NewID(int lNewID, const QString& NewGUID);
};
