#pragma once
// The buildings of the sample agenda: the passport tree (buildings, floors, flats and spaces)
// with their detail rows, then the rooms and equipment of every unit.
namespace samplegen {

struct SampleContext;

// The buildings written by the building generator from the file's templates, with every
// passport's attribute values; the first two under one group. Then the details the cards add.
bool VytvorDomy(SampleContext& context);
// The first building paid to its own account, and every building owned (kind 1) where its
// templates carry the ownership value.
bool NastavSpravuDomu(SampleContext& context);
// Rooms of every unit and equipment of every flat, through the unit collections.
bool VytvorMistnosti(SampleContext& context);
struct Jednotka;
// The rooms of one unit and, for a flat, its equipment.
bool VytvorMistnostiJednotky(SampleContext& context, const Jednotka& jednotka);

} // namespace samplegen
