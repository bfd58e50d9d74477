#pragma once
// The settlement made for the group of the sample's first two buildings: the lighting of the
// common spaces of this year's first half, which the buildings' own settlements (of the
// previous year) do not settle, its cost what the buildings were invoiced for it, split evenly
// over the group's units; stored and left open, so that a new closing of either building offers
// it as a common settlement.
namespace samplegen {

struct SampleContext;

bool VytvorSpolecneVyuctovani(SampleContext& context);

} // namespace samplegen
