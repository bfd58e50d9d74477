#pragma once
// The unit cards' openers of the history windows of a unit's dated attributes: one window per
// attribute and unit, brought forward when open, else made through the command registry,
// handed the card's own collections, loaded and shown beside the card.
#include "KVRZaklad/passports/modPasportJednotky.h"

class IPasportHistorie;
class QWidget;
class frmPasportJednotky;

class cPasportHistorie {
public:
    explicit cPasportHistorie(frmPasportJednotky& Card);

    void Otevri(modPasportJednotky::enmEditor Editor);

private:
    // The rooms come first when the flat has no floor area; true when they were opened instead.
    bool NejdriveMistnosti();
    // The bathroom, toilet and heating windows take the passport ID alone.
    void OtevriEvidenci(const modPasportJednotky::Historie& Okno);
    // Hands a history window what the table of its attribute lists, in that order.
    void Predej(modPasportJednotky::enmEditor Editor, IPasportHistorie& Window, QWidget& Widget, const QString& Caption);

    frmPasportJednotky& m_Card;
};
