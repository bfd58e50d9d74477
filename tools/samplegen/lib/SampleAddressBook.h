#pragma once
// The address book of the sample agenda (firms and persons; the suppliers of its costs among
// them) and the code books of its system database: the municipalities of its towns with their
// delivery post offices and district towns, and two land-registry offices. All made up.
#include "tools/samplegen/lib/SampleContext.h"

#include <QString>

namespace samplegen {

// Stage of the agenda: fills table Adresar and SampleContext::Dodavatele.
bool VytvorAdresar(SampleContext& context);

// Fills the empty code books of the system database at `path`; false with the reason in *error.
bool NaplnSystemovouDatabazi(const QString& path, QString* error);
// A new system database at `path` (which must not exist) with those code books filled.
bool VytvorSystemovouUkazku(const QString& path, QString* error);

} // namespace samplegen
