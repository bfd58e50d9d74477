#pragma once
// The people of the sample agenda: a person for every unit's tenant (with a birth number that
// passes the check), the tenancy, the title to the unit (every fifth flat owned, with a share),
// its rent regime, the flat's category, the property group of two in use, the number of
// residents per kind of service and the co-residents.
namespace samplegen {

struct SampleContext;

bool VytvorNajemniky(SampleContext& context);

} // namespace samplegen
