#pragma once
// The parts of the benchmark run by main.cpp; each prints its figures.
#include <QTextStream>

// A new data file made by kvrdata::CreateDataFile, its time over a few runs.
void benchNewDataFile(QTextStream& out);
// A join of 120,000 rows sorted by a Czech text column, through the engine against plain SQLite
// on the same translated SQL (and against the collation taking UTF-16, as it once did).
void benchCzechSort(QTextStream& out);
