#pragma once
// The document register of the sample agenda and its users' tasks: a letter, a spreadsheet and
// a picture, two templates, a document whose file has gone, their small files written into the
// storage folders beside the agenda; tasks of user 1, two due within five days. The large
// agenda adds 1,000 letters sharing a few files.
#include <QString>

namespace samplegen {

struct SampleContext;

// The storage folder of the agenda at `path`: "<name>-dokumenty" beside it.
QString SlozkaDokumentu(const QString& path);
// The same as the agenda stores it, relative to its own folder, so that the agenda finds its
// documents wherever the two are installed or copied together.
QString UlozenaSlozkaDokumentu(const QString& path);
// The four storage folders under either, by kind 1 to 4.
QString SlozkaDruhu(const QString& slozka, int TypDokumentu);

bool VytvorDokumenty(SampleContext& context);
// Copies the documents folder of the agenda at `path` under its own name into `slozka`, where
// a copy of the agenda finds it; true when there is none.
bool KopirujDokumenty(const QString& path, const QString& slozka);

} // namespace samplegen
