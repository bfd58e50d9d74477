#pragma once
// Why an output file could not be written, in the clerk's words and naming the file: Qt's own
// reason is English and names nothing.
#include <QString>

class QFileDevice;

class cZapisSouboru {
public:
    // "Soubor /cesta/Slozenky.txt nelze zapsat: složka /cesta neexistuje."
    static QString Chyba(const QString& Path, const QFileDevice& File);
};
