/*
 * Keeps the items in a list in the order they were set and finds them by a linear search that
 * ignores case. Every item enters through set, which leaves at most one item per name and none
 * with an empty value.
 */
#include "platform/core/reports/ReportParameters.h"

namespace reports {

namespace {
bool isEmptyValue(const QVariant& value)
{
    // Zero and false are values and are kept; of the texts only "" counts as empty, so " " stays.
    return !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}
} // namespace

qsizetype ReportParameters::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < Items_.size(); ++i)
        if (Items_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ReportParameters::set(const QString& name, const QVariant& value)
{
    // Removing first makes an empty value delete the item, and moves a replaced one to the end: A,
    // B, then A set again lists B, A.
    remove(name);
    if (!isEmptyValue(value))
        Items_.append({name, value});
}

void ReportParameters::remove(const QString& name)
{
    const qsizetype at = indexOf(name);
    if (at >= 0)
        Items_.removeAt(at);
}

bool ReportParameters::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

QVariant ReportParameters::value(const QString& name, const QVariant& defaultValue) const
{
    const qsizetype at = indexOf(name);
    return at < 0 ? defaultValue : Items_[at].value;
}

void ReportParameters::append(const ReportParameters& other)
{
    for (const Item& item : other.Items_)
        set(item.name, item.value);
}

QStringList ReportParameters::names() const
{
    QStringList result;
    for (const Item& item : Items_)
        result << item.name;
    return result;
}

ReportParameters ReportParameters::fromItemString(const QString& items)
{
    ReportParameters result;
    for (const QString& item : items.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // Skips "B" (no "=") and "=2" (no name), while "C=x=y" gives C the value "x=y". The name
        // is trimmed, the value is not.
        if (eq <= 0)
            continue;
        const QString name = item.left(eq).trimmed();
        if (!result.contains(name))   // the first item of a name counts, as the item routines read it
            result.set(name, item.mid(eq + 1));
    }
    return result;
}

QString ReportParameters::toItemString() const
{
    QString text;
    for (const Item& item : Items_) {
        QString value = item.value.toString();
        value.replace(QLatin1Char(';'), QLatin1String(";;"));
        text += item.name + QLatin1Char('=') + value + QLatin1Char(';');
    }
    return text;
}

} // namespace reports
