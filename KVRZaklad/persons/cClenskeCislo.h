#pragma once
// The member number proposed for a new person: one above the greatest member number of the
// register, taken as a number (so 999 and 1000 propose 1001), written as wide as that number was
// stored, leading zeros kept ("0099" proposes "0100").
#include <QString>
#include <QVariantList>
#include <optional>

class cDAODBServices;

class cClenskeCislo {
public:
    struct Navrh {
        // Empty when a stored member number is no whole number.
        std::optional<QString> Cislo;
        // The stored value that is no number, for the log line.
        QString Chybne;
    };

    // The proposal from the stored member numbers (Null and blank values are passed over;
    // blanks inside a value are removed before it is read).
    static Navrh ZHodnot(const QVariantList& Hodnoty);
    // The proposal from the register's column ClenskeCislo; nullopt when the
    // column cannot be read (logged).
    static std::optional<Navrh> ZRegistru(cDAODBServices& DB);
};
