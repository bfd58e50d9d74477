#pragma once
// A unit's history of one coded attribute (the flat category, the form of tenancy): the
// record's caption and its validity, the date cells with the family's trailing space.
#include "KVR/passports/cUnitRecordWindow.h"

class cKodHistorie : public cUnitRecordWindow {
    Q_OBJECT
public:
    // The member's frame: its name, its list, its first column's header and width.
    static Member Definition(const QString& Name, const QString& ListName, const QString& Header, int Width,
                             const QString& Title, bool EscCloses);

protected:
    using cUnitRecordWindow::cUnitRecordWindow;
    QStringList RowTexts(const cEntityItem& Item) const override;
};
