#pragma once
// What the sample's flats hold besides their tenancy: rooms with a position influence, pieces of
// equipment worn out and let at a typed rent, further persons for hot water; the large agenda
// gets rooms and equipment on every 25th flat, so that their windows have rows to show.
namespace samplegen {

struct SampleContext;

bool DoplnMistnostiAObyvatele(SampleContext& context);

} // namespace samplegen
