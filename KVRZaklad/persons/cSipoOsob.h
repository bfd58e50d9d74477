#pragma once
// The persons who carry a SIPO connection number: the Post's file of paid payments names the
// payer by it alone, so a number on two persons is asked about before it is stored.
#include <QString>
#include <QStringList>
#include <memory>

class cConnection;

class cSipoOsob {
public:
    // The names of the persons other than Osoba (0: a new one) who carry the number; none for an
    // empty number. Errors go to the caller.
    static QStringList Jine(const std::shared_ptr<cConnection>& Connection, const QString& SIPO, int Osoba);
};
