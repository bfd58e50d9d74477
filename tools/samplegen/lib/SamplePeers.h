#pragma once
// The accounting peers beside a sample agenda (samplegen --peers): stand-in Pohoda, Zelor and
// DOUBLE files written into a folder next to the data file, the agenda linked to them, and the
// rows that make the exchange windows show something. Each peer is its own stage.
#include <QString>

namespace samplegen {

// Folder of the peers' files beside the agenda at `agendaPath`.
QString SlozkaPartneru(const QString& agendaPath);

// Writes the peers' files and links the agenda at `agendaPath` to them. False with a message
// in *error when a stage fails.
bool PripojPartnery(const QString& agendaPath, QString* error);

// The stages, each in its own source file.
bool PripojPohodu(const QString& agendaPath, const QString& folder, QString* error);
bool PripojPohoduUhrady(const QString& agendaPath, const QString& folder, QString* error);
bool PripojZelor(const QString& agendaPath, const QString& folder, QString* error);
bool PripojDouble(const QString& agendaPath, const QString& folder, QString* error);
bool PripojCiSoft(const QString& agendaPath, const QString& folder, QString* error);
// After the Zelor stage: what the Zelor payment export needs of the sample.
bool PripojZelorPlatby(const QString& agendaPath, const QString& folder, QString* error);

} // namespace samplegen
