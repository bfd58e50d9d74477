#pragma once
// One row as a card read it (or last wrote it), so that its save writes only what the card
// changed and, under the write lock, refuses with 3197 when the row no longer holds what was
// read or is gone: another station's change is never undone without a word.
#include "KVRZaklad/core/entity/EntityRowAsRead.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

class cConnection;

class EntityRadekKarty {
public:
    using Hodnoty = QList<std::pair<QString, QVariant>>;
    using Radek = std::function<QVariant(const QString&)>;

    // The card holds Karta, read from the row whose columns Row reads as they stand (after a
    // write: written through Connection, whose rollback puts back what was known before).
    void Zapamatuj(const Hodnoty& Karta, const Radek& Row, const cConnection* Connection = nullptr);
    // Nothing is known of the row (its load failed).
    void Zapomen();
    // Of Values, those the card changed since it read the row. Raises the refusal when the row
    // is gone (Exists false) or Current, reading its columns as they stand now, gives other
    // values than the row held when read. Without anything read, all of Values.
    Hodnoty Zmeny(const Hodnoty& Values, bool Exists, const Radek& Current) const;

private:
    QList<EntityColumn> m_Columns;
    EntityRowAsRead m_AsRead;   // the row's own values
    Hodnoty m_Karta;            // the card's values as read
};
