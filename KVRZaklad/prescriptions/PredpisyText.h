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
QString SmazatSPlatbami(int predpisu, int plateb, vb::Currency castka);
QString OdstraneniTitulek();

} // namespace PredpisyText
