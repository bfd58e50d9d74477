#pragma once
// The names a filter's IDs stand for, as a clerk chose them in a filter dialog: a house by its
// caption, a unit with its house, a person or a supplier by name, a kind of service. Empty when
// the row is gone, so the words fall back to the number.
#include <QString>
#include <memory>

class cConnection;

class cFiltrJmena {
public:
    explicit cFiltrJmena(std::shared_ptr<cConnection> Connection) : m_Connection(std::move(Connection)) { }

    QString Dum(qint32 ID) const;
    QString Objekt(qint32 ID) const;
    QString Najemce(qint32 ID) const;
    QString DruhSluzby(qint32 ID) const;
    // A supplier or firm of the address book.
    QString Dodavatel(qint32 ID) const;
    // A kind of inspected device.
    QString TypZarizeni(qint32 ID) const;

private:
    QString Prvni(const QString& Sql) const;

    std::shared_ptr<cConnection> m_Connection;
};
