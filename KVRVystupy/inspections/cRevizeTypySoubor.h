#pragma once
// The list of equipment types shipped as "Revize.kvr" (windows-1250, one type a line: RowGUID,
// name, description and interval in months, separated by TABs).
#include "KVRVystupy/inspections/cRevizeTypy.h"

#include <QList>
#include <QString>

class cRevizeTypySoubor {
public:
    // New types (not added, not saved) for the lines of the file, with the file's GUIDs; empty
    // when the file cannot be read or a line is not a type.
    static QList<cRevizeTypy::TypedPtr> Nacti(const QString& path, const cRevizeTypy& typy);
};
