/*
 * Keeps a list of open forms under case-insensitive keys without owning them. Add watches each
 * form's destroyed signal, and forget drops its entry when that comes; Remove and Clear drop
 * entries while the forms live on. The lookups share indexOf, a linear search.
 */
#include "KVR/shell/cMultiForms.h"

cMultiForms::cMultiForms(QObject* parent) : QObject(parent) { }

int cMultiForms::indexOf(const QString& Key) const
{
    for (int i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].Key.compare(Key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool cMultiForms::Add(const QString& Kind, const QString& Ident, QWidget* form)
{
    const QString key = MakeKey(Kind, Ident);
    if (!form || indexOf(key) >= 0)
        return false;
    // Kind is stored beside the key because a key's beginning cannot tell kinds apart:
    // "PASBYTMERIDLO5" starts with "PASBYT" too.
    m_Items.append({key, Kind, form});
    connect(form, &QObject::destroyed, this, &cMultiForms::forget);
    return true;
}

QWidget* cMultiForms::Item(const QString& Key) const
{
    const int i = indexOf(Key);
    return i < 0 ? nullptr : m_Items[i].Form.data();
}

void cMultiForms::Remove(const QString& Key)
{
    const int i = indexOf(Key);
    if (i < 0)
        return;
    // A form taken out may live on, so its later destruction must no longer reach forget.
    if (QWidget* form = m_Items[i].Form)
        disconnect(form, nullptr, this, nullptr);
    m_Items.removeAt(i);
}

void cMultiForms::Clear()
{
    while (!m_Items.isEmpty())
        Remove(m_Items.first().Key);
}

QString cMultiForms::Kind(const QString& Key) const
{
    const int i = indexOf(Key);
    return i < 0 ? QString() : m_Items[i].Kind;
}

QList<QWidget*> cMultiForms::FormsOfKind(const QString& Kind) const
{
    QList<QWidget*> forms;
    for (const Entry& entry : m_Items) {
        if (entry.Kind == Kind && entry.Form)
            forms.append(entry.Form);
    }
    return forms;
}

void cMultiForms::forget(QObject* form)
{
    // QPointers are already cleared when a QObject emits destroyed, so the null test is what finds
    // the entry; the address alone could miss it.
    m_Items.removeIf([form](const Entry& entry) { return entry.Form.isNull() || entry.Form == form; });
}

QStringList cMultiForms::Keys() const
{
    QStringList keys;
    for (const Entry& entry : m_Items) {
        if (entry.Form)
            keys << entry.Key;
    }
    return keys;
}
