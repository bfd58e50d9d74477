#pragma once
// The code book of the main property groups: the whole table, shared by the windows of the
// open agenda, and offered in drop-down lists.
#include "KVRZaklad/core/entity/CodeBookCollection.h"
#include "KVRZaklad/units/cMajetkoveSkupinyItem.h"

class QComboBox;

class cMajetkoveSkupiny : public CodeBookCollection<cMajetkoveSkupinyItem> {
public:
    // The first group whose ID is ID (when not 0) or whose Kod is exactly Kod (when not "").
    TypedPtr FindItem(int ID, const QString& Kod) const;
    // Fills the list with the groups in use: "Kod" or "Kod Popis", each entry's item data
    // (Qt::UserRole) the group's ID; nothing selected.
    void FillComboBox(QComboBox& Control, bool AddCaption) const;
};
