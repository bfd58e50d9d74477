#pragma once
// One cost invoice of the current year divided among every building by its items.
namespace samplegen {

struct SampleContext;

bool VytvorRozdelenouFakturu(SampleContext& context);

} // namespace samplegen
