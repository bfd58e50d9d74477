#pragma once
// A passport's caption as the clerk edits it in a tree: apostrophes are dropped (as the clerks
// know it), the rest reaches SQL only as a text literal.
#include <QString>
#include <optional>

class cDAODBServices;

class cPasportCaption {
public:
    // The longest caption the tree's column holds.
    static constexpr int kDelka = 50;
    // What is wrong with a caption as it would be stored (an empty one, one too long), in
    // Czech; "" when nothing is.
    static QString Chyba(const QString& Caption);
    // Shows that warning; true when there was one.
    static bool Odmitni(const QString& Caption);
    // Stores the typed caption of passport ID; the caption as stored, or none after the
    // warning of a caption refused or the message that the change was not recorded.
    static std::optional<QString> Store(cDAODBServices* DAODB, int ID, const QString& Typed);
};
