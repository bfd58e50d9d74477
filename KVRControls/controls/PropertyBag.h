#pragma once
// The property store of a hosting window: the design settings of its controls, one value per key,
// keys matched without regard to case. The host also says whether its window runs or is designed.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class PropertyBag {
public:
    // The stored value, or defaultValue when the key is missing.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;
    // Stores the value; a value equal to a given default is not written (and an older one goes).
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = QVariant());
    bool Contains(const QString& name) const;
    // The keys written, in the order they were first written.
    QStringList Names() const { return m_Names; }

    bool UserMode() const { return m_UserMode; }
    void setUserMode(bool value) { m_UserMode = value; }

private:
    void Remove(const QString& name);

    QHash<QString, QVariant> m_Values;   // by lower-case key
    QStringList m_Names;
    bool m_UserMode = true;
};
