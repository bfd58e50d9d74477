#include "platform/core/reports/ReportSums.h"

#include "platform/core/currency/Currency.h"

namespace reports {

void ReportSums::add(const QString& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    const QString key = field.toLower();
    const QVariant old = m_Sums.value(key);
    if (value.typeId() == qMetaTypeId<vb::Currency>()) {
        const vb::Currency base = old.isValid() ? old.value<vb::Currency>() : vb::Currency();
        m_Sums.insert(key, QVariant::fromValue(base + value.value<vb::Currency>()));
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        m_Sums.insert(key, old.toLongLong() + value.toLongLong());
    } else {
        m_Sums.insert(key, old.toDouble() + value.toDouble());
    }
}

QVariant ReportSums::value(const QString& field) const
{
    return m_Sums.value(field.toLower());
}

} // namespace reports
