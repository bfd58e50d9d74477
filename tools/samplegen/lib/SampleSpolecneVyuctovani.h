#pragma once
// The settlement made for the group of the sample's first two buildings: the upkeep of the
// estate's greenery of the previous year, invoiced to the estate and split evenly over its
// units, a kind the buildings' own settlements do not settle; stored and left open, so that a
// new closing of either building offers it as a common settlement.
namespace samplegen {

struct SampleContext;

bool VytvorSpolecneVyuctovani(SampleContext& context);

} // namespace samplegen
