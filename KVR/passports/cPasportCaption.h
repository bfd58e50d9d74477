#pragma once
// A passport's caption as the clerk edits it in a tree: apostrophes are dropped (as the clerks
// know it), the rest reaches SQL only as a text literal.
#include <QString>
#include <memory>
#include <optional>

class cConnection;

class cPasportCaption {
public:
    // Stores the typed caption of passport ID (and a unit's own name with it); the caption as
    // stored, or none after the warning of a caption refused or the message that the change was
    // not recorded.
    static std::optional<QString> Store(const std::shared_ptr<cConnection>& Connection, int ID, const QString& Typed);
};
