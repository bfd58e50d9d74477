#pragma once
// The machine-wide settings store standing in for the registry: keys holding typed values,
// kept in one text file (see SettingsFile). Key paths and value names compare without regard
// to letter case and keep the spelling they were first written with; a key path below
// HKEY_LOCAL_MACHINE may leave the root out ("Software\Tomvik\KVR\Config").
//
// Every write goes to the file at once, replacing it whole (a crash leaves the old file or
// the new one, never half of one); a value written as it already stands changes nothing. A change of the file by another store is picked up at the
// next call. Writes that fail change nothing and return false; nothing is shown.
#include "platform/core/registry/Key.h"

#include <QMap>
#include <QRecursiveMutex>
#include <QStringList>
#include <optional>

namespace registry {

class Store {
public:
    explicit Store(QString fileName);

    // The store of the program folder ("KVR.settings"); a new one when KVR_HOME changes.
    static Store& instance();
    static QString defaultFileName();

    const QString& fileName() const { return fileName_; }

    std::optional<Value> value(const QString& key, const QString& name) const;
    // A DWORD reads as its digits.
    QString getString(const QString& key, const QString& name,
                      const QString& defaultValue = QString()) const;
    // A string reads as its number when it holds one, else as the default.
    quint32 getDword(const QString& key, const QString& name, quint32 defaultValue = 0) const;
    // The same number as a signed Long, as VB reads a DWORD (0xFFFFFFFF is -1).
    qint32 getLong(const QString& key, const QString& name, qint32 defaultValue = 0) const;

    // Write a value, creating the key and every missing key above it.
    bool setValue(const QString& key, const QString& name, const Value& value);
    bool setString(const QString& key, const QString& name, const QString& text);
    bool setDword(const QString& key, const QString& name, quint32 number);

    bool deleteValue(const QString& key, const QString& name);
    // Removes the key with all its subkeys.
    bool deleteKey(const QString& key);

    bool keyExists(const QString& key) const;
    // Names of the direct subkeys, as written.
    QStringList subKeys(const QString& key) const;
    QStringList valueNames(const QString& key) const;

    // Drop what is held and read the file again.
    void reload();

private:
    struct Stamp {
        bool exists = false;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0;   // nanoseconds
        bool operator==(const Stamp&) const = default;
    };

    Stamp currentStamp() const;
    void refresh() const;
    void load() const;
    void reportDamage(const QList<int>& lines, bool badEncoding) const;
    void reportLink() const;
    Key* findKey(const QString& key) const;
    Key& ensureKey(const QString& normalized) const;
    bool hasSubKeys(const QString& folded) const;
    bool save();

    QString fileName_;
    mutable QRecursiveMutex mutex_;
    mutable QMap<QString, Key> keys_;   // by folded path
    mutable std::optional<Stamp> loaded_;
    mutable bool damaged_ = false;   // the file read last holds lines that could not be read
    mutable bool linkTold_ = false;  // a link in the file's place has been told
};

} // namespace registry
