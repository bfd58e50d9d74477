#include "VbText.h"

#include <QLocale>

namespace vb {

QString CStrOrEmpty(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale cs(QLocale::Czech, QLocale::CzechRepublic);
        cs.setNumberOptions(QLocale::OmitGroupSeparator);
        return cs.toString(value.toDouble(), 'g', value.typeId() == QMetaType::Float ? 7 : 15);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

} // namespace vb
