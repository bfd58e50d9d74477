#pragma once
// The prescription archive's reports and period tools on the large sample agenda.
#include <QStringList>

// Prints the time of each step; 0 when every step ran.
int MeasureLargeArchiveReports(const QStringList& arguments);
