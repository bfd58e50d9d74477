#pragma once
// The Pohoda exchange on the large agenda linked to its stand-in (samplegen --large --peers; an
// agenda without the link is linked first): the invoice export of the twelve latest periods
// (every rent prescription again, 120,000) and the transfer of the SIPO month's payments.
// Writes into the agenda and the stand-in: run it on a copy.
#include <functional>

class cAgenda;

using PohodaMeasure = std::function<void(const char* what, const std::function<bool()>& step)>;

void MeasurePohoda(cAgenda& agenda, const PohodaMeasure& measure);
