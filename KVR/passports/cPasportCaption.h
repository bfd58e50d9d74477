#pragma once
// A passport's caption as the clerk edits it in a tree: apostrophes are dropped (as the clerks
// know it), the rest reaches SQL only as a text literal.
#include <QString>
#include <optional>

class cDAODBServices;

class cPasportCaption {
public:
    // Stores the typed caption of passport ID; the caption as stored, or none after the
    // warning of a caption refused or the message that the change was not recorded.
    static std::optional<QString> Store(cDAODBServices* DAODB, int ID, const QString& Typed);
};
