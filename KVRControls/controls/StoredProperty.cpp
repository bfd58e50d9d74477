/*
 * Moves settings between a property bag and a control, driven by a list of descriptions. ReadAll
 * fetches each value, converts it to the property's type and sets it by name; WriteAll reads each
 * property back and leaves it to the bag to drop defaults.
 */
#include "KVRControls/controls/StoredProperty.h"

#include "KVRControls/controls/PropertyBag.h"
#include "platform/core/vb/VbConvert.h"

#include <QFont>
#include <QObject>

QVariant StoredProperty::Converted(const QVariant& stored) const
{
    try {
        switch (Type) {
        case Kind::Boolean: return QVariant(vb::CBool(stored));
        case Kind::Long: return QVariant(int(vb::CLng(stored)));
        case Kind::Color: {
            // an OLE colour, also as the signed Long a colour was stored as
            bool ok = false;
            // Both forms of a colour end as the same unsigned number: -2147483643 and 2147483653
            // both give 2147483653. Anything outside the two 32-bit ranges is skipped.
            const qlonglong n = stored.toLongLong(&ok);
            return ok && n >= INT32_MIN && n <= UINT32_MAX ? QVariant(uint(quint32(n))) : QVariant();
        }
        case Kind::String: return QVariant(vb::CStr(stored));
        case Kind::Font:
            if (stored.typeId() == QMetaType::QFont)
                return stored;
            if (QFont font; stored.typeId() == QMetaType::QString && font.fromString(stored.toString()))
                return QVariant(font);
            return {};
        }
    } catch (...) {
        // a value that does not convert is skipped
    }
    return {};
}

void StoredProperty::ReadAll(QObject& control, const PropertyBag& bag, const QList<StoredProperty>& properties)
{
    for (const StoredProperty& p : properties) {
        // A default or MissingValue goes through the same conversion as a stored value, so it must
        // suit Kind too.
        const QVariant stored = bag.ReadProperty(p.Key, p.Default.isValid() ? p.Default : p.MissingValue);
        if (!stored.isValid())
            continue;
        // The key must match the name of a declared Qt property; for an unknown name setProperty
        // would only add a dynamic one and run no setter.
        if (const QVariant value = p.Converted(stored); value.isValid())
            control.setProperty(p.Key.toLatin1().constData(), value);
    }
}

void StoredProperty::WriteAll(const QObject& control, PropertyBag& bag, const QList<StoredProperty>& properties)
{
    for (const StoredProperty& p : properties)
        bag.WriteProperty(p.Key, control.property(p.Key.toLatin1().constData()), p.Default);
}
