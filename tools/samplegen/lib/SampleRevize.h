#pragma once
// The equipment types of the shipped list, an inspection firm, and the inspected devices of every
// building (boiler room, lift, gas piping, lightning conductor) and of gas boilers in flats, with
// their inspection records: some overdue, some due soon, some without a next date, some with the
// reminder on, as seen from the day the agenda is made.
namespace samplegen {

struct SampleContext;

bool VytvorRevize(SampleContext& context);

} // namespace samplegen
