/*
 * Builds the toolbar's buttons from one literal table and hands out the same list by reference.
 */
#include "KVR/app/MainToolbarTable.h"

namespace {

// Keys and picture names are plain ASCII, while the tips hold Czech letters and must be read as
// UTF-8 to come out right.
ToolButtonDef button(const char* key, const char* picture, const char* tip, bool separator = false)
{
    return {QString::fromLatin1(key), QString::fromLatin1(picture), QString::fromUtf8(tip), separator};
}

} // namespace

const QList<ToolButtonDef>& MainToolButtons()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order on the bar; a final `true` puts a separator before that
    // button.
    static const QList<ToolButtonDef> buttons{
        button("NEW", "NEW", "Vytvoření nového pasportu"),
        button("OPEN", "OPEN", "Otevře evidenční kartu"),
        button("SAVE", "SAVE", "Uložení záznamu"),
        button("PREVIEW", "PREVIEW", "Náhled sestavy", true),
        button("PRINT", "PRINT", "Tisk sestavy"),
        button("FIND", "FIND", "Vyhledávání", true),
        button("SORTASC", "SORTASC", "Setřídit vzestupně", true),
        button("SORTDESC", "SORTDESC", "Setřídit sestupně"),
        button("NAJEMNICI", "DLG_NAJEMNICI", "Evidence osob", true),
        button("ARCHIV_PREDPISU", "ARCHIV", "Archiv předpisů"),
        button("PRIJATEPLATBY", "HOTOVOST", "Přijaté platby"),
        button("SVITEK", "SVITEK", "Dokumenty", true),
        button("EXPL", "CERTIFIKAT", "Průzkumník pasportů", true),
        button("DRUHYSLUZEB", "DRUHYSLUZEB", "Druhy položek předpisů", true),
    };
    return buttons;
}
