#pragma once
// "Soupis osob": the persons of the register's list as plain text of 96 characters a line for
// the report window: the title with the date on the right, a rule, one line per row in the
// list's order (name, birth or company number, street, postal code, town, each cut or padded
// to its width), a closing rule; every line ends with CR LF.
#include <QString>

namespace jet {
class Recordset;
}

class cNajemniciSoupis {
public:
    static constexpr int Sirka = 96;

    // The rows that the list shows (its filter and sort), read without moving its current row.
    static QString Text(const jet::Recordset& Rows, bool Filtered, const QString& Datum);
    static QString Hlavicka(bool Filtered, const QString& Datum);
    static QString Radek(const QVariant& Nazev, const QVariant& RCICO, const QVariant& UliceFull, const QVariant& PSC,
                         const QVariant& Obec);
};
