#pragma once
// The technical records of the sample agenda: the suppliers' firms in the address book, lifts,
// a house trustee and the suppliers of water, heat and electricity of every building, and the
// bathroom, toilet and heating of every flat.
namespace samplegen {

struct SampleContext;

bool VytvorTechnickeUdaje(SampleContext& context);

} // namespace samplegen
