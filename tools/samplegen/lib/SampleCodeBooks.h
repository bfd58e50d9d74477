#pragma once
// The small code books of the sample agenda: the region, district and municipality of every
// building (its passport pointing to them), four flat types with a flat of each, and three
// groups. They work on the buildings and flats the file holds, whoever made them.
#include <QString>

namespace samplegen {

struct SampleContext;

// Regions of the buildings and the flat types, on the agenda's connection.
bool VytvorRegionyATypy(SampleContext& context);
// The groups, through the file's DAO object once the connection is closed.
bool VytvorSkupiny(const QString& file);

} // namespace samplegen
