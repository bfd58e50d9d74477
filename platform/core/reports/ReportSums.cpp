#include "platform/core/reports/ReportSums.h"

#include "platform/core/currency/Currency.h"

namespace reports {

void ReportSums::add(const QString& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    const QString key = field.toLower();
    const QVariant old = Sums_.value(key);
    if (value.typeId() == qMetaTypeId<vb::Currency>()) {
        const vb::Currency base = old.isValid() ? old.value<vb::Currency>() : vb::Currency();
        Sums_.insert(key, QVariant::fromValue(base + value.value<vb::Currency>()));
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        Sums_.insert(key, old.toLongLong() + value.toLongLong());
    } else {
        Sums_.insert(key, old.toDouble() + value.toDouble());
    }
}

QVariant ReportSums::value(const QString& field) const
{
    return Sums_.value(field.toLower());
}

} // namespace reports
