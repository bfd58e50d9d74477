#pragma once
// The money side of the units: the kinds of services, the base rent of every flat with its
// discounts and surcharges, and the rent record of every unit with its components.
namespace samplegen {

struct SampleContext;

// The kinds of services (the code book), kept by code in the context.
bool VytvorDruhySluzeb(SampleContext& context);
bool VytvorNajemne(SampleContext& context);

} // namespace samplegen
