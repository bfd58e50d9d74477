#pragma once
// The base rent's history on some flats: an earlier record ended before the current one, which
// grew from its rate by a coefficient, and commercial surcharges, one of them ended.
namespace samplegen {

struct SampleContext;

bool DoplnZakladniNajemne(SampleContext& context);

} // namespace samplegen
