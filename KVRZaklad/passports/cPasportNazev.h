#pragma once
// A passport's caption as the trees take it: what its column holds, and not empty.
#include <QString>
#include <memory>

class cConnection;

class cPasportNazev {
public:
    // The longest caption the column holds.
    static constexpr int kDelka = 50;
    // What is wrong with a caption as it would be stored (an empty one, one too long), in
    // Czech; "" when nothing is.
    static QString Chyba(const QString& Nazev);
    // Shows that warning; true when there was one.
    static bool Odmitni(const QString& Nazev);
    // Renames passport ID: its tree caption and, for a flat or a space, the unit's own name,
    // which its card shows and saves, in one transaction; false (logged) with neither changed.
    static bool Uloz(const std::shared_ptr<cConnection>& Connection, int ID, const QString& Nazev);
};
