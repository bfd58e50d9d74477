#pragma once
// The register of open multi-instance cards: one card per kind and record. A key is the kind
// word followed by the record's identification; keys compare without regard to case, kinds
// exactly, so "PASBYT" never finds a "PASBYTMERIDLO" card. A card that is destroyed leaves
// the register by itself.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class cMultiForms : public QObject {
    Q_OBJECT
public:
    explicit cMultiForms(QObject* parent = nullptr);

    static QString MakeKey(const QString& Kind, const QString& Ident) { return Kind + Ident; }

    // False when the key is taken or the form is null.
    bool Add(const QString& Kind, const QString& Ident, QWidget* form);
    // Null when the key is not registered.
    QWidget* Item(const QString& Key) const;
    bool Contains(const QString& Key) const { return Item(Key) != nullptr; }
    // Does nothing for a key that is not registered.
    void Remove(const QString& Key);
    void Clear();
    int Count() const { return m_Items.size(); }
    // The registered keys, in the order of registration.
    QStringList Keys() const;
    QString Kind(const QString& Key) const;
    // Every open card of exactly this kind.
    QList<QWidget*> FormsOfKind(const QString& Kind) const;

private:
    struct Entry {
        QString Key;
        QString Kind;
        QPointer<QWidget> Form;
    };
    int indexOf(const QString& Key) const;
    void forget(QObject* form);

    QList<Entry> m_Items;
};
