#pragma once
// Texts and literals of the prescription classes.
#include "platform/core/currency/Currency.h"

#include <QString>

class cPredpisyItem;

namespace PredpisyText {

// A text literal of the engine: between apostrophes, each inner apostrophe doubled.
QString Literal(const QString& value);
// "jednotka 12, období 202612" for the messages of a run.
QString Jednotka(const cPredpisyItem& Predpis);
QString BehVracen(const QString& jednotka);
// What the prescriptions to be deleted are named by.
struct Vazby {
    int Plateb = 0;   // payment links
    vb::Currency Uhrazeno;
    int Upominek = 0;   // reminders listing them
    int Zaverek = 0;    // closings that made them
    bool Zadne() const { return Plateb == 0 && Upominek == 0 && Zaverek == 0; }
    bool operator==(const Vazby&) const = default;
};
// The question before deleting prescriptions that something names.
QString SmazatSVazbami(int predpisu, const Vazby& vazby);
QString OdstraneniTitulek();
// The refusal of a deletion when another station linked the prescriptions meanwhile: what the
// clerk was told (Pred) and what names them now.
QString ZmenenyVazby(const Vazby& Pred, const Vazby& Ted);

} // namespace PredpisyText
