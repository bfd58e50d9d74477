#pragma once
// A stand-in of DOUBLE 9.x's folder: CONFIG.DBF with the companies of the years, the company's
// list of files and, in its folder, the code books (DOKLADY, CENSKUP, STREDISK, OSNOVA) and the
// tables the prescription export writes (ICO, POH1, FAKTUR, UCT2), the texts in DOUBLE's code
// page: Kamenický (1) or Latin 2 (2).
#include <QString>

namespace kvrfixtures {

// The company written, "F1"; its CONFIG row carries the year given.
inline constexpr const char* DoubleFirma = "F1";
inline constexpr const char* DoubleFirmaNazev = "Správa domů Žluťoučký kůň";
// The highest document number already in POH1, seven characters with a leading zero.
inline constexpr const char* DoublePosledniDoklad = "0260041";

// Writes the folder (made when missing; the files must not exist); false with `error` on a failure.
bool WriteDoubleFolder(const QString& folder, int codePage, int year, QString* error = nullptr);

} // namespace kvrfixtures
