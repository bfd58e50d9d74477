#pragma once
// The base rent's history on some flats: an earlier record ended before the current one, which
// grew from its rate by a coefficient, and commercial surcharges, one of them ended.
class cNajemZakladniItem;

namespace samplegen {

struct SampleContext;

bool DoplnZakladniNajemne(SampleContext& context);
// The record's rate, base, adjustments and rent as the base-rent dialog computes them from its
// previous rate and growth, floor area and percentages: opening and recalculating it changes
// nothing.
void SpoctiZakladni(cNajemZakladniItem& Zakladni);

} // namespace samplegen
