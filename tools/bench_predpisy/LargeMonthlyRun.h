#pragma once
// The monthly run of 2027-01 on the large sample agenda: every unit's rent loaded from the file
// and its prescription made, then all 10,000 stored as one run.
#include <QStringList>

// Prints one line a step; 1 when the agenda cannot be had or a step fails.
int LargeMonthlyRun(const QStringList& arguments);
