#pragma once
// One design setting of a control kept in the host's property store, and the loops that read and
// write a control's settings through its Qt properties of the same names, so its own setters run.
#include <QList>
#include <QString>
#include <QVariant>

class QObject;
class PropertyBag;

struct StoredProperty {
    enum class Kind { Boolean, Long, Color, String, Font };
    QString Key;
    Kind Type;
    QVariant Default;        // invalid: no default, the value is always written
    QVariant MissingValue;   // read for a missing key when there is no default; invalid: key skipped

    // Each key by itself: a value that cannot be read or applied is skipped and the property
    // keeps its current value.
    static void ReadAll(QObject& control, const PropertyBag& bag, const QList<StoredProperty>& properties);
    static void WriteAll(const QObject& control, PropertyBag& bag, const QList<StoredProperty>& properties);
    // The stored value in the property's own type; invalid when it does not convert.
    QVariant Converted(const QVariant& stored) const;
};
