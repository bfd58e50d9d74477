#include "platform/core/registry/Store.h"

#include "platform/core/home/ProgramFolder.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {
namespace {

const QString kFileName = QStringLiteral("KVR.settings");
const QString kDamagedSuffix = QStringLiteral(".bad");

QString lineList(const QList<int>& lines)
{
    QStringList numbers;
    for (const int line : lines)
        numbers.append(QString::number(line));
    return numbers.join(QStringLiteral(", "));
}

} // namespace

Store::Store(QString fileName) : fileName_(std::move(fileName)) {}

QString Store::defaultFileName()
{
    return home::programFile(kFileName);
}

Store& Store::instance()
{
    static QMutex guard;
    static std::unique_ptr<Store> store;
    QMutexLocker lock(&guard);
    const QString fileName = defaultFileName();
    if (!store || store->fileName() != fileName)
        store = std::make_unique<Store>(fileName);
    return *store;
}

Store::Stamp Store::currentStamp() const
{
    struct stat info {};
    // A link planted in the file's place is no settings file: neither read nor written through.
    if (::lstat(QFile::encodeName(fileName_).constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return Stamp{};
    return Stamp{true, static_cast<qint64>(info.st_ino), static_cast<qint64>(info.st_size),
                 static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void Store::refresh() const
{
    if (!loaded_ || *loaded_ != currentStamp())
        load();
}

void Store::load() const
{
    keys_.clear();
    damaged_ = false;
    loaded_ = currentStamp();
    QFile file(fileName_);
    if (!loaded_->exists) {
        reportLink();
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        return;
    const SettingsFile::Parsed parsed = SettingsFile::parse(file.readAll());
    for (const Key& read : parsed.keys) {
        Key& key = ensureKey(read.path());
        for (const Key::NamedValue& v : read.values())
            key.setValue(v.first, v.second);
    }
    damaged_ = parsed.isDamaged();
    if (damaged_)
        reportDamage(parsed.damagedLines, parsed.badEncoding);
}

void Store::reportLink() const
{
    struct stat info {};
    if (linkTold_ || ::lstat(QFile::encodeName(fileName_).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return;
    linkTold_ = true;
    prompt::error(QStringLiteral("Na místě souboru nastavení %1 je symbolický odkaz. Program jej nečte a při uložení nastavení "
                                 "jej nahradí vlastním souborem; soubor, na který odkaz ukazuje, zůstane nedotčen.")
                      .arg(fileName_));
}

// The damaged file is kept aside before the next write replaces it, so a person can still
// recover what the program could not read.
void Store::reportDamage(const QList<int>& lines, bool badEncoding) const
{
    const QString kept = fileName_ + kDamagedSuffix;
    QFile::remove(kept);
    const bool copied = QFile::copy(fileName_, kept);
    QString text = QStringLiteral("Soubor nastavení %1 je poškozený.").arg(fileName_);
    if (badEncoding)
        text += QStringLiteral(" Obsahuje znaky, které nejsou v kódování UTF-8.");
    if (!lines.isEmpty())
        text += QStringLiteral(" Nelze přečíst řádky: %1.").arg(lineList(lines));
    text += QStringLiteral(" Nastavení, která šlo přečíst, zůstávají v platnosti.");
    if (copied)
        text += QStringLiteral(" Původní soubor je uschován jako %1.").arg(kept);
    prompt::error(text);
}

Key* Store::findKey(const QString& key) const
{
    const QString normalized = Key::normalizedPath(key);
    if (normalized.isEmpty())
        return nullptr;
    const auto it = keys_.find(Key::foldedPath(normalized));
    return it == keys_.end() ? nullptr : &it.value();
}

Key& Store::ensureKey(const QString& normalized) const
{
    const QString folded = Key::foldedPath(normalized);
    auto it = keys_.find(folded);
    if (it != keys_.end())
        return it.value();
    const QString parent = Key::parentPath(normalized);
    if (!parent.isEmpty())
        ensureKey(parent);
    return keys_.insert(folded, Key(normalized)).value();
}

bool Store::hasSubKeys(const QString& folded) const
{
    const QString prefix = folded + QLatin1Char('\\');
    const auto it = keys_.lowerBound(prefix);
    return it != keys_.constEnd() && it.key().startsWith(prefix);
}

bool Store::save()
{
    // Keys implied by a subkey need no line of their own.
    QList<const Key*> written;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        if (!it.value().isEmpty() || !hasSubKeys(it.key()))
            written.append(&it.value());
    }
    // A new file renamed over the name: a link in its place is replaced, never written through.
    const QFileInfo info(fileName_);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const bool saved = file.open() && file.write(SettingsFile::format(written)) >= 0 && file.flush()
                       && ::fsync(file.handle()) == 0
                       && std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(fileName_).constData()) == 0;
    if (saved)
        file.setAutoRemove(false);
    if (saved) {
        loaded_ = currentStamp();
        damaged_ = false;
    }
    else
        load();   // drop the change that did not reach the file
    return saved;
}

std::optional<Value> Store::value(const QString& key, const QString& name) const
{
    QMutexLocker lock(&mutex_);
    refresh();
    const Key* found = findKey(key);
    return found ? found->value(name) : std::nullopt;
}

QString Store::getString(const QString& key, const QString& name, const QString& defaultValue) const
{
    const auto stored = value(key, name);
    return stored ? stored->toString() : defaultValue;
}

quint32 Store::getDword(const QString& key, const QString& name, quint32 defaultValue) const
{
    const auto stored = value(key, name);
    if (!stored)
        return defaultValue;
    if (stored->isDword())
        return stored->toDword();
    bool ok = false;
    const qint64 number = stored->toString().trimmed().toLongLong(&ok);
    return ok && number >= -0x80000000LL && number <= 0xFFFFFFFFLL ? static_cast<quint32>(number)
                                                                   : defaultValue;
}

qint32 Store::getLong(const QString& key, const QString& name, qint32 defaultValue) const
{
    return static_cast<qint32>(getDword(key, name, static_cast<quint32>(defaultValue)));
}

bool Store::setValue(const QString& key, const QString& name, const Value& value)
{
    const QString normalized = Key::normalizedPath(key);
    if (normalized.isEmpty())
        return false;
    QMutexLocker lock(&mutex_);
    refresh();
    // A value written as it stands leaves the file alone (a damaged file is still replaced).
    if (const Key* found = findKey(normalized); found && !damaged_ && found->value(name) == value)
        return true;
    ensureKey(normalized).setValue(name, value);
    return save();
}

bool Store::setString(const QString& key, const QString& name, const QString& text)
{
    return setValue(key, name, Value::fromString(text));
}

bool Store::setDword(const QString& key, const QString& name, quint32 number)
{
    return setValue(key, name, Value::fromDword(number));
}

bool Store::deleteValue(const QString& key, const QString& name)
{
    QMutexLocker lock(&mutex_);
    refresh();
    Key* found = findKey(key);
    return found && found->removeValue(name) && save();
}

bool Store::deleteKey(const QString& key)
{
    QMutexLocker lock(&mutex_);
    refresh();
    const Key* found = findKey(key);
    if (!found)
        return false;
    const QString folded = Key::foldedPath(found->path());
    const QString prefix = folded + QLatin1Char('\\');
    keys_.removeIf([&](const auto& it) { return it.key() == folded || it.key().startsWith(prefix); });
    return save();
}

bool Store::keyExists(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    refresh();
    return findKey(key) != nullptr;
}

QStringList Store::subKeys(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    refresh();
    const Key* found = findKey(key);
    QStringList names;
    if (!found)
        return names;
    const QString folded = Key::foldedPath(found->path());
    for (const Key& k : std::as_const(keys_)) {
        if (Key::foldedPath(Key::parentPath(k.path())) == folded)
            names.append(Key::leafName(k.path()));
    }
    return names;
}

QStringList Store::valueNames(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    refresh();
    const Key* found = findKey(key);
    return found ? found->valueNames() : QStringList();
}

void Store::reload()
{
    QMutexLocker lock(&mutex_);
    load();
}

} // namespace registry
