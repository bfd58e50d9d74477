#pragma once
// The buildings of the sample agenda: the passport tree (buildings, floors, flats and spaces)
// with their detail rows, then the rooms and equipment of every unit.
namespace samplegen {

struct SampleContext;

// The tree and detail rows, as the building generator lays them out: floors "-1. podlaží",
// "1. podlaží"..., flats "byt č. 01"... numbered through the building, spaces likewise.
bool VytvorDomy(SampleContext& context);
// Every building paid to the administrator's first account, and owned (kind 1) where its
// templates carry the ownership value.
bool NastavSpravuDomu(SampleContext& context);
// Rooms of every unit and equipment of every flat, through the unit collections.
bool VytvorMistnosti(SampleContext& context);

} // namespace samplegen
