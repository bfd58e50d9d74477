#pragma once
// A batch of reading protocols of the first building for the previous year, read in the
// middle of January, its values typed and one change of persons saved as a residents record.
namespace samplegen {

struct SampleContext;

bool VytvorOdectoveProtokoly(SampleContext& context);

} // namespace samplegen
