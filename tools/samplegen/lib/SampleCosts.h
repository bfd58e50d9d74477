#pragma once
// Meters with two years of readings, and the cost documents of every building.
namespace samplegen {

struct SampleContext;

bool VytvorMeridla(SampleContext& context);
bool VytvorNaklady(SampleContext& context);

} // namespace samplegen
