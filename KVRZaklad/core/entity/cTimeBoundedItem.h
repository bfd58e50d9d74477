#pragma once
// An item valid from PlatiOd (required) to PlatiDo (empty while valid). The shape lists the
// date columns PlatiOd and PlatiDo among its columns.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cTimeBoundedItem : public cEntityItem {
public:
    using cEntityItem::cEntityItem;

    // The entity's one-line caption of the record, which CaptionForPasport begins with
    // ("" where the entity has none).
    virtual QString Caption() const { return QString(); }

    // A date, Null, or Empty while never given.
    QVariant PlatiOd() const { return Value(QStringLiteral("PlatiOd")); }
    void setPlatiOd(const QVariant& value) { SetValue(QStringLiteral("PlatiOd"), value); }
    QVariant PlatiDo() const { return Value(QStringLiteral("PlatiDo")); }
    void setPlatiDo(const QVariant& value) { SetValue(QStringLiteral("PlatiDo"), value); }
    // The periods "YYYYMM" of the dates; "" when the date is not given.
    QString PlatiOdObdobi() const { return Obdobi(PlatiOd()); }
    QString PlatiDoObdobi() const { return Obdobi(PlatiDo()); }

    static bool IsDate(const QVariant& value);

private:
    static QString Obdobi(const QVariant& date);
};
