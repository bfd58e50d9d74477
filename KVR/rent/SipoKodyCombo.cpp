/*
 * Fills a combo with codes and keeps two values on each entry: the ID as its ordinary data and the
 * code text under a role of its own. Ukaz finds entries by that second value and Kod reads it
 * back. Nacti appends to what the combo already holds.
 */
#include "KVR/rent/SipoKodyCombo.h"

#include "KVRZaklad/rent/cSipoKody.h"

#include <QComboBox>

namespace {

// The code itself, beside the ID that the lists look codes up by.
constexpr int kKodRole = Qt::UserRole + 1;

void Pridej(QComboBox& Combo, const QString& Text, int ID, const QString& Kod)
{
    Combo.addItem(Text, ID);
    Combo.setItemData(Combo.count() - 1, Kod, kKodRole);
}

} // namespace

void SipoKodyCombo::Nacti(QComboBox& Combo, const cSipoKody* Kody)
{
    if (Kody)
        for (const auto& held : *Kody)
            if (const auto kod = cSipoKody::Typed(held); kod->Use())
                Pridej(Combo, kod->KodNazev(), kod->ID(), kod->Kod());
    // The first entry added to an empty combo can become current by itself, so the selection is
    // taken off afterwards.
    Combo.setCurrentIndex(-1);
}

void SipoKodyCombo::Ukaz(QComboBox& Combo, const cSipoKody* Kody, const QString& Kod)
{
    Combo.setCurrentIndex(-1);
    if (Kod.isEmpty())
        return;
    // The whole code must match, case ignored: "119a" finds "119A" but not "1190".
    int at = Combo.findData(Kod, kKodRole, Qt::MatchFixedString);
    if (at < 0) {
        cSipoKody::TypedPtr held;
        if (Kody)
            for (const auto& item : *Kody)
                if (const auto kod = cSipoKody::Typed(item); !held && kod->Kod().compare(Kod, Qt::CaseInsensitive) == 0)
                    held = kod;
        // A code the book holds but the list lacks is added with its real ID, one found nowhere
        // with ID 0.
        if (held)
            Pridej(Combo, held->KodNazev() + QStringLiteral(" (mimo užívání)"), held->ID(), held->Kod());
        else
            Pridej(Combo, Kod + QStringLiteral(" (není v číselníku)"), 0, Kod);
        at = Combo.count() - 1;
    }
    Combo.setCurrentIndex(at);
}

QString SipoKodyCombo::Kod(const QComboBox& Combo)
{
    return Combo.currentIndex() < 0 ? QString() : Combo.itemData(Combo.currentIndex(), kKodRole).toString();
}
