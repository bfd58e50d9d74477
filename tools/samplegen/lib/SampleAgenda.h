#pragma once
// The sample agenda "Ukázková správa": a housing co-operative of three buildings written through
// the business classes, or (SampleSize::Large) the same at the scale of 10,000 units for the
// benchmarks. Built beside the target under another name and renamed into place when complete.
#include "tools/samplegen/lib/SampleContext.h"

#include <QString>
#include <functional>

namespace samplegen {

inline const QString kNazevUkazky = QStringLiteral("Ukázková správa");

// Told after every stage: its name and how long it took.
using StageReport = std::function<void(const QString& stage, qint64 ms)>;

// Makes the agenda at `path` from the shipped template. False with a message in *error when
// it cannot be made; then no file is left under `path` or beside it, and a file that was there
// stays.
bool VytvorUkazku(const QString& path, const SampleSize& size, QString* error, const StageReport& report = {});

} // namespace samplegen
