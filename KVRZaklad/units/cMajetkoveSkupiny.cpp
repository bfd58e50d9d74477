/*
 * Searches the code book of main property groups and fills drop-down lists from it. Both methods
 * walk the items in collection order, so that order decides the first match and the order of the
 * entries.
 */
#include "KVRZaklad/units/cMajetkoveSkupiny.h"

#include "KVRZaklad/core/modMain.h"

#include <QComboBox>

cMajetkoveSkupiny::TypedPtr cMajetkoveSkupiny::FindItem(int ID, const QString& Kod) const
{
    TypedPtr found;
    modMain::Trap(Where(QStringLiteral("FindItem")), [&] {
        for (const auto& item : *this) {
            const auto skupina = std::static_pointer_cast<cMajetkoveSkupinyItem>(item);
            // Either criterion is enough: ID 5 with Kod "A" returns whichever comes first, the
            // group with ID 5 or the one with code "A". With 0 and "" nothing matches and the
            // result is null.
            if ((ID != 0 && skupina->ID() == ID) || (!Kod.isEmpty() && skupina->Kod() == Kod)) {
                found = skupina;
                return;
            }
        }
    });
    return found;
}

void cMajetkoveSkupiny::FillComboBox(QComboBox& Control, bool AddCaption) const
{
    Control.clear();
    for (const auto& item : *this) {
        const auto skupina = std::static_pointer_cast<cMajetkoveSkupinyItem>(item);
        const QString popis = skupina->Popis();
        if (popis == QStringLiteral("_") || popis.isEmpty())
            continue;
        const QString text = AddCaption ? skupina->Kod() + u' ' + popis : skupina->Kod();
        Control.addItem(text);
        // Skipped groups make list positions differ from collection positions, so the group must
        // be identified by this ID.
        Control.setItemData(Control.count() - 1, skupina->ID(), Qt::UserRole);
    }
    Control.setCurrentIndex(-1);
}
