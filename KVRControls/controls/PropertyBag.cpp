/*
 * Keeps the values under lower-case keys beside a list of the names as first spelled;
 * WriteProperty and Remove change both, so they stay in step.
 */
#include "KVRControls/controls/PropertyBag.h"

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const auto it = m_Values.constFind(name.toLower());
    return it == m_Values.cend() ? defaultValue : it.value();
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    if (defaultValue.isValid() && value == defaultValue) {
        Remove(name);
        return;
    }
    const QString key = name.toLower();
    // A rewritten key keeps its place and spelling; one removed and written again goes to the end.
    if (!m_Values.contains(key))
        m_Names.append(name);
    m_Values.insert(key, value);
}

bool PropertyBag::Contains(const QString& name) const
{
    return m_Values.contains(name.toLower());
}

void PropertyBag::Remove(const QString& name)
{
    if (m_Values.remove(name.toLower()) > 0)
        m_Names.removeIf([&name](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
}
