#pragma once
// The SIPO code list of the rent dialogs: the codes in use, and the record's own code even when
// it is out of use ("119 Fond oprav (mimo užívání)") or gone from the book, so that OK on a
// record left as it was keeps its code.
#include <QString>

class QComboBox;
class cSipoKody;

class SipoKodyCombo {
public:
    // Fills the list with the codes in use, none selected; each entry carries the code's ID.
    static void Nacti(QComboBox& Combo, const cSipoKody* Kody);
    // Selects the entry of the code, adding one for a code the list does not offer; "" selects none.
    static void Ukaz(QComboBox& Combo, const cSipoKody* Kody, const QString& Kod);
    // The code of the selected entry; "" when none is selected.
    static QString Kod(const QComboBox& Combo);
};
