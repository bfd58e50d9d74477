#pragma once
// One key of the settings store: its path as first written and its values in the order of
// their first writing. Value names compare without regard to letter case.
#include "platform/core/registry/Value.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

namespace registry {

class Key {
public:
    using NamedValue = std::pair<QString, Value>;

    explicit Key(QString path = QString()) : path_(std::move(path)) {}

    // A key path in its stored form: segments joined by '\', empty segments dropped and
    // HKEY_LOCAL_MACHINE put in front unless the path starts with a root (HKEY_...).
    // Empty when the path names nothing or holds control characters.
    static QString normalizedPath(const QString& path);
    // The form under which paths are compared.
    static QString foldedPath(const QString& normalized) { return normalized.toCaseFolded(); }
    // The path one level up; empty for a root.
    static QString parentPath(const QString& normalized);
    // The last segment of a path.
    static QString leafName(const QString& normalized);

    const QString& path() const { return path_; }
    std::optional<Value> value(const QString& name) const;
    // A new name is added at the end; an existing one keeps its spelling and place.
    void setValue(const QString& name, const Value& value);
    bool removeValue(const QString& name);
    QStringList valueNames() const;
    const QList<NamedValue>& values() const { return values_; }
    bool isEmpty() const { return values_.isEmpty(); }

private:
    qsizetype indexOf(const QString& name) const;

    QString path_;
    QList<NamedValue> values_;
};

} // namespace registry
